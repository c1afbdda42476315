// The links between race-track sections: where their points and the positions of their link
// spaces fall, which positions each lane draws, and which link each line leaves for the next.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <set>

#include "render/TrackLinks.h"

namespace tavomir {
namespace {

TTrackLink Link(QPoint p0, QPoint p1, QPoint p2 = {}, QPoint p3 = {}) { return TTrackLink{{p0, p1, p2, p3}}; }

TEST(TrackLinks, LinkSpacePositionsAreRoundedSharesOfTheLinkOrPointsOfItsCurve) {
    const struct {
        const char* Case;
        TTrackLink Link;
        bool Curved;
        int Position;
        int Count;
        QPoint Expected;
    } cases[] = {
        {"straight start", Link({0, 0}, {10, 5}), false, 0, 4, {0, 0}},
        {"straight quarter, halves to even", Link({0, 0}, {10, 5}), false, 1, 4, {2, 1}},
        {"straight half", Link({0, 0}, {10, 5}), false, 2, 4, {5, 2}},
        {"straight end", Link({0, 0}, {10, 5}), false, 4, 4, {10, 5}},
        {"straight backwards", Link({400, 350}, {300, 350}), false, 1, 3, {367, 350}},
        {"curve start", Link({0, 0}, {0, 30}, {30, 30}, {30, 0}), true, 0, 2, {0, 0}},
        // (0 + 3 * 0.25 * 0.5 * 30 + 0.125 * 30, 3 * 0.125 * 30 * 2) = (15, 22.5)
        {"curve middle", Link({0, 0}, {0, 30}, {30, 30}, {30, 0}), true, 1, 2, {15, 22}},
        {"curve end", Link({0, 0}, {0, 30}, {30, 30}, {30, 0}), true, 2, 2, {30, 0}},
    };
    for (const auto& entry : cases) {
        const QPoint point = entry.Curved ? CurvedLinkPoint(entry.Link, entry.Position, entry.Count)
                                          : LinearLinkPoint(entry.Link, entry.Position, entry.Count);
        EXPECT_EQ(point, entry.Expected) << entry.Case;
    }
}

TEST(TrackLinks, ALinkRunsToThePreviousLineOfItsNameAndACurvePullsAlongBothDirections) {
    TDeckTracks tracks;
    tracks.StoreTrackLine(QStringLiteral("R1"), {300, 350}, {100, 0});
    TTrackLinkLine line;
    line.Name = QStringLiteral("R1");
    line.Start = {400, 450};
    line.Factor = 1.5;
    line.Control = {400, 300};  // the start less 1.5 times a direction of (0, 100)
    const std::optional<TTrackLink> straight = PlannedTrackLink(tracks, line, false);
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->Points[0], QPoint(400, 450));
    EXPECT_EQ(straight->Points[1], QPoint(300, 350));
    const std::optional<TTrackLink> curve = PlannedTrackLink(tracks, line, true);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->Points[0], QPoint(400, 450));
    EXPECT_EQ(curve->Points[1], QPoint(400, 300));
    EXPECT_EQ(curve->Points[2], QPoint(450, 350));  // the end plus 1.5 times (100, 0)
    EXPECT_EQ(curve->Points[3], QPoint(300, 350));
    line.Name = QStringLiteral("R2");
    EXPECT_FALSE(PlannedTrackLink(tracks, line, false));
    EXPECT_FALSE(PlannedTrackLink(tracks, line, true));
}

// A white picture with black one-pixel lines drawn by the painter it hands out.
class TLinkCanvas {
public:
    TLinkCanvas() : FImage(120, 60, QImage::Format_RGB32) { FImage.fill(Qt::white); }

    template <typename TDraw>
    void Draw(TDraw draw) {
        QPainter painter(&FImage);
        painter.setPen(QPen(Qt::black, 1));
        draw(painter);
    }
    // The columns with black at the row.
    std::set<int> BlackColumns(int y) const {
        std::set<int> columns;
        for (int x = 0; x < FImage.width(); ++x)
            if (FImage.pixel(x, y) == qRgb(0, 0, 0)) columns.insert(x);
        return columns;
    }
    bool IsBlank() const { return BlackColumns(10).empty() && BlackColumns(30).empty() && BlackColumns(40).empty(); }

private:
    QImage FImage;
};

TEST(TrackLinks, EachLaneDrawsItsLinkSpacesOrEveryOtherOneHalfAhead) {
    // The lane between R2's link (x 100 back to 20 on row 40) and R1's link (row 20): cross lines
    // at the positions 100, 80, 60, 40, 20 of a count of 4.
    const TLineStroke stroke{QString(), 1};
    const struct {
        const char* Case;
        bool HalfAhead;
        int Parity;
        int LinkSpaces;
        std::set<int> Columns;
    } cases[] = {
        {"two spaces", false, 1, 2, {20, 60, 100}},
        {"half ahead, odd lane: even positions", true, 1, 2, {20, 60, 100}},
        {"half ahead, even lane: odd positions", true, 0, 2, {40, 80}},
        {"three spaces", false, 0, 3, {20, 47, 73, 100}},
        {"no spaces", false, 1, 0, {}},
        {"no spaces half ahead", true, 0, 0, {}},
    };
    for (const auto& entry : cases) {
        TDeckTracks tracks;
        tracks.StoreTrackLine(QStringLiteral("R2"), {20, 40}, {10, 0});
        tracks.SetLastRightLink(Link({100, 20}, {20, 20}));
        TTrackLinkLine line;
        line.Name = QStringLiteral("R2");
        line.Start = {100, 40};
        line.LaneParity = entry.Parity;
        line.HalfAhead = entry.HalfAhead;
        line.LinkSpaces = entry.LinkSpaces;
        TLinkCanvas canvas;
        canvas.Draw([&](QPainter& painter) { DrawTrackLinkLinear(painter, tracks, line, stroke); });
        EXPECT_EQ(canvas.BlackColumns(30), entry.Columns) << entry.Case;
        EXPECT_EQ(canvas.BlackColumns(40).size(), 81u) << entry.Case;  // the link itself
        // Whatever it drew, the lane's link is the one the next lane on its side measures from.
        EXPECT_EQ(tracks.LastRightLink().Points[0], QPoint(100, 40)) << entry.Case;
        EXPECT_TRUE(tracks.HasNoLastLeftLink()) << entry.Case;
    }
}

TEST(TrackLinks, TheLinksEachLineLeavesForTheNextLaneOnItsSide) {
    const TLineStroke stroke{QString(), 1};
    const auto lineOf = [](const char* name, QPoint start, bool centreLane) {
        TTrackLinkLine line;
        line.Name = QString::fromLatin1(name);
        line.Start = start;
        line.CentreLane = centreLane;
        line.LinkSpaces = 1;
        return line;
    };
    TDeckTracks tracks;
    tracks.StoreTrackLine(QStringLiteral("C"), {20, 30}, {10, 0});
    tracks.StoreTrackLine(QStringLiteral("R1"), {20, 10}, {10, 0});

    // "C" sets both sides and draws no spaces, even with a link on either side.
    tracks.SetLastLeftLink(Link({1, 1}, {2, 2}));
    TLinkCanvas centre;
    centre.Draw([&](QPainter& painter) { DrawTrackLinkLinear(painter, tracks, lineOf("C", {100, 30}, false), stroke); });
    EXPECT_EQ(centre.BlackColumns(20), std::set<int>{});
    EXPECT_EQ(tracks.LastLeftLink().Points[0], QPoint(100, 30));
    EXPECT_EQ(tracks.LastRightLink().Points[0], QPoint(100, 30));

    // R1 of an odd lane count leaves its link on the left too, for the centre lane; of an even
    // one only on the right.
    for (const bool centreLane : {true, false}) {
        tracks.ClearLastLeftLink();
        tracks.ClearLastRightLink();
        TLinkCanvas canvas;
        canvas.Draw([&](QPainter& painter) { DrawTrackLinkLinear(painter, tracks, lineOf("R1", {100, 10}, centreLane), stroke); });
        EXPECT_EQ(canvas.BlackColumns(20), std::set<int>{}) << centreLane;  // no link before it: no spaces
        EXPECT_EQ(tracks.LastRightLink().Points[0], QPoint(100, 10)) << centreLane;
        EXPECT_EQ(tracks.HasNoLastLeftLink(), !centreLane) << centreLane;
    }

    // A line the previous section did not have draws nothing and leaves the links alone.
    tracks.SetLastRightLink(Link({100, 10}, {20, 10}));
    TLinkCanvas missing;
    missing.Draw([&](QPainter& painter) {
        DrawTrackLinkLinear(painter, tracks, lineOf("R2", {100, 50}, false), stroke);
        DrawTrackLinkCurved(painter, tracks, lineOf("R2", {100, 50}, false), stroke);
    });
    EXPECT_TRUE(missing.IsBlank());
    EXPECT_EQ(tracks.LastRightLink().Points[0], QPoint(100, 10));
}

TEST(TrackLinks, CurvedLinkSpacesJoinTheCurvesPointByPoint) {
    // Two curves bowing down from (100, y) to (20, y), 20 apart: the middle cross line joins their
    // middle points.
    const TTrackLink lower = Link({100, 30}, {100, 50}, {20, 50}, {20, 30});
    const TTrackLink upper = Link({100, 10}, {100, 30}, {20, 30}, {20, 10});
    TLinkCanvas canvas;
    canvas.Draw([&](QPainter& painter) {
        DrawLinkSpacesCurved(painter, lower, upper, {2, false, true}, TLineStroke{QString(), 1});
    });
    // Only the odd position, 1 of 2: the points (60, 45) and (60, 25).
    EXPECT_EQ(canvas.BlackColumns(35), std::set<int>{60});
    EXPECT_EQ(canvas.BlackColumns(30), std::set<int>{60});
}

}  // namespace
}  // namespace tavomir
