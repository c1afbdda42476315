// TObjVisUndo: one record of the visual editor's undo list: an object's place and texts before a
// change, so that undoing can put them back.
#pragma once

#include <QString>

#include "visual/TVisualLayer.h"

namespace tavomir {

class TVisualObject;

struct TObjVisUndo {
    // The object is not owned: the editor's object list keeps it for as long as the undo list.
    explicit TObjVisUndo(TVisualObject* object) : Object(object) {}

    // The text the undo list shows: the object's caption (last comment line) or "Unknown", then
    // left, top, right and bottom, each after a blank, with the user's decimal point.
    QString Describe() const;

    TFloatRect Location;  // the layer's place before the change
    TVisualObject* Object = nullptr;
    QString RangeValue;
    QString RangeLabelValue;
    QString RangeLabel;
    QString DataLabel;
    QString RangeText;
    QString Data;
    QString Params;
    // Undoing must draw the object again rather than only move its picture.
    bool Rerender = false;
};

}  // namespace tavomir
