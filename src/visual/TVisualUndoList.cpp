// Undo records of the visual editor exchanged with their objects.
#include "visual/TVisualUndoList.h"

#include <utility>

#include "visual/TVisualObject.h"

namespace tavomir {

namespace {

// Keeps a list of object states and moves through it by exchanging a record with its object.
// FIndex marks the last record in force: Undo exchanges that record and steps back, Redo steps
// forward and then exchanges. Push must run before the change, since it stores the values the
// object has at that moment. Records point at objects they do not own, so Forget has to run before
// an object is destroyed.
TFloatRect LocationOf(const TVisualObject& object) {
    return {object.Left(), object.Top(), object.Right(), object.Bottom()};
}

void SetLocation(TVisualObject& object, const TFloatRect& location) {
    // An object without a layer has no place to write to, so the location is passed over.
    if (TVisualLayer* layer = object.Layer()) layer->Location = location;
}

}  // namespace

void TVisualUndoList::Push(TVisualObject* object, bool rerender) {
    if (object == nullptr) return;
    // Cuts off the undone records: with 5 records and FIndex 2, three stay, the new one becomes
    // the fourth and FIndex turns 3. The null record is only the filler resize asks for.
    FRecords.resize(static_cast<std::size_t>(FIndex + 1), TObjVisUndo(nullptr));
    TObjVisUndo record(object);
    record.Location = LocationOf(*object);
    record.Data = object->Data();
    record.DataLabel = object->DataLabel();
    record.RangeText = object->RangeText();
    record.RangeValue = object->RangeValue();
    record.RangeLabel = object->RangeLabel();
    record.RangeLabelValue = object->RangeLabelValue();
    record.Params = object->Params();
    record.Rerender = rerender;
    FRecords.push_back(std::move(record));
    FIndex = Count() - 1;
}

void TVisualUndoList::Forget(const TVisualObject* object) {
    int index = 0;
    int newIndex = -1;
    std::vector<TObjVisUndo> kept;
    for (TObjVisUndo& record : FRecords) {
        if (record.Object != object) {
            kept.push_back(std::move(record));
            // The index follows the last kept record that was in force. For objects A, B, A, C
            // with FIndex 2, forgetting A keeps B and C and gives 0, so B is in force and C still
            // undone; with none left in force it is -1.
            if (index <= FIndex) newIndex = static_cast<int>(kept.size()) - 1;
        }
        ++index;
    }
    FRecords = std::move(kept);
    FIndex = newIndex;
}

const TObjVisUndo* TVisualUndoList::Undo() {
    if (FIndex < 0 || FIndex >= Count()) return nullptr;
    TObjVisUndo& record = FRecords[static_cast<std::size_t>(FIndex)];
    Exchange(record);
    --FIndex;
    // The pointer leads into FRecords, so it holds only until Push or Forget changes the list.
    return &record;
}

const TObjVisUndo* TVisualUndoList::Redo() {
    if (FIndex >= Count() - 1) return nullptr;
    ++FIndex;
    TObjVisUndo& record = FRecords[static_cast<std::size_t>(FIndex)];
    Exchange(record);
    return &record;
}

QStringList TVisualUndoList::Descriptions() const {
    QStringList texts;
    // Undone records are listed too, so a row's number can be compared with Index().
    for (const TObjVisUndo& record : FRecords) texts << record.Describe();
    return texts;
}

// The record takes the object's present values and the object the record's.
void TVisualUndoList::Exchange(TObjVisUndo& record) {
    TVisualObject& object = *record.Object;
    const TFloatRect location = LocationOf(object);
    SetLocation(object, record.Location);
    record.Location = location;
    // The current text is copied into the record before the setter runs, so the exchange also
    // works when the getter returns a reference to the very field being set.
    const auto swapText = [](QString& kept, const QString& current, auto set) {
        QString previous = std::exchange(kept, current);
        set(previous);
    };
    // These seven texts match those Push stores; a new recorded field has to be added in both
    // places.
    swapText(record.Data, object.Data(), [&](const QString& text) { object.SetData(text); });
    swapText(record.DataLabel, object.DataLabel(), [&](const QString& text) { object.SetDataLabel(text); });
    swapText(record.RangeText, object.RangeText(), [&](const QString& text) { object.SetRangeText(text); });
    swapText(record.RangeValue, object.RangeValue(), [&](const QString& text) { object.SetRangeValue(text); });
    swapText(record.RangeLabel, object.RangeLabel(), [&](const QString& text) { object.SetRangeLabel(text); });
    swapText(record.RangeLabelValue, object.RangeLabelValue(),
             [&](const QString& text) { object.SetRangeLabelValue(text); });
    swapText(record.Params, object.Params(), [&](const QString& text) { object.SetParams(text); });
}

}  // namespace tavomir
