// The link pass.
#include "linking/LinkPass.h"

#include "linking/TValidationRun.h"

namespace tavomir {

// Takes its place among the validation passes now: no lines are linked yet, so no cards.
bool ValidateLinks(TValidationRun&, int, bool, int& cardCount) {
    cardCount = 0;
    return true;
}

}  // namespace tavomir
