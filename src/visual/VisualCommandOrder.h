// Where the order commands of the visual editor move a line of the commands list.
#pragma once

#include <optional>

namespace tavomir {

enum class TCommandMove { First, PageUp, Up, Down, PageDown, Last };

// The lines one page move jumps.
inline constexpr int CommandPageStep = 10;

// The new position of line `position` of `count` lines; none when the line cannot go that way.
std::optional<int> CommandMoveTarget(TCommandMove move, int position, int count);

}  // namespace tavomir
