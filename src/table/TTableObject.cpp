// One object of the virtual table and the pictures it shows.
#include "table/TTableObject.h"

#include <QFileInfo>
#include <QPainter>
#include <QTransform>

#include <cmath>

#include "deck/OutputImageServices.h"
#include "platform/PathEntries.h"
#include "render/BitmapRotation.h"
#include "render/FillPixels.h"

namespace tavomir {

namespace {

// The picture's pixel a chroma mode takes its transparent colour from.
QPoint ChromaPixel(std::uint8_t mode, const QImage& picture) {
    // The last pixel lies at size minus one. The picture must not be null, which the one-pixel
    // picture made in the constructor and the minimum size in ClearPicture provide for.
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    switch (mode) {
    case ChromaTopRight: return {right, 0};
    case ChromaBottomLeft: return {0, bottom};
    case ChromaBottomRight: return {right, bottom};
    case ChromaCenter: return {picture.width() / 2, picture.height() / 2};
    default: return {0, 0};
    }
}

// The image file as the table reads it: BMP and JPEG plain, PNG with its alpha; nothing else.
QImage ReadTableImage(const QString& fileName) {
    // The suffix alone decides how the file is read, in either case of letters. A missing file, an
    // unknown suffix or a failed PNG read gives a null image, which DrawStretched then ignores.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (!IsRegularFile(fileName)) return {};
    if (extension == u"png") {
        QImage picture;
        bool hasPalette = false, hasTransparency = false;
        return ReadPngFileToBitmap32(picture, fileName, hasPalette, hasTransparency) ? picture : QImage();
    }
    if (extension == u"bmp" || extension == u"jpg" || extension == u"jpeg") return LoadImageAsBitmap(fileName, 0);
    return {};
}

void DrawStretched(QImage& picture, const QImage& image) {
    // With a null image the picture stays as the caller cleared it. Otherwise the image fills the
    // whole rectangle, whatever its own proportions.
    if (image.isNull() || picture.isNull()) return;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture.rect(), image.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace

TTableObject::TTableObject() { Layer.Picture = QImage(1, 1, QImage::Format_ARGB32); }

int TTableObject::GetLeft() const { return static_cast<int>(std::lround(Layer.Location.left())); }
int TTableObject::GetTop() const { return static_cast<int>(std::lround(Layer.Location.top())); }
int TTableObject::GetRight() const { return static_cast<int>(std::lround(Layer.Location.right())); }
int TTableObject::GetBottom() const { return static_cast<int>(std::lround(Layer.Location.bottom())); }

// The step after the last one returns to 0: from 3 with quarter turns, from 5 with six steps.
int TTableObject::NextRotation() const {
    const int steps = SixRotation ? 6 : 4;
    return Rotation + 1 >= steps ? 0 : Rotation + 1;
}

void TTableObject::SetKind(TTableObjectKind kind) {
    FKind = kind;
    if (kind != TTableObjectKind::Deck) Cards.clear();
}

void TTableObject::Fill(TColor color) {
    FillColor = color;
    Layer.Picture.fill(ColorToPixel(color));
}

void TTableObject::ClearPicture() {
    // At least one pixel each way is kept because a QImage of zero size is null. The fill is
    // needed because new QImage memory is uninitialised. Width and Height are the unturned size.
    Layer.Picture = QImage(std::max(1, Width), std::max(1, Height), QImage::Format_ARGB32);
    Layer.Picture.fill(Qt::transparent);
}

void TTableObject::ApplyChromaMode() {
    if (ChromaMode == ChromaByColor) {
        Layer.DrawMode = TLayerDrawMode::Transparent;
        Layer.TransparentColor = ColorToPixel(ChromaColor);
    } else if (ChromaMode >= ChromaTopLeft && ChromaMode <= ChromaCenter) {
        Layer.DrawMode = TLayerDrawMode::Transparent;
        // The colour is read from the picture as it is now, so drawing must come first. The alpha
        // is forced to full, so a pixel 0x00123456 gives the key 0xFF123456.
        Layer.TransparentColor = Layer.Picture.pixel(ChromaPixel(ChromaMode, Layer.Picture)) | 0xFF000000;
    } else {
        Layer.DrawMode = TLayerDrawMode::Opaque;
        Layer.TransparentColor = 0xFFFFFFFF;
    }
}

// Quarter turns clockwise; six-step objects turn by 60 degrees about the centre and keep their
// size, the corners left uncovered taking the transparent colour.
void TTableObject::TurnPicture() {
    if (Rotation <= 0) return;
    if (SixRotation) {
        // The whole rotation is applied at once to an unturned picture, unlike TurnSelection,
        // which adds one step to a turned one. The fill is the TransparentColor already stored in
        // the layer.
        RotateBitmap32(Layer.Picture, false, true, 60.0 * Rotation, Layer.TransparentColor);
        return;
    }
    Layer.Picture = Layer.Picture.transformed(QTransform().rotate(90.0 * Rotation));
}

void TTableObject::LoadCardImage(const QImage& cardImage) {
    ClearPicture();
    DrawStretched(Layer.Picture, cardImage);
    // The key colour is taken before the turn, so a corner mode refers to the corner of the
    // upright card; after a quarter turn another corner would be read.
    ApplyChromaMode();
    // Cards turn by quarters only.
    if (Rotation > 0) Layer.Picture = Layer.Picture.transformed(QTransform().rotate(90.0 * Rotation));
}

void TTableObject::LoadImageFile(const QString& fileName) {
    ClearPicture();
    DrawStretched(Layer.Picture, ReadTableImage(fileName));
    // Loading does not set the chroma key, so callers apply it afterwards, as ShowTokenValue does.
    TurnPicture();
}

}  // namespace tavomir
