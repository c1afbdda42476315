// TKeptHtmlLayout: the page an HTML text's last call laid out, kept so that the next call on the
// same page (the drawing after the fit's measuring round) lays it out again without parsing it.
#pragma once

#include <QSize>
#include <QString>

#include <memory>

#include "text/THtmlLayout.h"

namespace tavomir {

// Parsing a page (its styles and the widths of its words) costs more than laying it out, and a
// fitted text ends by drawing the page its last round measured. Laying a parsed page out again at
// another size gives what a fresh one laid out at that size gives, except where media rules choose
// styles: those are chosen again only when a rule's outcome changes, so their lengths in units of
// the view would keep the size they were chosen at. A page with media rules is parsed anew for
// every size.
class TKeptHtmlLayout {
public:
    // The page laid out in a box width by height pixels at the zoom: the kept one when it has the
    // same text, folder and page CSS (laid out again only when the size or zoom changed), else a
    // new one, which is kept in its place.
    const THtmlLayout& LaidOut(const QString& html, const QString& baseFolder, const QString& pageCss, QSize size,
                               double zoom);

private:
    bool Holds(const QString& html, const QString& baseFolder, const QString& pageCss) const;
    void Parse(const QString& html, const QString& baseFolder, const QString& pageCss);

    std::unique_ptr<THtmlLayout> FLayout;
    QString FHtml;
    QString FBaseFolder;
    QString FPageCss;
    QSize FSize;
    double FZoom = 0;
    bool FMediaRules = false;
};

}  // namespace tavomir
