// The shape of an HTML page as the layout library's own parser builds its tree: how deep its
// elements and tables nest and how many elements it holds. The parser opens elements the tags do
// not show (a self-closed "<div/>", formatting elements it opens again) and ends comments sooner
// than their "-->", so only its tree tells how deep the layout will recurse.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tavomir {

struct THtmlTreeShape {
    // False when the parser needed more memory than it was allowed; the counts are then 0.
    bool Parsed = false;
    // Elements nested in one another, and tables nested in one another, along the deepest path;
    // the frame the parser puts around every page by itself (html, head, body and a table's rows
    // when their tags are left out) does not count.
    qsizetype Depth = 0;
    qsizetype TableDepth = 0;
    // Every element of the tree but that frame, those the parser made again included.
    qsizetype Elements = 0;
};

// Whether the parser keeps a record of each error, as the layout library's parser does; each holds
// a copy of the elements open at the time.
enum class THtmlParseErrors { Kept, Dropped };

// Parses the page as the layout library does, with at most memoryBound bytes held at once.
THtmlTreeShape MeasureHtmlTree(const QString& page, qsizetype memoryBound, THtmlParseErrors errors);

}  // namespace tavomir
