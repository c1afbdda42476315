// TRACK and TRACKRECT built through the build driver on a 6 x 9 cm card at 254 DPI, so that a
// centimetre is 100 pixels. A section from (1, 2) to (5, 2) cm travels right: its right-hand lines
// lie below the centre, its cross lines run down the card. Strokes drawn by Qt's rasteriser are
// looked for within one pixel of where they should pass.
#include <gtest/gtest.h>

#include <QPoint>

#include <vector>

#include "render/TrackExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

const QRgb Black = qRgb(0, 0, 0);

class TrackExecutorsTest : public TShapeTestDeck {
protected:
    TrackExecutorsTest() {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=254");
        RegisterTrackExecutors(Executors);
    }

    void ExpectStrokes(const QImage& card, const std::vector<QPoint>& drawn, const std::vector<QPoint>& blank,
                       const QString& what) {
        for (const QPoint point : drawn)
            EXPECT_TRUE(ColorNear(card, point, Black)) << what.toStdString() << " at " << point.x() << ',' << point.y();
        for (const QPoint point : blank)
            EXPECT_FALSE(ColorNear(card, point, Black)) << what.toStdString() << " at " << point.x() << ',' << point.y();
    }
};

TEST_F(TrackExecutorsTest, TwoLanesDrawTheCentreTheEdgesAndCrossLinesAtEachStep) {
    // Two lanes over 2 cm: the centre on row 200, the edges on rows 300 (right) and 100 (left);
    // four spaces put cross lines at 2, 3 and 4 cm, S and E add 1 and 5 cm.
    const std::vector<QPoint> lanes{{150, 200}, {450, 100}, {450, 300}};
    const std::vector<QPoint> inner{{200, 150}, {200, 250}, {300, 150}, {400, 250}};
    const struct {
        const char16_t* Flags;
        bool Start;
        bool End;
    } cases[] = {{u"", false, false}, {u", E", false, true}, {u", s", true, false}, {u", SE", true, true}};
    for (const auto& entry : cases) {
        const QString line = u"TRACK=1, 1, 2, 5, 2, 2, #000000, 2, 4"_qs + QString::fromUtf16(entry.Flags);
        const QImage& card = Build({line});
        ExpectStrokes(card, lanes, {{250, 150}, {350, 250}, {150, 50}, {150, 350}}, line);
        ExpectStrokes(card, inner, {}, line);
        ExpectStrokes(card, entry.Start ? std::vector<QPoint>{{100, 150}} : std::vector<QPoint>{},
                      entry.Start ? std::vector<QPoint>{} : std::vector<QPoint>{{100, 150}, {100, 250}}, line);
        ExpectStrokes(card, entry.End ? std::vector<QPoint>{{500, 250}} : std::vector<QPoint>{},
                      entry.End ? std::vector<QPoint>{} : std::vector<QPoint>{{500, 150}, {500, 250}}, line);
        EXPECT_EQ(LastRecorded(), (std::array<int, 4>{100, 100, 500, 300})) << line.toStdString();
    }
    EXPECT_FALSE(LogText().contains(u"not available")) << LogText().toStdString();
}

TEST_F(TrackExecutorsTest, HalfAheadCrossesEachLaneEveryOtherStepAlternating) {
    // Eight steps of half a centimetre: the even ones (2, 3 and 4 cm) cross lane 1, the right-hand
    // one, and the odd ones (1.5, 2.5, 3.5, 4.5 cm) lane 2.
    const QImage& card = Build({u"TRACK=1, 1, 2, 5, 2, 2, #000000, 2, 4, H"_qs});
    ExpectStrokes(card, {{200, 250}, {300, 250}, {400, 250}, {150, 150}, {250, 150}, {350, 150}, {450, 150}},
                  {{200, 150}, {300, 150}, {400, 150}, {150, 250}, {250, 250}, {350, 250}, {450, 250}}, u"H"_qs);
}

TEST_F(TrackExecutorsTest, ALinkedSectionJoinsEveryLineAndCrossesItsLanesLinks) {
    // Three lanes over 3 cm from (1, 3) to (3, 3) cm, then from (4, 3) to (5, 3): the lines R2, R1,
    // L1 and L2 on rows 450, 350, 250 and 150, linked from x 400 back to 300. Lane 1 lies between
    // R2 and R1, lane 2 (the centre) between R1 and L1, lane 3 between L1 and L2. One space each
    // draws no cross line of the second section itself.
    const QString first = u"TRACK=1, 1, 3, 3, 3, 3, #000000, 3, 2"_qs;
    const QString second = u"TRACK=1, 4, 3, 5, 3, 3, #000000, 3, 1, "_qs;
    const struct {
        const char16_t* Tail;
        std::vector<QPoint> Drawn;
        std::vector<QPoint> Blank;
    } cases[] = {
        // Two link spaces in every lane: cross lines at 4, 3.5 and 3 cm.
        {u"L, , , , , 2",
         {{350, 450}, {350, 350}, {350, 250}, {350, 150}, {350, 400}, {350, 300}, {350, 200}, {300, 400}, {400, 200}},
         {{325, 400}, {325, 300}, {325, 200}, {375, 400}}},
        // The counts of lanes 1, 2 and 3 (and 1 again): three spaces in the centre lane.
        {u"L, , , , , 2-3",
         {{350, 400}, {367, 300}, {333, 300}, {350, 200}},
         {{350, 300}, {367, 400}, {333, 200}}},
        // R leaves the right edge unlinked, so lane 1 has no link spaces; F the left edge.
        {u"LR, , , , , 2", {{350, 350}, {350, 300}, {350, 200}, {350, 150}}, {{350, 450}, {350, 400}}},
        {u"LF, , , , , 2", {{350, 450}, {350, 400}, {350, 300}}, {{350, 150}, {350, 200}}},
        // A count of 0 draws the link but no cross lines in that lane.
        {u"L, , , , , 0", {{350, 450}, {350, 350}}, {{350, 400}, {350, 300}, {300, 400}, {400, 400}}},
        // Without a link flag the gap stays open.
        {u"SE", {}, {{350, 450}, {350, 350}, {350, 400}}},
    };
    for (const auto& entry : cases) {
        const QString line = second + QString::fromUtf16(entry.Tail);
        const QImage& card = Build({first, line});
        ExpectStrokes(card, entry.Drawn, entry.Blank, line);
    }
}

TEST_F(TrackExecutorsTest, ACurvedLinkLeavesAndReachesTheSectionsAlongTheirDirections) {
    // The second section runs down from (4, 4) cm: each curve leaves it upwards and reaches the
    // first section's end heading right, so none passes straight between the two ends.
    const QImage& card = Build({u"TRACK=1, 1, 3, 3, 3, 2, #000000, 2, 1"_qs,
                                u"TRACK=1, 4, 4, 4, 6, 2, #000000, 2, 1, C, , 1, 1"_qs});
    // The centre link from (400, 400) to (300, 300): with both pulls 0.5 x 200 = 100 the curve
    // passes (387.5, 312.5) at its middle, not the straight line's (350, 350).
    ExpectStrokes(card, {{388, 312}}, {{350, 350}}, u"C"_qs);
}

TEST_F(TrackExecutorsTest, LinksNeverJoinSectionsOfDifferentCards) {
    // The first section is drawn on card 1 only; card 2's linked section finds no lines before it,
    // neither the first section's nor its own of card 1, which would link it to its own ends and
    // cross its lanes at 4.5 cm.
    const QImage& card = Build({u"TRACK=1, 1, 3, 3, 3, 3, #000000, 3, 2"_qs,
                                u"TRACK=1-2, 4, 3, 5, 3, 3, #000000, 3, 1, L, , , , , 2"_qs},
                               2);
    ExpectStrokes(card, {{450, 350}, {450, 150}},
                  {{350, 350}, {350, 250}, {350, 400}, {200, 300}, {450, 400}, {450, 300}, {450, 200}}, u"card 2"_qs);
}

TEST_F(TrackExecutorsTest, WithoutLanesOrSpacesNothingIsDrawnAndTheLineDoesNotApply) {
    Build({});
    const QImage before = Deck.CardState().TargetImage();
    const struct {
        const char16_t* Parameters;
        bool Applies;
    } cases[] = {
        {u"1, 1, 2, 5, 2, 2, #000000, 0, 4", false},
        {u"1, 1, 2, 5, 2, 2, #000000, 0.4, 4", false},
        {u"1, 1, 2, 5, 2, 2, #000000, , 4", false},
        {u"1, 1, 2, 5, 2, 2, #000000, 2, ", false},
        {u"1, 1, 2, 5, 2, 2, #000000, 2, -3", false},
        {u"2, 1, 2, 5, 2, 2, #000000, 2, 4", false},  // another card's line
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(Run(ExecTrack, QString::fromUtf16(entry.Parameters)), entry.Applies)
            << QString::fromUtf16(entry.Parameters).toStdString();
        EXPECT_EQ(Deck.CardState().TargetImage(), before) << QString::fromUtf16(entry.Parameters).toStdString();
    }
    // Lanes and spaces left out are one each: the two edges, no cross line.
    EXPECT_TRUE(Run(ExecTrack, u"1, 1, 2, 5, 2, 2, #000000"_qs));
    ExpectStrokes(Deck.CardState().TargetImage(), {{300, 100}, {300, 300}}, {{300, 200}, {300, 150}}, u"default"_qs);
}

TEST_F(TrackExecutorsTest, ATrackRectWithANegativeWidthStartsAtTheRightAndTravelsLeft) {
    // From (5, 2) to (1, 2) cm: right of travelling left is up, so R1 runs on row 100, and the
    // closed end is the cross line at 1 cm.
    const QImage& card = Build({u"TRACKRECT=1, 5, 2, -4, 0, 2, #000000, 2, 4, E"_qs});
    ExpectStrokes(card, {{100, 150}, {100, 250}, {300, 100}}, {{500, 150}, {500, 250}}, u"TRACKRECT"_qs);
    EXPECT_TRUE(Run(ExecTrackRect, u"1, 5, 2, -4, 0, 2, #000000, 2, 4"_qs));
    const TTrack* right = Deck.Tracks().FindTrack(QStringLiteral("R1"));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->End, QPoint(100, 100));
    EXPECT_EQ(right->Direction, QPoint(-100, 0));
    EXPECT_EQ(Deck.Tracks().FindTrack(QStringLiteral("C"))->Direction, QPoint(-200, 0));
}

TEST_F(TrackExecutorsTest, AGradientColourPaintsTheWholeSection) {
    // Angle 0 runs from red at the right to blue at the left over the section and its links.
    const QImage& card = Build({u"TRACK=1, 1, 2, 5, 2, 2, #FF0000#0000FF@0, 2, 4, SE"_qs});
    for (const int y : {100, 200, 300}) {
        const QRgb nearLeft = card.pixel(103, y), nearRight = card.pixel(497, y);
        EXPECT_GT(qBlue(nearLeft), 200) << y;
        EXPECT_LT(qRed(nearLeft), 55) << y;
        EXPECT_GT(qRed(nearRight), 200) << y;
        EXPECT_LT(qBlue(nearRight), 55) << y;
    }
    EXPECT_EQ(card.pixel(250, 150), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace tavomir
