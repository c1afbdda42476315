// ILinkEditor: what a deck needs of an open linked-data editor window: the file it edits.
#pragma once

#include <QString>

namespace tavomir {

class ILinkEditor {
public:
    virtual ~ILinkEditor() = default;
    virtual QString EditedFileName() const = 0;
};

}  // namespace tavomir
