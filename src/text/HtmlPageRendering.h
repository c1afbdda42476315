// One HTML page handed to the engine HTMLTEXT or HTMLFILE chose: the request every engine reads,
// the page's CSS made the engine's own, its body, and the laid-out size in card pixels.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "text/HtmlTextFit.h"
#include "text/RichTextEngines.h"

namespace tavomir {

// What the engine is given besides the page. The page goes to the engine as text; only Chrome,
// an outside program, reads it from PageFile (for a measuring call, a copy WithChromeMeasuring
// made).
struct THtmlPageRendering {
    int Engine = 1;  // THtmlEngine
    TRichTextRendering Request;
    TBrowserOptions Browser;
    TChromeOptions Chrome;
    QString PageFile;
    // The page's bounds when its caller checked them already: empty when the page keeps them,
    // else the refusal. Unset, the page is checked before it is laid out.
    std::optional<QString> CheckedBounds;
};

// Lays the page out in the rectangle with the request's render size, and draws it when draw is
// set. The content's size in card pixels, each engine measuring its own layout; Chrome measures
// only when not drawing, and 0 when it could not.
THtmlMeasure RenderHtmlPage(const THtmlPageRendering& rendering, const QString& page, bool draw,
                            TComposeResult* drawn = nullptr);

// The style-tag CSS written for the browser control, with each property renamed for the engine;
// every "span" becomes "div" when asked (the rich-text engine's D flag).
QString AdaptCssToEngine(QString page, int engine, bool spanToDiv);

// The text of an HTML file, its lines joined by CR LF: from a UTF-8 file with a byte-order mark,
// the mark dropped, each character beyond ASCII written as "&#n;" and "<br>" put before each line
// break; a byte that starts no sequence is written as its own code and the reading goes on.
QString HtmlFileText(const QByteArray& bytes);

}  // namespace tavomir
