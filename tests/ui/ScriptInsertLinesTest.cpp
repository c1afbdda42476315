// The texts the Insert pickers write: FONT and HTMLFONT lines, ICON and HTMLIMAGE lines from a
// label's value, picked file names and the colour picker's start colour.
#include <gtest/gtest.h>

#include <QDir>

#include "ui/ScriptInsertLines.h"

namespace tavomir {
namespace {

// Checks the lines that the Insert pickers add to a script, each compared as exact text. For icons
// and HTML images the work has two steps: keys are first cut out of a label's value, then one line
// is written for each key. The key tests therefore cover the cutting with tables and the finished
// lines with one short example. The rest checks font lines, the picker's start colour and how
// picked paths are shortened and quoted.
TEST(ScriptInsertLines, FontLinesWriteNameSizeStylesAndColour) {
    // The four flags stand for the style letters: the first two alone give "BI", all four give
    // "BIUS".
    const TFontChoice plain{QStringLiteral("Arial"), 12, false, false, false, false, Qt::black};
    const TFontChoice every{QStringLiteral("Liberation Serif"), 9, true, true, true, true, QColor(0x12, 0xab, 0x0f)};
    const TFontChoice boldItalic{QStringLiteral("Arial"), 12, true, true, false, false, Qt::black};
    // Without styles the field stays empty but keeps its comma, so the colour remains the fourth
    // value.
    EXPECT_EQ(FontLine(plain), "FONT=\"Arial\",12,,#000000");
    EXPECT_EQ(FontLine(boldItalic), "FONT=\"Arial\",12,BI,#000000");
    EXPECT_EQ(FontLine(every), "FONT=\"Liberation Serif\",9,BIUS,#12AB0F");
    EXPECT_EQ(HtmlFontLine(1, boldItalic), "HTMLFONT=font1,\"Arial\",12,BI,#000000");
    EXPECT_EQ(HtmlFontLine(12, every), "HTMLFONT=font12,\"Liberation Serif\",9,BIUS,#12AB0F");
}

TEST(ScriptInsertLines, IconKeysAreCutTrimmedUniqueAndSorted) {
    struct TCase {
        const char* Value;
        int Width;
        QStringList Keys;
    };
    // Each item between bars is cut into pieces of the given width, and blank pieces are dropped:
    // "abc|" at width 2 gives "ab" and "c", and nothing for the empty item. Of keys that differ
    // only in case the first spelling stays. A width of zero or less leaves the items whole.
    const TCase cases[] = {
        {"AB|BA|AB", 1, {"A", "B"}},
        {"b|a|B|A", 1, {"a", "b"}},          // once each and sorted, both ignoring case
        {"ab cd|x", 2, {"ab", "c", "d", "x"}},  // pieces "ab", " c", "d" trimmed
        {"abc|", 2, {"ab", "c"}},
        {" | ", 1, {}},
        {"ab|ab cd", 0, {"ab", "ab cd"}},  // no width: every item whole
        {"ab|c", -3, {"ab", "c"}},
    };
    for (const TCase& row : cases) EXPECT_EQ(IconKeys(QString::fromUtf8(row.Value), row.Width), row.Keys) << row.Value;
    // Every line ends with CR LF, the last one included, so no keys means an empty text.
    EXPECT_EQ(IconLines(QStringLiteral("AB|BA|AB"), 1), "ICON=,A,A.png\r\nICON=,B,B.png\r\n");
    EXPECT_EQ(IconLines(QString(), 1), "");
}

TEST(ScriptInsertLines, IconKeyWidthIsOneUnlessAWholeNumber) {
    // Blanks around the number are ignored, and text that is not a whole number gives 1. "0" is a
    // whole number and stays 0, which IconKeys takes as "do not cut".
    const std::pair<const char*, int> cases[] = {{"3", 3}, {" 2 ", 2}, {"1.5", 1}, {"", 1}, {"x", 1}, {"0", 0}};
    for (const auto& [text, width] : cases) EXPECT_EQ(IconKeyWidth(QString::fromLatin1(text)), width) << text;
}

TEST(ScriptInsertLines, HtmlImageKeysInOrderOfDiscovery) {
    struct TCase {
        const char* Value;
        const char* Open;
        const char* Close;
        QStringList Keys;
    };
    // A closer counts only after an opener, so "close } then {" finds nothing. Taking a key
    // removes its other occurrences too, which is why {A} is gone once {a} is found. An empty pair
    // still yields a key, the empty one.
    const TCase cases[] = {
        {"x {a} y {b} {a}", "{", "}", {"a", "b"}},
        {"{a} {A} {b}", "{", "}", {"a", "b"}},      // removal ignores case
        {"<<k>> and <<k2>>", "<<", ">>", {"k", "k2"}},
        {"{{a}", "{", "}", {"{a"}},                  // the first opener, the first closer after it
        {"open { only", "{", "}", {}},
        {"close } then {", "{", "}", {}},
        {"{} {a}", "{", "}", {"", "a"}},
        {"{a}", "", "}", {}},                         // empty delimiters find nothing
        {"{a}", "{", "", {}},
    };
    for (const TCase& row : cases)
        EXPECT_EQ(HtmlImageKeys(QString::fromLatin1(row.Value), QString::fromLatin1(row.Open), QString::fromLatin1(row.Close)), row.Keys)
            << row.Value;
    const THtmlImageTags tags{QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("P")};
    // The delimiters stay around the key but not in the file name, and the repeated {a} gives one
    // line.
    EXPECT_EQ(HtmlImageLines(QStringLiteral("x {a} y {b} {a}"), tags), "HTMLIMAGE=,{a},a.png,1,2,P\r\nHTMLIMAGE=,{b},b.png,1,2,P\r\n");
}

TEST(ScriptInsertLines, ColorPickerStartsWithAColourTextOrBlack) {
    // An accepted text comes back unchanged, its letter case included; an empty selection stays
    // empty and does not become black.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"#FF00aa", "#FF00aa"},
        {"{COLOR}", "{COLOR}"},
        {"[x]{y}", "[x]{y}"},
        {"abc 12 def", "abc 12 def"},
        {"hsl 1 2 3", "#000000"},
        {"red", "#000000"},
        {"#FF00GG", "#FF00GG"},
        {"#12345K", "#000000"},
    };
    for (const auto& [selected, start] : cases) EXPECT_EQ(ColorPickerStartText(QString::fromLatin1(selected)), start) << selected;
}

TEST(ScriptInsertLines, PickedFilesInTheWorkFolderLoseTheirFolder) {
    // cleanPath drops a trailing slash, so one is added: the work folder is passed with its slash
    // at the end.
    const QString work = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/deck")) + u'/';
    const QString elsewhere = QDir::tempPath() + QStringLiteral("/other/pic.png");
    EXPECT_EQ(PictureNameText(work + QStringLiteral("pic.png"), work), "\"pic.png\"");
    EXPECT_EQ(PictureNameText(elsewhere, work), u'"' + elsewhere + u'"');
    EXPECT_EQ(PictureNameText(elsewhere, QString()), u'"' + elsewhere + u'"');
    EXPECT_EQ(FileDirectiveLine(QStringLiteral("INCLUDE"), work + QStringLiteral("my deck.txt"), work), "INCLUDE=\"my deck.txt\"");
    // A directive quotes the name only when it holds a blank or a comma, whereas PictureNameText
    // quotes every name here.
    EXPECT_EQ(FileDirectiveLine(QStringLiteral("INCLUDE"), work + QStringLiteral("deck.txt"), work), "INCLUDE=deck.txt");
    EXPECT_EQ(FileDirectiveLine(QStringLiteral("LINK"), work + QStringLiteral("a,b.csv"), work), "LINK=\"a,b.csv\"");
    // Only files directly in the work folder are shortened; one in a subfolder keeps its full
    // path.
    EXPECT_EQ(FileDirectiveLine(QStringLiteral("LINK"), work + QStringLiteral("sub/data.csv"), work), "LINK=" + work + "sub/data.csv");
}

}  // namespace
}  // namespace tavomir
