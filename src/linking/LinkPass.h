// The link pass: LINK lines and their option directives turned into label lines.
#pragma once

namespace tavomir {

class TValidationRun;

// Step 1 or 2; firstCall on the first of the validation's three calls. cardCount receives the
// number of cards the linked rows of this call make. False only when a linked file is missing
// in step 2, which stops the validation.
bool ValidateLinks(TValidationRun& run, int step, bool firstCall, int& cardCount);

}  // namespace tavomir
