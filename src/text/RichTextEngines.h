// The four engines that turn rich text into pixels on the target bitmap: the rich-text engine
// (RTF files, and HTML files at a fixed 300 DPI), the HTML layout library, the browser stand-in
// (the same layout with a browser's zoom and body rules) and headless Chrome run as an outside
// program. Each ends in DrawGraphicTransformed, which places the picture into the rectangle.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include "render/DrawGraphicTransformed.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

class TKeptHtmlLayout;

// One rendering request; which engine reads which value is said at each.
struct TRichTextRendering {
    QImage* Target = nullptr;  // the card, the canvas or an open layer
    // The rich-text engine and Chrome: the path of the file; the layout library: the HTML text;
    // the browser stand-in: the path with load mode 0, else the HTML text.
    QString Source;
    // The rich-text engine: the RTF itself, drawn in place of a file when not empty.
    QByteArray Rtf;
    // Where relative addresses inside HTML text resolve (the deck's work folder).
    QString BaseFolder;
    // The rich-text engine: Source is the HTML text itself rather than a file's path.
    bool SourceIsHtml = false;
    // The destination in pixels; the rich-text engine lays out right - left + 1 by bottom - top + 1.
    TRectLTRB Rect;
    int RenderWidth = 0;  // the layout area before scaling (layout library, browser, Chrome)
    int RenderHeight = 0;
    TColor Background = 0xFFFFFF;  // the paper colour
    double Angle = 0;              // degrees, 0 = none
    double ScaleX = 100;           // percent (layout library, browser, Chrome)
    double ScaleY = 100;
    int Oversample = 0;  // 0: none, else the factor the layout is rendered larger by
    double ZoomFactor = 1;
    int DeckDpi = 300;  // the rich-text engine's RTF zoom
    bool Draw = true;   // layout library and browser: false lays out and measures only
    bool FastRotate = true;
    // The layout library and the browser stand-in: where the page laid out last is kept, so a call
    // on the same page need not parse it again; null parses every page afresh.
    TKeptHtmlLayout* KeptLayout = nullptr;
    // The deck's image filter, colour adjustment and keys with the line's draw parameters, T
    // (Transparent), H and V; the caller puts the paper colour first among the key colours.
    TPictureDrawing Drawing;
};

// The browser's options. The page is laid out afresh for every call, so a private browser and a
// blank page afterwards change nothing that is drawn.
struct TBrowserOptions {
    int LoadMode = 0;  // 0 reads the file Source names; 1 to 3 take Source as the HTML text
    int WaitMs = 0;    // waited before the page is drawn
    bool PrivateBrowser = false;
    bool BlankAfterwards = false;
    QString BitmapFile;  // when given, the capture is also saved there as ".bmp"
    // The top-left corner colour of the card copied under the page (HTMLTEXT's and HTMLFILE's B).
    // A turned page then fills the corners the turn uncovers with it and draws them, as the other
    // engines do, where it would otherwise key them out.
    std::optional<TColor> BackgroundCorner;
};

// Chrome's program (setting "chrome_exe") and command template (setting "chrome_cmd"; empty for
// the default one); the command line is also saved to CommandFile when one is given.
struct TChromeOptions {
    QString ChromeExe;
    QString CommandTemplate;
    QString CommandFile;
    int TimeLimitMs = 60000;
};

// Engine I: the RTF in hand, else the RTF or HTML file Source names. An unreadable file draws
// nothing. For HTML text (SourceIsHtml) contentSize receives the laid-out content in pixels of
// the layout when not null, and Draw unset lays it out and measures only.
TComposeResult RenderRtfToBitmap(const TRichTextRendering& rendering, QSize* contentSize = nullptr);
// Engine A; contentSize receives the laid-out content in pixels of the layout (zoom and
// oversampling included) when not null.
TComposeResult RenderHtmlWithLayoutLibrary(const TRichTextRendering& rendering, QSize* contentSize);
// Engine E, the same with the browser's zoom and a body without margins, padding, border or
// scroll bars.
TComposeResult RenderHtmlWithBrowser(const TRichTextRendering& rendering, const TBrowserOptions& options,
                                     QSize* contentSize);
// Engine K: draws the screenshot Chrome saved; without the program, or without a screenshot,
// nothing is drawn and nothing said. With Draw unset Chrome only lays the page out: Source must
// then name a copy made by WithChromeMeasuring, and contentSize receives its size in pixels of
// the layout (the device scale and oversampling included), or is left as it is when Chrome
// reported none. A drawing on a transparent layer (DrawnOnLayer) takes a screenshot without
// paper: Source must then name a copy made by WithTransparentPaper.
TComposeResult RenderHtmlWithChrome(const TRichTextRendering& rendering, const TChromeOptions& options,
                                    QSize* contentSize = nullptr);
// The page with the script that has Chrome report its laid-out size.
QString WithChromeMeasuring(const QString& page);
// Whether a drawing of the page paints it on a transparent layer rather than on its paper (T on
// an upright page, keyed), so that the edges of its letters blend with the card.
bool DrawnOnLayer(const TRichTextRendering& rendering);
// The page with neither its root nor its body painting the paper colour they are given, for
// Chrome's drawing on a transparent layer; a colour the page's own style gives them still counts.
QString WithTransparentPaper(const QString& page);

}  // namespace tavomir
