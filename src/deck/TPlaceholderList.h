// TPlaceholderList: the missing image files of a deck that validation wrote placeholders for, as
// the placeholders window lists them, and what the user can put under each name instead.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "platform/FileResult.h"

namespace tavomir {

class TDeck;

class TPlaceholderList {
public:
    // The deck the names belong to; none until a validation hands one over.
    void SetDeck(TDeck* deck) { FDeck = deck; }
    TDeck* Deck() const { return FDeck; }
    // A deck about to be freed is let go of, so that no action reaches it afterwards.
    void ForgetDeck(const TDeck* deck);

    // The names in the order the user sees them: sorted without regard to case.
    const QStringList& Names() const { return FNames; }
    void Clear() { FNames.clear(); }
    void Add(const QString& fileName);

    // Writes a plain white 300 x 300 picture under the name and keeps it from the end-of-build
    // clean-up. The name leaves the list whether or not the picture could be written; the reason
    // when it was not. Nothing happens without a deck or for a name not listed.
    TFileResult CreateEmptyImage(const QString& fileName);
    // "Create empty image" on every name, the last first; the reasons of the pictures not written.
    QStringList CreateAllEmptyImages();
    // Copies the chosen picture over the name. Only a copy that succeeded takes the name off the
    // list and keeps the file from the clean-up.
    TFileResult AdoptImage(const QString& fileName, const QString& chosenFile);

    // The picture dialog's filter for a name: only the kinds a placeholder can stand for have
    // one; any other kind gets no dialog.
    static std::optional<QString> PictureFilter(const QString& fileName);

private:
    bool IsListed(const QString& fileName) const { return FNames.contains(fileName); }
    void Release(const QString& fileName);

    TDeck* FDeck = nullptr;
    QStringList FNames;
};

}  // namespace tavomir
