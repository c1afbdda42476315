// Program versions such as "1.10" compared as dot-separated numbers, so that 1.10 comes after 1.9
// and 1.3, as people read them, and not before as a character comparison would put it.
#pragma once

#include <QString>

namespace tavomir {

// Negative when first is the older version, 0 when both are the same, positive when first is the
// newer. Each dot-separated part compares by the number it starts with (missing parts count as 0,
// so "1.3" equals "1.3.0"), then by the letters after that number, ignoring case ("1.3B" comes
// after "1.3"). Blanks around the texts do not count.
int CompareVersions(const QString& first, const QString& second);

// True when the offered version is newer than the running one.
bool IsNewerVersion(const QString& offered, const QString& running);

}  // namespace tavomir
