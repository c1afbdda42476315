// Playing on the virtual table's window: the mouse selects, drags, resizes, turns, stacks and
// gathers objects, a double click (or Ins) deals, flips and rolls, and the actions and the timer
// of the tag display; the table's model does the work.
#include "ui/TfrmTable.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "table/TTokenMaps.h"
#include "ui/TfrmCardList.h"

namespace tavomir {

namespace {

// The edges a handle of the rubber band drags.
enum THandleEdge { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

// One figure serves twice: the side of a drawn handle and, in HandleEdgesAt, how far from the
// handle's point a press may land in each direction. A handle 7 pixels wide is thus caught within
// 14.
inline constexpr double HandleSize = 7;
inline constexpr int CornerSize = 200;
inline constexpr int CornerFontSize = 16;
inline constexpr int ThumbnailWidth = 200;
// Above every object's layer.
inline constexpr double OverlayStacking = 1e12;

// The place is kept as fractions of the band, so one table fits a frame of any size; Edges holds
// THandleEdge bits, two of them for a corner.
struct THandle {
    double X, Y;  // 0, 0.5 or 1 across and down the rubber band
    int Edges;
};

// The sides and corners; the centre moves the band like its frame.
const THandle SideHandles[] = {
    {0, 0, EdgeLeft | EdgeTop},     {0.5, 0, EdgeTop},      {1, 0, EdgeRight | EdgeTop},
    {1, 0.5, EdgeRight},            {1, 1, EdgeRight | EdgeBottom}, {0.5, 1, EdgeBottom},
    {0, 1, EdgeLeft | EdgeBottom},  {0, 0.5, EdgeLeft},
};

// With a band from 100 to 160 across, x = 0.5 gives 100 + 60 * 0.5 = 130.
QPointF HandlePoint(const QRectF& band, double x, double y) {
    return {band.left() + band.width() * x, band.top() + band.height() * y};
}

// The place dragged by the held edges, at least one pixel each way.
QRectF DraggedPlace(const QRectF& place, int edges, QPointF offset) {
    // Every limit is taken from the untouched place, so an edge stops one pixel short of its
    // opposite instead of crossing it. With left 10 and right 50, dragging the left edge by 60
    // gives min(70, 49) = 49, a width of 1.
    QRectF dragged = place;
    if (edges & EdgeLeft) dragged.setLeft(std::min(place.left() + offset.x(), place.right() - 1));
    if (edges & EdgeRight) dragged.setRight(std::max(place.right() + offset.x(), place.left() + 1));
    if (edges & EdgeTop) dragged.setTop(std::min(place.top() + offset.y(), place.bottom() - 1));
    if (edges & EdgeBottom) dragged.setBottom(std::max(place.bottom() + offset.y(), place.top() + 1));
    return dragged;
}

}  // namespace

// True means the event was dealt with here; types not listed give false and are left to the
// caller.
bool TfrmTable::ViewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: imWorkMouseDown(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseMove: imWorkMouseMove(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: imWorkMouseUp(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click is a press too.
        const Qt::KeyboardModifiers keys = static_cast<QMouseEvent*>(event)->modifiers();
        // Qt sends this event in place of the second press, so imWorkMouseDown does not run for it
        // and the Shift state must be noted here. The release of the first click has already
        // cleared the drag flags.
        FShiftAtLastPress = keys.testFlag(Qt::ShiftModifier);
        imWorkDblClick(keys.testFlag(Qt::ControlModifier));
        return true;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A selected object claims the wheel first; the view zooms only when WheelOnSelection
        // declines. A negative delta is a turn towards the user.
        if (!WheelOnSelection(wheel->angleDelta().y() < 0, wheel->modifiers()))
            WheelZoom(wheel->angleDelta().y() > 0);
        return true;
    }
    default: return false;
    }
}

// Handles are tried before objects, so a press on a handle keeps the current selection even where
// another object lies under that point.
void TfrmTable::imWorkMouseDown(QMouseEvent* event) {
    const QPointF point = imWork->mapToScene(event->position().toPoint());
    ReadOptions();
    FShiftAtLastPress = event->modifiers().testFlag(Qt::ShiftModifier);
    FHeldEdges = Selected() != nullptr && event->button() == Qt::LeftButton ? HandleEdgesAt(point) : 0;
    if (FHeldEdges == 0) {
        TTableObject* object = FModel.ObjectAt(point);
        // A press on bare surface drops the selection and both button flags, so the moves and the
        // release that follow drag and turn nothing.
        if (object == nullptr) {
            ClearSelection();
            FLeftDown = FRightDown = false;
            return;
        }
        SelectLayer(object);
    }
    FRightDown = event->button() == Qt::RightButton;
    FLeftDown = event->button() == Qt::LeftButton;
    // A selection exists on both ways to this line: held edges need one, and otherwise SelectLayer
    // was just given an object. The place is copied because the object's own Location changes
    // during the drag.
    FPressPlace = Selected()->Layer.Location;
    FStart = FPressPlace.topLeft();
    FPressPoint = point;
}

void TfrmTable::imWorkMouseMove(QMouseEvent* event) {
    const QPointF point = imWork->mapToScene(event->position().toPoint());
    // Without a left-button drag a move serves only the automatic selection, also while the right
    // button is down.
    if (!FLeftDown) {
        if (!chkAutoSelect->isChecked()) return;
        if (TTableObject* object = FModel.LastObjectAt(point)) SelectLayer(object);
        return;
    }
    TTableObject* selected = Selected();
    if (selected == nullptr) return;
    // Measured from the press and applied to the place at the press, so nothing adds up between
    // events. A press at (100, 100) and a mouse at (130, 90) give (30, -10), however many moves
    // came between.
    const QPointF offset = point - FPressPoint;
    if (FHeldEdges == 0) {
        FModel.MoveSelection(FPressPlace.translated(offset), event->modifiers().testFlag(Qt::ShiftModifier));
    } else {
        const QRectF dragged = DraggedPlace(FPressPlace, FHeldEdges, offset);
        // The one-pixel limit is applied first; with Ctrl the limited rectangle is then reworked
        // about the centre of the place at the press.
        selected->Layer.Location = event->modifiers().testFlag(Qt::ControlModifier)
                                       ? TTableModel::ResizedAboutCenter(FPressPlace, dragged)
                                       : dragged;
    }
    ShowPlay();
}

// The order matters: the object snaps to the grid first, then a modifier key gathers, and only
// what is still selected afterwards is located in the deck and dropped.
void TfrmTable::imWorkMouseUp(QMouseEvent* event) {
    const QPointF point = imWork->mapToScene(event->position().toPoint());
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (FLeftDown) {
        if (TTableObject* selected = Selected(); selected != nullptr && chkAlignGrid->isChecked())
            selected->Layer.Location.moveTopLeft(
                TTableModel::SnappedToGrid(selected->Layer.Location.topLeft(), selected->Layer.Location.size()));
        const bool gather = keys & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (gather) {
            ClearSelection();
            // Ctrl outranks Shift: Ctrl with Shift passes false and true, Shift without Ctrl true
            // and false, Alt alone false twice.
            SetStatus(FModel.GatherDiscardDeck(point, !keys.testFlag(Qt::ControlModifier) && keys.testFlag(Qt::ShiftModifier),
                                               keys.testFlag(Qt::ControlModifier)));
        }
        if (TTableObject* selected = Selected()) {
            if (selected->IsCard() && FModel.Deck() != nullptr) FModel.Deck()->CardStore().LocateCard(selected->CardNumber);
            // FStart is the object's top-left corner at the press, so the model learns where the
            // drag began as well as where it ended.
            if (!selected->Frames.isEmpty()) FModel.DropSelection(FStart);
        }
    } else if (FRightDown) {
        // The turn applies to whatever is selected at the release, which automatic selection may
        // have changed since the press.
        FModel.TurnSelection();
    }
    FLeftDown = FRightDown = false;
    FHeldEdges = 0;
    ShowPlay();
}

void TfrmTable::imWorkDblClick(bool ctrl) {
    TTableObject* selected = Selected();
    if (selected == nullptr) return;
    // With Ctrl the object is only described; the return comes before the model can change
    // anything.
    if (ctrl) {
        Tell(TTableModel::DescribeObject(*selected));
        return;
    }
    ReadOptions();
    const TDoubleClickResult result = FModel.DoubleClick(*selected, FShiftAtLastPress);
    // A deleted object must lose its selection and frame before ShowPlay draws again; selected is
    // not used after this.
    if (result.Deleted) ClearSelection();
    SetStatus(result.Status);
    ShowPlay();
}

// An action carries no mouse event, so Ctrl is read from the keyboard now, while Shift still comes
// from the last press.
void TfrmTable::actDblClickExecute() { imWorkDblClick(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)); }

bool TfrmTable::WheelOnSelection(bool down, Qt::KeyboardModifiers modifiers) {
    // Only a missing selection returns false. With an object selected, even Shift or Alt alone,
    // which change nothing here, keep the wheel from zooming.
    if (Selected() == nullptr) return false;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (down) FModel.RaiseSelection();
        else FModel.LowerSelection();
    } else if (modifiers == Qt::NoModifier) {
        FModel.WheelToken(down ? 1 : -1);
    }
    ShowPlay();
    return true;
}

void TfrmTable::SelectLayer(TTableObject* object) {
    // Automatic selection calls this on each mouse move over an object, so the same object again
    // must not cost a redraw or overwrite the status.
    if (object == Selected()) return;
    ReadOptions();
    FModel.SelectObject(object);
    if (object != nullptr) SetStatus(TTableModel::DescribeObject(*object));
    ShowPlay();
}

void TfrmTable::ClearSelection() {
    FModel.ClearSelection();
    // Deleting the frame takes it off the scene together with its child handles. The pointer must
    // be cleared, since HandleEdgesAt and UpdateRubberBand test it.
    delete FRubberBand;
    FRubberBand = nullptr;
}

int TfrmTable::HandleEdgesAt(QPointF point) const {
    if (FRubberBand == nullptr || chkHideHandles->isChecked()) return 0;
    const QRectF band = FRubberBand->rect();
    // Handles keep their size on screen, so the reach grows in scene units as the view shrinks: 7
    // at scale 1, 14 at scale 0.5. The floor of 0.01 prevents a division by zero.
    const double reach = HandleSize / std::max(Scale(), 0.01);
    for (const THandle& handle : SideHandles) {
        const QPointF spot = HandlePoint(band, handle.X, handle.Y);
        // The first match wins, so on a band small enough for handles to overlap the top-left
        // corner comes before the others.
        if (std::abs(spot.x() - point.x()) <= reach && std::abs(spot.y() - point.y()) <= reach) return handle.Edges;
    }
    return 0;
}

// The frame round the selected object, with the handles of its sides and corners and its centre,
// or only the centre with "Hide handles".
void TfrmTable::UpdateRubberBand() {
    const TTableObject* selected = Selected();
    if (selected == nullptr) {
        if (FRubberBand != nullptr) FRubberBand->hide();
        return;
    }
    if (FRubberBand == nullptr) {
        // A pen of width 0 is cosmetic: the line stays one pixel wide at every zoom.
        FRubberBand = FScene->addRect(QRectF(), QPen(Qt::black, 0, Qt::DashLine));
        FRubberBand->setZValue(OverlayStacking);
    }
    // The handles are made anew each time, as "Hide handles" may have changed. childItems returns
    // its list by value, so deleting the children does not disturb the loop.
    for (QGraphicsItem* handle : FRubberBand->childItems()) delete handle;
    const QRectF band = selected->Layer.Location;
    FRubberBand->setRect(band);
    FRubberBand->show();
    const auto addHandle = [this, &band](double x, double y) {
        // The square is centred on its own origin, so setPos puts its middle on the band's point,
        // and ignoring the view's transformation keeps it 7 pixels wide. The band owns it as its
        // parent.
        auto* handle = new QGraphicsRectItem(-HandleSize / 2, -HandleSize / 2, HandleSize, HandleSize, FRubberBand);
        handle->setPos(HandlePoint(band, x, y));
        handle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        handle->setBrush(Qt::white);
        handle->setPen(QPen(Qt::black, 0));
    };
    // The centre is drawn in both modes but is not in SideHandles, so a press on it holds no
    // edges.
    addHandle(0.5, 0.5);
    if (!chkHideHandles->isChecked())
        for (const THandle& handle : SideHandles) addHandle(handle.X, handle.Y);
}

void TfrmTable::ShowPlay() {
    ShowObjects();
    UpdateRubberBand();
    if (QAbstractButton* side = rgoPosition->button(static_cast<int>(FModel.Options().Side))) {
        // The button only mirrors the model here, so its signals are held back and the change does
        // not pass for a click by the user.
        const QSignalBlocker blocker(side);
        side->setChecked(true);
    }
}

void TfrmTable::actDisplayDeckExecute() {
    ReadOptions();
    TTableObject* deck = Selected();
    // The pointer is fetched before the selection is cleared, because DisplayDeck still needs it.
    // A null or an object that is no deck is passed on too, and the answer goes to the status
    // line.
    if (deck != nullptr && deck->IsDeck()) ClearSelection();
    SetStatus(FModel.DisplayDeck(deck));
    ShowPlay();
}

// The deck's cards as thumbnails 200 pixels wide; the chosen one is dealt beside the deck.
void TfrmTable::actSelectCardExecute() {
    ReadOptions();
    TTableObject* deck = Selected();
    // The code below dereferences deck, so it depends on a refusal for a null selection.
    if (const QString refusal = TTableModel::CardChoiceRefusal(deck); !refusal.isEmpty()) {
        SetStatus(refusal);
        return;
    }
    const std::vector<int> offered = FModel.OfferedCards(*deck);
    TfrmCardList dialog(this);
    TDeck* script = FModel.Deck();
    const int cardWidth = script != nullptr ? std::max(1, script->GetCardPixelWidth()) : 1;
    const int cardHeight = script != nullptr ? script->GetCardPixelHeight() : 1;
    // The height follows the card's proportions: a card of 250 by 350 pixels gives 200 by 280. The
    // width is held to at least 1 above because it divides here.
    const QSize thumbnail(ThumbnailWidth, qRound(cardHeight * double(ThumbnailWidth) / cardWidth));
    dialog.SetImageSize(thumbnail);
    // The number of digits in the card count, so 120 cards give 3.
    const int digits = static_cast<int>(QString::number(script != nullptr ? script->Cards().CardCount : 0).size());
    for (const int card : offered)
        dialog.AddCard(FModel.CardImage(card).scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), card,
                       digits);
    dialog.exec();
    // No chosen card means nothing is dealt and the selection stays; the result of exec is not
    // consulted.
    if (!dialog.SelectedCard().isEmpty()) {
        ClearSelection();
        FModel.DealChosenCard(*deck, dialog.SelectedCard(), FShiftAtLastPress);
    }
    SetStatus(QString());
    ShowPlay();
}

void TfrmTable::actDeleteExecute() {
    if (Selected() == nullptr) {
        SetStatus(QStringLiteral("You must select an object"));
        return;
    }
    if (!Ask(QStringLiteral("Do you want to delete this object?"))) return;
    // DeleteSelected works on the selection, so ClearSelection has to come after it.
    SetStatus(FModel.DeleteSelected());
    ClearSelection();
    ShowPlay();
}

void TfrmTable::actDuplicateTokenExecute() {
    ReadOptions();
    SetStatus(FModel.DuplicateToken());
    ShowPlay();
}

QString TfrmTable::WriteTokenMaps(bool add) { return TTokenMaps(FModel).WriteTokenMaps(add); }

void TfrmTable::tmrTableTimer() {
    ReadOptions();
    const std::array<QStringList, 4> sums = FModel.TagSums(imWork->size());
    for (int corner = 0; corner < 4; ++corner) DrawCorner(corner, sums[static_cast<std::size_t>(corner)]);
}

// A corner of the view shows its quarter's sums in black, one line under the other, on a layer
// all but transparent.
void TfrmTable::DrawCorner(int corner, const QStringList& lines) {
    // A reference to the array's slot, so the layer made on the first call is kept there and later
    // calls only change its picture and place.
    QGraphicsPixmapItem*& layer = FCorners[static_cast<std::size_t>(corner)];
    if (layer == nullptr) {
        layer = FScene->addPixmap(QPixmap());
        layer->setZValue(OverlayStacking);
        layer->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        layer->setAcceptedMouseButtons(Qt::NoButton);
    }
    QImage picture(CornerSize, CornerSize, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 1));
    {
        // The inner block ends the painter before the picture is made into a pixmap.
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setPointSize(CornerFontSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font, &picture);
        int top = 0;
        for (const QString& line : lines) {
            // drawText takes the baseline, hence the ascent. With an ascent of 20 and a height of
            // 25 the baselines lie at 20, 45 and 70; whatever passes 200 pixels is cut off.
            painter.drawText(0, top + metrics.ascent(), line);
            top += metrics.height();
        }
    }
    layer->setPixmap(QPixmap::fromImage(picture));
    const QSize view = imWork->viewport()->size();
    // Corners run clockwise from the top left, so 1 and 2 are on the right, 2 and 3 at the bottom.
    const bool right = corner == 1 || corner == 2, bottom = corner == 2 || corner == 3;
    // Worked out from viewport pixels on each call, since zooming and scrolling shift the scene
    // beneath the corner. In a viewport of 800 by 600, corner 2 starts at pixel (600, 400).
    layer->setPos(imWork->mapToScene(QPoint(right ? view.width() - CornerSize : 0, bottom ? view.height() - CornerSize : 0)));
}

QImage TfrmTable::CornerPicture(int corner) const {
    const QGraphicsPixmapItem* layer = FCorners[static_cast<std::size_t>(corner)];
    // A corner not drawn yet gives a null image.
    return layer == nullptr ? QImage() : layer->pixmap().toImage();
}

void TfrmTable::Tell(const QString& text) {
    if (FTell) FTell(text);
    else QMessageBox::information(this, windowTitle(), text);
}

bool TfrmTable::Ask(const QString& question) {
    if (FAsk) return FAsk(question);
    // Any answer but Yes, closing the box included, counts as no.
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tavomir
