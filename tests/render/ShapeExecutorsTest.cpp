// RECTANGLE, RHOMBUS, ROUNDRECT, TRIANGLE, CIRCLE and ELLIPSE with EDGE, BRUSH and CORRECTION,
// built through the build driver on a 6 x 9 cm card at 300 DPI. Expected pixels come from the shapes' geometry: a
// position of c cm is the pixel round(c / 2.54 * 300), halves to even. Edges drawn by Qt's aliased
// rasteriser are checked on the covered pixel itself; strokes wider than one pixel and hatch lines
// are checked with a tolerance of one pixel, stated where it is used.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

#include "render/ColorExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/ShapePen.h"
#include "render/TBuildDriver.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "support/TRecordingLogView.h"
#include "ShapeTestDeck.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

// The pixel of a position in cm at 300 DPI.
int Px(double cm) { return static_cast<int>(std::nearbyint(cm / 2.54 * 300)); }
// The card is 709 pixels across for 6 cm: a position across is round(c * 709 / 6), which for
// 4 cm (473) is not Px(4).
int X(double cm) { return static_cast<int>(std::nearbyint(cm * 709 / 6)); }

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);

class ShapeExecutorsTest : public TShapeTestDeck {};

// The colours along a row from x to x + count - 1, as runs: colour and length.
std::vector<std::pair<QRgb, int>> RunsAlongRow(const QImage& card, int y, int x, int count) {
    std::vector<std::pair<QRgb, int>> runs;
    for (int column = x; column < x + count; ++column) {
        const QRgb pixel = card.pixel(column, y);
        if (!runs.empty() && runs.back().first == pixel) ++runs.back().second;
        else runs.push_back({pixel, 1});
    }
    return runs;
}

TEST_F(ShapeExecutorsTest, RectangleCoversItsBoxAndCorrectionAddsTheLastColumnAndRow) {
    // 1 cm to 3 cm across and 1 cm to 2 cm down: pixels 118 .. 354 and 118 .. 236.
    const int left = Px(1), right = Px(3), top = Px(1), bottom = Px(2);
    for (const bool correction : {true, false}) {
        const QImage& card = Build({correction ? u"CORRECTION=1, on"_qs : u"CORRECTION=1, off"_qs,
                                    u"RECTANGLE=\"1\", 1, 1, 2, 1, #FF0000"_qs});
        const int lastX = correction ? right : right - 1, lastY = correction ? bottom : bottom - 1;
        const int middleY = (top + bottom) / 2, middleX = (left + right) / 2;
        EXPECT_EQ(card.pixel(left, middleY), Red) << correction;
        EXPECT_EQ(card.pixel(lastX, middleY), Red) << correction;
        EXPECT_EQ(card.pixel(lastX + 1, middleY), White) << correction;
        EXPECT_EQ(card.pixel(left - 1, middleY), White) << correction;
        EXPECT_EQ(card.pixel(middleX, top), Red) << correction;
        EXPECT_EQ(card.pixel(middleX, lastY), Red) << correction;
        EXPECT_EQ(card.pixel(middleX, lastY + 1), White) << correction;
        EXPECT_EQ(card.pixel(middleX, top - 1), White) << correction;
        EXPECT_EQ(card.pixel(middleX, middleY), Red) << correction;  // no fill: the border's colour
        ASSERT_FALSE(Deck.CardState().OccupiedRects.empty());
        const TRectLTRB recorded = Deck.CardState().OccupiedRects.back();
        EXPECT_EQ((std::array{recorded.Left, recorded.Top, recorded.Right, recorded.Bottom}),
                  (std::array{left, top, left + Px(2), top + Px(1)}));
    }
}

TEST_F(ShapeExecutorsTest, TheFillParameterGivesTheInside) {
    const struct {
        const char16_t* Fill;
        QRgb Inside;
    } cases[] = {
        {u"", Red},  // no fill parameter: the border's colour
        {u", ", White},  // an empty fill is hollow
        {u", EMPTY", White},
        {u", empty", White},
        {u", #00FF00", Green},
    };
    // Each shape with a point inside it and one on its border, at the middle of its left side.
    const struct {
        const char16_t* Start;
        QPoint Inside;
        QPoint Border;
    } shapes[] = {
        {u"RECTANGLE=1, 1, 1, 2, 1, #FF0000", {Px(2), Px(1.5)}, {Px(1), Px(1.5)}},
        {u"ELLIPSE=1, 1, 1, 4, 2, #FF0000", {(X(1) + X(5)) / 2, Px(2)}, {X(1), Px(2)}},
    };
    for (const auto& shape : shapes)
        for (const auto& entry : cases) {
            const QString line = QString::fromUtf16(shape.Start) + QString::fromUtf16(entry.Fill);
            const QImage& card = Build({line});
            EXPECT_EQ(card.pixel(shape.Inside), entry.Inside) << line.toStdString();
            EXPECT_EQ(card.pixel(shape.Border), Red) << line.toStdString();
        }
}

TEST_F(ShapeExecutorsTest, EmptyPositionsAndSizesRepeatTheRememberedOnes) {
    // The second rectangle takes place and size from the first; the third keeps its x and its
    // height and starts at 2 cm down, 3 cm wide.
    const QImage& card = Build({u"RECTANGLE=1, 1, 1, 1, 1, #FF0000"_qs, u"RECTANGLE=1, , , , , #00FF00"_qs,
                                u"RECTANGLE=1, , 4, 3, , #0000FF"_qs});
    EXPECT_EQ(card.pixel(Px(1.5), Px(1.5)), Green);
    EXPECT_EQ(card.pixel(Px(1), Px(1)), Green);
    EXPECT_EQ(card.pixel(Px(3.5), Px(4.5)), Blue);
    EXPECT_EQ(card.pixel(Px(1), Px(4)), Blue);
    EXPECT_EQ(card.pixel(Px(4) + 2, Px(4.5)), White);  // 1 cm + 3 cm, in pixels from 118
}

TEST_F(ShapeExecutorsTest, EdgeNullFillsWithoutOutlineAndThinThicknessesDrawOnePixel) {
    const QImage& hollowNull = Build({u"EDGE=1, NULL"_qs, u"RECTANGLE=1, 1, 1, 2, 1, #FF0000, #00FF00"_qs});
    EXPECT_EQ(hollowNull.pixel(Px(1), Px(1.5)), Green);  // the fill reaches the outline's pixels
    EXPECT_EQ(hollowNull.pixel(Px(2), Px(1.5)), Green);
    EXPECT_EQ(hollowNull.pixel(Px(1) - 1, Px(1.5)), White);

    // 0.001 cm is 0 pixels at 300 DPI: the border is one pixel wide.
    const QImage& thin = Build({u"RECTANGLE=1, 1, 1, 2, 1, #FF0000, EMPTY, 0.001"_qs});
    EXPECT_EQ(thin.pixel(Px(1), Px(1.5)), Red);
    EXPECT_EQ(thin.pixel(Px(1) + 1, Px(1.5)), White);
    EXPECT_EQ(thin.pixel(Px(1) - 1, Px(1.5)), White);
}

TEST_F(ShapeExecutorsTest, ACustomEdgeDrawsDashesAndSpacesOfTwiceThePenWidth) {
    // A 3-pixel pen (0.0254 cm) with flat tips and the pattern DS: dashes and spaces of 6
    // pixels along the top side. Runs are compared within one pixel, the rasteriser's rounding
    // of a dash's ends.
    const QImage& card =
        Build({u"EDGE=1, CUSTOM, DS, FLAT"_qs, u"RECTANGLE=1, 1, 1, 4, 2, #000000, EMPTY, 0.0254"_qs});
    const auto runs = RunsAlongRow(card, Px(1), Px(1) + 10, 200);
    ASSERT_GT(runs.size(), 10u);
    for (std::size_t index = 1; index + 1 < runs.size(); ++index) {
        EXPECT_NEAR(runs[index].second, 6, 1) << index;
        EXPECT_TRUE(runs[index].first == Black || runs[index].first == White) << index;
    }

    // A DASH edge leaves gaps too; a SOLID one none.
    for (const bool dashed : {true, false}) {
        const QImage& edge = Build({dashed ? u"EDGE=1, DASH"_qs : u"EDGE=1, SOLID, , FLAT"_qs,
                                    u"RECTANGLE=1, 1, 1, 4, 2, #000000, EMPTY, 0.0254"_qs});
        const auto edgeRuns = RunsAlongRow(edge, Px(1), Px(1) + 10, 200);
        EXPECT_EQ(edgeRuns.size() > 1, dashed);
    }
}

TEST_F(ShapeExecutorsTest, BrushHatchesRunInTheirDirection) {
    // Inside a blue-bordered rectangle filled in blue: the hatch lines are blue, the gaps keep
    // the card white. Each style is told by the neighbour that continues a line.
    const struct {
        const char16_t* Style;
        int Dx;
        int Dy;
    } cases[] = {
        {u"HORIZONTAL", 1, 0},
        {u"VERTICAL", 0, 1},
        {u"DIAGRIGHT", 1, 1},  // down to the right
        {u"DIAGLEFT", 1, -1},  // up to the right
    };
    for (const auto& entry : cases) {
        const QString style = QString::fromUtf16(entry.Style);
        const QImage& card = Build({u"BRUSH=1, "_qs + style, u"RECTANGLE=1, 1, 1, 3, 3, #0000FF, #0000FF"_qs});
        int lines = 0, gaps = 0;
        for (int y = Px(2); y < Px(2) + 16; ++y)
            for (int x = Px(2); x < Px(2) + 16; ++x) {
                const QRgb pixel = card.pixel(x, y);
                if (pixel == White) {
                    ++gaps;
                    continue;
                }
                ASSERT_EQ(pixel, Blue) << style.toStdString();
                ++lines;
                EXPECT_EQ(card.pixel(x + entry.Dx, y + entry.Dy), Blue) << style.toStdString() << ' ' << x << ',' << y;
            }
        EXPECT_GT(lines, 0) << style.toStdString();
        EXPECT_GT(gaps, lines) << style.toStdString();
    }
}

TEST_F(ShapeExecutorsTest, GradientFillsReplaceOnlyTheShapesOwnPixels) {
    // Angle 0 runs from the colour at the right (red) to the one at the left (blue); the
    // border keeps its colour and the card around the shape stays white.
    const QImage& card = Build({u"RECTANGLE=1, 1, 1, 4, 2, #000000, #FF0000#0000FF@0"_qs});
    const QRgb nearLeft = card.pixel(Px(1) + 5, Px(2)), nearRight = card.pixel(Px(5) - 5, Px(2));
    EXPECT_GT(qBlue(nearLeft), 200);
    EXPECT_LT(qRed(nearLeft), 55);
    EXPECT_GT(qRed(nearRight), 200);
    EXPECT_LT(qBlue(nearRight), 55);
    EXPECT_EQ(card.pixel(Px(1), Px(2)), Black);
    EXPECT_EQ(card.pixel(Px(1) - 3, Px(2)), White);
    EXPECT_EQ(card.pixel(Px(3), Px(3) + 3), White);
}

TEST_F(ShapeExecutorsTest, RoundedCornersFollowFactorsOrRadii) {
    // 4 x 2 cm (472 x 236 pixels): without corner values the corners are circles 94 pixels
    // across; with R they are 189 wide and 94 high, so 47 pixels in, the top side is still
    // 6 pixels below the box. Factors 1 and 1 make an ellipse that fills the box.
    const int left = Px(1), top = Px(1);
    const struct {
        const char16_t* Corners;
        QRgb CornerPixel;       // 2 pixels inside the box's corner
        QRgb NearTopPixel;      // 47 pixels in, 2 below the top
        QRgb SideMiddlePixel;   // on the left side, halfway down
    } cases[] = {
        {u"", White, Red, Red},
        {u", , , R", White, White, Red},
        {u", 1, 1", White, White, Red},
    };
    for (const auto& entry : cases) {
        const QString line = u"ROUNDRECT=1, 1, 1, 4, 2, #FF0000, #FF0000, 0.001"_qs + QString::fromUtf16(entry.Corners);
        const QImage& card = Build({line});
        EXPECT_EQ(card.pixel(left + 2, top + 2), entry.CornerPixel) << line.toStdString();
        EXPECT_EQ(card.pixel(left + 47, top + 2), entry.NearTopPixel) << line.toStdString();
        EXPECT_EQ(card.pixel(left, top + Px(1)), entry.SideMiddlePixel) << line.toStdString();
    }
}

TEST_F(ShapeExecutorsTest, RhombusTouchesTheMiddlesOfItsBoxAndInsideKeepsItsStrokeIn) {
    // Box 1 .. 3 cm both ways with CORRECTION: corners at (236, 118), (354, 236), (236, 354) and
    // (118, 236).
    const QImage& card = Build({u"RHOMBUS=1, 1, 1, 2, 2, #000000, #FF0000"_qs});
    for (const QPoint corner : {QPoint(236, 118), QPoint(354, 236), QPoint(236, 354), QPoint(118, 236)})
        EXPECT_EQ(card.pixel(corner), Black) << corner.x() << ',' << corner.y();
    EXPECT_EQ(card.pixel(236, 236), Red);
    EXPECT_EQ(card.pixel(125, 125), White);
    EXPECT_EQ(card.pixel(236, 117), White);

    // A 0.2 cm stroke (24 pixels) sticks out 12 pixels beyond the top corner; INSIDE moves the
    // corner 0.1 cm down, so the stroke stays within the box.
    for (const bool inside : {true, false}) {
        const QImage& thick = Build({inside ? u"EDGE=1, INSIDE"_qs : u"EDGE=1, SOLID"_qs,
                                     u"RHOMBUS=1, 1, 1, 2, 2, #000000, #FF0000, 0.2"_qs});
        EXPECT_EQ(thick.pixel(236, Px(1) - 6), inside ? White : Black) << inside;
        EXPECT_EQ(thick.pixel(236, Px(1.1) + 1), Black) << inside;
    }
}

TEST_F(ShapeExecutorsTest, TriangleTakesEachCornersCardElement) {
    // On card 2 the first x of "1|2|3" is 2 cm: the corners are (2, 1), (3, 1) and (1, 3) cm.
    const QImage& card =
        Build({u"TRIANGLE=1-2, 1|2|3, 1, 3, 1, 1, 3, #000000, #00FF00"_qs}, 2);
    EXPECT_EQ(card.pixel(Px(2), Px(1)), Black);
    EXPECT_EQ(card.pixel(Px(2.4), Px(1.2)), Green);
    EXPECT_EQ(card.pixel(Px(1.2), Px(1.2)), White);
    ASSERT_FALSE(Deck.CardState().OccupiedRects.empty());
    const TRectLTRB box = Deck.CardState().OccupiedRects.back();
    EXPECT_EQ((std::array{box.Left, box.Top, box.Right, box.Bottom}), (std::array{Px(1), Px(1), Px(3), Px(3)}));
}

// The first and last pixel of the colour along a row or a column, from start for count pixels.
std::pair<int, int> ColorExtent(const QImage& card, QPoint start, QPoint step, int count, QRgb color) {
    int first = -1, last = -1;
    for (int index = 0; index < count; ++index) {
        if (card.pixel(start + step * index) != color) continue;
        if (first < 0) first = index;
        last = index;
    }
    const int origin = step.x() != 0 ? start.x() : start.y();
    return {origin + first, origin + last};
}

TEST_F(ShapeExecutorsTest, ACircleIsTheLargestOneCentredInItsAreaWhichItRecords) {
    const struct {
        const char16_t* Line;
        TRectLTRB Circle;    // the first and last pixels it covers across and down
        std::array<int, 4> Recorded;
    } cases[] = {
        // 4 x 2 cm: a circle 2 cm across, 1 cm in from the sides.
        {u"CIRCLE=1, 1, 1, 4, 2, #FF0000", {X(2), Px(1), X(4), Px(3)}, {X(1), Px(1), X(5), Px(3)}},
        // 2 x 4 cm: 1 cm down from the top.
        {u"CIRCLE=1, 2, 1, 2, 4, #FF0000", {X(2), Px(2), X(4), Px(4)}, {X(2), Px(1), X(4), Px(5)}},
    };
    for (const auto& entry : cases) {
        const QString line = QString::fromUtf16(entry.Line);
        const QImage& card = Build({line});
        const TRectLTRB& circle = entry.Circle;
        const int middleX = (circle.Left + circle.Right) / 2, middleY = (circle.Top + circle.Bottom) / 2;
        EXPECT_EQ(ColorExtent(card, {0, middleY}, {1, 0}, card.width(), Red), std::pair(circle.Left, circle.Right))
            << line.toStdString();
        EXPECT_EQ(ColorExtent(card, {middleX, 0}, {0, 1}, card.height(), Red), std::pair(circle.Top, circle.Bottom))
            << line.toStdString();
        EXPECT_EQ(card.pixel(circle.Left + 10, circle.Top + 10), White) << line.toStdString();  // outside the round
        EXPECT_EQ(LastRecorded(), entry.Recorded) << line.toStdString();
    }
}

TEST_F(ShapeExecutorsTest, CorrectionTakesTheEllipsesLastColumnAndRowIn) {
    // The ellipse fills its box, the last column and row in with CORRECTION on.
    for (const bool correction : {true, false}) {
        const QImage& card = Build({correction ? u"CORRECTION=1, on"_qs : u"CORRECTION=1, off"_qs,
                                    u"ELLIPSE=1, 1, 1, 4, 2, #FF0000, EMPTY"_qs});
        const int less = correction ? 0 : 1;
        EXPECT_EQ(ColorExtent(card, {0, Px(2)}, {1, 0}, card.width(), Red), std::pair(X(1), X(5) - less)) << correction;
        EXPECT_EQ(ColorExtent(card, {(X(1) + X(5)) / 2, 0}, {0, 1}, card.height(), Red), std::pair(Px(1), Px(3) - less))
            << correction;
    }
}

TEST_F(ShapeExecutorsTest, AnEllipseWithoutPositionOrSizeRepeatsThePreviousOne) {
    const QImage repeated = Build({u"ELLIPSE=1, 1, 1, 4, 2, #FF0000"_qs, u"ELLIPSE=1, , , , , #00FF00"_qs});
    const std::array<int, 4> repeatedBox = LastRecorded();
    const QImage& direct = Build({u"ELLIPSE=1, 1, 1, 4, 2, #00FF00"_qs});
    EXPECT_EQ(repeated, direct);
    EXPECT_EQ(repeatedBox, LastRecorded());
    EXPECT_EQ(repeatedBox, (std::array{X(1), Px(1), X(5), Px(3)}));
}

TEST_F(ShapeExecutorsTest, AMissingFrameSizeOrACardOutsideTheRangeDrawsNothing) {
    Build({});
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(White);
    Deck.SetLayerDrawn(false);
    for (const char16_t* parameters : {u"1, 0, 0, \" 000 \", 1, #FF0000", u"1, 0, 0, 1, \" 000 \", #FF0000",
                                       u"2, 0, 0, 1, 1, #FF0000"}) {
        EXPECT_FALSE(Call(ExecRectangle, &target, QString::fromUtf16(parameters), 1, 0))
            << QString::fromUtf16(parameters).toStdString();
    }
    EXPECT_FALSE(Deck.Layer().LayerDrawn);
    EXPECT_EQ(target.pixel(0, 0), White);
}

TEST_F(ShapeExecutorsTest, TheCardBorderTakesTheEdgeOnceItLeavesItsDefaults) {
    for (const bool dashed : {true, false}) {
        Engine.ValidateDeck(Deck, u"CARDS=1\nCARDSIZE=6,9\nDPI=300"_qs, Roles);
        Deck.Border().BorderType = 0;
        Deck.Border().BorderColor = 0;
        Deck.SetScriptLines(NumberedScriptLines({dashed ? u"EDGE=1, DASH"_qs : u"EDGE=1, SOLID"_qs}));
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        const QImage& card = Deck.CardState().Work.Bitmap(TARGET_CARD);
        EXPECT_EQ(RunsAlongRow(card, 0, 20, 200).size() > 1, dashed);
    }
}

TEST_F(ShapeExecutorsTest, EdgeBrushAndCorrectionKeepWhatTheyDoNotName) {
    struct TEdgeState {
        int Type, Tip, Join;
        QString Pattern;
        bool Null;
        bool operator==(const TEdgeState&) const = default;
    };
    const auto state = [this] {
        const TDeckPen& d = Deck.Pen();
        return TEdgeState{d.EdgeType, d.EdgeTip, d.EdgeJoin, d.EdgePattern, d.EdgeNull};
    };
    const struct {
        QStringList Lines;
        TEdgeState Expected;
    } cases[] = {
        {{u"EDGE=1, CUSTOM, odso, flat, bevel"_qs}, {5, 2, 1, u"ODSO"_qs, false}},
        {{u"EDGE=1, CUSTOM, ODS"_qs, u"EDGE=1, DASH"_qs}, {1, 0, 0, QString(), false}},
        {{u"EDGE=1, SOLID, , SQUARE, MITER"_qs, u"EDGE=1, DOT"_qs}, {2, 1, 2, QString(), false}},
        {{u"EDGE=1, NULL"_qs}, {5, 0, 0, QString(), true}},
        {{u"EDGE=1, DASH, , FLAT"_qs, u"EDGE=1, WAVY, , POINTED, KNOT"_qs}, {1, 2, 0, QString(), false}},
        {{u"EDGE=1, INSIDE"_qs, u"EDGE=2, DOT"_qs}, {6, 0, 0, QString(), false}},
    };
    for (const auto& entry : cases) {
        Build(entry.Lines);
        EXPECT_EQ(state(), entry.Expected) << entry.Lines.join(u" / ").toStdString();
    }

    const struct {
        const char16_t* Line;
        bool Correction;
    } corrections[] = {{u"CORRECTION=1, on", true}, {u"CORRECTION=1, YES", false}, {u"CORRECTION=1, OFF", false}};
    for (const auto& entry : corrections) {
        Executors.Register(u"TEXT", [&](const TExecutorCall& call) {
            if (call.Card == 1)
                EXPECT_EQ(call.State.Drawing.Correction, entry.Correction) << QString::fromUtf16(entry.Line).toStdString();
            return true;
        });
        Build({QString::fromUtf16(entry.Line), u"TEXT=1"_qs});
    }

    Executors.Register(u"TEXT", [](const TExecutorCall& call) {
        if (call.Card == 1) EXPECT_EQ(call.State.Carried.Pen.BrushStyle, 7);
        return true;
    });
    Build({u"BRUSH=1, CROSS"_qs, u"BRUSH=1, DOTTED"_qs, u"TEXT=1"_qs});
}

TEST_F(ShapeExecutorsTest, DashPatternsAreBuiltInPixels) {
    const struct {
        const char* Pattern;
        int Width;
        std::vector<std::uint32_t> Lengths;
    } cases[] = {
        {"OSDS", 3, {1, 6, 6, 6}},
        {"OOS", 3, {2, 6}},
        {"SSOD", 3, {7, 12}},  // turned into ODSS
        {"", 2, {1, 4}},       // a dot and a space
        {"SSS", 2, {}},        // no mark: no lengths, and no endless turning
        {"OXD", 1, {1}},       // an unknown letter changes nothing, nor does the letter after it
    };
    for (const auto& entry : cases)
        EXPECT_EQ(BuildDashPattern(QString::fromLatin1(entry.Pattern), entry.Width), entry.Lengths) << entry.Pattern;
}

class BrushPictureTest : public ShapeExecutorsTest {
protected:
    BrushPictureTest() {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(Folder.filePath(u"tile.png"_qs), "PNG");
        QFile corrupt(Folder.filePath(u"broken.png"_qs));
        corrupt.open(QIODevice::WriteOnly);
        corrupt.write("not a picture");
    }

    // Runs BRUSH on its own card of a deck whose work folder is the temporary one.
    void RunBrush(const QString& line) {
        View.Lines.clear();
        Engine.ValidateDeck(Deck, u"CARDS=1"_qs, Roles);
        Deck.Document().WorkFolder = Folder.path();
        Deck.SetScriptLines(NumberedScriptLines({line, u"TEXT=1"_qs}));
        Executors.Register(u"TEXT", [this](const TExecutorCall& call) {
            if (call.Card == 1) SeenBrush = call.State.Carried.Resources.BrushBitmap();
            return true;
        });
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    }

    QTemporaryDir Folder;
    QImage SeenBrush;
};

TEST_F(BrushPictureTest, APictureFoundInTheWorkFolderBecomesTheBrushAndProblemsAreLogged) {
    RunBrush(u"BRUSH=1, CUSTOM, \"elsewhere/tile.png\", 0.254, 0.127"_qs);  // 30 x 15 pixels
    ASSERT_FALSE(SeenBrush.isNull()) << LogText().toStdString();
    EXPECT_EQ(SeenBrush.size(), QSize(30, 15));
    EXPECT_EQ(Deck.GetUsedFile(Deck.GetUsedFileCount() - 1), Folder.filePath(u"tile.png"_qs));

    RunBrush(u"BRUSH=1, CUSTOM, lost.png, 1"_qs);
    EXPECT_TRUE(SeenBrush.isNull());
    EXPECT_TRUE(LogText().contains(u"Missing image file <lost.png>"_qs)) << LogText().toStdString();

    RunBrush(u"BRUSH=1, CUSTOM, broken.png, 1"_qs);
    EXPECT_TRUE(SeenBrush.isNull());
    EXPECT_TRUE(LogText().contains(u"Image corrupted <broken.png>"_qs)) << LogText().toStdString();
}

TEST_F(BrushPictureTest, APictureBrushFillsTheShape) {
    RunBrush(u"BRUSH=1, CUSTOM, tile.png, 0.254"_qs);
    Deck.SetScriptLines(NumberedScriptLines({u"BRUSH=1, CUSTOM, tile.png, 0.254"_qs,
                                            u"RECTANGLE=1, 1, 1, 1, 1, #000000, #FF0000"_qs}));
    TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    const QImage& card = Deck.CardState().Work.Bitmap(TARGET_CARD);
    EXPECT_EQ(card.pixel(Px(1.5), Px(1.5)), Blue);
}

}  // namespace
}  // namespace tavomir
