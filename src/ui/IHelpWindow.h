// The help window as the main window asks it: the help text of a directive, a function or a topic.
#pragma once

#include <QString>

namespace tavomir {

class IHelpWindow {
public:
    virtual ~IHelpWindow() = default;
    // Shows the help of that name (a directive, function or topic such as "editor"), not modally.
    virtual void ShowDirectiveHelp(const QString& name) = 0;
};

}  // namespace tavomir
