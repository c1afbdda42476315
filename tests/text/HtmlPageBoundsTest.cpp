// The bounds of an HTML page before layout: pages that once ran for minutes or took gigabytes
// (deep nesting, unclosed tags, huge and nested tables) are refused with the bound they passed;
// pages of real cards, tables whose rows and cells close themselves included, pass.
#include <gtest/gtest.h>

#include "text/HtmlPageBounds.h"

namespace tavomir {
namespace {

QString Repeated(const QString& part, qsizetype times) { return part.repeated(times); }

// A table of rows x columns cells, with its closing tags or without them.
QString Table(int rows, int columns, bool closed) {
    const QString cell = closed ? QStringLiteral("<td>x</td>") : QStringLiteral("<td>x");
    const QString row = QStringLiteral("<tr>") + Repeated(cell, columns) + (closed ? QStringLiteral("</tr>") : QString());
    return QStringLiteral("<table>") + Repeated(row, rows) + QStringLiteral("</table>");
}

QString NestedTables(int depth) {
    return Repeated(QStringLiteral("<table><tr><td>"), depth) + QStringLiteral("x") +
           Repeated(QStringLiteral("</td></tr></table>"), depth);
}

TEST(HtmlPageBounds, HostilePagesAreRefusedWithTheirBound) {
    const QString nesting = QStringLiteral("HTML text refused: more than 256 levels of elements nested in one another");
    const QString cells = QStringLiteral("HTML text refused: more than 10000 table cells");
    const QString tables = QStringLiteral("HTML text refused: more than 8 levels of tables nested in one another");
    const QString elements = QStringLiteral("HTML text refused: more than 20000 elements");
    const struct {
        const char* Name;
        QString Page;
        QString Reason;
    } cases[] = {
        {"100,000 nested <b>", Repeated("<b>", 100'000) + "x" + Repeated("</b>", 100'000), nesting},
        {"20,000 nested <div>", Repeated("<div>", 20'000) + "x" + Repeated("</div>", 20'000), nesting},
        {"100,000 unclosed <span>", Repeated("<span>x", 100'000), nesting},
        {"300 x 300 table", Table(300, 300, true), cells},
        {"1,000 x 1,000 table without closing tags", Table(1000, 1000, false), cells},
        {"500 nested tables", NestedTables(500), tables},
        {"200,000 line breaks", Repeated("x<br>", 200'000), elements},
        {"200,000 closed paragraphs", Repeated("<p>x</p>", 200'000), elements},
    };
    for (const auto& test : cases) EXPECT_EQ(HtmlPageOverBounds(test.Page), test.Reason) << test.Name;
}

// Tables one after another, however many, are no deeper than one: a closed table, whichever way it
// is closed, no longer counts toward the nesting. Tables inside one another past the bound are
// refused however their tags are written.
TEST(HtmlPageBounds, TablesSideBySideAreNotNested) {
    const QString refused = QStringLiteral("HTML text refused: more than 8 levels of tables nested in one another");
    const QString table = QStringLiteral("<table><tr><td>x</td></tr></table>");
    const struct {
        const char* Name;
        QString Page;
        QString Reason;
    } cases[] = {
        {"1 table", Repeated(table, 1), {}},
        {"2 tables", Repeated(table, 2), {}},
        {"8 tables", Repeated(table, 8), {}},
        {"9 tables", Repeated(table, 9), {}},
        {"100 tables", Repeated(table, 100), {}},
        {"9 tables in capitals", Repeated("<TABLE><TR><TD>x</TD></TR></TABLE>", 9), {}},
        {"9 tables closed as </Table>", Repeated("<table><tr><td>x</Table>", 9), {}},
        {"9 tables without row and cell ends", Repeated("<table><tr><td>x</table>", 9), {}},
        {"9 tables in cells of one table", "<table><tr>" + Repeated("<td>" + table, 9) + "</tr></table>", {}},
        {"9 tables each 8 deep", Repeated(NestedTables(8), 9), {}},
        {"8 deep after 9 side by side", Repeated(table, 9) + NestedTables(8), {}},
        {"9 deep", NestedTables(9), refused},
        {"9 deep after 9 side by side", Repeated(table, 9) + NestedTables(9), refused},
        {"9 deep in capitals", Repeated("<TABLE><TR><TD>", 9) + "x" + Repeated("</TD></TR></TABLE>", 9), refused},
        {"9 deep, never closed", Repeated("<table><tr><td>", 9), refused},
        // The parser ignores a box's closing tag inside a cell: the table stays open.
        {"9 deep in boxes closed inside their cells", Repeated("<div><table><tr><td>x</div>", 9), refused},
    };
    for (const auto& test : cases) EXPECT_EQ(HtmlPageOverBounds(test.Page), test.Reason) << test.Name;
}

// Each bound lets a page reach it and refuses the next step past it; cells and tables count
// however their tags are written.
TEST(HtmlPageBounds, EachBoundIsReachedAndTheNextStepRefused) {
    const QString nesting = QStringLiteral("HTML text refused: more than 256 levels of elements nested in one another");
    const QString cells = QStringLiteral("HTML text refused: more than 10000 table cells");
    const QString elements = QStringLiteral("HTML text refused: more than 20000 elements");
    const auto cellsOf = [](const char* cell, int count) {
        return QStringLiteral("<table><tr>") + Repeated(QString::fromLatin1(cell), count) + QStringLiteral("</tr></table>");
    };
    const struct {
        const char* Name;
        QString Page;
        QString Reason;
    } cases[] = {
        {"256 nested <span>", Repeated("<span>", 256) + "x" + Repeated("</span>", 256), {}},
        {"257 nested <span>", Repeated("<span>", 257) + "x" + Repeated("</span>", 257), nesting},
        {"257 nested <SPAN> never closed", Repeated("<SPAN>", 257), nesting},
        {"10,000 cells", cellsOf("<td>x</td>", 10'000), {}},
        {"10,001 cells", cellsOf("<td>x</td>", 10'001), cells},
        {"10,001 header cells", cellsOf("<th>x</th>", 10'001), cells},
        {"10,001 cells in capitals", cellsOf("<TD>x", 10'001), cells},
        {"20,000 line breaks", Repeated("<br>", 20'000), {}},
        {"20,001 line breaks", Repeated("<br>", 20'001), elements},
        {"20,001 pictures closed by themselves", Repeated("<img src=\"a.png\"/>", 20'001), elements},
        {"300 line breaks are no nesting", Repeated("<BR>", 300) + Repeated("<hr>", 300), {}},
    };
    for (const auto& test : cases) EXPECT_EQ(HtmlPageOverBounds(test.Page), test.Reason) << test.Name;
}

// The layout recurses through the tree the parser builds, which the tags alone do not show: a
// comment ends where the parser ends it, a self-closed element still opens a level, formatting
// elements closed by their block open again in the next, and each parse error keeps a copy of
// the open elements. Each page passes a bound in the parser's tree, or in its memory.
TEST(HtmlPageBounds, TheTreeTheParserBuildsKeepsTheBounds) {
    const QString nesting = QStringLiteral("HTML text refused: more than 256 levels of elements nested in one another");
    const QString tables = QStringLiteral("HTML text refused: more than 8 levels of tables nested in one another");
    const QString elements = QStringLiteral("HTML text refused: more than 20000 elements");
    const QString memory = QStringLiteral("HTML text refused: more than 64 MB to read its elements");
    const QString divs = Repeated("<div>", 257) + "x" + Repeated("</div>", 257);
    QString formatting;
    for (int name = 0; name < 250; ++name) formatting += QStringLiteral("<b id=\"%1\">").arg(name);
    const struct {
        const char* Name;
        QString Page;
        QString Reason;
    } cases[] = {
        {"<!--> is a whole comment", "<!-->" + divs + "-->", nesting},
        {"<!---> is a whole comment", "<!--->" + divs + "-->", nesting},
        {"--!> ends a comment", "<!-- a --!>" + NestedTables(9), tables},
        {"<!-- in a textarea is text", "<textarea><!--</textarea>" + divs + "-->", nesting},
        {"<!-- in a script is text", "<SCRIPT><!--</SCRIPT>" + divs + "-->", nesting},
        {"self-closed <div/> opens a level", Repeated("<div/>", 257), nesting},
        {"self-closed tables nest", Repeated("<table/><tr/><td/>", 9), tables},
        {"formatting elements opened again in 100 blocks",
         "<div>" + formatting + "</div>" + Repeated("<div>x</div>", 100), elements},
        {"40,000 stray closing tags 256 levels deep", Repeated("<div>", 256) + Repeated("</x>", 40'000), memory},
    };
    for (const auto& test : cases) EXPECT_EQ(HtmlPageOverBounds(test.Page), test.Reason) << test.Name;
}

TEST(HtmlPageBounds, PagesOfRealCardsPass) {
    const QString pages[] = {
        QStringLiteral("<b>Fire</b> deals <i>3</i> damage<br><img src=\"a.png\"/>"),
        Table(60, 60, false),  // rows and cells that close themselves nest no deeper
        Table(100, 100, true),
        QStringLiteral("<ul>") + Repeated("<li>item", 500) + QStringLiteral("</ul>"),
        Repeated("<p>paragraph", 1000),
        NestedTables(8),
        Repeated("<div>", 256) + "x" + Repeated("</div>", 256),
        QStringLiteral("<!-- <div><div><div> --> a < b and </stray> closing tags"),
        QStringLiteral("<dl><dt>a<dd>b<dt>c<dd>d</dl><select><option>1<option>2</select>"),
        Repeated("<div/>", 256),
        QStringLiteral("<svg>") + Repeated("<path d=\"M0 0L1 1\"/>", 300) + QStringLiteral("</svg>"),
        QStringLiteral("<!---->a<!-- <div> --!>b<!-->c<!--->d <script>if (a <!--b) {}</script>"),
        Repeated("<p><b>bold</p>", 300),
    };
    for (const QString& page : pages) EXPECT_EQ(HtmlPageOverBounds(page), QString()) << page.left(80).toStdString();
}

}  // namespace
}  // namespace tavomir
