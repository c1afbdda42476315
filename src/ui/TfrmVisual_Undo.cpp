// The visual editor's undo and redo: each record swaps its state with its object's.
#include "ui/TfrmVisual.h"

#include <QApplication>

namespace tavomir {

void TfrmVisual::PushUndo(TVisualObject* object, bool drawAgain) {
    if (object == nullptr) return;
    FUndoList.Push(object, drawAgain);
    FModified = true;
}

void TfrmVisual::actUndoExecute() {
    ClearSelection();
    const TObjVisUndo* record = FUndoList.Undo();
    if (record == nullptr) return Beep();
    if (record->Rerender) RenderObject(*record->Object);
    ShowLayers();
}

void TfrmVisual::actRedoExecute() {
    ClearSelection();
    const TObjVisUndo* record = FUndoList.Redo();
    if (record == nullptr) return Beep();
    if (record->Rerender) RenderObject(*record->Object);
    ShowLayers();
}

void TfrmVisual::Beep() { QApplication::beep(); }

}  // namespace tavomir
