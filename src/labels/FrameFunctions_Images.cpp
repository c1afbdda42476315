// The frame functions that take frames from pictures: the frames under the pixels of one colour in
// an image, and a mosaic of the images in a folder.
#include "labels/FrameFunctions.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "deck/CardFrames.h"
#include "deck/DeckFileLookup.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/host/WindowRoles.h"
#include "geometry/ImageSheets.h"
#include "labels/FrameFunctionHelpers.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/TFunctionEvaluator.h"
#include "platform/ImageReaders.h"
#include "platform/PixelBudget.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr double CmPerInch = 2.54;

// The picture as opaque RGB: a transparent part of a PNG shows the white it is laid on, as the
// reference map would on paper. Null when the file is no readable picture.
QImage OpaqueReferenceImage(const QString& fileName) {
    const TLoadedImage loaded = LoadImageFile(fileName);
    if (loaded.Picture.isNull()) return {};
    if (!loaded.HasAlpha) return loaded.Picture.convertToFormat(QImage::Format_RGB32);
    QImage opaque(loaded.Picture.size(), QImage::Format_RGB32);
    if (opaque.isNull()) return {};
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, loaded.Picture);
    return opaque;
}

// The reference image of FRAMEIMAGE, or the message that says why there is none.
TResult<QImage> ReadReferenceImage(const TCardContext& card, const QString& written) {
    const QString cleaned = CleanFilePath(written);
    const QString found = FindDeckFile(card.Deck, cleaned);
    if (found.isEmpty()) return TResult<QImage>::Failed(QStringLiteral("Missing image file <") + QFileInfo(cleaned).fileName() + u'>');
    const QSize claimed = ClaimedImageFileSize(found);
    if (!FitsPixelBudget(claimed.width(), claimed.height(), MaxBitmapPixels))
        return TResult<QImage>::Refused(PictureTooLargeText(found, claimed.width(), claimed.height(), MaxBitmapPixels));
    QImage image = OpaqueReferenceImage(found);
    if (image.isNull()) return TResult<QImage>::Failed(QStringLiteral("Unable to read image file <") + found + u'>');
    return image;
}

// FRAMEIMAGE(frames, image file, colour {, level, percentage}): the frames of the list whose box,
// with the image stretched from (0, 0) to the list's extent, holds at least the percentage of
// pixels within the level of the colour.
TFrameFnResult FrameFnImage(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const QStringList frames = ExpandFrameList(card.State, FrameFnFrameArgument(call.Arguments[0]));
    const QPointF extent = FramesExtent(frames);
    const TResult<QImage> image = ReadReferenceImage(card, call.Arguments[1]);
    if (!image) {
        if (image.IsRefused()) evaluator.ReportLabelFnRefusal(image.Reason());
        else evaluator.ReportLabelFnError(image.Reason());
        return TFunctionEvaluator::FrameFnErrorResult(call);
    }
    // Frames without a right or bottom edge above 0 give the image no area to be stretched over.
    if (extent.x() <= 0 || extent.y() <= 0) return JoinedArgumentsResult(call);
    const int level = FrameFnInteger(OptionalArgument(call, 3, QString()), 0);
    const double threshold = FrameFnInteger(OptionalArgument(call, 4, QString()), 50) / 100.0;
    const QSizeF source(extent.x(), extent.y());
    const QString name = u'<' + call.FrameName + u'>';
    for (const QString& frame : frames) {
        const QRect box = FrameToPixelRect(image.Value().size(), source, frame);
        const TColor color = card.State.Carried.Colors.ParseColor(call.Arguments[2].trimmed());
        if (ColorMatchRatio(image.Value(), box, color, level) >= threshold)
            evaluator.DefineFrame(card, name, frame, true, call.FrameName);
    }
    return JoinedArgumentsResult(call);
}

// The folder and the file mask of FRAMEMOSAIC's first argument: the folder part of its full path
// and its name part, every file when the name part is empty.
struct TMosaicFolder {
    QString Folder;
    QString Mask;
};

TMosaicFolder ReadMosaicFolder(const TCardContext& card, const QString& written) {
    const QString path = ResolveDeckPath(card.Deck, written.trimmed().replace(u'\\', u'/'));
    const qsizetype slash = path.lastIndexOf(u'/');
    TMosaicFolder folder{path.left(slash + 1), path.mid(slash + 1)};
    if (folder.Mask.isEmpty()) folder.Mask = QStringLiteral("*.*");
    return folder;
}

// The placements of FRAMEMOSAIC, in centimetres from the area's corner.
struct TMosaicLayout {
    std::vector<TImageData> Placed;
    int Pages = 0;
};

TMosaicLayout PackMosaic(const TCardContext& card, IBuildProgress* progress, const TMosaicFolder& folder, QSize page,
                         int zoom, const QString& flags) {
    const double dpi = card.Deck.Geometry().Dpi;
    TScannedImages scanned;
    ScanImageFolder(folder.Folder, folder.Mask, scanned, dpi * zoom / 100.0, flags.contains(u'S'), [progress] {
        if (progress) progress->ProcessMessages();
    });
    std::vector<TImageData> images;
    images.reserve(scanned.size());
    for (TScannedImage& entry : scanned) images.push_back(std::move(entry.Image));
    TMosaicLayout layout;
    layout.Pages = PackImagesOnSheets(std::move(images), layout.Placed, page.width(), page.height(), true);
    MirrorPlacements(layout.Placed, page.width(), page.height(), flags.contains(u'H'), flags.contains(u'V'));
    return layout;
}

// FRAMEMOSAIC(folder, x, y, width, height {, page, flags, zoom}): the images of the folder packed at
// their print size onto pages of the area; the frames NAME1, NAME2 ... of the images on the page
// (numbered over all pages) and the label [NAMEPAGES] with the number of pages.
TFrameFnResult FrameFnMosaic(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    ExpandBracedArguments(card, call, 5, 5);
    ExpandBracedArguments(card, call, 7, 7);
    const int pageNumber = FrameFnInteger(OptionalArgument(call, 5, QString()), 1);
    const QString flags = OptionalArgument(call, 6, QString()).toUpper();
    const int zoom = FrameFnInteger(OptionalArgument(call, 7, QString()), 100);
    const double x0 = ParseCardCoordX(card, call.Arguments[1]);
    const double y0 = ParseCardCoordY(card, call.Arguments[2]);
    const double dpi = card.Deck.Geometry().Dpi;
    const QSize page(RoundHalfEvenInt(ParseCardCoordX(card, call.Arguments[3]) / CmPerInch * dpi),
                     RoundHalfEvenInt(ParseCardCoordY(card, call.Arguments[4]) / CmPerInch * dpi));
    const TMosaicLayout layout =
        PackMosaic(card, evaluator.StepRoles().Progress, ReadMosaicFolder(card, call.Arguments[0]), page, zoom, flags);
    if (!WithinFrameLimit(evaluator, call, double(layout.Placed.size()))) return TFunctionEvaluator::FrameFnErrorResult(call);
    const auto cm = [dpi](int pixels) { return pixels / dpi * CmPerInch; };
    for (std::size_t index = 0; index < layout.Placed.size(); ++index) {
        const TImageData& image = layout.Placed[index];
        if (image.Sheet != pageNumber) continue;
        const QString coordinates = FloatToPointText(cm(image.Left) + x0) + u',' + FloatToPointText(cm(image.Top) + y0) +
                                    u',' + FloatToPointText(cm(image.Width)) + u',' + FloatToPointText(cm(image.Height));
        evaluator.DefineFrame(card, u'<' + call.FrameName + QString::number(index + 1) + u'>', coordinates, true,
                              call.FrameName);
    }
    card.State.Carried.Labels.Set(u'[' + call.FrameName + QStringLiteral("PAGES]"), QString::number(layout.Pages));
    return {call.Arguments[1] + u',' + call.Arguments[2] + u',' + call.Arguments[3] + u',' + call.Arguments[4], true};
}

// By function number.
constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_IMAGE, &FrameFnImage},
    {FRAMEFN_MOSAIC, &FrameFnMosaic},
};

}  // namespace

std::span<const TFrameFunctionEntry> ImageFrameFunctions() { return Entries; }

}  // namespace tavomir
