// The bounds an HTML page must keep before it is laid out: how deep its elements nest, how deep
// its tables nest, how many table cells and elements it has, read from its tags and from the tree
// the layout library's parser builds of them. Pages come from scripts, linked data and files of
// other people; the layout's time grows with the nesting and the cells, and it recurses as deep
// as the tree goes.
#pragma once

#include <QString>

namespace tavomir {

// Empty when the page keeps every bound, else the first bound it passes, with the bound.
QString HtmlPageOverBounds(const QString& page);

// The elements of the page as the bounds count them from its tags: its start tags outside
// comments. For work that adds elements to a page, to tell before it does it whether the page
// would pass the bound.
qsizetype CountHtmlElements(const QString& page);
// The refusal of a page of that many elements, as the bounds word it; empty within the bound.
QString HtmlElementsOverBound(qsizetype elements);

}  // namespace tavomir
