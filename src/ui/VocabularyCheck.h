// A check of the vocabulary tables the editor and the syntax texts are made from.
#pragma once

#include <QStringList>

namespace tavomir {

// The directives whose flags record gives a flags parameter without flag letters, or letters
// without a parameter to take them.
QStringList InconsistentFlagDirectives();

}  // namespace tavomir
