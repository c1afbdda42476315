// Selecting, moving and resizing objects on the visual editor's work view: the selection frame
// with its handles, each drag step adjusted before it is shown, and the snapping on release.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>

#include "visual/TSelectionHandles.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Turns mouse and wheel input on the work view into selecting, dragging and snapping of the
// state's objects. A press picks a handle or an object and records where the drag starts; moves
// then propose places measured from that start, and the release snaps the result, draws it again
// if needed and ends the drag. FHeldEdges, FPressPlace, FPressPoint and the two button flags carry
// the drag from one event to the next. The selection itself lives in FState, and the dashed frame
// and the side controls are brought in line with it.
constexpr double HandleSize = 7;
// Above every layer, the grid's included.
constexpr double SelectionStacking = 1e9;

TFloatRect PlaceOf(const TVisualObject& object) { return {object.Left(), object.Top(), object.Right(), object.Bottom()}; }

// Edges are taken as they stand, so a place whose right edge lies left of its left edge gives a
// negative width; callers normalise before hit testing or drawing.
QRectF RectOf(const TFloatRect& place) {
    return QRectF(QPointF(place.Left, place.Top), QPointF(place.Right, place.Bottom));
}

}  // namespace

// True keeps an event from the view's own handling. A double click counts as a press, because Qt
// sends it in place of the second press, and a quick second click must still be able to start a
// drag.
bool TfrmVisual::ViewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: imWorkMouseDown(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseMove: imWorkMouseMove(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: imWorkMouseUp(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::Wheel: {
        // With Ctrl the wheel steps through the cards.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (FormMouseWheel(*wheel)) return true;
        // A purely sideways wheel movement has a vertical delta of 0 and would otherwise count as
        // zooming out.
        if (wheel->angleDelta().y() != 0) WheelZoom(wheel->angleDelta().y() > 0);
        return true;
    }
    default: return false;
    }
}

// Background objects never take presses; on the Frames page only the frames' pictures do.
bool TfrmVisual::TakesPresses(const TVisualObject& object) const {
    const TVisualLayer* layer = object.Layer();
    if (layer == nullptr || !layer->Visible || !layer->ReceivesMouse || object.Tool() < 2) return false;
    return object.IsFrame() == OnFramesPage();
}

// The highest Position wins, and among equals the later object in the list: with positions 5, 7
// and 7 under the point, the third is returned. Null means that nothing there takes presses.
TVisualObject* TfrmVisual::ObjectAt(QPointF point) const {
    TVisualObject* topmost = nullptr;
    for (const auto& object : FState->Objects()) {
        if (!TakesPresses(*object) || !RectOf(PlaceOf(*object)).normalized().contains(point)) continue;
        if (topmost == nullptr || object->Layer()->Position >= topmost->Layer()->Position) topmost = object.get();
    }
    return topmost;
}

void TfrmVisual::imWorkMouseDown(QMouseEvent* event) {
    const QPointF point = imWork->mapToScene(event->position().toPoint());
    TVisualObject* selected = FState->Selected();
    // The handles stay the same size on screen, so their size in scene units shrinks with the
    // zoom: 7 at scale 1, 3.5 at scale 2. The lower bound of 0.01 keeps the division away from
    // zero.
    const TSelectionHandles handles(selected != nullptr ? PlaceOf(*selected) : TFloatRect{},
                                    static_cast<float>(HandleSize / std::max(Scale(), 0.01)));
    // Handles are tried before objects, so a handle can be held even where another object lies
    // over it.
    if (selected != nullptr && FRubberband != nullptr && handles.Holds(static_cast<float>(point.x()), static_cast<float>(point.y()))) {
        FHeldEdges = handles.EdgesAt(static_cast<float>(point.x()), static_cast<float>(point.y()));
    } else {
        TVisualObject* object = ObjectAt(point);
        if (object == nullptr) {
            ClearSelection();
            FLeftDown = FRightDown = false;
            return;
        }
        SelectLayer(object);
        // No held edge means that the drag moves the whole object.
        FHeldEdges = EdgeNone;
    }
    // The undo record must be pushed after the selection is settled and before a drag step changes
    // the object, so that it belongs to the right object and to its state at the press.
    PushUndo(FState->Selected(), FState->Selected()->NeedsRerender());
    FRightDown = event->button() == Qt::RightButton;
    FLeftDown = event->button() == Qt::LeftButton;
    FPressPlace = PlaceOf(*FState->Selected());
    FPressPoint = point;
}

// The offset runs from the press, not from the previous event, so adjustments made to one step do
// not add up over the drag. A press at x 100 with the pointer now at 130 gives 30, however many
// events came between.
void TfrmVisual::imWorkMouseMove(QMouseEvent* event) {
    if (!FLeftDown || FState->Selected() == nullptr) return;
    const QPointF offset = imWork->mapToScene(event->position().toPoint()) - FPressPoint;
    const TFloatRect proposed = TSelectionHandles(FPressPlace, 0).Dragged(FHeldEdges, static_cast<float>(offset.x()),
                                                                          static_cast<float>(offset.y()));
    RubberbandResizing(proposed, FHeldEdges == EdgeNone, event->modifiers().testFlag(Qt::ShiftModifier));
    ShowLayers();
}

void TfrmVisual::imWorkMouseUp(QMouseEvent*) {
    if (FLeftDown) {
        // The boxes first take the selected object's own flags, because the test below reads the
        // boxes. Snapping comes before the new drawing, so that the picture is made at the final
        // size.
        ShowSelectionSnapFlags();
        if (chkSnapGrid->isChecked() || chkSnapGridAll->isChecked()) SnapSelectionToGrid();
        else ClearSnapFlags();
        RerenderSelectedIfResized();
    } else if (FRightDown) {
        Action(QStringLiteral("actObjectMod"))->trigger();
    }
    FLeftDown = FRightDown = false;
    FHeldEdges = EdgeNone;
    ShowLayers();
}

// The four values are matched by position: this object's position and size, then the same pair for
// all objects. As all are bool, a swap would still compile.
TSnapBoxes TfrmVisual::SnapBoxes() const {
    return {chkSnapGrid->isChecked(), chkSizeGrid->isChecked(), chkSnapGridAll->isChecked(), chkSizeGridAll->isChecked()};
}

// Built afresh for each use, so the current boxes, grid steps and objects count. FrameObjects and
// Frames run in parallel, one entry per frame in each, and Frames points into the state's own
// data, so the result must not be kept while frames are added or removed.
TSelectionMoves TfrmVisual::Moves() const {
    TMovableObjects objects;
    for (const TVisualCommand& command : FState->Commands()) objects.Commands.push_back(command.Object);
    for (TVisualFrame& frame : FState->Frames()) {
        objects.FrameObjects.push_back(frame.Object);
        objects.Frames.push_back(&frame.Coo);
    }
    const TFloatRect area = FState->CardArea();
    return TSelectionMoves(std::move(objects),
                           TVisualSnap(area.Right - area.Left, area.Bottom - area.Top, GetGridStepsH(), GetGridStepsV()),
                           SnapBoxes());
}

// A move keeps the object's shape; Shift squares it only while a handle resizes it.
TFloatRect TfrmVisual::RubberbandResizing(const TFloatRect& proposed, bool isMove, bool shift) {
    TVisualObject* selected = FState->Selected();
    if (selected == nullptr) return proposed;
    const TFloatRect applied = Moves().DragStep(*selected, proposed, isMove, shift && !isMove);
    // The flag is only added to, so a step that lands back on the press place does not wipe out an
    // earlier change.
    FModified = FModified || applied != FPressPlace;
    return applied;
}

void TfrmVisual::SnapSelectionToGrid() {
    if (TVisualObject* selected = FState->Selected()) {
        const TFloatRect before = PlaceOf(*selected);
        Moves().SnapSelectionToGrid(*selected);
        FModified = FModified || PlaceOf(*selected) != before;
    }
    // Also runs with nothing selected, when it takes away a frame that is left over.
    UpdateRubberband();
}

void TfrmVisual::ClearSnapFlags() {
    if (TVisualObject* selected = FState->Selected()) Moves().ClearSnapFlags(*selected);
}

void TfrmVisual::ShowSelectionSnapFlags() {
    const TVisualObject* selected = FState->Selected();
    if (selected == nullptr) return;
    // The boxes' signals are held back, since showing an object's flags is not a change made by
    // the user.
    const QSignalBlocker snapBlocker(chkSnapGrid);
    const QSignalBlocker sizeBlocker(chkSizeGrid);
    chkSnapGrid->setChecked(selected->SnapPosition());
    chkSizeGrid->setChecked(selected->SnapSize());
}

// Tools whose picture depends on their size are drawn again at the size they were dragged to.
void TfrmVisual::RerenderSelectedIfResized() {
    TVisualObject* selected = FState->Selected();
    if (selected == nullptr || !selected->NeedsRerender() || !selected->Resized()) return;
    RenderObject(*selected);
}

// Only the layer's picture is replaced, not its place, and the view is not refreshed here: callers
// follow with ShowLayers.
void TfrmVisual::RenderObject(TVisualObject& object) {
    if (object.Layer() == nullptr) return;
    TVisualPictureRequest request;
    request.Tool = object.Tool();
    request.Params = FState->ObjectToDirectiveLine(object, TDirectiveLineForm::Render());
    request.ReplayIndex = object.Index() - 1;
    request.CardNumber = FState->CurrentCard();
    const TVisualPicture drawn = FState->DrawPicture(request);
    // When nothing could be drawn, the object keeps the picture it has.
    if (drawn.Picture.isNull()) return;
    // The rectangle's right and bottom are exclusive, while QRect's corner points are inclusive,
    // hence the 1 taken off: 10 to 30 becomes pixels 10 to 29, 20 wide. Without a rectangle, or
    // when it misses the picture, the whole picture is used.
    const QRect shown = drawn.LastObjectRect
                            ? QRect(QPoint(drawn.LastObjectRect->Left, drawn.LastObjectRect->Top),
                                    QPoint(drawn.LastObjectRect->Right - 1, drawn.LastObjectRect->Bottom - 1))
                                  .intersected(drawn.Picture.rect())
                            : QRect();
    object.Layer()->Picture = (shown.isEmpty() ? drawn.Picture : drawn.Picture.copy(shown)).convertToFormat(QImage::Format_ARGB32);
}

void TfrmVisual::SnapBoxClicked() {
    TVisualObject* selected = FState->Selected();
    if (selected == nullptr) return;
    selected->SetSnapPosition(chkSnapGrid->isChecked());
    selected->SetSnapSize(chkSizeGrid->isChecked());
    if (QListWidgetItem* item = CommandItemOf(selected)) {
        // Changing an item's text makes the list report a changed item, which is not wanted here.
        const QSignalBlocker blocker(lstCommands);
        item->setText(selected->Caption(false));
    }
}

void TfrmVisual::SelectLayer(TVisualObject* object) {
    // Pressing the object already selected leaves the selection and its controls as they are, so a
    // drag can start without refilling them.
    if (object == FState->Selected()) return;
    FState->Select(object);
}

void TfrmVisual::ClearSelection() { FState->ClearSelection(); }

// The state's selection, whoever changed it: the frame round the object, its line and its rows.
void TfrmVisual::OnStateSelection(TVisualObject* object) {
    if (object == nullptr) {
        // Deleting the frame also deletes its handles, which are its children, and takes them out
        // of the scene. The pointer must become null, as a press tests it before looking for
        // handles.
        delete FRubberband;
        FRubberband = nullptr;
        HideRows();
        return;
    }
    UpdateRubberband();
    QListWidget* list = object->IsFrame() ? lstFrames : lstCommands;
    if (QListWidgetItem* item = object->IsFrame() ? FrameItemOf(object) : CommandItemOf(object)) {
        // Without the blocker, marking the row would be reported by the list as a new choice.
        const QSignalBlocker blocker(list);
        list->setCurrentItem(item);
    }
    ShowDataControls(object);
    ShowRangeControls(object);
    ShowFrameControls(object);
}

// A dashed frame round the selected object with a handle at each corner and side; the handles
// keep their size whatever the zoom.
void TfrmVisual::UpdateRubberband() {
    const TVisualObject* selected = FState->Selected();
    if (selected == nullptr || selected->Layer() == nullptr) {
        delete FRubberband;
        FRubberband = nullptr;
        return;
    }
    if (FRubberband == nullptr) {
        // A pen of width 0 is cosmetic in Qt: the line stays one pixel wide at any zoom.
        FRubberband = FScene->addRect(QRectF(), QPen(Qt::black, 0, Qt::DashLine));
        FRubberband->setZValue(SelectionStacking);
        FRubberband->setAcceptedMouseButtons(Qt::NoButton);
    }
    // The handles are made anew on each update. childItems() returns its own list, so deleting a
    // handle, which removes it from its parent, does not disturb the loop.
    for (QGraphicsItem* handle : FRubberband->childItems()) delete handle;
    const TFloatRect place = PlaceOf(*selected);
    FRubberband->setRect(RectOf(place).normalized());
    for (const TSelectionHandle& spot : TSelectionHandles(place, 0).Handles()) {
        // The square is centred on the item's own origin, from -3.5 to 3.5, so that it stays
        // centred on its spot when the view's scaling is ignored.
        auto* handle = new QGraphicsRectItem(-HandleSize / 2, -HandleSize / 2, HandleSize, HandleSize, FRubberband);
        handle->setPos(spot.X, spot.Y);
        handle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        handle->setBrush(Qt::white);
        handle->setPen(QPen(Qt::black, 0));
    }
}

}  // namespace tavomir
