// TDeck's HTMLIMAGE definitions.
#include "deck/TDeck.h"

namespace tavomir {

void TDeck::DefineHtmlImage(THImage image, bool caseSensitive) {
    if (!caseSensitive) image.Name = image.Name.toUpper();
    // The lookup has to come before the moves below, which give the name away.
    const int index = FHtmlImages->IndexOfName(image.Name);
    if (index >= 0) {
        // Redefining a name replaces the entry in place, so its index stays the same.
        FHtmlImages->GetImage(index) = std::move(image);
        return;
    }
    FHtmlImages->Add(std::make_unique<THImage>(std::move(image)));
}

// A tag that is not defined is ignored.
void TDeck::DeleteHtmlImage(const QString& tag) {
    const int index = FHtmlImages->IndexOfName(tag.toUpper());
    if (index >= 0) FHtmlImages->Delete(index);
}

int TDeck::GetHtmlImageCount() const { return FHtmlImages->Count(); }

}  // namespace tavomir
