// HTML pages for the engines of HTMLTEXT and HTMLFILE.
#include "text/HtmlPageRendering.h"

#include "text/HtmlPageBounds.h"

#include <algorithm>

#include "vocabulary/CssTexts.h"
#include "vocabulary/HtmlText.h"

namespace tavomir {

namespace {

// A laid-out size of the layout (zoom and oversampling included) in the card pixels of the
// rectangle it is drawn into; the rich-text engine lays out at the rectangle's size, unscaled.
THtmlMeasure CardPixels(QSize content, const TRichTextRendering& request, int engine) {
    const double oversample = request.Oversample > 0 ? request.Oversample : 1;
    const bool scaled = engine != HTML_ENGINE_OLD_INTERNAL;
    return {content.width() * (scaled ? request.ScaleX / 100 : 1) / oversample,
            content.height() * (scaled ? request.ScaleY / 100 : 1) / oversample};
}

// The layout library's page fills the box's height (its body and the wrappers that centre or
// lower the text are 100vh high), so it is never laid out lower than the box: its text is
// measured on the page without that filler.
QString WithoutViewportFiller(QString page) { return page.remove(QStringLiteral("height:100vh; "), Qt::CaseInsensitive); }

}  // namespace

THtmlMeasure RenderHtmlPage(const THtmlPageRendering& rendering, const QString& page, bool draw,
                            TComposeResult* drawn) {
    const QString refused = rendering.CheckedBounds ? *rendering.CheckedBounds : HtmlPageOverBounds(page);
    if (!refused.isEmpty()) {
        if (drawn != nullptr) *drawn = TComposeResult::Refused(refused);
        return {};
    }
    TRichTextRendering request = rendering.Request;
    request.Draw = draw;
    request.Source = page;
    QSize content;
    TComposeResult result;
    switch (rendering.Engine) {
        case HTML_ENGINE_OLD_INTERNAL:
            request.SourceIsHtml = true;
            result = RenderRtfToBitmap(request, &content);
            break;
        case HTML_ENGINE_NEW_INTERNAL:
            if (!draw) request.Source = WithoutViewportFiller(page);
            result = RenderHtmlWithLayoutLibrary(request, &content);
            break;
        case HTML_ENGINE_BROWSER: {
            TBrowserOptions browser = rendering.Browser;
            browser.LoadMode = std::max(browser.LoadMode, 1);
            result = RenderHtmlWithBrowser(request, browser, &content);
            break;
        }
        default:
            request.Source = rendering.PageFile;
            result = RenderHtmlWithChrome(request, rendering.Chrome, &content);
            break;
    }
    if (drawn != nullptr) *drawn = result;
    return CardPixels(content, request, rendering.Engine);
}

QString AdaptCssToEngine(QString page, int engine, bool spanToDiv) {
    if (engine == HTML_ENGINE_BROWSER) return page.remove(QStringLiteral("height:100vh; "), Qt::CaseInsensitive);
    // The longer name first: it starts with the shorter one.
    page.replace(QStringLiteral("-ms-transform-origin"), CssTransformOriginProperty(engine), Qt::CaseInsensitive);
    page.replace(QStringLiteral("-ms-transform"), CssTransformProperty(engine), Qt::CaseInsensitive);
    page.replace(QStringLiteral("-ms-hyphens"), CssHyphensProperty(engine), Qt::CaseInsensitive);
    page.replace(CssCrispRendering(HTML_ENGINE_BROWSER), CssCrispRendering(engine), Qt::CaseInsensitive);
    if (engine != HTML_ENGINE_NEW_INTERNAL) page.remove(QStringLiteral("height:100vh; "), Qt::CaseInsensitive);
    if (engine == HTML_ENGINE_CHROME)
        page.replace(QStringLiteral("background-clip: text; color: transparent; "),
                     QStringLiteral("-webkit-background-clip: text; -webkit-text-fill-color: transparent; "));
    if (engine == HTML_ENGINE_OLD_INTERNAL && spanToDiv) page.replace(QStringLiteral("span"), QStringLiteral("div"), Qt::CaseInsensitive);
    return page;
}

QString HtmlFileText(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (!HasUtf8Bom(bytes)) {
        QStringList texts;
        for (const QByteArray& line : lines) texts.append(QString::fromUtf8(line));
        return texts.join(QStringLiteral("\r\n"));
    }
    return Utf8LinesToEntities(lines).join(QStringLiteral("<br>\r\n"));
}

}  // namespace tavomir
