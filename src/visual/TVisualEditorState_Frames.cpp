// The visual editor's frames page without a window: deleting a frame, the frame groups with the
// objects they take over, and an object placed in a frame.
#include "visual/TVisualEditorState.h"

#include <algorithm>
#include <cmath>

#include "visual/VisualFrameNames.h"

namespace tavomir {

namespace {

// Edits the model's frames and the objects tied to them. An object's FrameIndex is a position in
// FFrames, so deleting a frame also renumbers the objects that point behind it. Choosing a group
// checks the matching frames and, on request, moves objects into a checked frame whose name has
// the same suffix as their present one, fitting their layers to it. FObjects owns the objects
// while frames, commands and the selection hold plain pointers, so these let go before an object
// is destroyed.
float Whole(double value) { return static_cast<float>(std::lround(value)); }

}  // namespace

bool TVisualEditorState::DeleteFrame(const TVisualObject* frameObject) {
    const auto found = std::find_if(FFrames.begin(), FFrames.end(),
                                    [frameObject](const TVisualFrame& frame) { return frame.Object == frameObject; });
    if (frameObject == nullptr || found == FFrames.end()) return false;
    const int position = static_cast<int>(found - FFrames.begin());
    // Copied because erasing the frame ends the life of found->Name, and the name is still needed
    // for the frame box.
    const QString name = found->Name;
    if (FSelected == frameObject) ClearSelection();
    for (const TVisualCommand& command : FCommands) {
        TVisualObject& object = *command.Object;
        // With frame 1 of 0 to 2 deleted, an object at 1 gets -1 and stays where it is, while one
        // at 2 gets 1 and so keeps its frame.
        if (object.FrameIndex() == position) object.SetFrameIndex(-1);
        else if (object.FrameIndex() > position) object.SetFrameIndex(object.FrameIndex() - 1);
    }
    FFrames.erase(found);
    FReadLines.erase(frameObject);
    // This destroys the object, so the caller's pointer is dead once the method returns true.
    std::erase_if(FObjects, [frameObject](const std::unique_ptr<TVisualObject>& owned) { return owned.get() == frameObject; });
    // Another frame of the same name keeps its entry in the frame box.
    if (FrameIndexOf(name) < 0) FFrameBoxNames.removeOne(name);
    ReindexFrames();
    RefillFrameGroups();
    return true;
}

void TVisualEditorState::ReindexFrames() {
    for (int position = 0; position < static_cast<int>(FFrames.size()); ++position) {
        TVisualObject* object = FFrames[static_cast<std::size_t>(position)].Object;
        if (object == nullptr) continue;
        // A frame's own object carries its list position in both indexes, as AddFrame sets them.
        object->SetIndex(position);
        object->SetFrameIndex(position);
    }
}

// The frame's percentages are taken on the card bitmap first, as the build places a frame, and
// that rectangle is then shown on the card area.
void TVisualEditorState::PlaceObjectInFrame(TVisualObject& object, const TFrameCoo& frame) const {
    TVisualLayer* layer = object.Layer();
    if (layer == nullptr) return;
    const double width = FCardWidthPx;
    const double height = FCardHeightPx;
    // The far edges are rounded from the sum, not from a rounded width: at 101 pixels, X 50 and W
    // 50 give 51 and 101, where adding a rounded width would give 102.
    const TRectLTRB cardRect{static_cast<int>(std::lround(width * frame.X() / 100)),
                             static_cast<int>(std::lround(height * frame.Y() / 100)),
                             static_cast<int>(std::lround((frame.X() + frame.W()) * width / 100)),
                             static_cast<int>(std::lround((frame.Y() + frame.H()) * height / 100))};
    const TFloatRect view = CardRectToView(cardRect);
    const float left = Whole(view.Left);
    const float top = Whole(view.Top);
    // The size is rounded apart from the corner, so it does not depend on where the frame lies:
    // 10.4 to 20.6 becomes 10 to 20, not 10 to 21.
    layer->Location = {left, top, left + Whole(view.Right - view.Left), top + Whole(view.Bottom - view.Top)};
}

std::vector<TVisualObject*> TVisualEditorState::ChooseFrameGroup(const QString& group, bool takeOverObjects) {
    for (TVisualFrame& frame : FFrames) frame.Checked = InFrameGroup(frame.Name, group);
    std::vector<TVisualObject*> moved;
    if (!takeOverObjects) return moved;
    const int frameCount = static_cast<int>(FFrames.size());
    for (int position = 0; position < frameCount; ++position) {
        const TVisualFrame& frame = FFrames[static_cast<std::size_t>(position)];
        if (!frame.Checked) continue;
        const QString suffix = FrameNameSuffix(frame.Name);
        for (const TVisualCommand& command : FCommands) {
            TVisualObject& object = *command.Object;
            const int current = object.FrameIndex();
            if (current < 0 || current >= frameCount) continue;
            // The index is read afresh for each checked frame, so an object can move more than
            // once; if two checked frames share a suffix, the later one keeps it. An object
            // already in the checked frame matches too and is placed again.
            if (FrameNameSuffix(FFrames[static_cast<std::size_t>(current)].Name) != suffix) continue;
            object.SetFrameIndex(position);
            PlaceObjectInFrame(object, frame.Coo);
            if (std::find(moved.begin(), moved.end(), &object) == moved.end()) moved.push_back(&object);
        }
    }
    return moved;
}

void TVisualEditorState::CheckAllFrames() {
    for (TVisualFrame& frame : FFrames) frame.Checked = true;
}

void TVisualEditorState::RefillFrameGroups() {
    QStringList names;
    for (const TVisualFrame& frame : FFrames) names.append(frame.Name);
    FillComboWithPrefixes(FFrameGroups, names);
}

QStringList TVisualEditorState::GroupNames() const {
    QStringList names;
    // Names are compared by case, so two spellings of a group stay separate entries.
    for (const TVisualCommand& command : FCommands)
        if (const QString& group = command.Object->Group(); !group.isEmpty() && !names.contains(group)) names.append(group);
    names.sort();
    return names;
}

}  // namespace tavomir
