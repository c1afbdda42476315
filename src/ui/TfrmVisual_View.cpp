// The visual editor's work view: one picture item per object layer, stacked and placed as the
// editor's state says, the grid's crosses, and the zoom by slider and wheel.
#include "ui/TfrmVisual.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tavomir {

namespace {

// Mirrors the layers of the state's objects as pixmap items in the scene and controls how large
// the view shows them. FItems ties each object to its item: ShowLayers drops items whose object or
// layer is gone, then has ShowLayer create or update the rest, converting a picture only when it
// or its draw mode has changed. The grid is a layer like the others, so it has to be built before
// ShowLayers can show it. Zooming changes the view's transform alone, and the event filter hands
// the watched widgets' events to their handlers.
constexpr double WheelFactor = 1.1;
constexpr QRgb GridColor = 0xFFFF0000;
// Also the grid layer's outer colour, so it must differ from GridColor or the crosses would vanish
// with the background.
constexpr QRgb GridBackground = 0xFFFFFFFF;
// Item data: the picture shown and the way it was made transparent, so that it is converted once.
constexpr int PictureKeyData = 0;
constexpr int DrawModeData = 1;

// The layer's picture as it is laid over the card. Only a blended layer lets its pixels' own alpha
// through; the others show every pixel whole, a transparent one all but those of the outer colour.
QImage ShownPicture(const TVisualLayer& layer) {
    // The loop below treats each pixel as one QRgb, which holds only for a 32-bit format.
    QImage picture = layer.Picture.convertToFormat(QImage::Format_ARGB32);
    if (layer.DrawMode == TVisualDrawMode::Blend) return picture;
    const bool transparent = layer.DrawMode == TVisualDrawMode::Transparent;
    // Alpha is forced to full on both sides, so only the colour is compared: an outer colour
    // 0x00FFFFFF matches a pixel 0x80FFFFFF.
    const QRgb outer = layer.OuterColor | 0xFF000000;
    for (int y = 0; y < picture.height(); ++y) {
        // The non-const scanLine() detaches the image, so the layer's own picture is not changed
        // even when the conversion shared its data.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::transform(line, line + picture.width(), line, [outer, transparent](QRgb pixel) {
            const QRgb whole = pixel | 0xFF000000;
            return transparent && whole == outer ? QRgb(0) : whole;
        });
    }
    return picture;
}

}  // namespace

void TfrmVisual::ShowLayers() {
    for (auto item = FItems.begin(); item != FItems.end();) {
        // The stored pointer may belong to an object already destroyed, so it is compared by
        // address first and followed only once it is found among the living.
        const bool alive = std::any_of(FState->Objects().begin(), FState->Objects().end(),
                                       [&](const auto& object) { return object.get() == item->first; });
        if (alive && item->first->Layer() != nullptr) {
            ++item;
            continue;
        }
        delete item->second;
        item = FItems.erase(item);
    }
    for (const auto& object : FState->Objects())
        if (object->Layer() != nullptr) ShowLayer(*object);
    UpdateRubberband();
}

void TfrmVisual::ShowLayer(TVisualObject& object) {
    const TVisualLayer& layer = *object.Layer();
    // A reference into the map: a new object gets a null entry, and the assignment below fills it.
    QGraphicsPixmapItem*& item = FItems[&object];
    if (item == nullptr) {
        item = FScene->addPixmap(QPixmap());
        item->setAcceptedMouseButtons(Qt::NoButton);
        item->setTransformationMode(Qt::FastTransformation);
    }
    const qint64 pictureKey = layer.Picture.cacheKey();
    // A new item without a layer picture may match both stored values, as a null image has key 0
    // and unset data reads as 0; the test for an empty pixmap makes sure it is filled.
    if (item->data(PictureKeyData).toLongLong() != pictureKey ||
        item->data(DrawModeData).toInt() != static_cast<int>(layer.DrawMode) || item->pixmap().isNull()) {
        // Without a picture the object shows as a single pixel of its colour, which the transform
        // below stretches over its whole place.
        QImage picture = layer.Picture.isNull() ? QImage(1, 1, QImage::Format_ARGB32) : ShownPicture(layer);
        if (layer.Picture.isNull()) {
            const TRgbBytes color = ColorToRgbBytes(object.Color());
            picture.fill(QColor(color.Red, color.Green, color.Blue));
        }
        item->setPixmap(QPixmap::fromImage(picture));
        item->setData(PictureKeyData, pictureKey);
        item->setData(DrawModeData, static_cast<int>(layer.DrawMode));
    }
    const QSizeF size = item->pixmap().size();
    const float width = layer.Location.Right - layer.Location.Left;
    const float height = layer.Location.Bottom - layer.Location.Top;
    // The pixmap is stretched to the layer's place: 100 pixels across a width of 250 give a factor
    // of 2.5.
    item->setTransform(QTransform::fromScale(width / std::max(size.width(), 1.0), height / std::max(size.height(), 1.0)));
    item->setPos(layer.Location.Left, layer.Location.Top);
    item->setZValue(layer.Position);
    // MasterAlpha counts for blended layers only, 255 being fully opaque.
    item->setOpacity(layer.DrawMode == TVisualDrawMode::Blend ? layer.MasterAlpha / 255.0 : 1.0);
    item->setVisible(layer.Visible);
}

// A small red cross at every inner point of the grid, on white that the layer leaves out.
void TfrmVisual::BuildGridLayer(int width, int height, double stepsV, double stepsH) {
    TVisualObject* grid = FState->GridObject();
    if (grid == nullptr || width <= 0 || height <= 0) return;
    // At least one step per direction avoids dividing by zero; a single step has no inner line and
    // so draws no cross.
    stepsH = std::max(stepsH, 1.0);
    stepsV = std::max(stepsV, 1.0);
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(GridBackground);
    // Both arms use the width, so the cross is as tall as it is wide: at 850 pixels it reaches 8
    // to each side. Below 100 it is a single pixel.
    const int arm = width / 100;
    // Fractional steps keep their last, narrower cell: 2.5 steps over 500 pixels give columns 1
    // and 2, at 200 and 400.
    for (int column = 1; column <= static_cast<int>(std::ceil(stepsH)) - 1; ++column) {
        const int x = static_cast<int>(std::lround(width * column / stepsH));
        for (int row = 1; row <= static_cast<int>(std::ceil(stepsV)) - 1; ++row) {
            const int y = static_cast<int>(std::lround(height * row / stepsV));
            // Arms are cut at the picture's edges. The centre can itself round onto the edge, as
            // 100 * 2 / 2.001 rounds to 100, so the other coordinate is tested too.
            for (int across = std::max(x - arm, 0); across <= std::min(x + arm, width - 1); ++across)
                if (y < height) picture.setPixel(across, y, GridColor);
            for (int down = std::max(y - arm, 0); down <= std::min(y + arm, height - 1); ++down)
                if (x < width) picture.setPixel(x, down, GridColor);
        }
    }
    // Starting from the present layer keeps the fields that are not set below.
    TVisualLayer layer = grid->Layer() != nullptr ? *grid->Layer() : TVisualLayer{};
    layer.Picture = picture;
    layer.DrawMode = TVisualDrawMode::Transparent;
    layer.OuterColor = GridBackground;
    layer.Location = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    layer.Position = TopLayerPosition;
    layer.Visible = chkShowGrid->isChecked();
    layer.ReceivesMouse = false;
    grid->SetLayer(layer);
}

void TfrmVisual::GridBoxesChanged() {
    FState->SetGridSteps(GetGridStepsH(), GetGridStepsV());
    const TFloatRect area = FState->CardArea();
    // The vertical steps come first here, unlike in SetGridSteps above; both are doubles, so a
    // swap would go unnoticed.
    BuildGridLayer(static_cast<int>(std::ceil(area.Right - area.Left)), static_cast<int>(std::ceil(area.Bottom - area.Top)),
                   GetGridStepsV(), GetGridStepsH());
    ShowLayers();
}

// The view's transform is the one record of the zoom; SetScale replaces it with an even scaling,
// so one factor tells all.
double TfrmVisual::Scale() const { return imWork->transform().m11(); }

void TfrmVisual::SetScale(double scale) {
    imWork->setTransform(QTransform::fromScale(scale, scale));
    UpdateRubberband();
}

// The slider counts in tenths: 15 means a scale of 1.5.
void TfrmVisual::trbZoomChange() { SetScale(trbZoom->value() / 10.0); }

// The wheel zooms by steps of 1.1 within the slider's range; the slider follows.
void TfrmVisual::WheelZoom(bool zoomIn) {
    const double minimum = trbZoom->minimum() / 10.0;
    const double maximum = trbZoom->maximum() / 10.0;
    const double scale = std::clamp(zoomIn ? Scale() * WheelFactor : Scale() / WheelFactor, minimum, maximum);
    SetScale(scale);
    // The slider holds only tenths. From 1.1 a step gives 1.21 and the slider 12; the blocked
    // signal keeps that rounded value from becoming the scale.
    const QSignalBlocker blocker(trbZoom);
    trbZoom->setValue(static_cast<int>(std::lround(scale * 10)));
}

QPoint TfrmVisual::ViewportPointOf(QPointF cardAreaPoint) const { return imWork->mapFromScene(cardAreaPoint); }

bool TfrmVisual::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imWork->viewport()) return ViewportEvent(event);
    if (watched == lstCommands->viewport()) return CommandsListEvent(event);
    if (PositionButtonEvent(watched, event) || StepEditEvent(watched, event)) return true;
    // No return here, so the panel's resize still goes on to the normal handling.
    if (watched == pnlTools && event->type() == QEvent::Resize) FormResize();
    for (QToolButton* button : {btnMoveUp, btnMoveRight, btnMoveDown, btnMoveLeft})
        if (watched == button) return MoveButtonEvent(button, event);
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavomir
