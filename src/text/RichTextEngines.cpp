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

// A drawing call, not a measuring one, of a page drawn on a transparent layer.
bool PaintsOnLayer(const TRichTextRendering& rendering) { return rendering.Draw && DrawnOnLayer(rendering); }

// The key that takes a corner's colour is chosen after the picture is mirrored: the same corner
// of the picture before.
int KeyModeBeforeMirrors(const TPictureDrawing& drawing) {
    int mode = drawing.KeyMode;
    if (mode < 1 || mode > 4) return mode;
    const bool right = mode == 2 || mode == 4, bottom = mode == 3 || mode == 4;
    const bool fromRight = right != drawing.MirrorH, fromBottom = bottom != drawing.MirrorV;
    return 1 + (fromRight ? 1 : 0) + (fromBottom ? 2 : 0);
}

QImage TransparentLayer(QSize size) {
    if (size.isEmpty() || !FitsPixelBudget(size.width(), size.height(), MaxPicturePixels)) return {};
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    if (!layer.isNull()) layer.fill(Qt::transparent);
    return layer;
}

// The layer on the paper: the page as painting it on the paper gives it.
QImage OverPaper(const QImage& layer, TColor paper) {
    QImage picture(layer.size(), QImage::Format_ARGB32);
    if (picture.isNull()) return {};
    const QRgb back = ColorToPixel32(paper);
    const QRgb bare = qRgb(qRed(back), qGreen(back), qBlue(back));
    const int width = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb front = from[x];
            // Most of a text's layer is bare paper or fully covered: the blend below gives the
            // paper, or the page's own colour, there.
            if (front == 0) {
                to[x] = bare;
                continue;
            }
            if (qAlpha(front) == 255) {
                to[x] = front;
                continue;
            }
            const int uncovered = 255 - qAlpha(front);
            const auto channel = [uncovered](int over, int under) { return over + (under * uncovered + 127) / 255; };
            to[x] = qRgb(channel(qRed(front), qRed(back)), channel(qGreen(front), qGreen(back)),
                         channel(qBlue(front), qBlue(back)));
        }
    }
    return picture;
}

// Whether the key took the paper: a pixel the page left bare is transparent.
bool PaperKeyed(const QImage& layer, const QImage& keyed) {
    const int width = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        const auto* painted = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        const auto* result = reinterpret_cast<const QRgb*>(keyed.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(painted[x]) == 0) return qAlpha(result[x]) == 0;
    }
    return false;
}

// The layer keyed as the page on its paper would be: what the key takes of that page is
// transparent; where it takes the paper, the rest keeps the layer's own alpha, so that no paper
// is left in the edges of what is painted on it.
QImage KeyedLayer(const QImage& layer, TColor paper, const TPictureDrawing& drawing) {
    QImage keyed = OverPaper(layer, paper);
    if (keyed.isNull()) return {};
    ColorKeyTransparency(keyed, KeyModeBeforeMirrors(drawing), drawing.KeyColors, drawing.KeyTolerances);
    if (!PaperKeyed(layer, keyed)) return keyed;
    const QImage own = layer.convertToFormat(QImage::Format_ARGB32);
    const int width = keyed.width();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* result = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        const auto* from = reinterpret_cast<const QRgb*>(own.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(result[x]) != 0) result[x] = from[x];
    }
    return keyed;
}

// The source area of a page painted on a layer, keyed as the drawing keys what it draws, and
// drawn with its alpha; the key is spent.
TComposeResult ComposeLayer(const TRichTextRendering& rendering, const QImage& layer, const QRect& source,
                            TPictureDrawing drawing) {
    if (rendering.Target == nullptr || layer.isNull()) return {};
    const QImage keyed = KeyedLayer(source == layer.rect() ? layer : layer.copy(source), rendering.Background, drawing);
    drawing.Transparent = false;
    drawing.DrawnAgain = false;
    return DrawBitmap32Transformed(*rendering.Target, keyed, keyed.rect(), ToQRect(rendering.Rect), drawing);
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

// The page laid out by the layout library at the zoom (pixels per CSS pixel) and, when drawing,
// painted on the paper, or on a transparent layer (PaintsOnLayer).
struct TLaidOutPage {
    QImage Picture;
    QSize Content;
    bool OnLayer = false;
};

// The laid-out page turned when there is an angle, and drawn; the turned picture takes the place
// of the page for the drawing.
TComposeResult DrawLaidOutPage(const TRichTextRendering& rendering, const TLaidOutPage& laidOut,
                               TPictureDrawing drawing, const TTurnedCorners& corners) {
    const QImage& page = laidOut.Picture;
    if (laidOut.OnLayer) return ComposeLayer(rendering, page, page.rect(), drawing);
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

// The rich-text engine lays out one pixel (times the oversampling) wider than its rectangle: a
// page as wide as that area is measured as wide as the rectangle, or it would always overflow a
// box the fit holds it to.
QSize WithoutExtraPixel(QSize content, QSize area, int m) {
    if (content.width() >= area.width()) content.rwidth() = std::max(0, content.width() - m);
    return content;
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
    const QString message = QStringLiteral("File <%1> refused: %2").arg(path, reason);
    if (bytes.Check == TFileCheck::TooLarge) return TResult<QByteArray>::Refused(message);
    return TResult<QByteArray>::Failed(message);
}

QString SavedBitmapName(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".bmp");
}

// The browser measures its page by the body's scroll width, which its clipping body would
// otherwise keep from showing a word wider than the page.
enum class TPageWidth { Content, BodyScroll };

TLaidOutPage LayOutPage(const TRichTextRendering& rendering, const QString& html, const QString& baseFolder,
                        const QString& pageCss, QSize size, double zoom, TPageWidth measured) {
    TKeptHtmlLayout ownLayout;
    TKeptHtmlLayout& kept = rendering.KeptLayout != nullptr ? *rendering.KeptLayout : ownLayout;
    const THtmlLayout& layout = kept.LaidOut(html, baseFolder, pageCss, size, zoom);
    TLaidOutPage page;
    page.Content = layout.ContentSize();
    if (measured == TPageWidth::BodyScroll) page.Content.setWidth(layout.ScrollWidth());
    if (!rendering.Draw) return page;
    page.OnLayer = PaintsOnLayer(rendering);
    if (page.OnLayer) {
        page.Picture = TransparentLayer(size);
        if (!page.Picture.isNull()) layout.PaintOnLayer(page.Picture, PaperColor(rendering.Background));
        return page;
    }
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

// What the measuring script writes to Chrome's log, followed by the width, the height and the
// window's width.
constexpr QLatin1StringView ChromeMeasureMark("tavomir-measure");
// Chrome's lengths in CSS pixels have fractions that two of its ways of giving the same length
// round apart.
constexpr double ChromeLengthSlack = 0.01;
// Chrome's log, where the page's console lines go, is at most this long.
constexpr qint64 MaxChromeLogSize = 16 << 20;

// The script reports the page's size in CSS pixels each time the page is laid out anew: when it
// has loaded and when the window takes its size, which headless Chrome gives it only after the
// page loaded. The width is the page's scroll width (the window's, or the text's beyond it); the
// height is where the body's content ends, with the body's own edge below it, however high the
// window is: Chrome's window is never less than some 100 pixels high. The window's width is the one
// Chrome laid the page out in, which at a fractional device scale is a few device pixels wider than
// the one it was asked for.
constexpr const char* ChromeMeasuringScript = R"JS(<script>(function () {
function measure() {
  var body = document.body;
  if (!body) return;
  var contents = document.createRange();
  contents.selectNodeContents(body);
  var box = contents.getBoundingClientRect();
  var style = getComputedStyle(body);
  var below = parseFloat(style.paddingBottom) + parseFloat(style.borderBottomWidth) + parseFloat(style.marginBottom);
  var right = parseFloat(style.paddingRight) + parseFloat(style.borderRightWidth) + parseFloat(style.marginRight);
  var width = Math.max(document.scrollingElement.scrollWidth, box.right + right);
  var height = Math.max(0, box.bottom) + below;
  var view = window.visualViewport ? window.visualViewport.width : window.innerWidth;
  console.log('tavomir-measure ' + width + ' ' + height + ' ' + view);
}
addEventListener('load', measure);
addEventListener('resize', measure);
})();</script>)JS";

// The sizes the measuring script reported last in Chrome's log, in CSS pixels.
struct TChromeMeasure {
    QSizeF Content;
    double WindowWidth = 0;
};

std::optional<TChromeMeasure> LastMeasureInLog(const QString& logFile) {
    const TFileBytes log = ReadFileBounded(logFile, MaxChromeLogSize);
    if (log.Check != TFileCheck::Readable) return std::nullopt;
    const QString text = QString::fromUtf8(log.Bytes);
    const qsizetype at = text.lastIndexOf(ChromeMeasureMark);
    if (at < 0) return std::nullopt;
    const QStringList numbers = text.mid(at + ChromeMeasureMark.size(), 100).split(u' ', Qt::SkipEmptyParts);
    if (numbers.size() < 3) return std::nullopt;
    bool widthRead = false, heightRead = false, windowRead = false;
    const double width = numbers[0].toDouble(&widthRead);
    const double height = numbers[1].toDouble(&heightRead);
    // The last number ends the console line, which Chrome closes with a quote.
    const double window = numbers[2].section(u'"', 0, 0).toDouble(&windowRead);
    for (const auto& [read, value] : {std::pair{widthRead, width}, {heightRead, height}, {windowRead, window}})
        if (!read || !std::isfinite(value) || value < 0) return std::nullopt;
    return TChromeMeasure{QSizeF(width, height), window};
}

}  // namespace

QString WithChromeMeasuring(const QString& page) { return QString::fromLatin1(ChromeMeasuringScript) + page; }

// T keys the paper out of the page. Letters painted on the paper have edges that are part paper,
// which no key takes: on a darker card they stay as a light fringe. An upright page with T is
// painted on a transparent layer instead (a turned one is keyed as it is turned), and its edges
// then blend with the card as TEXT's letters do.
bool DrawnOnLayer(const TRichTextRendering& rendering) {
    const TPictureDrawing& drawing = rendering.Drawing;
    return drawing.Transparent && drawing.KeyMode != NoColorKey && rendering.Angle == 0 && !drawing.Project &&
           drawing.SkewX == 0 && drawing.SkewY == 0;
}

// The body's paper is its bgcolor, below every style rule: the rule put first gives way to any
// colour the page's own styles set.
QString WithTransparentPaper(const QString& page) {
    return QStringLiteral("<style type=\"text/css\">html, body { background-color: transparent; }</style>") + page;
}

TComposeResult RenderRtfToBitmap(const TRichTextRendering& rendering, QSize* contentSize) {
    QSize size = DestinationSize(rendering, 1);
    const int m = Multiplier(rendering);
    if (IsNearVerticalAngle(rendering.Angle)) size.transpose();
    const double screen = ScreenPixelsPerInch;
    const bool inHand = !rendering.Rtf.isEmpty();
    const bool isRtf = inHand || (!rendering.SourceIsHtml && LowerFileExt(rendering.Source) == u".rtf");
    double zoom = std::round((isRtf ? rendering.DeckDpi * 100.0 : FixedZoomBase) / screen) * m;
    zoom = std::round(zoom * rendering.ZoomFactor);
    if (zoom <= 0) return {};
    if (rendering.SourceIsHtml && !rendering.Draw) {
        if (!size.isEmpty() && contentSize != nullptr) {
            THtmlLayout layout(rendering.Source, rendering.BaseFolder);
            layout.Layout(size.width(), size.height(), zoom / 100);
            *contentSize = WithoutExtraPixel(layout.ContentSize(), size, m);
        }
        return {};
    }
    QImage capture = PaperPicture(size, rendering.Background);
    if (capture.isNull()) return {};
    if (isRtf) {
        const TResult<QByteArray> rtf = inHand ? TResult<QByteArray>(rendering.Rtf) : ReadRichTextFile(rendering.Source);
        if (!rtf) return TComposeResult::FailedAs(rtf);
        PaintRtf(capture, rtf.Value(), zoom);
    } else if (rendering.SourceIsHtml) {
        THtmlLayout layout(rendering.Source, rendering.BaseFolder);
        layout.Layout(size.width(), size.height(), zoom / 100);
        if (contentSize != nullptr) *contentSize = WithoutExtraPixel(layout.ContentSize(), size, m);
        if (PaintsOnLayer(rendering)) {
            QImage layer = TransparentLayer(size);
            if (layer.isNull()) return {};
            layout.PaintOnLayer(layer, PaperColor(rendering.Background));
            // The layout area is one pixel wider and higher than the rectangle it is drawn into.
            return ComposeLayer(rendering, layer, QRect(0, 0, layer.width() - m, layer.height() - m), rendering.Drawing);
        }
        layout.Paint(capture);
    } else {
        if (!QFileInfo(rendering.Source).isFile()) return {};
        const TResult<QByteArray> html = ReadRichTextFile(rendering.Source);
        if (!html) return TComposeResult::FailedAs(html);
        const QString page = QString::fromUtf8(html.Value());
        if (const QString refused = HtmlPageOverBounds(page); !refused.isEmpty()) return TComposeResult::Refused(refused);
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
    const TLaidOutPage page =
        LayOutPage(rendering, rendering.Source, rendering.BaseFolder, QString(), size, zoom, TPageWidth::Content);
    if (contentSize != nullptr) *contentSize = page.Content;
    if (!rendering.Draw) return {};
    return DrawLaidOutPage(rendering, page, rendering.Drawing, TTurnedCorners{});
}

TComposeResult RenderHtmlWithBrowser(const TRichTextRendering& rendering, const TBrowserOptions& options,
                                     QSize* contentSize) {
    const int m = Multiplier(rendering);
    const QSize size = ScaledLayoutSize(rendering) * m;
    const bool fromFile = options.LoadMode == 0;
    QString html = rendering.Source;
    if (fromFile) {
        const TResult<QByteArray> read = ReadRichTextFile(rendering.Source);
        if (!read) return TComposeResult::FailedAs(read);
        html = QString::fromUtf8(read.Value());
        if (const QString refused = HtmlPageOverBounds(html); !refused.isEmpty()) return TComposeResult::Refused(refused);
    }
    const QString folder = fromFile ? QFileInfo(rendering.Source).path() : rendering.BaseFolder;
    if (options.WaitMs > 0) QThread::msleep(static_cast<unsigned long>(options.WaitMs));
    const double zoom = std::round(rendering.ZoomFactor * FixedZoomBase * m / ScreenPixelsPerInch) / 100;
    const TLaidOutPage page = LayOutPage(rendering, html, folder, QString::fromLatin1(BrowserBodyCss), size, zoom,
                                         TPageWidth::BodyScroll);
    if (contentSize != nullptr) *contentSize = page.Content;
    if (!rendering.Draw || page.Picture.isNull()) return {};
    if (!options.BitmapFile.isEmpty()) {
        const QImage capture = page.OnLayer ? OverPaper(page.Picture, rendering.Background) : page.Picture;
        (void)WriteFileReplacing(SavedBitmapName(options.BitmapFile), EncodeBmp(capture, rendering.DeckDpi));
    }
    const TTurnedCorners corners{!options.BackgroundCorner.has_value(), options.BackgroundCorner};
    return DrawLaidOutPage(rendering, page, rendering.Drawing, corners);
}

TComposeResult RenderHtmlWithChrome(const TRichTextRendering& rendering, const TChromeOptions& options,
                                    QSize* contentSize) {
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
    const int windowWidth = RoundHalfEvenInt(size.width() / scale);
    const int windowHeight = RoundHalfEvenInt(size.height() / scale);
    const QList<std::pair<const char*, QString>> placeholders{
        {"#CHROME#", options.ChromeExe},
        {"#RESULT#", screenshot},
        {"#WID#", QString::number(windowWidth)},
        {"#HEI#", QString::number(std::max(windowHeight, MinChromeWindowHeight))},
        {"#SCALE#", DecimalText(scale)},
        {"#HTML#", QString(rendering.Source).replace(u'\\', u'/')},
    };
    for (const auto& [placeholder, value] : placeholders)
        FillPlaceholder(*command, QString::fromLatin1(placeholder), value, Qt::CaseInsensitive);
    AddChromeIsolation(*command, profile.path());
    const bool onLayer = PaintsOnLayer(rendering);
    // Chrome's own paper under the page, which is white unless it is told otherwise.
    if (onLayer) command->Arguments.prepend(QStringLiteral("--default-background-color=00000000"));
    if (!rendering.Draw) {
        // The page's console lines go to Chrome's log, which is kept where the template sends it.
        command->Arguments.prepend(QStringLiteral("--enable-logging=stderr"));
        if (command->ErrorFile.isEmpty()) command->ErrorFile = profile.filePath(QStringLiteral("chrome.log"));
    } else if (!options.CommandFile.isEmpty()) {
        (void)WriteFileReplacing(options.CommandFile, CommandLineText(*command).toUtf8());
    }
    TProcessWait wait;
    wait.TimeLimitMs = options.TimeLimitMs;
    (void)RunAndWait(*command, wait);
    if (!rendering.Draw) {
        QFile::remove(screenshot);
        const std::optional<TChromeMeasure> measured = LastMeasureInLog(command->ErrorFile);
        if (!measured || contentSize == nullptr) return {};
        // A page no wider than the window is as wide as the layout: the window, in whole CSS
        // pixels, is up to half a CSS pixel wider than the layout, and the one Chrome lays the
        // page out in a few device pixels more, which would count as overflowing a narrow box.
        const QSizeF content = measured->Content;
        const double window = std::max<double>(windowWidth, measured->WindowWidth) + ChromeLengthSlack;
        const bool withinWindow = content.width() <= window;
        *contentSize = QSize(withinWindow ? size.width() : static_cast<int>(std::lround(content.width() * scale)),
                             static_cast<int>(std::lround(content.height() * scale)));
        return {};
    }
    if (!QFileInfo(screenshot).isFile()) return {};
    const TLoadedImage loaded = LoadImageFile(screenshot);
    // The screenshot has served; a deck of many cards would otherwise fill the folder with them.
    QFile::remove(screenshot);
    if (loaded.Picture.isNull()) return {};
    QImage picture =
        loaded.Picture.convertToFormat(onLayer ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (windowHeight < MinChromeWindowHeight) picture = picture.copy(0, 0, picture.width(), size.height());
    if (onLayer) return ComposeLayer(rendering, picture, picture.rect(), rendering.Drawing);
    if (rendering.Angle != 0) picture = TurnedOnSourceBack(rendering, picture, picture.size());
    return Compose(rendering, picture, picture.rect(), rendering.Drawing);
}

}  // namespace tavomir
