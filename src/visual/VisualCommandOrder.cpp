// Target positions of the order commands.
#include "visual/VisualCommandOrder.h"

#include <algorithm>

namespace tavomir {

// Works out where a line lands for an order command, or gives none when the line is already at the
// end it would move towards.
std::optional<int> CommandMoveTarget(TCommandMove move, int position, int count) {
    if (position < 0 || position >= count) return std::nullopt;
    const bool towardsStart = move == TCommandMove::First || move == TCommandMove::PageUp || move == TCommandMove::Up;
    if (towardsStart ? position == 0 : position == count - 1) return std::nullopt;
    switch (move) {
    case TCommandMove::First: return 0;
    // Page moves stop at the ends: from 4 a page up gives 0, and from 95 of 100 a page down gives
    // 99.
    case TCommandMove::PageUp: return std::max(position - CommandPageStep, 0);
    case TCommandMove::Up: return position - 1;
    case TCommandMove::Down: return position + 1;
    case TCommandMove::PageDown: return std::min(position + CommandPageStep, count - 1);
    case TCommandMove::Last: return count - 1;
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return std::nullopt;
}

}  // namespace tavomir
