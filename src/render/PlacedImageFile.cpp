// Pictures placed in larger areas by splitting and filling, or by centring, and written to
// temporary files for IMAGE.
#include "render/PlacedImageFile.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <functional>

#include "render/Bitmap32Areas.h"
#include "platform/FileResult.h"
#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageWriters.h"
#include "platform/PngWriter.h"
#include "platform/TempFiles.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr int DefaultDpi = 300;
constexpr double DefaultCopyPercent = 10;
constexpr int PlacedPngLevel = 9;

// [Start, End) along one axis of the target.
struct TSpan {
    int Start = 0;
    int End = 0;
    int Length() const { return End - Start; }
};

// Where the two parts of the picture go along one axis, and how the gap between them is filled.
struct TAxisLayout {
    int Cut = 0;  // the first part is the picture's [0, Cut), the second [Cut, length)
    TSpan First;
    TSpan Second;
    bool Fills = false;
    int Slice = 0;  // the length of each copied slice
    int Half = 0;   // how far each side fills
};

TAxisLayout SplitAxis(int length, int targetLength, double location, double copy) {
    TAxisLayout layout;
    // A location past 100 cuts at the picture's end.
    layout.Cut = std::clamp(RoundHalfEvenInt(length * location / 100), 0, length);
    layout.First = {0, layout.Cut};
    layout.Second = {targetLength - (length - layout.Cut), targetLength};
    layout.Fills = location < 100;
    // At least one pixel, so the fill always moves on.
    layout.Slice = std::max(1, RoundHalfEvenInt(length * (copy > 0 ? copy : DefaultCopyPercent) / 100));
    layout.Half = (targetLength - length) / 2;
    return layout;
}

TAxisLayout CentreAxis(int length, int targetLength, double location) {
    const double centre = -location * targetLength / 100;
    TAxisLayout layout;
    layout.Cut = RoundHalfEvenInt(length / 2.0);
    layout.First = {RoundHalfEvenInt(centre - length / 2.0), RoundHalfEvenInt(centre)};
    layout.Second = {layout.First.End, RoundHalfEvenInt(centre + length / 2.0)};
    return layout;
}

TAxisLayout LayoutAxis(int length, int targetLength, double location, double copy) {
    return location > 0 ? SplitAxis(length, targetLength, location, copy) : CentreAxis(length, targetLength, location);
}

// Copies count strips (columns or rows) of the target from one start to another.
using TStripCopy = std::function<void(int from, int to, int count)>;

// Each side repeats the slice next to the gap, the start side moving forward and the end side
// backward, until each has filled half of the gap.
void FillGap(const TAxisLayout& layout, int length, int targetLength, const TStripCopy& copy) {
    if (!layout.Fills) return;
    const int slice = layout.Slice;
    int position = layout.Cut;
    for (int remaining = layout.Half; remaining > 0; remaining -= slice, position += slice) {
        if (slice >= remaining) {
            copy(position - slice, position, remaining + 1);
            break;
        }
        copy(position - slice, position, slice);
    }
    position = targetLength - (length - layout.Cut);
    for (int remaining = layout.Half; remaining > 0; remaining -= slice, position -= slice) {
        if (slice >= remaining) {
            copy(position + slice - remaining, position - remaining, remaining);
            break;
        }
        copy(position, position - slice, slice);
    }
}

QRect CropArea(QSize size, const TCropEdges& crop) {
    const auto edge = [](int length, double percent) { return RoundHalfEvenInt(length * percent / 100); };
    const int left = edge(size.width(), crop.Left), right = edge(size.width(), crop.Right);
    const int top = edge(size.height(), crop.Top), bottom = edge(size.height(), crop.Bottom);
    return QRect(left, top, right - left, bottom - top);
}

// The picture resized (and cropped) as the placement asks, or as it is.
QImage WorkPicture(const QImage& picture, const TPicturePlacement& placement) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (placement.Image.width() <= 0 || placement.Image.height() <= 0) return source;
    QImage work(placement.Image, QImage::Format_ARGB32);
    if (work.isNull()) return work;
    work.fill(0);
    const QRect area = placement.Crop ? CropArea(source.size(), *placement.Crop) : source.rect();
    DrawBitmap32Area(source, work, area, work.rect(), placement.Filter);
    return work;
}

QRect PlaceOf(const TSpan& across, const TSpan& down) {
    return QRect(across.Start, down.Start, across.Length(), down.Length());
}

// The file's extension after its last dot, with the dot; letters as written.
QString DotExtension(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? QString() : u'.' + suffix;
}

// The extension the placed picture is written with; none for pictures that are not read.
QString PlacedExtension(const QString& extension) {
    static constexpr std::array<const char16_t*, 5> AsPng{u".png", u".jpg", u".jpeg", u".gif", u".tif"};
    if (extension == u".bmp") return extension;
    if (extension == u".tiff" || std::find(AsPng.begin(), AsPng.end(), extension) != AsPng.end())
        return QStringLiteral(".png");
    return {};
}

QByteArray EncodePlaced(const QImage& placed, const QString& extension, int dpi) {
    if (extension == u".bmp") return EncodeBmp(placed, dpi);
    TPngOptions options;
    options.Level = PlacedPngLevel;
    options.Alpha = true;
    options.DotsPerMeter = DpiToDotsPerMeter(dpi);
    return EncodePng(placed, options).File;
}

}  // namespace

QImage PlacePicture(const QImage& picture, const TPicturePlacement& placement) {
    const QImage work = WorkPicture(picture, placement);
    QImage target(placement.Target, QImage::Format_ARGB32);
    if (work.isNull() || target.isNull()) return target;
    target.fill(0);
    const TAxisLayout across = LayoutAxis(work.width(), target.width(), placement.LocationX, placement.CopyX);
    const TAxisLayout down = LayoutAxis(work.height(), target.height(), placement.LocationY, placement.CopyY);
    const TSpan leftPart{0, across.Cut}, rightPart{across.Cut, work.width()};
    const TSpan topPart{0, down.Cut}, bottomPart{down.Cut, work.height()};
    const TStretchFilter filter = placement.Filter;
    DrawBitmap32Area(work, target, PlaceOf(leftPart, topPart), PlaceOf(across.First, down.First), filter);
    DrawBitmap32Area(work, target, PlaceOf(leftPart, bottomPart), PlaceOf(across.First, down.Second), filter);
    DrawBitmap32Area(work, target, PlaceOf(rightPart, topPart), PlaceOf(across.Second, down.First), filter);
    DrawBitmap32Area(work, target, PlaceOf(rightPart, bottomPart), PlaceOf(across.Second, down.Second), filter);
    const int width = target.width(), height = target.height();
    FillGap(across, work.width(), width, [&](int from, int to, int count) {
        CopyBitmap32Area(target, QRect(from, 0, count, height), QRect(to, 0, count, height), filter);
    });
    FillGap(down, work.height(), height, [&](int from, int to, int count) {
        CopyBitmap32Area(target, QRect(0, from, width, count), QRect(0, to, width, count), filter);
    });
    return target;
}

TPlacedImageFile BuildPlacedImageFile(const QString& fileName, const TPicturePlacement& placement) {
    const QString extension = PlacedExtension(DotExtension(fileName));
    if (extension.isEmpty()) return {};
    const TLoadedImage loaded = LoadImageFile(fileName);
    if (loaded.Picture.isNull()) return {QString(), UnableToRead(fileName)};
    const int storedDpi = ReadImageDpi(fileName);
    const int dpi = storedDpi > 0 ? storedDpi : DefaultDpi;
    const QImage placed = PlacePicture(loaded.Picture, placement);
    const QString placedName =
        TempFilePath(TempInstanceTag() + QFileInfo(fileName).completeBaseName() + extension);
    const QByteArray bytes = placed.isNull() ? QByteArray() : EncodePlaced(placed, extension, dpi);
    if (bytes.isEmpty()) return {QString(), UnableToWrite(placedName, QStringLiteral("the picture could not be made"))};
    if (const TFileResult written = WriteFileReplacing(placedName, bytes); !written) return {QString(), written.Reason()};
    return {placedName, QString()};
}

}  // namespace tavomir
