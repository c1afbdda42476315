// The web-browser control's emulation level for this program. No such control exists here, so
// the value is kept in the settings file (section "FEATURE_BROWSER_EMULATION", one integer per
// program file name) and changes nothing else; the levels, values and messages are the ones the
// callers rely on. Levels 1 to 5 stand for the values 7000, 8888, 9999, 10001 and 11001.
#pragma once

#include <QString>

namespace tavomir {

class IUserQuestions;

// The emulation value a level writes: 0 for level 0, 11001 for any level above 5.
int BrowserEmulationValue(int level);
// The level a stored value stands for; 0 for values outside the known ones (any value from 11000
// to 11999 is level 5).
int BrowserEmulationLevel(int value);

// Level 0 writes nothing and fails; otherwise true when the value was written.
bool SetBrowserEmulation(int level, const QString& executableName);
// 0 when no value (or no readable one) is kept for the program.
int GetBrowserEmulation(const QString& executableName);
// This program's own file name, as the value's name.
QString OwnExecutableName();
bool IsIE11EmulationOn();
// Sets this program's level 5 and tells the user whether it took.
void EnableIE11Emulation(IUserQuestions* user);

}  // namespace tavomir
