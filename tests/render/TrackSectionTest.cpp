// The lane lines of a race-track section: their names, lanes, places and link factors for odd and
// even lane counts and any direction of travel, and the cross lines of its spaces. A section runs
// here from (100, 300) to (500, 300) unless a case says otherwise: "right" of that is downwards.
#include <gtest/gtest.h>

#include <cmath>

#include "render/TrackSection.h"

namespace tavomir {
namespace {

struct TExpectedLine {
    const char* Name;
    int Lane;
    QPoint Start;
    QPoint End;
    double Factor;
};

TTrackSectionShape Shape(QPoint from, QPoint to, double width, int lanes, double left = 1, double right = 1) {
    TTrackSectionShape shape;
    shape.From = from;
    shape.To = to;
    shape.Width = width;
    shape.Lanes = lanes;
    shape.LeftFactor = left;
    shape.RightFactor = right;
    return shape;
}

TEST(TrackSection, LinesAreNamedNumberedAndPlacedOutwardFromTheCentre) {
    const QPoint from(100, 300), to(500, 300);
    const struct {
        const char* Case;
        TTrackSectionShape Shape;
        std::vector<TExpectedLine> Lines;
    } cases[] = {
        // One lane: its two edges half a lane out, both carrying lane 1.
        {"one lane", Shape(from, to, 100, 1),
         {{"R1", 1, {100, 350}, {500, 350}, 1}, {"L1", 1, {100, 250}, {500, 250}, 1}}},
        // Three lanes of 100: lines at 0.5 and 1.5 lanes; lane 2 is the centre lane. Factors
        // left 3, right 1: the mean 2, then a third and all of the way to each side's own.
        {"three lanes", Shape(from, to, 300, 3, 3, 1),
         {{"R1", 2, {100, 350}, {500, 350}, 2 - 1.0 / 3},
          {"L1", 2, {100, 250}, {500, 250}, 2 + 1.0 / 3},
          {"R2", 1, {100, 450}, {500, 450}, 1},
          {"L2", 3, {100, 150}, {500, 150}, 3}}},
        // Four lanes of 50: the centre line, then lines at 1 and 2 lanes; the centre's factor is
        // the mean over the lane count.
        {"four lanes", Shape(from, to, 200, 4, 3, 1),
         {{"C", 0, {100, 300}, {500, 300}, 0.5},
          {"R1", 2, {100, 350}, {500, 350}, 1.5},
          {"L1", 3, {100, 250}, {500, 250}, 2.5},
          {"R2", 1, {100, 400}, {500, 400}, 1},
          {"L2", 4, {100, 200}, {500, 200}, 3}}},
        // Travelling up, right is towards the left of the card.
        {"upwards", Shape({300, 500}, {300, 100}, 100, 2),
         {{"C", 0, {300, 500}, {300, 100}, 0.5},
          {"R1", 1, {350, 500}, {350, 100}, 1},
          {"L1", 2, {250, 500}, {250, 100}, 1}}},
        // Travelling left (TRACKRECT with a negative width), right is upwards.
        {"leftwards", Shape(to, from, 100, 2),
         {{"C", 0, {500, 300}, {100, 300}, 0.5},
          {"R1", 1, {500, 250}, {100, 250}, 1},
          {"L1", 2, {500, 350}, {100, 350}, 1}}},
        // Down and to the right at 3:4, two lanes of 50: the lines move 40 left and 30 down.
        {"diagonal", Shape({100, 100}, {400, 500}, 100, 2),
         {{"C", 0, {100, 100}, {400, 500}, 0.5},
          {"R1", 1, {60, 130}, {360, 530}, 1},
          {"L1", 2, {140, 70}, {440, 470}, 1}}},
    };
    for (const auto& entry : cases) {
        const std::vector<TTrackLine> lines = TrackSectionLines(entry.Shape);
        ASSERT_EQ(lines.size(), entry.Lines.size()) << entry.Case;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const TTrackLine& line = lines[index];
            const TExpectedLine& expected = entry.Lines[index];
            const std::string where = std::string(entry.Case) + " " + expected.Name;
            EXPECT_EQ(line.Name, QString::fromLatin1(expected.Name)) << where;
            EXPECT_EQ(line.Lane, expected.Lane) << where;
            EXPECT_EQ(line.Start, expected.Start) << where;
            EXPECT_EQ(line.End, expected.End) << where;
            EXPECT_DOUBLE_EQ(line.Factor, expected.Factor) << where;
            EXPECT_EQ(line.Outermost, index + 2 >= lines.size()) << where;
            EXPECT_EQ(line.RightSide, line.Name.startsWith(u'R')) << where;
        }
    }
}

TEST(TrackSection, DirectionsSpanALaneAndTheCentreLineTheWholeWidth) {
    const std::vector<TTrackLine> lines = TrackSectionLines(Shape({100, 100}, {400, 500}, 100, 2));
    EXPECT_EQ(lines[0].Direction, QPoint(60, 80));
    EXPECT_EQ(lines[1].Direction, QPoint(30, 40));
    EXPECT_EQ(lines[2].Direction, QPoint(30, 40));
    // Whole pixels, rounded half to even: 4 lanes over a width of 10 give 2.5 across.
    EXPECT_EQ(TrackSectionLines(Shape({0, 0}, {0, 9}, 10, 4))[1].Direction, QPoint(0, 2));
}

TEST(TrackSection, ASectionWhosePointsMeetHasNoDirectionAndIsOffsetAcross) {
    // No direction to turn: the offsets of a line running down are taken, and nothing is left to
    // scale, so a curved link from or to it bends only by its other end.
    const std::vector<TTrackLine> lines = TrackSectionLines(Shape({200, 200}, {200, 200}, 100, 2));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Start, QPoint(150, 200));
    EXPECT_EQ(lines[2].Start, QPoint(250, 200));
    for (const TTrackLine& line : lines) {
        EXPECT_EQ(line.Start, line.End);
        EXPECT_EQ(line.Direction, QPoint(0, 0));
    }
    EXPECT_EQ(ScaledDirection({5, 5}, {5, 5}, 40), QPoint(0, 0));
    EXPECT_TRUE(TrackSectionLines(Shape({0, 0}, {10, 0}, 100, 0)).empty());
}

TEST(TrackSection, CrossLinesSitAtEveryStepWithTheClosedEndsAdded) {
    // Three lanes of 100 from (100, 300) to (500, 300): the edges run at 150 and 450.
    const TTrackSectionShape shape = Shape({100, 300}, {500, 300}, 300, 3);
    const std::vector<TTrackLine> lines = TrackSectionLines(shape);
    const TTrackLine& right = lines[2];
    const TTrackLine& left = lines[3];
    const struct {
        int Spaces;
        bool Start;
        bool End;
        std::vector<int> Steps;
    } cases[] = {
        {4, false, false, {1, 2, 3}},
        {4, true, false, {0, 1, 2, 3}},
        {4, false, true, {1, 2, 3, 4}},
        {4, true, true, {0, 1, 2, 3, 4}},
        {1, false, false, {}},
        {1, true, true, {0, 1}},
        {3, false, false, {1, 2}},
        {0, true, true, {}},
    };
    for (const auto& entry : cases) {
        const std::vector<TTrackCrossLine> crossLines =
            TrackCrossLines(shape, right, left, entry.Spaces, entry.Start, entry.End);
        ASSERT_EQ(crossLines.size(), entry.Steps.size()) << entry.Spaces << entry.Start << entry.End;
        for (std::size_t index = 0; index < crossLines.size(); ++index) {
            const int step = entry.Steps[index];
            const int x = 100 + static_cast<int>(std::lround(400.0 * step / entry.Spaces));
            EXPECT_EQ(crossLines[index].Step, step);
            EXPECT_EQ(crossLines[index].From, QPoint(x, 450)) << step;
            EXPECT_EQ(crossLines[index].To, QPoint(x, 150)) << step;
        }
    }
}

}  // namespace
}  // namespace tavomir
