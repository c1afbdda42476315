// The rich-text engine, the HTML layout library, the browser stand-in and headless Chrome, each
// with its own zoom and measuring rules, and the composition they share.
#include "text/RichTextEngines.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>

#include <unistd.h>

#include <cmath>
#include <utility>

#include "platform/FileOperations.h"
#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "platform/ImageReaders.h"
#include "platform/ImageWriters.h"
#include "platform/PixelBudget.h"
#include "platform/ProcessRunner.h"
#include "platform/ScreenResolution.h"
#include "platform/TempFiles.h"
#include "render/BitmapRotation.h"
#include "render/ColorKeys.h"
#include "deck/ScriptLimits.h"
#include "text/HtmlPageBounds.h"
#include "text/THtmlLayout.h"
#include "text/TKeptHtmlLayout.h"
#include "text/TRtfReader.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

// The layout library's zoom is 29820 / screen DPI percent: a hair under 300 DPI.
constexpr double LayoutLibraryZoomBase = 29820;
constexpr double FixedZoomBase = 30000;  // 300 DPI in percent of the screen
constexpr double ChromeDpi = 300;
// Chrome leaves a window of about 100 pixels' height or less blank: such pages are taken taller
// and cut to their height.
constexpr int MinChromeWindowHeight = 150;
// The browser's body: no margin, padding, border or scroll bars.
const char* const BrowserBodyCss = "body { overflow: hidden; border-style: none; padding: 0; margin: 0; }";

int Multiplier(const TRichTextRendering& rendering) { return rendering.Oversample > 0 ? rendering.Oversample : 1; }

QColor PaperColor(TColor color) { return QColor::fromRgb(ColorToPixel32(color)); }

// A picture of the size in the paper colour; null when the size is empty or over the budget.
QImage PaperPicture(QSize size, TColor background) {
    if (size.isEmpty() || !FitsPixelBudget(size.width(), size.height(), MaxPicturePixels)) return {};
    QImage picture(size, QImage::Format_RGB32);
    if (!picture.isNull()) picture.fill(PaperColor(background));
    return picture;
}

// The layout area of the layout library, the browser and Chrome: the render size, turned for
// near-vertical angles and widened or heightened where the scale is not 100.
QSize ScaledLayoutSize(const TRichTextRendering& rendering) {
    int width = rendering.RenderWidth, height = rendering.RenderHeight;
    if (IsNearVerticalAngle(rendering.Angle)) std::swap(width, height);
    if (rendering.ScaleX != 100 && rendering.ScaleX > 0) width = RoundHalfEvenInt(width * 100 / rendering.ScaleX);
    if (rendering.ScaleY != 100 && rendering.ScaleY > 0) height = RoundHalfEvenInt(height * 100 / rendering.ScaleY);
    return QSize(width, height);
}

// The destination's size, oversampled: what a turned picture is turned into.
QSize DestinationSize(const TRichTextRendering& rendering, int extra) {
    const int m = Multiplier(rendering);
    return QSize((rendering.Rect.Right - rendering.Rect.Left + extra) * m,
                 (rendering.Rect.Bottom - rendering.Rect.Top + extra) * m);
}

TComposeResult Compose(const TRichTextRendering& rendering, const QImage& picture, const QRect& source,
                       const TPictureDrawing& drawing) {
    if (rendering.Target == nullptr || picture.isNull()) return {};
    return DrawGraphicTransformed(*rendering.Target, picture, source, ToQRect(rendering.Rect), drawing);
}

// The picture turned into one of the destination's size in the paper colour, the corners it
// leaves taking the picture's top-left colour; null when there is nothing to turn.
QImage TurnedOnSourceBack(const TRichTextRendering& rendering, const QImage& picture, QSize size) {
    QImage turned = PaperPicture(size, rendering.Background);
    if (turned.isNull() || picture.isNull()) return {};
    RotateBitmapOnSourceBack(picture, turned, false, rendering.Angle, rendering.FastRotate);
    return turned;
}

// The picture turned into one of the destination's size in the corner colour, which the corners
// it leaves take; null when there is nothing to turn.
QImage TurnedOnCornerColor(const TRichTextRendering& rendering, const QImage& picture, QSize size, TColor corner) {
    QImage turned = PaperPicture(size, corner);
    if (turned.isNull() || picture.isNull()) return {};
    RotateBitmap(picture, turned, false, rendering.Angle, rendering.FastRotate);
    return turned;
}

// How the corners a turn uncovers are drawn: in the page's top-left colour, in the colour given,
// or (the browser's way) keyed out with everything else of the page's top-left colour.
struct TTurnedCorners {
    bool Keyed = false;
    std::optional<TColor> Color;
};

// The laid-out page painted on the paper when drawing, turned when there is an angle, and drawn;
// the turned picture takes the place of the page for the drawing.
TComposeResult DrawLaidOutPage(const TRichTextRendering& rendering, const QImage& page, TPictureDrawing drawing,
                               const TTurnedCorners& corners) {
    if (rendering.Angle == 0) return Compose(rendering, page, page.rect(), drawing);
    const QSize size = DestinationSize(rendering, 0);
    const QImage turned = corners.Color ? TurnedOnCornerColor(rendering, page, size, *corners.Color)
                                        : TurnedOnSourceBack(rendering, page, size);
    if (turned.isNull()) return {};
    if (corners.Keyed) {
        // The corners the turn uncovered are keyed out with whatever else has their colour.
        const bool keyed = !IsMultipleOf90(rendering.Angle) || drawing.Transparent;
        if (keyed) {
            if (drawing.KeyColors.empty()) drawing.KeyColors.push_back(0);
            drawing.KeyColors.front() = PixelToColor(turned.pixel(0, 0));
        }
        drawing.Transparent = keyed;
    }
    return Compose(rendering, turned, turned.rect(), drawing);
}

// Paints an RTF file with the zoom in percent onto the paper.
void PaintRtf(QImage& picture, const QByteArray& rtf, double zoomPercent) {
    QTextDocument document;
    document.setDocumentMargin(0);
    TRtfReader(document).Read(rtf);
    const double scale = zoomPercent / 100;
    const QSizeF area(picture.width() / scale, picture.height() / scale);
    document.setTextWidth(area.width());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(QPointF(0, 0), area);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
}

// A rich-text file read whole: its bytes, or why it is refused, naming the file.
TResult<QByteArray> ReadRichTextFile(const QString& path) {
    TFileBytes bytes = ReadFileBounded(path, ScriptLimits::MaxRichTextFileSize);
    if (bytes.Check == TFileCheck::Readable) return std::move(bytes.Bytes);
    const QString reason = bytes.Check == TFileCheck::Missing
                               ? QStringLiteral("not found")
                               : RefusedFileReason(bytes.Check, ScriptLimits::MaxRichTextFileSize);
    return TResult<QByteArray>::Failed(QStringLiteral("File <%1> refused: %2").arg(path, reason));
}

QString SavedBitmapName(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".bmp");
}

// The page laid out by the layout library at the zoom (pixels per CSS pixel) and, when drawing,
// painted on the paper.
struct TLaidOutPage {
    QImage Picture;
    QSize Content;
};

TLaidOutPage LayOutPage(const TRichTextRendering& rendering, const QString& html, const QString& baseFolder,
                        const QString& pageCss, QSize size, double zoom) {
    TKeptHtmlLayout ownLayout;
    TKeptHtmlLayout& kept = rendering.KeptLayout != nullptr ? *rendering.KeptLayout : ownLayout;
    const THtmlLayout& layout = kept.LaidOut(html, baseFolder, pageCss, size, zoom);
    TLaidOutPage page;
    page.Content = layout.ContentSize();
    if (!rendering.Draw) return page;
    page.Picture = PaperPicture(size, rendering.Background);
    layout.Paint(page.Picture);
    return page;
}

// The command line as a user would type it, for the command file.
QString CommandLineText(const TProcessCommand& command) {
    QStringList items{command.Program};
    items += command.Arguments;
    for (QString& item : items)
        if (item.contains(u' ') || item.isEmpty()) item = u'"' + item + u'"';
    return items.join(u' ');
}

// Chrome on its own: a fresh profile, no sandbox under root (Chromium refuses to start there
// otherwise), and no traffic of its own.
void AddChromeIsolation(TProcessCommand& command, const QString& profileFolder) {
    QStringList isolation{QStringLiteral("--user-data-dir=") + profileFolder,
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"), QStringLiteral("--no-first-run")};
    if (geteuid() == 0) isolation.append(QStringLiteral("--no-sandbox"));
    command.Arguments = isolation + command.Arguments;
}

QString DecimalText(double value) { return QString::number(value, 'g', 10); }

}  // namespace

TComposeResult RenderRtfToBitmap(const TRichTextRendering& rendering) {
    QSize size = DestinationSize(rendering, 1);
    const int m = Multiplier(rendering);
    if (IsNearVerticalAngle(rendering.Angle)) size.transpose();
    const double screen = ScreenPixelsPerInch;
    const bool inHand = !rendering.Rtf.isEmpty();
    const bool isRtf = inHand || (!rendering.SourceIsHtml && LowerFileExt(rendering.Source) == u".rtf");
    double zoom = std::round((isRtf ? rendering.DeckDpi * 100.0 : FixedZoomBase) / screen) * m;
    zoom = std::round(zoom * rendering.ZoomFactor);
    if (zoom <= 0) return {};
    QImage capture = PaperPicture(size, rendering.Background);
    if (capture.isNull()) return {};
    if (isRtf) {
        const TResult<QByteArray> rtf = inHand ? TResult<QByteArray>(rendering.Rtf) : ReadRichTextFile(rendering.Source);
        if (!rtf) return TComposeResult::Failed(rtf.Reason());
        PaintRtf(capture, rtf.Value(), zoom);
    } else if (rendering.SourceIsHtml) {
        THtmlLayout layout(rendering.Source, rendering.BaseFolder);
        layout.Layout(size.width(), size.height(), zoom / 100);
        layout.Paint(capture);
    } else {
        if (!QFileInfo(rendering.Source).isFile()) return {};
        const TResult<QByteArray> html = ReadRichTextFile(rendering.Source);
        if (!html) return TComposeResult::Failed(html.Reason());
        const QString page = QString::fromUtf8(html.Value());
        if (const QString refused = HtmlPageOverBounds(page); !refused.isEmpty()) return TComposeResult::Failed(refused);
        THtmlLayout layout(page, QFileInfo(rendering.Source).path());
        layout.Layout(size.width(), size.height(), zoom / 100);
        layout.Paint(capture);
    }
    if (rendering.Angle != 0) {
        QImage turned = PaperPicture(DestinationSize(rendering, 1), rendering.Background);
        if (turned.isNull()) return {};
        RotateBitmap(capture, turned, false, rendering.Angle, rendering.FastRotate);
        return Compose(rendering, turned, turned.rect(), rendering.Drawing);
    }
    // The layout area is one pixel wider and higher than the rectangle it is drawn into.
    return Compose(rendering, capture, QRect(0, 0, capture.width() - m, capture.height() - m), rendering.Drawing);
}

TComposeResult RenderHtmlWithLayoutLibrary(const TRichTextRendering& rendering, QSize* contentSize) {
    const int m = Multiplier(rendering);
    const QSize size = ScaledLayoutSize(rendering) * m;
    const double zoom = rendering.ZoomFactor * LayoutLibraryZoomBase / ScreenPixelsPerInch * m / 100;
    const TLaidOutPage page = LayOutPage(rendering, rendering.Source, rendering.BaseFolder, QString(), size, zoom);
    if (contentSize != nullptr) *contentSize = page.Content;
    if (!rendering.Draw) return {};
    return DrawLaidOutPage(rendering, page.Picture, rendering.Drawing, TTurnedCorners{});
}

TComposeResult RenderHtmlWithBrowser(const TRichTextRendering& rendering, const TBrowserOptions& options,
                                     QSize* contentSize) {
    const int m = Multiplier(rendering);
    const QSize size = ScaledLayoutSize(rendering) * m;
    const bool fromFile = options.LoadMode == 0;
    QString html = rendering.Source;
    if (fromFile) {
        const TResult<QByteArray> read = ReadRichTextFile(rendering.Source);
        if (!read) return TComposeResult::Failed(read.Reason());
        html = QString::fromUtf8(read.Value());
        if (const QString refused = HtmlPageOverBounds(html); !refused.isEmpty()) return TComposeResult::Failed(refused);
    }
    const QString folder = fromFile ? QFileInfo(rendering.Source).path() : rendering.BaseFolder;
    if (options.WaitMs > 0) QThread::msleep(static_cast<unsigned long>(options.WaitMs));
    const double zoom = std::round(rendering.ZoomFactor * FixedZoomBase * m / ScreenPixelsPerInch) / 100;
    const TLaidOutPage page = LayOutPage(rendering, html, folder, QString::fromLatin1(BrowserBodyCss), size, zoom);
    if (contentSize != nullptr) *contentSize = page.Content;
    if (!rendering.Draw || page.Picture.isNull()) return {};
    if (!options.BitmapFile.isEmpty())
        (void)WriteFileReplacing(SavedBitmapName(options.BitmapFile), EncodeBmp(page.Picture, rendering.DeckDpi));
    const TTurnedCorners corners{!options.BackgroundCorner.has_value(), options.BackgroundCorner};
    return DrawLaidOutPage(rendering, page.Picture, rendering.Drawing, corners);
}

TComposeResult RenderHtmlWithChrome(const TRichTextRendering& rendering, const TChromeOptions& options) {
    const QFileInfo program(options.ChromeExe);
    if (options.ChromeExe.isEmpty() || !program.isFile() || !program.isExecutable()) return {};
    const int m = Multiplier(rendering);
    const QSize size = ScaledLayoutSize(rendering) * m;
    const double scale = rendering.ZoomFactor * ChromeDpi / ScreenPixelsPerInch * m;
    if (size.isEmpty() || scale <= 0) return {};
    std::optional<TProcessCommand> command = SplitCommandTemplate(
        options.CommandTemplate.isEmpty() ? DefaultChromeCommand() : options.CommandTemplate);
    if (!command) return {};
    const QString screenshot = MakeTempFileName(QStringLiteral("temp_"), QStringLiteral(".png"));
    QTemporaryDir profile(GetTempFolder() + QStringLiteral("chrome-XXXXXX"));
    const int windowHeight = RoundHalfEvenInt(size.height() / scale);
    const QList<std::pair<const char*, QString>> placeholders{
        {"#CHROME#", options.ChromeExe},
        {"#RESULT#", screenshot},
        {"#WID#", QString::number(RoundHalfEvenInt(size.width() / scale))},
        {"#HEI#", QString::number(std::max(windowHeight, MinChromeWindowHeight))},
        {"#SCALE#", DecimalText(scale)},
        {"#HTML#", QString(rendering.Source).replace(u'\\', u'/')},
    };
    for (const auto& [placeholder, value] : placeholders)
        FillPlaceholder(*command, QString::fromLatin1(placeholder), value, Qt::CaseInsensitive);
    AddChromeIsolation(*command, profile.path());
    if (!options.CommandFile.isEmpty())
        (void)WriteFileReplacing(options.CommandFile, CommandLineText(*command).toUtf8());
    TProcessWait wait;
    wait.TimeLimitMs = options.TimeLimitMs;
    (void)RunAndWait(*command, wait);
    if (!QFileInfo(screenshot).isFile()) return {};
    const TLoadedImage loaded = LoadImageFile(screenshot);
    // The screenshot has served; a deck of many cards would otherwise fill the folder with them.
    QFile::remove(screenshot);
    if (loaded.Picture.isNull()) return {};
    QImage picture = loaded.Picture.convertToFormat(QImage::Format_RGB32);
    if (windowHeight < MinChromeWindowHeight) picture = picture.copy(0, 0, picture.width(), size.height());
    if (rendering.Angle != 0) picture = TurnedOnSourceBack(rendering, picture, picture.size());
    return Compose(rendering, picture, picture.rect(), rendering.Drawing);
}

}  // namespace tavomir
