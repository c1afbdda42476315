// TKeptHtmlLayout: a page measured in a one-pixel-high probe and then drawn in its box from the
// kept parse paints the same pixels and measures the same size as a page parsed for the box alone,
// for the kinds of page HTMLTEXT composes; another page or page CSS is never drawn from the kept
// one. The same through the browser engine's measuring and drawing calls.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/ScreenResolution.h"
#include "text/HtmlPageRendering.h"
#include "text/TKeptHtmlLayout.h"
#include "vocabulary/CssTexts.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QSize Box(300, 160);
const QSize Probe(300, 1);
// The browser's zoom at 300 DPI: a CSS pixel is more than one pixel, as on a card.
const double CardZoom = 300.0 / 96;
const QString BrowserCss = QStringLiteral("body { overflow: hidden; border-style: none; padding: 0; margin: 0; }");

const QString Words = QStringLiteral(
    "Draw two cards then discard one card of your choice and if you discarded a red card gain one coin");

QImage PaintedFrom(const THtmlLayout& layout, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(White);
    layout.Paint(picture);
    return picture;
}

QImage PaintedFresh(const QString& html, const QString& css, QSize size, QSize* content = nullptr) {
    THtmlLayout layout(html, QString(), css);
    layout.Layout(size.width(), size.height(), CardZoom);
    if (content != nullptr) *content = layout.ContentSize();
    return PaintedFrom(layout, size);
}

TEST(TKeptHtmlLayoutTest, APageMeasuredInItsProbeDrawsInItsBoxAsAFreshOne) {
    const struct {
        const char* Name;
        QString Html;
    } pages[] = {
        {"styled text",
         QStringLiteral("<span style=\"font-family: 'DejaVu Sans'; font-size: 9px; color: #000080\">") + Words +
             QStringLiteral(" <b>bold</b> <i>italic</i> <u>underlined</u></span>")},
        {"wrapper centred in the box",
         QStringLiteral("<div style=\"position: absolute; top: 50%; left: 0; width: 100%\">"
                        "<span style=\"font-size: 8px\">") +
             Words + QStringLiteral("</span></div>")},
        {"body as high as the box",
         QStringLiteral("<body style=\"height:100vh; background-color: #FFFF80\">"
                        "<div style=\"height: 50vh; background-color: #0000FF\"></div>") +
             Words + QStringLiteral("</body>")},
        {"table cells",
         QStringLiteral("<table style=\"width: 100%\"><tr><td style=\"background-color: #FF0000\">") + Words +
             QStringLiteral("</td><td>one</td></tr><tr><td>two</td><td>three</td></tr></table>")},
        {"float",
         QStringLiteral("<div style=\"float: right; width: 20px; height: 20px; background-color: #00FF00\"></div>") +
             Words},
        {"media rule sizing a font by the view",
         QStringLiteral("<style>@media (min-height: 1px) { span { font-size: 20vh; } }</style><span>") + Words +
             QStringLiteral("</span>")},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.Name);
        QSize freshContent;
        const QImage fresh = PaintedFresh(page.Html, BrowserCss, Box, &freshContent);
        TKeptHtmlLayout kept;
        (void)kept.LaidOut(page.Html, QString(), BrowserCss, Probe, CardZoom);
        const THtmlLayout& drawn = kept.LaidOut(page.Html, QString(), BrowserCss, Box, CardZoom);
        EXPECT_EQ(drawn.ContentSize(), freshContent);
        EXPECT_TRUE(PaintedFrom(drawn, Box) == fresh);
    }
}

TEST(TKeptHtmlLayoutTest, AnotherPageOrPageCssIsParsedAnew) {
    const QString first = QStringLiteral("<div style=\"height: 20px; background-color: #FF0000\"></div>");
    const QString second = QStringLiteral("<div style=\"height: 20px; background-color: #0000FF\"></div>");
    TKeptHtmlLayout kept;
    (void)kept.LaidOut(first, QString(), BrowserCss, Box, CardZoom);
    EXPECT_TRUE(PaintedFrom(kept.LaidOut(second, QString(), BrowserCss, Box, CardZoom), Box) ==
                PaintedFresh(second, BrowserCss, Box));
    // The layout library's page keeps the default body margin the browser's CSS takes away.
    EXPECT_TRUE(PaintedFrom(kept.LaidOut(second, QString(), QString(), Box, CardZoom), Box) ==
                PaintedFresh(second, QString(), Box));
    EXPECT_FALSE(PaintedFresh(second, QString(), Box) == PaintedFresh(second, BrowserCss, Box));
}

// HTMLTEXT's last fitting round measures the page in the probe; the drawing after it takes the
// page from there and must leave the card as a drawing of its own would.
TEST(TKeptHtmlLayoutTest, TheBrowsersDrawingAfterItsMeasuringCallLeavesTheCardAsADrawingAlone) {
    const QString page = QStringLiteral("<body bgcolor=\"#FFFF80\";><span style=\"font-size: 9px\">") + Words +
                         QStringLiteral("</span></body>");
    for (const double angle : {0.0, 30.0}) {
        SCOPED_TRACE(angle);
        THtmlPageRendering rendering;
        rendering.Engine = HTML_ENGINE_BROWSER;
        rendering.Request.Rect = {20, 10, 20 + Box.width(), 10 + Box.height()};
        rendering.Request.RenderWidth = Box.width();
        rendering.Request.RenderHeight = Box.height();
        rendering.Request.Angle = angle;
        rendering.Request.ZoomFactor = ScreenPixelsPerInch / 96.0;
        rendering.Request.Drawing.KeyColors = {0xFFFFFF};
        rendering.Request.Drawing.KeyTolerances = {0};

        QImage alone(400, 250, QImage::Format_RGB32);
        alone.fill(qRgb(128, 128, 128));
        rendering.Request.Target = &alone;
        const THtmlMeasure aloneSize = RenderHtmlPage(rendering, page, true);

        QImage afterMeasuring(alone.size(), QImage::Format_RGB32);
        afterMeasuring.fill(qRgb(128, 128, 128));
        TKeptHtmlLayout kept;
        THtmlPageRendering measurer = rendering;
        measurer.Request.KeptLayout = &kept;
        measurer.Request.Rect.Bottom = measurer.Request.Rect.Top + 1;
        measurer.Request.RenderHeight = 1;
        measurer.Request.Target = &afterMeasuring;
        EXPECT_GT(RenderHtmlPage(measurer, page, false).Height, 0);
        THtmlPageRendering drawer = rendering;
        drawer.Request.KeptLayout = &kept;
        drawer.Request.Target = &afterMeasuring;
        EXPECT_EQ(RenderHtmlPage(drawer, page, true), aloneSize);
        EXPECT_TRUE(afterMeasuring == alone);
    }
}

}  // namespace
}  // namespace tavomir
