// The HEADER and FOOTER label lists of the page layout, and their reset with the watermark.
#include "deck/TPageDecorations.h"

#include <algorithm>

#include "deck/TPreviewState.h"

namespace tavomir {

namespace {

// The order must match both FLists and TPageLabelAlignment: Add stores under a word's index here,
// and Labels reads by the enum's value, so CENTER and Center must both be 1.
constexpr std::array<const char16_t*, 3> AlignmentWords = {u"LEFT", u"CENTER", u"RIGHT"};

}  // namespace

bool TPageLabelList::Add(const QString& alignment, const TPageLabel& label) {
    for (std::size_t index = 0; index < AlignmentWords.size(); ++index) {
        // The comparison is case-sensitive, so "left" matches no word and falls through to false.
        if (alignment != QStringView(AlignmentWords[index])) continue;
        FLists[index].push_back(label);
        return true;
    }
    return false;
}

const std::vector<TPageLabel>& TPageLabelList::Labels(TPageLabelAlignment alignment) const {
    return FLists[static_cast<std::size_t>(alignment)];
}

bool TPageLabelList::IsEmpty() const {
    return std::all_of(FLists.begin(), FLists.end(), [](const std::vector<TPageLabel>& list) { return list.empty(); });
}

void TPageLabelList::Clear() {
    for (std::vector<TPageLabel>& list : FLists) list.clear();
}

void TPreviewState::ClearPageDecorations() {
    HeaderLabels.Clear();
    FooterLabels.Clear();
    // Assigning a fresh watermark resets its flags together with the file name, so no SkipEven or
    // SkipOdd carries over to the next validation.
    PageImage = TPageWatermark{};
}

}  // namespace tavomir
