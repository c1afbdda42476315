// TVisualUndoList: the visual editor's undo list, whose records swap their state with their
// object's, so that undoing and redoing are the same exchange at different positions.
#pragma once

#include <QStringList>

#include <vector>

#include "visual/TObjVisUndo.h"

namespace tavomir {

class TVisualUndoList {
public:
    // Records the object's place and texts before a change; the records undone so far are cut
    // off first. Nothing without an object.
    void Push(TVisualObject* object, bool rerender);
    // Each gives the record whose state it exchanged with its object's, or nullptr at the end of
    // the list (the caller beeps).
    // Drops the records of an object about to be destroyed, so that none is left pointing at it.
    void Forget(const TVisualObject* object);
    const TObjVisUndo* Undo();
    const TObjVisUndo* Redo();

    // The position of the last record in force; -1 when every record has been undone.
    int Index() const { return FIndex; }
    void SetIndex(int index) { FIndex = index; }
    int Count() const { return static_cast<int>(FRecords.size()); }
    // The descriptions, in the order the changes were made.
    QStringList Descriptions() const;

private:
    void Exchange(TObjVisUndo& record);

    std::vector<TObjVisUndo> FRecords;
    int FIndex = -1;
};

}  // namespace tavomir
