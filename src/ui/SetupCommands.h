// What the configuration dialog asks of the window that opened it: the commands that act at once
// (before OK) on the script, the settings module or the main window, and the user's answers.
#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

namespace tavomir {

class IUserQuestions;

struct TSetupCommands {
    // Messages and questions; none shown and every question answered No without one.
    IUserQuestions* User = nullptr;
    // Every comment line of the current script that starts with "from" starts with "to" instead.
    std::function<void(QChar from, QChar to)> ConvertComments;
    std::function<void()> RegisterExtension;
    // The colour dialog on a "#RRGGBB" text; nothing when cancelled.
    std::function<std::optional<QString>(const QString& colorText)> PickColor;
    // The program file dialog on a path; nothing when cancelled.
    std::function<std::optional<QString>(const QString& path)> BrowseProgram;
    // Every built-in hint marked not viewed.
    std::function<void()> ResetHints;
    // The preview panes back to their designed widths.
    std::function<void()> ResetPreviewWidths;
    // The shortcut file written with the shortcuts as they are.
    std::function<void()> SaveKeys;
};

}  // namespace tavomir
