// TfrmMain: the window's settings read at creation and written at destruction, and the scripts of
// the last run.
#include "ui/TfrmMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QSplitter>
#include <QTabWidget>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/TCaretContext.h"
#include "ui/TLogMemo.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

void TfrmMain::ApplySettings() {
    FSwitches->ApplySettings(FSettings);
    meLog->parentWidget()->resize(meLog->parentWidget()->width(), FSettings.LogHeight);
    if (auto* splitter = qobject_cast<QSplitter*>(meLog->parentWidget()->parentWidget()))
        splitter->setSizes({std::max(height() - FSettings.LogHeight, 100), FSettings.LogHeight});
    pnRight->setFixedWidth(std::max(FSettings.PanelRightWidth, 100));
    TDeck& deck = *CurrentDeck();
    deck.SetPreviewVisible(FSettings.ShowPreview);
    deck.SetCanvasViewVisible(FSettings.ShowCanvas);
    deck.SetLogVisible(FSettings.LogVisible);
    for (int index = 0; index < FDecks.Count(); ++index) ApplyEditorSettings(*Editor(index));
    FCaret->ConnectHintStrip();
}

void TfrmMain::ApplyEditorSettings(TScriptEditor& editor) const {
    editor.ApplyColors(FSettings.Colors, FSettings.FontSize);
    editor.ApplyTabs(FSettings.EditorTab, FSettings.SpacesTab);
    if (FModule) editor.SetCommentStyle(FModule->CommentStyle());
}

// The designed size 8 leaves the buttons' fonts alone.
void TfrmMain::ApplyButtonFontSize() {
    if (FSettings.ButtonSize == 8) return;
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        QFont font = button->font();
        font.setPointSize(FSettings.ButtonSize);
        button->setFont(font);
    }
}

// The settings the user changed with the window's own controls are taken from them.
void TfrmMain::WriteSettings() {
    FSwitches->WriteSettings(FSettings);
    FSettings.LogHeight = meLog->parentWidget()->height();
    FSettings.PanelRightWidth = pnRight->width();
    const bool noIniSave = FModule->NoIniSave();
    if (!noIniSave) {
        SaveFormPlacement(*this, QString::fromUtf16(MainFormSection));
        FRecentFiles.Write();
        SaveLastWork();
    }
    FSettings.Write(noIniSave);
}

// "writelog": the whole log of the run, named with the instance tag of a child copy.
void TfrmMain::SaveRunLog() {
    if (!FModule->WriteLog()) return;
    const QString dataFolder = DataFolder();
    if (!dataFolder.isEmpty()) FLog->SaveToFile(dataFolder + FModule->InstanceTag() + QStringLiteral("Tavomir.log"));
}

// One tab per entry, the first entry in the first tab; an entry whose file is gone leaves its
// tab empty.
void TfrmMain::ReopenLastWork() {
    const QStringList scripts = ReadLastWork();
    for (qsizetype index = 0; index < scripts.size(); ++index) {
        if (index > 0) actTabAddExecute();
        const QString& fileName = scripts.at(index);
        if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) continue;
        LoadScript(fileName);
        AddRecentFile(fileName);
    }
    SelectDeckTab(0);
}

void TfrmMain::SaveLastWork() {
    QStringList scripts;
    for (int tab = 0; tab < pcEdit->count(); ++tab) {
        const int index = DeckIndexOfEditor(pcEdit->widget(tab));
        if (index < 0) continue;
        const QString& fileName = Deck(index).Document().FileName;
        scripts.append(QFileInfo(fileName).isFile() ? fileName : QString());
    }
    WriteLastWork(scripts);
}

}  // namespace tavomir
