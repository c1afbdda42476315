// TGameIconFont: the game-icon font and its icon list as the script's icon functions use them:
// found in the data folder or fetched from the maker's site when the user agrees, the font added
// to the program's fonts, glyphs looked up by name and pictures of them written. The game-icon
// window holds one; a run without a window makes its own, which asks nobody and fetches nothing.
#pragma once

#include <QString>

#include <functional>

#include "deck/host/WindowRoles.h"
#include "text/TGameIconList.h"

namespace tavomir {

inline const QString GameIconDownloadQuestion =
    QStringLiteral("GameIcons Font file not found, do you want to download it?\n"
                   "Note: To function properly, the program must be closed and reopened.");
inline const QString GameIconDownloadFailure = QStringLiteral("Unable to download GameIcons Font file, unable to continue.");

class TGameIconFont : public IGameIconWindow {
public:
    // The questions ask before a download and tell of a failure; without them nothing is fetched
    // and nothing told.
    explicit TGameIconFont(IUserQuestions* questions = nullptr) : FQuestions(questions) {}

    // Adds a font file to the program's fonts; by default the file is loaded unless its family
    // is known already.
    void SetFontLoader(std::function<void(const QString&)> loader) { FFontLoader = std::move(loader); }

    bool IsIconFontLoaded() const override { return FReady; }
    // The text is the name the caller knows the font by; the family the font file declares
    // replaces it once the file is found, as fonts are found by family here.
    bool PrepareIconFont(const QString& text, bool mayAskToDownload) override;
    QString IconGlyph(const QString& text) const override { return FList.IconGlyph(text); }
    TFileResult SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels,
                              const QString& colorText) override;

    const TGameIconList& List() const { return FList; }
    const QString& Family() const { return FFamily; }
    // Not ready any more: the font and its list were deleted.
    void Forget();

private:
    bool WantsDownload(bool mayAskToDownload) const;
    void FetchList(const QString& folder, const QString& listFile);
    void UseFontFile(const QString& fontFile);

    IUserQuestions* FQuestions = nullptr;
    std::function<void(const QString&)> FFontLoader;
    TGameIconList FList;
    QString FFontFile;  // the font file in use, whose family FFamily is
    QString FFamily;
    bool FReady = false;
};

}  // namespace tavomir
