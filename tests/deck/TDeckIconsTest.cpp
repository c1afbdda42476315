// ICON definitions and their lookups, the random icon layout and the HTMLIMAGE definitions.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "deck/TDeck.h"
#include "deck/TDeckIcons.h"
#include "deck/CardHtmlKeys.h"

namespace tavomir {
namespace {

// Builds an icon whose remaining fields keep their defaults. Number is a text, as in the script,
// and an empty one counts as one copy.
TIconData Icon(const char* file, const char* boundary = "", const char* number = "") {
    TIconData icon;
    icon.File = QString::fromUtf8(file);
    icon.Boundary = QString::fromUtf8(boundary);
    icon.Number = QString::fromUtf8(number);
    return icon;
}

TEST(TDeckIconsTest, LookupsFindKeysInAnyCaseAndGiveDefaultsForUnknownKeys) {
    TDeck deck;
    deck.ResetCounters();
    // The icons hold no deck of their own, so lookups that need arithmetic get it passed in. The
    // lambda captures the deck by reference and must not outlive it.
    const TIconExpressionEvaluator evaluate = [&deck](const QString& text) { return deck.EvaluateWithCounters(text); };
    TDeckIcons icons;
    TIconData sun = Icon("sun.png", "ABCD", "3");
    sun.WidthFactor = QStringLiteral("50");
    // DefineIcon gets no evaluator, so expressions are stored as text and worked out at each
    // lookup: 20*2 becomes the factor 40, and 90/2 the angle 45.
    sun.HeightFactor = QStringLiteral("20*2");
    sun.OffsetX = QStringLiteral("-5");
    sun.OffsetY = QStringLiteral("7");
    sun.Angle = QStringLiteral("90/2");
    sun.AlphaGiven = true;
    sun.Placement.Alpha = 128;
    icons.DefineIcon(QStringLiteral("Sun"), sun);

    EXPECT_EQ(icons.GetIconFile(QStringLiteral("SUN")), QStringLiteral("sun.png"));
    EXPECT_EQ(icons.GetIconFactors(QStringLiteral("sun"), evaluate), QPointF(50, 40));
    EXPECT_EQ(icons.GetIconOffsets(QStringLiteral("sun"), evaluate), QPointF(-5, 7));
    EXPECT_EQ(icons.GetIconAngle(QStringLiteral("sun"), evaluate), 45);
    // The flag tells whether the icon was given an alpha of its own, which the alpha value alone
    // cannot show.
    EXPECT_TRUE(icons.GetIconFlags(QStringLiteral("sun")));
    EXPECT_EQ(icons.GetIconDrawParams(QStringLiteral("sun")).Alpha, 128);
    EXPECT_EQ(icons.GetIconBoundary(QStringLiteral("sun")), QStringLiteral("ABCD"));
    EXPECT_EQ(icons.GetIconNumber(QStringLiteral("sun")), 3);

    // Unknown keys are no error: they give neutral values that leave a drawing unchanged, with
    // factors of 100, no offset, no turn and one copy.
    const QString moon = QStringLiteral("MOON");
    EXPECT_EQ(icons.GetIconFile(moon), QString());
    EXPECT_EQ(icons.GetIconFactors(moon, evaluate), QPointF(100, 100));
    EXPECT_EQ(icons.GetIconOffsets(moon, evaluate), QPointF(0, 0));
    EXPECT_EQ(icons.GetIconAngle(moon, evaluate), 0);
    EXPECT_FALSE(icons.GetIconFlags(moon));
    EXPECT_EQ(icons.GetIconDrawParams(moon).Alpha, TDrawParams().Alpha);
    EXPECT_EQ(icons.GetIconBoundary(moon), QString());
    EXPECT_EQ(icons.GetIconNumber(moon), 1);

    // A key defined again takes every new value, the old ones do not linger.
    icons.DefineIcon(QStringLiteral("SUN"), Icon("sun2.png", "", "x"));
    // The deal holds one line per copy, so a single line break proves that SUN replaced Sun
    // instead of standing beside it.
    EXPECT_EQ(icons.GetIconDeal().count(u'\n'), 1) << "one key, dealt once";
    EXPECT_EQ(icons.GetIconFile(QStringLiteral("sun")), QStringLiteral("sun2.png"));
    EXPECT_EQ(icons.GetIconBoundary(QStringLiteral("sun")), QString());
    EXPECT_FALSE(icons.GetIconFlags(QStringLiteral("sun")));
    EXPECT_EQ(icons.GetIconNumber(QStringLiteral("sun")), 1) << "a number that is a letter counts once";
}

// A key length given to the lookup pads both the wanted and the stored key before they are
// compared.
TEST(TDeckIconsTest, KeysOfALongerKeyLengthAreComparedPadded) {
    TDeckIcons icons;
    icons.DefineIcon(QStringLiteral("A"), Icon("a.png"));
    icons.DefineIcon(QStringLiteral("BB"), Icon("bb.png"));
    struct TCase {
        const char* Key;
        int Length;
        const char* File;
    };
    // With length 2, B is padded and so differs from BB, while a padded A still finds the stored
    // A. Length 3 pads BB on both sides and they still match. Length 0 compares the keys as they
    // are.
    const TCase cases[] = {
        {"a", 2, "a.png"}, {"bb", 2, "bb.png"}, {"B", 2, ""}, {"A", 0, "a.png"}, {"BB", 3, "bb.png"}, {"C", 2, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(icons.GetIconFile(QString::fromUtf8(c.Key), c.Length), QString::fromUtf8(c.File))
            << c.Key << " " << c.Length;
}

TEST(TDeckIconsTest, TheDealRepeatsEachKeyItsCopies) {
    TDeckIcons icons;
    TProgramRandom random;
    EXPECT_EQ(icons.GetIconTotal(), 0);
    EXPECT_EQ(icons.GetIconDeal(), QString());
    EXPECT_EQ(icons.GetShortestIconKey(), 0);
    EXPECT_EQ(icons.GetLongestIconKey(), 0);
    // Without icons there is nothing to lay out, so even three columns give an empty text and not
    // blanks.
    EXPECT_EQ(icons.RandomIconLayout(3, 1, QString(), false, true, random), QString());
    icons.DefineIcon(QStringLiteral("AAA"), Icon("a.png", "", "2"));
    icons.DefineIcon(QStringLiteral("B"), Icon("b.png"));
    icons.DefineIcon(QStringLiteral("CC"), Icon("c.png", "", "0"));
    // Two copies of AAA, one of B by default and none of CC. A number of 0 keeps the icon defined
    // but out of the deal.
    EXPECT_EQ(icons.GetIconTotal(), 3);
    EXPECT_EQ(icons.GetIconDeal(), QStringLiteral("AAA\nAAA\nB\n"));
    EXPECT_EQ(icons.GetShortestIconKey(), 1);
    EXPECT_EQ(icons.GetLongestIconKey(), 3);
    icons.ClearIcons();
    EXPECT_EQ(icons.GetIconTotal(), 0);
}

TEST(TDeckIconsTest, BoundariesTurnClockwiseAndBordersRepeatTheirCharacter) {
    struct TRotation {
        const char* Boundary;
        int Steps;
        const char* Expected;
    };
    // One turn moves the last edge to the front, so the left edge becomes the top: ABCD turns to
    // DABC. Steps wrap round after a full circle. A boundary with bars lists the edges for each
    // turn instead, and the step picks the entry: step 4 of three entries is entry 1, CD.
    const TRotation rotations[] = {
        {"ABCD", 0, "ABCD"},     {"ABCD", 1, "DABC"},     {"ABCD", 4, "ABCD"}, {"ABCDEF", 2, "EFABCD"},
        {"AB|CD|EF", 1, "CD"}, {"AB|CD|EF", 4, "CD"}, {"", 3, ""},
    };
    for (const TRotation& r : rotations)
        EXPECT_EQ(RotateBoundary(QString::fromUtf8(r.Boundary), r.Steps), QString::fromUtf8(r.Expected))
            << r.Boundary << " " << r.Steps;
    struct TBorder {
        const char* Item;
        int Index;
        int Edges;
        const char* Expected;
    };
    // The index wraps over the characters of the item: 3 in a text of two is character 1, so XY
    // gives Y, repeated for the six edges of a hexagon. A blank or an empty item gives an empty
    // text.
    const TBorder borders[] = {
        {"XY", 0, 4, "XXXX"}, {"XY", 3, 6, "YYYYYY"}, {"", 0, 4, ""}, {"X Y", 1, 4, ""},
    };
    for (const TBorder& b : borders)
        EXPECT_EQ(BorderChar(QString::fromUtf8(b.Item), b.Index, b.Edges), QString::fromUtf8(b.Expected))
            << b.Item << " " << b.Index;
}

// A tile of a layout string: its key (one character here) and its quarter or sixth turns.
struct TPlacedTile {
    QChar Key;
    int Turns = 0;
};

// Reads a layout made with key length 1, where one plus sign before a key stands for one turn. A
// blank cell comes back as a tile whose key is a space, so positions in the result match the grid
// cells row by row.
std::vector<TPlacedTile> ParseLayout(const QString& layout) {
    std::vector<TPlacedTile> tiles;
    int turns = 0;
    for (const QChar character : layout) {
        if (character == u'+') {
            ++turns;
            continue;
        }
        tiles.push_back({character, turns});
        // The count starts afresh, or the turns of one tile would carry over to all that follow.
        turns = 0;
    }
    return tiles;
}

TEST(TDeckIconsTest, IconsWithoutBoundariesAreDealtInAnyOrderEachAsOftenAsItsCopies) {
    TDeckIcons icons;
    icons.DefineIcon(QStringLiteral("A"), Icon("a.png", "", "3"));
    icons.DefineIcon(QStringLiteral("B"), Icon("b.png", "", "2"));
    TProgramRandom random(11);
    const QString layout = icons.RandomIconLayout(2, 1, QString(), false, true, random);
    // Five characters for 3 + 2 copies also mean that the half-filled last row is not padded.
    EXPECT_EQ(layout.size(), 5) << "no tile is turned";
    EXPECT_EQ(layout.count(u'A'), 3);
    EXPECT_EQ(layout.count(u'B'), 2);
}

// One tile on a grid of one cell: the borders fit it only when turned one step.
TEST(TDeckIconsTest, ASingleTileIsTurnedUntilItsEdgesMeetTheBorders) {
    struct TCase {
        const char* Name;
        const char* Boundary;
        const char* Border;
        bool Square;
        int KeyLength;
        const char* Expected;
    };
    // Border items stand in the order of the edges. D|A|B|C needs DABC, which is ABCD after one
    // turn; B|C|D|A needs three. With key length 2 each turn is written as two plus signs. In the
    // last case the second listed entry, DDDD, meets a border of D all round, so one turn is
    // enough.
    const TCase cases[] = {
        {"square", "ABCD", "D|A|B|C", true, 1, "+X"},
        {"square, key length 2", "ABCD", "D|A|B|C", true, 2, "++X"},
        {"square, three turns", "ABCD", "B|C|D|A", true, 1, "+++X"},
        {"hexagon", "ABCDEF", "F|A|B|C|D|E", false, 1, "+X"},
        {"border cycled over the edges", "AAAA", "A", true, 1, "X"},
        {"listed turns", "ABCD|DDDD", "D", true, 1, "+X"},
    };
    for (const TCase& c : cases) {
        TDeckIcons icons;
        TProgramRandom random;
        icons.DefineIcon(QStringLiteral("X"), Icon("x.png", c.Boundary));
        EXPECT_EQ(icons.RandomIconLayout(1, c.KeyLength, QString::fromUtf8(c.Border), false, c.Square, random),
                  QString::fromUtf8(c.Expected))
            << c.Name;
    }
}

// Square tiles (edges top, right, bottom, left) on a 3 x 3 grid: wherever two tiles are placed
// side by side, the facing edges carry the same letter.
TEST(TDeckIconsTest, PlacedSquareTilesMatchTheirNeighbours) {
    // Twenty fixed seeds try different deals and still give the same result on each run.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        TDeckIcons icons;
        // 5 + 4 copies are just enough to fill the nine cells.
        icons.DefineIcon(QStringLiteral("X"), Icon("x.png", "ABCD", "5"));
        icons.DefineIcon(QStringLiteral("Y"), Icon("y.png", "AABB", "4"));
        TProgramRandom random(seed);
        const std::vector<TPlacedTile> tiles =
            ParseLayout(icons.RandomIconLayout(3, 1, QString(), false, true, random));
        // This has to stop the test, because the checks below index all nine cells.
        ASSERT_EQ(tiles.size(), 9u) << seed;
        EXPECT_NE(tiles[0].Key, u' ') << "the first tile has no neighbour to miss";
        // Works the edges out again from key and turns, independently of the layout's own
        // matching. A blank cell's key is unknown, so its boundary is empty and the comparisons
        // skip it.
        const auto edges = [&](int cell) {
            const TPlacedTile& tile = tiles[std::size_t(cell)];
            return RotateBoundary(icons.GetIconBoundary(QString(tile.Key)), tile.Turns);
        };
        for (int cell = 0; cell < 9; ++cell) {
            const QString here = edges(cell);
            if (here.isEmpty()) continue;
            // Looking left and up is enough: each pair of neighbours is then compared once. Here
            // the left edge, 3, meets the right edge, 1, of the tile before.
            if (cell % 3 > 0 && !edges(cell - 1).isEmpty()) {
                EXPECT_EQ(here[3], edges(cell - 1)[1]) << seed << " " << cell;
            }
            if (cell >= 3 && !edges(cell - 3).isEmpty()) {
                // The top edge, 0, meets the bottom edge, 2, of the tile one row of three cells
                // above.
                EXPECT_EQ(here[0], edges(cell - 3)[2]) << seed << " " << cell;
            }
        }
    }
}

TEST(TDeckIconsTest, TilesThatNeverFitLeaveBlanksAndRepeatUntilCancelled) {
    TDeckIcons icons;
    TProgramRandom random;
    icons.DefineIcon(QStringLiteral("X"), Icon("x.png", "AAAA", "2"));
    // An AAAA tile cannot meet a border of B however it is turned, so both cells stay blank.
    EXPECT_EQ(icons.RandomIconLayout(2, 1, QStringLiteral("B"), false, true, random), QStringLiteral("  "));
    int passes = 0;
    // The fourth argument asks for further passes while the layout has blanks. The callback
    // returns true to go on; here it says false on its third call, which ends the search.
    EXPECT_EQ(icons.RandomIconLayout(2, 1, QStringLiteral("B"), true, true, random, [&] { return ++passes < 3; }),
              QStringLiteral("  "));
    EXPECT_EQ(passes, 3);
    // Without a Cancel (batch mode) the layout still comes to an end.
    passes = 0;
    // This callback never says stop, so the layout needs a limit of its own to return at all.
    icons.RandomIconLayout(2, 1, QStringLiteral("B"), true, true, random, [&] { return ++passes > 0; });
    EXPECT_GT(passes, 1);
    // A layout that completes needs no second pass.
    passes = 0;
    icons.RandomIconLayout(2, 1, QStringLiteral("A"), true, true, random, [&] { return ++passes > 0; });
    EXPECT_EQ(passes, 1);
}

// Copy numbers and columns come from the script: a grid too large to hold is not laid out.
TEST(TDeckIconsTest, OversizedLayoutsGiveNothing) {
    TDeckIcons icons;
    TProgramRandom random;
    icons.DefineIcon(QStringLiteral("A"), Icon("a.png", "", "2000000000"));
    icons.DefineIcon(QStringLiteral("B"), Icon("b.png", "", "2000000000"));
    // The sum of 4,000,000,000 exceeds the largest 32-bit int, 2,147,483,647, and plain addition
    // could turn negative.
    EXPECT_GT(icons.GetIconTotal(), 0) << "the sum does not wrap round";
    EXPECT_EQ(icons.RandomIconLayout(10, 1, QString(), false, true, random), QString());
    icons.ClearIcons();
    icons.DefineIcon(QStringLiteral("A"), Icon("a.png", "", "2"));
    // Two tiles would be few enough, but the number of columns alone makes the grid too large.
    // Zero columns give nothing either.
    EXPECT_EQ(icons.RandomIconLayout(2000000000, 1, QString(), false, true, random), QString());
    EXPECT_EQ(icons.RandomIconLayout(0, 1, QString(), false, true, random), QString());
    // More columns than tiles are allowed, and the unused cells are not filled with blanks.
    EXPECT_EQ(icons.RandomIconLayout(5, 1, QString(), false, true, random), QStringLiteral("AA"));
}

TEST(TDeckIconsTest, HtmlImageTagsAreUpperCasedUnlessCaseSensitive) {
    TDeck deck;
    DefineHtmlImage(deck.CardState(), {QStringLiteral("star"), QStringLiteral("a.png")}, false);
    DefineHtmlImage(deck.CardState(), {QStringLiteral("Star"), QStringLiteral("b.png")}, false);
    // Both names are stored as STAR, so the second definition replaces the file of the first.
    ASSERT_EQ(deck.GetHtmlImageCount(), 1);
    EXPECT_EQ(deck.HtmlImages().GetImage(0).Name, QStringLiteral("STAR"));
    EXPECT_EQ(deck.HtmlImages().GetImage(0).File, QStringLiteral("b.png"));
    DefineHtmlImage(deck.CardState(), {QStringLiteral("star"), QStringLiteral("c.png")}, true);
    // Case-sensitive, the name keeps its small letters and stands as a second entry beside STAR.
    EXPECT_EQ(deck.GetHtmlImageCount(), 2);
    // This removes the upper-cased entry STAR; the one defined case-sensitively stays.
    DeleteHtmlImage(deck.CardState(), QStringLiteral("star"));
    ASSERT_EQ(deck.GetHtmlImageCount(), 1);
    EXPECT_EQ(deck.HtmlImages().GetImage(0).Name, QStringLiteral("star"));
    // Deleting a name that is not defined changes nothing.
    DeleteHtmlImage(deck.CardState(), QStringLiteral("moon"));
    EXPECT_EQ(deck.GetHtmlImageCount(), 1);
    deck.ClearHtmlImages();
    EXPECT_EQ(deck.GetHtmlImageCount(), 0);
}

}  // namespace
}  // namespace tavomir
