// The twenty built-in hints: short tips shown once each as strips above the script editor.
#pragma once

#include <QString>

namespace tavomir {

inline constexpr int BuiltInHintCount = 20;

// Hint n (1 to 20) as its strip shows it: "<b>Hint:</b> " and the tip, with HTML bold tags;
// empty for another number.
QString BuiltInHintText(int hintNumber);

}  // namespace tavomir
