// TCardNavigator: moving through a deck's built cards as the main window's card panel does it
// (the four steps, skipping cards that look the same, a typed card number, the keys), without a
// window, so the rules can be tested on a card store alone.
#pragma once

#include <QString>

#include <vector>

namespace tavomir {

class TDMData;

enum class TNavigationStep { First, Prior, Next, Last };

// Which of "|<", "<", ">" and ">|" may be used.
struct TNavigationEnabled {
    bool First = false;
    bool Prior = false;
    bool Next = false;
    bool Last = false;

    bool operator==(const TNavigationEnabled&) const = default;
};

class TCardNavigator {
public:
    explicit TCardNavigator(TDMData& store) : FStore(store) {}

    // Nothing moves in an empty store; otherwise the steps back stop at the first record and
    // the steps on at the last.
    TNavigationEnabled Enabled(bool storeEmpty) const;
    void Step(TNavigationStep step);
    // The right button on "<" or ">": on past every card whose image is the current one's, so
    // the user lands on the nearest card that differs, or on the first (last) card.
    void SkipIdentical(TNavigationStep direction);
    // The card number typed over the number box: clamped to 1..cardCount and gone to; false
    // (and nothing moved) for a text that is no whole number.
    bool GoToTypedCard(const QString& text, int cardCount);

private:
    TDMData& FStore;
};

// The steps a key on the card image stands for: the arrows one card, Page Up and Page Down ten,
// Home and End to the ends; none for other keys (Qt key codes).
std::vector<TNavigationStep> NavigationStepsForKey(int key);

}  // namespace tavomir
