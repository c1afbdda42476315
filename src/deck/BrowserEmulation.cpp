// The browser emulation level kept in the settings file.
#include "deck/BrowserEmulation.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

#include "deck/host/WindowRoles.h"
#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

// Translates emulation levels to stored integers and back, keeping one integer per executable name
// in the settings file. Setting and getting share one table, whose order defines the levels.
// Enabling IE11 writes level 5, then reads it back to choose the message.
const QString EmulationSection = QStringLiteral("FEATURE_BROWSER_EMULATION");

constexpr std::array<int, 5> LevelValues = {7000, 8888, 9999, 10001, 11001};

}  // namespace

int BrowserEmulationValue(int level) {
    if (level == 0) return 0;
    if (level >= 1 && level <= 4) return LevelValues[std::size_t(level - 1)];
    // Level 5 ends here, as does any other level outside 1 to 4, negative ones included.
    return LevelValues.back();
}

int BrowserEmulationLevel(int value) {
    // Integer division compares whole thousands: 11999 gives 11 and passes, 12000 gives 12 and
    // yields 0.
    if (value <= 0 || value / 1000 < 7 || value / 1000 > 11) return 0;
    for (std::size_t index = 0; index < LevelValues.size(); ++index)
        if (LevelValues[index] == value) return int(index) + 1;
    // Reached by values not in the table: 11500 is level 5, 9000 is level 0.
    return value >= 11000 ? 5 : 0;
}

bool SetBrowserEmulation(int level, const QString& executableName) {
    if (level == 0 || executableName.isEmpty()) return false;
    return WriteIniInteger(EmulationSection, executableName, BrowserEmulationValue(level)).HasValue();
}

int GetBrowserEmulation(const QString& executableName) {
    bool ok = false;
    // A missing entry reads as empty text, which toInt rejects, so the level is 0.
    const int value = ReadIniString(EmulationSection, executableName, QString()).trimmed().toInt(&ok);
    return ok ? BrowserEmulationLevel(value) : 0;
}

QString OwnExecutableName() {
    const QString program = QCoreApplication::applicationFilePath();
    return program.isEmpty() ? QStringLiteral("Tavomir") : QFileInfo(program).fileName();
}

bool IsIE11EmulationOn() { return GetBrowserEmulation(OwnExecutableName()) == 5; }

void EnableIE11Emulation(IUserQuestions* user) {
    static_cast<void>(SetBrowserEmulation(5, OwnExecutableName()));
    if (user == nullptr) return;
    user->ShowMessage(IsIE11EmulationOn() ? QStringLiteral("IE11 enabled (you must restart the program).")
                                          : QStringLiteral("IE11 not enabled, try again with administrator privileges."));
}

}  // namespace tavomir
