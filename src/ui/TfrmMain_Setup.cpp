// TfrmMain: the configuration dialog, and applying what it changed to the window at once.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/TCaretContext.h"
#include "ui/TCustomPanel.h"
#include "ui/TEditorKeys.h"
#include "ui/TLeftBar.h"
#include "ui/TLineCommands.h"
#include "ui/TLogMemo.h"
#include "ui/TMainHintPanel.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TSetupSettings.h"
#include "ui/TSidePanels.h"
#include "ui/TfrmSetup.h"

namespace tavomir {

void TfrmMain::CreateSetupActions() {
    QAction* setup = FActions.at(QStringLiteral("actSetup"));
    setup->setText(QStringLiteral("Config"));
    setup->setEnabled(true);
    connect(setup, &QAction::triggered, this, &TfrmMain::actSetupExecute);
}

void TfrmMain::actSetupExecute() {
    TfrmSetup dialog(this, SetupCommands());
    dialog.SetValues(TSetupSettings::Read(FSettings, *FModule));
    dialog.exec();
    if (dialog.IsConfirmed()) ApplySetupValues(dialog.Values());
}

// The shortcut file's writer belongs to the editor's keyboard commands, which hand it in.
TSetupCommands TfrmMain::SetupCommands() {
    TSetupCommands commands;
    commands.User = FUser.get();
    commands.ConvertComments = [this](QChar from, QChar to) { FLineCommands->ConvertCommentChars(from, to); };
    commands.RegisterExtension = [this] { FModule->RegisterScriptExtension(); };
    commands.PickColor = [this](const QString& colorText) -> std::optional<QString> {
        TResult<QString> picked = FModule->PickColor(colorText, CurrentDeck());
        if (!picked) return std::nullopt;
        return picked.Value();
    };
    commands.BrowseProgram = [this](const QString& path) -> std::optional<QString> {
        TResult<QString> chosen = FModule->OpenExeDialog(path);
        if (!chosen) return std::nullopt;
        return chosen.Value();
    };
    commands.ResetHints = [this] { FHints->ResetHints(); };
    commands.SaveKeys = [this] { FEditorKeys->SaveKeysFile(); };
    commands.ResetPreviewWidths = [this] {
        const TMainSettings designed;
        FSettings.WidthMemoPreview = designed.WidthMemoPreview;
        FSettings.WidthImagePreview = designed.WidthImagePreview;
        FSettings.WidthColorPreview = designed.WidthColorPreview;
        FCaret->ResizePreviewPanes();
    };
    return commands;
}

// A settings file that refused the write is named to the user; the values still apply for this
// run.
void TfrmMain::ApplySetupValues(const TSetupValues& values) {
    if (const TFileResult written = TSetupSettings::WriteFileKeys(values); !written) FUser->ShowMessage(written.Reason());
    FLeftBar->SetValidateBuildButtons(values.VbButtons);
    TSetupSettings::ApplyToModule(values, *FModule);
    TSetupSettings::ApplyToWindow(values, FSettings);
    FCustomPanel->Place();
    for (QPushButton* button : FCustomPanel->Panel()->findChildren<QPushButton*>())
        button->setGeometry(button->x(), button->y(), FSettings.PanelCustomWidth, button->height());
    FSidePanels->SetTagPanelWidth(FSettings.PanelTagWidth);
    FSidePanels->SetTagPanelPlace(FSettings.TagPanel);
    ApplyEditorColors();
    SetButtonFontSize(FSettings.ButtonSize);
    // The preview switches, widths and colours show at once on the caret line.
    FCaret->ResizePreviewPanes();
    FCaret->UpdateCaretContext();
}

// The log shows the editor's text colour on its background.
void TfrmMain::ApplyEditorColors() {
    for (int index = 0; index < FDecks.Count(); ++index) ApplyEditorSettings(*Editor(index));
    QPalette palette = meLog->palette();
    palette.setColor(QPalette::Base, PackedColor(FSettings.Colors.Back));
    palette.setColor(QPalette::Text, PackedColor(FSettings.Colors.Front));
    meLog->setPalette(palette);
}

// The designed size 8 gives the buttons back the window's own font.
void TfrmMain::SetButtonFontSize(int size) {
    FSettings.ButtonSize = size;
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (size == 8) {
            button->setFont(QFont());
            continue;
        }
        QFont font = button->font();
        font.setPointSize(size);
        button->setFont(font);
    }
}

void TfrmMain::SetButtonFontSize(QWidget& component, int size) {
    for (QAbstractButton* button : component.findChildren<QAbstractButton*>()) {
        QFont font = button->font();
        font.setPointSize(size);
        button->setFont(font);
    }
}

}  // namespace tavomir
