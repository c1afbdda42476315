// What the new-deck wizard asks of the window that opened it: the directive wizard for its
// IMAGE, TEXT and FONT lines, the colour and file pickers, and the script's own settings.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tavomir {

class IUserQuestions;

struct TWizNewCommands {
    // The check messages; none shown without one.
    IUserQuestions* User = nullptr;
    // A new line of the directive from the directive wizard; empty when cancelled.
    std::function<QString(int directiveNumber)> NewDirectiveLine;
    // The directive wizard on a line's parameters: the line "name=parameters" it gives back, the
    // name in lower case when the wizard says so; empty when cancelled.
    std::function<QString(int directiveNumber, const QString& name, const QString& parameters)> ModifyDirectiveLine;
    // The colour dialog on a colour text; nothing when cancelled.
    std::function<std::optional<QString>(const QString& colorText)> PickColor;
    // The linked-file dialog; nothing when cancelled.
    std::function<std::optional<QString>()> OpenLinkFile;
    // The folder dialog on a folder; nothing when cancelled.
    std::function<std::optional<QString>(const QString& folder)> BrowseImageFolder;
    // Put in place of the templates' comment marker.
    QString CommentMark = QStringLiteral("'");
    // The VISUAL line's options of the automatic layout.
    QString VisualOptions;
};

}  // namespace tavomir
