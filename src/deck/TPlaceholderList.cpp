// TPlaceholderList: the placeholder names of a deck and the pictures put under them.
#include "deck/TPlaceholderList.h"

#include <algorithm>

#include "deck/OutputImageServices.h"
#include "deck/TDeck.h"
#include "platform/FileOperations.h"

namespace tavomir {

namespace {

const QString White = QStringLiteral("#FFFFFF");

bool SortsBefore(const QString& first, const QString& second) {
    const int order = QString::compare(first, second, Qt::CaseInsensitive);
    // Names that differ only in case are ordered by the case-sensitive comparison, "A.png" before
    // "a.png", so their order does not depend on which was added first.
    return order != 0 ? order < 0 : first < second;
}

}  // namespace

void TPlaceholderList::ForgetDeck(const TDeck* deck) {
    if (FDeck == deck) FDeck = nullptr;
}

void TPlaceholderList::Add(const QString& fileName) {
    // The binary search relies on FNames being sorted already, so names must enter the list
    // through here. A name added twice is listed twice.
    FNames.insert(std::upper_bound(FNames.begin(), FNames.end(), fileName, SortsBefore), fileName);
}

TFileResult TPlaceholderList::CreateEmptyImage(const QString& fileName) {
    if (FDeck == nullptr || !IsListed(fileName)) return {};
    FDeck->ForgetPlaceholder(fileName);
    const TFileResult written = CreatePlaceholderImage(fileName, false, White, White);
    // The name goes even after a failed write, which is what lets the loop in CreateAllEmptyImages
    // end. That loop passes a reference to an element of FNames, so fileName must not be used
    // after this line.
    FNames.removeOne(fileName);
    return written;
}

QStringList TPlaceholderList::CreateAllEmptyImages() {
    QStringList failures;
    if (FDeck == nullptr) return failures;
    while (!FNames.isEmpty())
        if (const TFileResult written = CreateEmptyImage(FNames.last()); !written) failures.append(written.Reason());
    return failures;
}

TFileResult TPlaceholderList::AdoptImage(const QString& fileName, const QString& chosenFile) {
    if (FDeck == nullptr || !IsListed(fileName)) return {};
    // The copy comes before Release: when it fails, the name is still listed and the deck still
    // holds it as a placeholder, so the user can choose again.
    if (TFileResult copied = CopyFileOverwriting(chosenFile, fileName); !copied) return copied;
    Release(fileName);
    return {};
}

std::optional<QString> TPlaceholderList::PictureFilter(const QString& fileName) {
    // The filter offers the name's own kind of picture, because AdoptImage copies the chosen file
    // without converting it.
    const QString extension = LowerFileExt(fileName);
    if (extension == u".bmp") return QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    if (extension == u".jpg" || extension == u".jpeg")
        return QStringLiteral("JPEG Image File (*.jpg; *.jpeg)|*.jpg;*.jpeg");
    if (extension == u".gif") return QStringLiteral("GIF Image File (*.gif)|*.gif");
    if (extension == u".png") return QStringLiteral("PNG Image File (*.png)|*.png");
    if (extension == u".tif" || extension == u".tiff")
        return QStringLiteral("TIFF Image File (*.tif; *.tiff)|*.tif;*.tiff");
    return std::nullopt;
}

// FDeck is used unchecked, so callers must first make sure that there is a deck.
void TPlaceholderList::Release(const QString& fileName) {
    FDeck->ForgetPlaceholder(fileName);
    FNames.removeOne(fileName);
}

}  // namespace tavomir
