// TKeptHtmlLayout: a parsed page kept from one layout to the next.
#include "text/TKeptHtmlLayout.h"

namespace tavomir {

namespace {

// What every media rule or media attribute holds.
const QString MediaWord = QStringLiteral("media");

}  // namespace

// The reference is good until the next call, which may replace the layout or lay it out at another
// size.
const THtmlLayout& TKeptHtmlLayout::LaidOut(const QString& html, const QString& baseFolder, const QString& pageCss,
                                            QSize size, double zoom) {
    const bool held = Holds(html, baseFolder, pageCss);
    if (held && size == FSize && zoom == FZoom) return *FLayout;
    // A held page with media rules gets here only when its size or zoom changed.
    if (!held || FMediaRules) Parse(html, baseFolder, pageCss);
    FLayout->Layout(size.width(), size.height(), zoom);
    FSize = size;
    FZoom = zoom;
    return *FLayout;
}

void TKeptHtmlLayout::Parse(const QString& html, const QString& baseFolder, const QString& pageCss) {
    FLayout = std::make_unique<THtmlLayout>(html, baseFolder, pageCss);
    FHtml = html;
    FBaseFolder = baseFolder;
    FPageCss = pageCss;
    // The word in plain text counts too, which costs a needless parse but leaves the layout right.
    FMediaRules = html.contains(MediaWord, Qt::CaseInsensitive) || pageCss.contains(MediaWord, Qt::CaseInsensitive);
}

// Before the first page the stored texts are empty and would equal empty arguments, hence the test
// for a layout.
bool TKeptHtmlLayout::Holds(const QString& html, const QString& baseFolder, const QString& pageCss) const {
    return FLayout != nullptr && html == FHtml && baseFolder == FBaseFolder && pageCss == FPageCss;
}

}  // namespace tavomir
