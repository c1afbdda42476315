// TMainGameIconWindow: the icon font and icon pictures, asked of the game-icon window.
#include "ui/TMainGameIconWindow.h"

#include "ui/TfrmGameIcons.h"

namespace tavomir {

// Forwards icon font and icon picture requests to the game-icon window, which is null until
// SetWindow has supplied one. Each method tests for that first and answers with false, an empty
// glyph or a failed result, so callers need no check of their own.
bool TMainGameIconWindow::IsIconFontLoaded() const { return FWindow != nullptr && FWindow->Icons().IsIconFontLoaded(); }

bool TMainGameIconWindow::PrepareIconFont(const QString& text, bool mayAskToDownload) {
    return FWindow != nullptr && FWindow->PrepareIconFont(text, mayAskToDownload);
}

QString TMainGameIconWindow::IconGlyph(const QString& text) const {
    return FWindow != nullptr ? FWindow->Icons().IconGlyph(text) : QString();
}

TFileResult TMainGameIconWindow::SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels,
                                               const QString& colorText) {
    // The failure carries the file name and the reason, so the caller can report it like a failed
    // write.
    if (FWindow == nullptr) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the icon font is not loaded")));
    return FWindow->Icons().SaveIconImage(fileName, code, sizeInPixels, colorText);
}

}  // namespace tavomir
