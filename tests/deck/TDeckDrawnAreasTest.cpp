// Where things landed on a card: the last object rectangle with the LIMIT values and sequences it
// feeds, the icon areas recorded by ICONS, and the coordinate texts COOICON makes of them.
#include <gtest/gtest.h>

#include "deck/DeckTestCards.h"
#include "deck/TDeck.h"
#include "deck/TDeckIcons.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

using testing::MakeInchCard;

// The areas' coordinates as an inch card at 100 DPI gives them: pixel 10 is 0.1.
const TPixelToUnit InchCardUnits = [](int pixels, bool) { return pixels / 100.0; };

// Each name becomes a label of its own, so L is read back as [L]. All four are set together
// because a partial set feeds no sequence.
void SetAllLimitSeqs(TDeck& deck) {
    deck.CardState().Limits.LimitSeqLeft = QStringLiteral("L");
    deck.CardState().Limits.LimitSeqRight = QStringLiteral("R");
    deck.CardState().Limits.LimitSeqTop = QStringLiteral("T");
    deck.CardState().Limits.LimitSeqBottom = QStringLiteral("B");
}

TEST(TDeckDrawnAreas, RecordedObjectFeedsLimitsAndOccupiedAreas) {
    TDeck deck;
    MakeInchCard(deck);
    // The switch governs the expression values in Run().Counters; with it off they stay 0, as the
    // next test shows.
    deck.CardState().Limits.LimitOn = true;
    deck.RecordObjectRect(10, 20, 30, 40);
    EXPECT_TRUE(deck.CardState().Carried.Remembered.LastObjectRectSet);
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastObjectRect.Right, 30);
    // The counters hold thousandths of a unit: pixel 10 on the inch card is 0.1, stored as 100.
    EXPECT_EQ(deck.Run().Counters.ObjectLeft, 100);
    EXPECT_EQ(deck.Run().Counters.ObjectTop, 200);
    EXPECT_EQ(deck.Run().Counters.ObjectRight, 300);
    EXPECT_EQ(deck.Run().Counters.ObjectBottom, 400);
    // The same call also adds the rectangle to the occupied areas, without a separate step by the
    // caller.
    ASSERT_EQ(deck.CardState().OccupiedRects.size(), 1u);
    EXPECT_EQ(deck.CardState().OccupiedRects[0].Bottom, 40);
    EXPECT_TRUE(deck.Labels().isEmpty()) << "no sequence names, no sequences";
    deck.ClearObjectRect();
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastObjectRect.Left, 0);
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastObjectRect.Bottom, 0);
}

// The sequences are fed whenever all four names are set, whatever LIMIT ON/OFF says.
TEST(TDeckDrawnAreas, LimitSequencesNeedAllFourNamesNotTheSwitch) {
    TDeck deck;
    MakeInchCard(deck);
    deck.CardState().Limits.LimitSeqLeft = QStringLiteral("L");
    // With one name of four set, this call must write nothing, not even to L. The lists below
    // prove it again: they hold two values, from the two later calls, and not three.
    deck.RecordObjectRect(10, 20, 30, 40);
    EXPECT_TRUE(deck.Labels().isEmpty());
    SetAllLimitSeqs(deck);
    deck.RecordObjectRect(10, 20, 30, 40);
    deck.RecordObjectRect(50, 60, 70, 80);
    // Each recorded object appends one value, joined by a bar: left edges 10 and 50 give 0.1|0.5.
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[L]")), QStringLiteral("0.1|0.5"));
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[R]")), QStringLiteral("0.3|0.7"));
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[B]")), QStringLiteral("0.4|0.8"));
    EXPECT_EQ(deck.Run().Counters.ObjectLeft, 0) << "LIMIT is off: no expression values";
}

TEST(TDeckDrawnAreas, ImageRecordsItsOccupiedAreaApart) {
    TDeck deck;
    MakeInchCard(deck);
    // The first rectangle becomes the last object's, the second the occupied area. An image can
    // thus block more room than the object rectangle reports, here 5 to 25 around 10 to 20.
    deck.RecordImageRect({10, 10, 20, 20}, {5, 5, 25, 25});
    EXPECT_EQ(deck.CardState().Carried.Remembered.LastObjectRect.Left, 10);
    ASSERT_EQ(deck.CardState().OccupiedRects.size(), 1u);
    EXPECT_EQ(deck.CardState().OccupiedRects[0].Left, 5);
    deck.ClearRectLists();
    EXPECT_TRUE(deck.CardState().OccupiedRects.empty());
}

TEST(TDeckDrawnAreas, FillerKeysAreNeverRecorded) {
    struct TCase {
        const char* Key;
        bool Filler;
    };
    // A filler key is empty or repeats one of the characters <, >, _ and +. A mixture such as <>
    // or a filler character before a letter is a real key, and so is a single space as far as this
    // check goes.
    const TCase cases[] = {{"", true},   {"<<<", true}, {">", true},  {"__", true}, {"+++", true},
                           {"<>", false}, {"A", false},  {"+A", false}, {" ", false}};
    for (const TCase& key : cases)
        EXPECT_EQ(IsFillerIconKey(QString::fromUtf8(key.Key)), key.Filler) << '"' << key.Key << '"';
    TDeckIcons icons;
    // The key is trimmed before the filler check: " ++ " becomes ++, and the two spaces below
    // become the empty key, although a space by itself is no filler.
    icons.AddIconArea(QStringLiteral(" ++ "), {0, 0, 10, 10});
    icons.AddIconArea(QStringLiteral("  "), {0, 0, 10, 10});
    EXPECT_EQ(icons.DrawnIcons().Count(), 0);
}

TEST(TDeckDrawnAreas, AreasAreNumberedPerKey) {
    TDeckIcons icons;
    icons.AddIconArea(QStringLiteral(" A "), {0, 0, 10, 10});
    icons.AddIconArea(QStringLiteral("B"), {0, 0, 10, 10});
    // B lies between the two A areas, so the Id 2 expected at index 2 shows that numbering runs
    // per key and not over the whole list. The size is right minus left and bottom minus top: 35 -
    // 20 = 15 and 30 - 20 = 10.
    icons.AddIconArea(QStringLiteral("A"), {20, 20, 35, 30});
    // A lower-case key marks an unscaled area. It shares no numbering with the upper-case one:
    // counted together, the second a would get Id 4.
    icons.AddIconArea(QStringLiteral("a"), {0, 0, 10, 10});
    icons.AddIconArea(QStringLiteral("a"), {0, 0, 10, 10});
    ASSERT_EQ(icons.DrawnIcons().Count(), 5);
    EXPECT_EQ(icons.DrawnIcons().Key(0), QStringLiteral("A"));
    EXPECT_EQ(icons.DrawnIcons().Object(2)->Id, 2);
    EXPECT_EQ(icons.DrawnIcons().Object(2)->Width, 15);
    EXPECT_EQ(icons.DrawnIcons().Object(2)->Height, 10);
    EXPECT_EQ(icons.DrawnIcons().Object(4)->Id, 2) << "unscaled areas are numbered among themselves";
    EXPECT_EQ(icons.CountIconAreas(QStringLiteral(" a ")), 2) << "the key is upper-cased first";
    icons.ClearIconAreas();
    EXPECT_EQ(icons.DrawnIcons().Count(), 0);
    EXPECT_EQ(icons.CountIconAreas(QStringLiteral("A")), 0);
    icons.AddIconArea(QStringLiteral("A"), {0, 0, 10, 10});
    EXPECT_EQ(icons.DrawnIcons().Object(0)->Id, 1) << "a card numbers its areas afresh";
}

TEST(TDeckDrawnAreas, IconNotOnTheCardGivesTheNullTextOfItsShape) {
    struct TCase {
        const char* Type;
        const char* Expected;
    };
    // The null text has as many numbers as the shape asked for: a box keeps a tiny positive size
    // after its -999 position, a point has two numbers, a triangle six and a line four. Code that
    // splits the text can rely on the count even when the icon is absent.
    const TCase cases[] = {
        {"", "-999,-999,0.0000001,0.0000001"},    {"CC", "-999,-999,0.0000001,0.0000001"},
        {"HR", "-999,-999,0.0000001,0.0000001"},  {"PBC", "-999,-999"},
        {"TTL", "-999,-999,-999,-999,-999,-999"}, {"HBR", "-999,-999,-999,-999,-999,-999"},
        {"EG", "-999,-999,-999,-999"},
    };
    TDeckIcons icons;
    // Another key is recorded, so the lookup fails on the key and not on an empty list.
    icons.AddIconArea(QStringLiteral("B"), {10, 10, 20, 20});
    for (const TCase& type : cases)
        EXPECT_EQ(icons.IconBoxPoint(QStringLiteral("A"), QString::fromUtf8(type.Type), 0, QStringLiteral("100"),
                                     QStringLiteral("100"), InchCardUnits),
                  QString::fromUtf8(type.Expected))
            << type.Type;
}

// Icon texts and frame lookups past the last match take the number count of the same area code.
TEST(TDeckDrawnAreas, AreaCodesGiveTheCountOfTheirFramePlaceholder) {
    struct TCase {
        const char* Reference;
        int Count;
        const char* Placeholder;
    };
    // An unknown code counts as a box with 4 numbers. PTLX starts like a point but has one letter
    // too many, and HR starts like a triangle but has one too few.
    const TCase cases[] = {
        {"A*", 4, "-10,-10,-10,-10"},          {"A*, pcc", 2, "-10,-10"},
        {"A*,TBR", 6, "-10,-10,-10,-10,-10,-10"}, {"A*, E G", 4, "-10,-10,-10,-10"},
        {"A*,HR", 4, "-10,-10,-10,-10"},       {"A*,PTLX", 4, "-10,-10,-10,-10"},
    };
    TDeck deck;
    // Only one frame matches A*, so asking for the second one below runs past the last match and
    // gives the placeholder.
    deck.StoreFrame(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("1"), false, QString());
    for (const TCase& reference : cases) {
        const QString text = QString::fromUtf8(reference.Reference);
        // The area code is the part after the last comma, without spaces and in upper case, so
        // "A*, E G" gives EG. Without a comma the code is empty, which stands for a box.
        const QString code = text.contains(u',') ? text.section(u',', -1).remove(u' ').toUpper() : QString();
        EXPECT_EQ(AreaCoordinateCount(code), reference.Count) << reference.Reference;
        EXPECT_EQ(deck.GetFrameCoords(2, text, false), QString::fromUtf8(reference.Placeholder)) << reference.Reference;
    }
}

// One icon at pixels (10, 20) to (50, 60): W = H = 40, centre (30, 40).
TEST(TDeckDrawnAreas, TypesSelectSectionsPointsTrianglesAndLines) {
    struct TCase {
        const char* Type;
        const char* Percent;
        const char* Expected;
    };
    // At 50 percent a section is 20 pixels: BR starts at 50 - 20 = 30 and 60 - 20 = 40, and CC is
    // inset by (40 - 20) / 2 = 10. CW keeps the full width and HC the full height. A percentage
    // that is no number leaves the whole box. HTR joins three corners of the box, while TTL joins
    // one corner to the middles of the two opposite sides.
    const TCase cases[] = {
        {"", "100", "0.1,0.2,0.4,0.4"},         {"TL", "50", "0.1,0.2,0.2,0.2"},
        {"TR", "50", "0.3,0.2,0.2,0.2"},        {"CC", "50", "0.2,0.3,0.2,0.2"},
        {"BR", "50", "0.3,0.4,0.2,0.2"},        {"CW", "50", "0.1,0.3,0.4,0.2"},
        {"HC", "50", "0.2,0.2,0.2,0.4"},        {"BL", "x", "0.1,0.2,0.4,0.4"},
        {"PTC", "100", "0.3,0.2"},              {"PCC", "100", "0.3,0.4"},
        {"PBR", "100", "0.5,0.6"},              {"HTR", "100", "0.1,0.2,0.5,0.2,0.5,0.6"},
        {"TTL", "100", "0.1,0.2,0.5,0.4,0.3,0.6"}, {"TBR", "100", "0.5,0.6,0.1,0.4,0.3,0.2"},
        {"ED", "100", "0.1,0.2,0.5,0.6"},       {"EG", "100", "0.1,0.6,0.5,0.2"},
        {"EL", "100", "0.1,0.2,0.1,0.6"},
    };
    TDeckIcons icons;
    icons.AddIconArea(QStringLiteral("A"), {10, 20, 50, 60});
    for (const TCase& type : cases) {
        const QString percent = QString::fromUtf8(type.Percent);
        // The area was stored under A; the lower-case key finds it because the lookup converts
        // keys to upper case.
        EXPECT_EQ(icons.IconBoxPoint(QStringLiteral("a"), QString::fromUtf8(type.Type), 0, percent, percent,
                                     InchCardUnits),
                  QString::fromUtf8(type.Expected))
            << type.Type;
    }
}

TEST(TDeckDrawnAreas, KeysInstancesAndUnscaledAreasSelectTheBox) {
    TDeckIcons icons;
    icons.AddIconArea(QStringLiteral("A"), {0, 0, 10, 10});
    icons.AddIconArea(QStringLiteral("A"), {20, 20, 30, 30});
    icons.AddIconArea(QStringLiteral("A"), {40, 40, 50, 50});
    icons.AddIconArea(QStringLiteral("B"), {60, 5, 70, 90});
    // The two areas share a letter but differ in case, so the type can choose between the unscaled
    // c and the scaled C.
    icons.AddIconArea(QStringLiteral("c"), {0, 0, 100, 100});
    icons.AddIconArea(QStringLiteral("C"), {25, 25, 75, 75});
    icons.AddIconArea(QStringLiteral("XY"), {1, 2, 3, 4});
    // Instance 0 takes all matching areas together, and a number from 1 up picks one by its Id.
    // The 50 percent apply only when a type is given, so the empty type returns full boxes.
    const auto box = [&](const char* keys, const char* type, int instance) {
        return icons.IconBoxPoint(QString::fromUtf8(keys), QString::fromUtf8(type), instance, QStringLiteral("50"),
                                  QStringLiteral("50"), InchCardUnits);
    };
    EXPECT_EQ(box("AB", "", 0), QStringLiteral("0,0,0.7,0.9")) << "the union of every area of both keys";
    EXPECT_EQ(box("A", "", 2), QStringLiteral("0.2,0.2,0.1,0.1")) << "only the second A";
    // Only three A areas exist, so instance 4 gives the null text instead of falling back to the
    // last one.
    EXPECT_EQ(box("A", "", 4), QStringLiteral("-999,-999,0.0000001,0.0000001"));
    EXPECT_EQ(box("C", "TL", 0), QStringLiteral("0.25,0.25,0.25,0.25"));
    // A trailing O in the type selects the unscaled area: half of 100 pixels is 0.5, against half
    // of 50, or 0.25, for the scaled one above.
    EXPECT_EQ(box("C", "TLO", 0), QStringLiteral("0,0,0.5,0.5")) << "the unscaled area";
    // Keys are compared in steps of their own length. XY is found at position 0 of XYZ, but in ZXY
    // it starts at position 1, which is no multiple of 2.
    EXPECT_EQ(box("XYZ", "", 0), QStringLiteral("0.01,0.02,0.02,0.02"));
    EXPECT_EQ(box("ZXY", "", 0), QStringLiteral("-999,-999,0.0000001,0.0000001"))
        << "a longer key matches only at multiples of its length";
}

// Halves go to the even integer: a centre at 10.5 pixels gives 10, one at 11.5 gives 12.
TEST(TDeckDrawnAreas, CentresRoundHalvesToEven) {
    TDeckIcons icons;
    icons.AddIconArea(QStringLiteral("A"), {10, 0, 11, 10});
    icons.AddIconArea(QStringLiteral("B"), {11, 0, 12, 10});
    // This area is 11 pixels wide with its centre at 15.5. A section of full width must still
    // start at pixel 10, so rounding may not shift it.
    icons.AddIconArea(QStringLiteral("C"), {10, 0, 21, 10});
    const auto box = [&](const char* key, const char* type) {
        return icons.IconBoxPoint(QString::fromUtf8(key), QString::fromUtf8(type), 0, QStringLiteral("100"),
                                  QStringLiteral("100"), InchCardUnits);
    };
    EXPECT_EQ(box("A", "PTC"), QStringLiteral("0.1,0"));
    // A and B are needed together: rounding halves up would turn 10.5 into 11, and cutting them
    // off would turn 11.5 into 11.
    EXPECT_EQ(box("B", "PTC"), QStringLiteral("0.12,0"));
    EXPECT_EQ(box("C", "TC"), QStringLiteral("0.1,0,0.11,0.1")) << "W odd with w = W keeps the left edge";
}

// The deck's conversions differ across and down; x numbers must take the one and y numbers the
// other, whatever the shape.
TEST(TDeckDrawnAreas, XNumbersTakeTheAcrossUnitAndYNumbersTheDownOne) {
    // The second argument tells whether the number runs down the card; doubling only those makes a
    // swapped axis visible in the result.
    const TPixelToUnit doubledDown = [](int pixels, bool vertical) { return vertical ? pixels * 2.0 : pixels; };
    TDeckIcons icons;
    icons.AddIconArea(QStringLiteral("A"), {10, 20, 50, 60});
    const auto box = [&](const char* type) {
        return icons.IconBoxPoint(QStringLiteral("A"), QString::fromUtf8(type), 0, QStringLiteral("100"),
                                  QStringLiteral("100"), doubledDown);
    };
    // Sizes are converted like positions: the height of 40 pixels becomes 80, while the width
    // stays 40.
    EXPECT_EQ(box(""), QStringLiteral("10,40,40,80"));
    EXPECT_EQ(box("PTC"), QStringLiteral("30,40"));
    // In triangles and lines the numbers alternate between x and y, so every second one is
    // doubled: the bottom edge at 60 becomes 120.
    EXPECT_EQ(box("HTR"), QStringLiteral("10,40,50,40,50,120"));
    EXPECT_EQ(box("EG"), QStringLiteral("10,120,50,40"));
}

}  // namespace
}  // namespace tavomir
