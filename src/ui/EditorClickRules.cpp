// What a right click in the script editor offers.
#include "ui/EditorClickRules.h"

namespace tavomir {

// Sorts a clicked line by its trimmed text, where the tests for an empty line and a waiting label
// come before Ctrl counts.
bool IsLabelLineWaitingForValue(const QString& line) {
    const QString text = line.trimmed();
    return text.size() >= 2 && text.startsWith(u'[') && text.contains(u'=') && text.at(text.size() - 2) == u']';
}

TRightClickOffer ChooseRightClickOffer(const QString& line, bool ctrlHeld, bool rightClickAlt) {
    if (line.trimmed().isEmpty()) return TRightClickOffer::DirectiveMenu;
    if (IsLabelLineWaitingForValue(line)) return TRightClickOffer::FunctionMenu;
    // With rightClickAlt off, a plain click gives the wizard and Ctrl the menu.
    return ctrlHeld == rightClickAlt ? TRightClickOffer::DirectiveWizard : TRightClickOffer::DirectiveMenu;
}

}  // namespace tavomir
