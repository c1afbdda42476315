// The game-icon list: made from the package's preview page, read back from "gameicons.txt", and
// the lines the dialog inserts for chosen icons.
#include <gtest/gtest.h>

#include "text/TGameIconList.h"

namespace tavomir {
namespace {

// Checks how icons get from a preview page into list lines, from there into names, references and
// indexes, and back out as inserted script lines. Making the lines is a static step that needs no
// list. The other tests mostly start from the list LoadedList fills with these lines, one of which
// is no icon, so indexes count icons and not lines.
const QStringList ListLines{
    QStringLiteral("HTMLKEY=,(ace),\"&#xe000;\",gameicons"),
    QStringLiteral("HTMLKEY=,(dice),\"&#xe001;\",gameicons"),
    QStringLiteral("not an icon line"),
    QStringLiteral("HTMLKEY=,(Sword-Cross),\"&#xe002;\",gameicons"),
};

TGameIconList LoadedList() {
    TGameIconList list;
    list.Load(ListLines);
    return list;
}

// A class line supplies the name and the point line right after it the code. ".icon-ace_of-spades"
// loses its prefix and everything from the underscore on, leaving "ace". "&amp;" is unescaped to
// "&", while the hexadecimal digits keep their letter case, as "&#xE001;" shows.
TEST(GameIconListTest, PreviewPagePairsBecomeHtmlKeyLines) {
    const QStringList page{
        QStringLiteral("<div>"),
        QStringLiteral("<input class=\"class\" type=\"text\" value=\".icon-ace_of-spades\" readonly>"),
        QStringLiteral("<input class=\"point\" type=\"text\" value=\"&amp;#xe000;\" readonly>"),
        // A code line after anything but a class line is no icon.
        QStringLiteral("<input class=\"point\" type=\"text\" value=\"&amp;#xe0ff;\" readonly>"),
        QStringLiteral("<input class=\"class\" type=\"text\" value=\".icon-dice\" readonly>"),
        QStringLiteral("<input class=\"point\" type=\"text\" value=\"&amp;#xE001;\" readonly>"),
    };
    EXPECT_EQ(TGameIconList::LinesFromPreviewPage(page),
              QStringList({QStringLiteral("HTMLKEY=,(ace),\"&#xe000;\",gameicons"),
                           QStringLiteral("HTMLKEY=,(dice),\"&#xE001;\",gameicons")}));
}

TEST(GameIconListTest, LinesGiveNamesAndReferences) {
    const TGameIconList list = LoadedList();
    EXPECT_EQ(list.Names(), QStringList({"ace", "dice", "Sword-Cross"}));
    // The line that is no icon takes no index, so "dice" is 1 and "Sword-Cross" 2.
    EXPECT_EQ(list.Reference(1), "&#xe001;");
    EXPECT_EQ(list.IconGlyph(QStringLiteral("(ace)")), "&#xe000;");
    // Without parentheses the first and last letters go: "ace" looks for "c".
    EXPECT_EQ(list.IconGlyph(QStringLiteral("ace")), "");
    EXPECT_EQ(list.IconGlyph(QStringLiteral("(sword-cross)")), "") << "names are matched exactly";
}

TEST(GameIconListTest, CodesCountFromOneAndWrapOrNameAnIcon) {
    const TGameIconList list = LoadedList();
    // With three icons, code 4 gives (4 - 1) % 3 = 0 and code 8 gives 7 % 3 = 1. Numbers below 1
    // do not wrap backwards. Names are given here without parentheses, unlike for IconGlyph.
    const std::vector<std::pair<QString, int>> cases{
        {"1", 0}, {"3", 2}, {"4", 0}, {"8", 1}, {"0", -1}, {"-2", -1}, {"dice", 1}, {"unknown", -1}, {"", -1},
    };
    for (const auto& [code, index] : cases) EXPECT_EQ(list.IconIndexForCode(code), index) << code.toStdString();
    // An empty list has nothing to wrap onto, so even code 1 finds no icon.
    EXPECT_EQ(TGameIconList().IconIndexForCode(QStringLiteral("1")), -1);
}

TEST(GameIconListTest, FilterIgnoresLetterCaseAndKeepsListOrder) {
    const TGameIconList list = LoadedList();
    EXPECT_EQ(list.FilteredIndexes(QString()), QList<int>({0, 1, 2}));
    // The letter may stand anywhere in the name: "ace", "dice" and "Sword-Cross" all hold a c.
    EXPECT_EQ(list.FilteredIndexes(QStringLiteral("C")), QList<int>({0, 1, 2}));
    EXPECT_EQ(list.FilteredIndexes(QStringLiteral("SWORD")), QList<int>({2}));
    EXPECT_TRUE(list.FilteredIndexes(QStringLiteral("zzz")).isEmpty());
}

TEST(GameIconListTest, InsertedLinesForChosenIcons) {
    const TGameIconList list = LoadedList();
    EXPECT_EQ(list.HtmlKeyInsert({0, 2}, false, QString()),
              "HTMLKEY=,(ace),\"&#xe000;\",gameicons\r\nHTMLKEY=,(Sword-Cross),\"&#xe002;\",gameicons\r\n");
    // The flag writes gameicons_auto in place of the quoted reference.
    EXPECT_EQ(list.HtmlKeyInsert({0}, true, QString()), "HTMLKEY=,(ace),gameicons_auto,gameicons\r\n");
    // A font line that is not empty comes once, ahead of the key lines.
    EXPECT_EQ(list.HtmlKeyInsert({1}, false, GameIconFontLine(QStringLiteral("Icons"), QStringLiteral("#FF0000"))),
              "HTMLFONT=gameicons,Icons,16,,#FF0000\r\nHTMLKEY=,(dice),\"&#xe001;\",gameicons\r\n");
    // The key in brackets is upper-cased, but the quoted name stays as listed because names are
    // looked up exactly.
    EXPECT_EQ(list.GameIconsInsert({0, 1}), "[ACE]=GAMEICONS(\"ace\")\r\n[DICE]=GAMEICONS(\"dice\")\r\n");
}

}  // namespace
}  // namespace tavomir
