// THtmlLayout: a page parsed once with our default style sheet, laid out, measured and painted.
#include "text/THtmlLayout.h"

#include <QPainter>

#include <cmath>

#include "text/TLiteHtmlContainer.h"

namespace tavomir {

namespace {

// What every element looks like before a page styles it: the block and list elements, headings,
// emphasis and tables a browser of the time shows, in CSS pixels. The layout library brings no
// style sheet of its own.
constexpr const char* DefaultStyleSheet = R"CSS(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main,
figure, figcaption { display: block; }
head, script, style, title, meta, link, base, template { display: none; }
html { background-color: transparent; }
body { margin: 8px; line-height: normal; }
p, blockquote, dl, ul, ol, pre, figure { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
pre, tt, code, kbd, samp { font-family: monospace; }
pre { white-space: pre; }
big { font-size: 1.17em; }
small { font-size: 0.83em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
center { text-align: center; }
a { color: #0000EE; text-decoration: underline; }
hr { border: 1px inset; margin: 0.5em auto; height: 0; }
ul, ol, dir, menu { padding-left: 40px; }
dd { margin-left: 40px; }
ul, dir, menu { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
ul ul ul, ol ol ul, ol ul ul, ul ol ul { list-style-type: square; }
ol ul, ul ol, ul ul, ol ol { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
col { display: table-column; }
colgroup { display: table-column-group; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
table[border] { border-style: outset; border-width: 1px; border-color: gray; }
table[border] td, table[border] th { border-style: inset; border-width: 1px; border-color: gray; }
font { display: inline; }
span { display: inline; }
)CSS";

// The default style sheet, parsed once a thread rather than for every page: documents only read
// its rules.
struct TDefaultStyles {
    TDefaultStyles() { Context.load_master_stylesheet(DefaultStyleSheet); }
    litehtml::context Context;
};

// The context belongs to the calling thread: it is built at the thread's first page and destroyed
// when the thread ends, so the reference must not be handed to another thread or kept beyond this
// one.
litehtml::context& DefaultStylesContext() {
    thread_local TDefaultStyles styles;
    return styles.Context;
}

}  // namespace

// The document holds the address of Container and still calls it while it is being destroyed, to
// release its fonts. Container is therefore declared before Document, so that it goes last, and
// the page stays on the heap, where that address does not change.
struct THtmlLayout::TPage {
    explicit TPage(const QString& baseFolder) : Container(baseFolder) {}
    TLiteHtmlContainer Container;
    litehtml::document::ptr Document;
    double Zoom = 1;
};

// Both texts go to the library as UTF-8. The page CSS is needed only while createFromString works
// out the styles of the elements, so userStyles may end with the constructor. The other methods
// that use the document test it first and do nothing, or return an empty result, when there is
// none.
THtmlLayout::THtmlLayout(const QString& html, const QString& baseFolder, const QString& pageCss)
    : FPage(std::make_unique<TPage>(baseFolder)) {
    litehtml::context& context = DefaultStylesContext();
    const std::string text = html.toStdString();
    if (pageCss.isEmpty()) {
        FPage->Document = litehtml::document::createFromString(text.c_str(), &FPage->Container, &context);
        return;
    }
    litehtml::css userStyles;
    const std::string css = pageCss.toStdString();
    userStyles.parse_stylesheet(css.c_str(), nullptr, nullptr, litehtml::media_query_list::ptr());
    // parse_stylesheet only appends the rules it reads; load_master_stylesheet sorts its own, but
    // a sheet filled by hand has to be sorted here. Without it a general rule could be applied
    // after a more specific one and win over it.
    userStyles.sort_selectors();
    FPage->Document = litehtml::document::createFromString(text.c_str(), &FPage->Container, &context, &userStyles);
}

// Defined here because the unique_ptr needs the complete TPage to delete it, and the header only
// declares that type.
THtmlLayout::~THtmlLayout() = default;

// The box is given in output pixels and laid out in CSS pixels: a width of 800 at zoom 2 is laid
// out at 400. A zoom that is zero, negative or not finite counts as 1, and neither side falls
// below one CSS pixel.
void THtmlLayout::Layout(int width, int height, double zoom) {
    if (!FPage->Document) return;
    FPage->Zoom = zoom > 0 && std::isfinite(zoom) ? zoom : 1;
    const int cssWidth = std::max(1, static_cast<int>(std::lround(width / FPage->Zoom)));
    const int cssHeight = std::max(1, static_cast<int>(std::lround(height / FPage->Zoom)));
    // The order matters: the media rules are judged by the viewport the container reports, and
    // render needs the styles they choose.
    FPage->Container.SetViewport(cssWidth, cssHeight);
    FPage->Document->media_changed();
    FPage->Document->render(cssWidth);
}

// The sizes are those of the last Layout, scaled back to pixels: 301 CSS pixels at zoom 1.5 give
// 451.5, rounded to 452. Without a document the result is the default QSize, which is -1 by -1 and
// not 0 by 0.
QSize THtmlLayout::ContentSize() const {
    if (!FPage->Document) return {};
    return QSize(static_cast<int>(std::lround(FPage->Document->width() * FPage->Zoom)),
                 static_cast<int>(std::lround(FPage->Document->height() * FPage->Zoom)));
}

int THtmlLayout::ScrollWidth() const {
    if (!FPage->Document) return 0;
    litehtml::size reach;
    reach.width = FPage->Document->width();
    // The document's own size stops at the edges of a body that clips; its children are measured
    // from the body's place as they would be were it not clipping.
    const litehtml::element::ptr root = FPage->Document->root();
    // A page without a body keeps the document's own width.
    if (const litehtml::element::ptr body = root ? root->select_one(litehtml::tstring("body")) : nullptr) {
        const litehtml::position place = body->get_placement();
        // calc_document_size only ever enlarges reach, so the result is never less than the
        // document's width. The children's places count from the body, hence the body's place as
        // the offset.
        for (std::size_t index = 0; index < body->get_children_count(); ++index)
            body->get_child(static_cast<int>(index))->calc_document_size(reach, place.x, place.y);
    }
    return static_cast<int>(std::lround(reach.width * FPage->Zoom));
}

void THtmlLayout::Paint(QImage& picture) const {
    if (!FPage->Document || picture.isNull()) return;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(FPage->Zoom, FPage->Zoom);
    // The clip is in CSS pixels because the painter is scaled: a picture 300 wide at zoom 1.5
    // needs 200, and one more is added so that a pixel cut by the edge is still drawn.
    const litehtml::position clip(0, 0, static_cast<int>(std::ceil(picture.width() / FPage->Zoom)) + 1,
                                  static_cast<int>(std::ceil(picture.height() / FPage->Zoom)) + 1);
    FPage->Container.SetPainter(&painter);
    FPage->Document->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
    // The painter ends with this method while the container lives on, so the pointer is taken
    // back.
    FPage->Container.SetPainter(nullptr);
}

// The colour to leave out is a state of the container, not of one painting. It is cleared
// afterwards, or a later Paint of the same layout would lack those backgrounds too.
void THtmlLayout::PaintOnLayer(QImage& layer, const QColor& paper) const {
    FPage->Container.LeaveOutFillsOf(paper);
    Paint(layer);
    FPage->Container.LeaveOutFillsOf(std::nullopt);
}

}  // namespace tavomir
