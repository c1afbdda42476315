// The step of a number in an edit that Ctrl and the mouse wheel make.
#pragma once

#include <QString>

#include <optional>

namespace tavomir {

// "50" and "50%" with one step up give "51" and "51%"; a step is +1 for a turn of the wheel away
// from the user and -1 for a turn toward. Nothing for any text that is not a whole number, with
// or without a "%" after it.
std::optional<QString> StepWheelNumber(const QString& text, int step);

}  // namespace tavomir
