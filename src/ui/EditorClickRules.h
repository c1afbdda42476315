// What a right click in the script editor offers, by the clicked line and the keys held.
#pragma once

#include <QString>

namespace tavomir {

enum class TRightClickOffer {
    FunctionMenu,     // a label line waiting for its value: the label functions
    DirectiveWizard,  // the directive wizard on the line
    DirectiveMenu,    // the directives, to insert one
};

// "[name]=" and nothing after it yet (blanks around the line do not count).
bool IsLabelLineWaitingForValue(const QString& line);

// An empty line always offers the directives. On another line Ctrl switches between the wizard
// and the directive menu; "right_click_alt" swaps which of the two needs Ctrl.
TRightClickOffer ChooseRightClickOffer(const QString& line, bool ctrlHeld, bool rightClickAlt);

}  // namespace tavomir
