// TfrmMain: the game icons: the window's icon role, served by the game-icon window, the insert
// command that shows that window, and the private game-icon font.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QFileInfo>

#include "deck/TDeck.h"
#include "platform/FontFiles.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGameIcons.h"

namespace tavomir {

void TfrmMain::CreateGameIconActions() {
    connect(MakeAction(QStringLiteral("actGameIcons"), QStringLiteral("Game icons"), QKeySequence(Qt::CTRL | Qt::Key_F5)),
            &QAction::triggered, this, &TfrmMain::actGameIconsExecute);
}

bool TfrmMain::IsIconFontLoaded() const { return FGameIconsWindow != nullptr && FGameIconsWindow->Icons().IsIconFontLoaded(); }

bool TfrmMain::PrepareIconFont(const QString& text, bool mayAskToDownload) {
    return FGameIconsWindow != nullptr && FGameIconsWindow->PrepareIconFont(text, mayAskToDownload);
}

QString TfrmMain::IconGlyph(const QString& text) const {
    return FGameIconsWindow != nullptr ? FGameIconsWindow->Icons().IconGlyph(text) : QString();
}

TFileResult TfrmMain::SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels, const QString& colorText) {
    if (FGameIconsWindow == nullptr)
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the icon font is not loaded")));
    return FGameIconsWindow->Icons().SaveIconImage(fileName, code, sizeInPixels, colorText);
}

QString TfrmMain::LoadPrivateFont(const QString& fontFile) {
    const QString path = QFileInfo(fontFile).absoluteFilePath();
    if (FLoadedFonts.contains(path)) return {};
    FLoadedFonts.append(path);
    LoadFontFile(path);
    FGameIconFontAlias = QFileInfo(path).completeBaseName();
    FGameIconFontFile = path;
    return FGameIconFontAlias;
}

void TfrmMain::UnloadPrivateFont() {
    if (FGameIconFontFile.isEmpty()) return;
    FLoadedFonts.removeAll(FGameIconFontFile);
    UnloadFontFile(FGameIconFontFile);
    FGameIconFontAlias.clear();
    FGameIconFontFile.clear();
}

void TfrmMain::actGameIconsExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || FGameIconsWindow == nullptr) return;
    if (!FGameIconsWindow->PrepareIconFont(FGameIconFontAlias, true)) return editor->setFocus();
    FGameIconsWindow->exec();
    const QString lines = FGameIconsWindow->InsertResult();
    if (lines.isEmpty()) return editor->setFocus();
    CurrentDeck()->SetModified(true);
    UpdateDeckActions(*CurrentDeck());
    InsertText(editor, lines);
    editor->setFocus();
}

}  // namespace tavomir
