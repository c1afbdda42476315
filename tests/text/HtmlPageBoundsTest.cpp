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
    };
    for (const QString& page : pages) EXPECT_EQ(HtmlPageOverBounds(page), QString()) << page.left(80).toStdString();
}

}  // namespace
}  // namespace tavomir
