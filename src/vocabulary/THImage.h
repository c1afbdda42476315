// One HTMLIMAGE definition, found in its deck's list by its name (the key it replaces).
#pragma once

#include <QString>

namespace tavomir {

struct THImage {
    QString Name;
    QString File;
};

}  // namespace tavomir
