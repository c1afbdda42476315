// The link pass.
#include "linking/LinkPass.h"

#include "linking/TLinkPass.h"
#include "linking/TValidationRun.h"

namespace tavomir {

// A temporary TLinkPass does the work of this one call and returns its result.
bool ValidateLinks(TValidationRun& run, int step, bool firstCall, int& cardCount) {
    return TLinkPass(run, step, firstCall).Run(cardCount);
}

}  // namespace tavomir
