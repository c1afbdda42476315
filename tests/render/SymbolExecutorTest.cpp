// SYMBOL on a 6 x 9 cm card at 254 DPI, 100 pixels a centimetre, so that the shape lines it writes
// read in centimetres: a symbol at (1, 1) cm, 2 x 2 cm, spans the pixels 100 to 300 and a point
// (fx, fy) of a code's table is 1 + 2 fx, 1 + 2 fy. The lines are checked as written, and the
// pixels the shape executors draw from them where a symbol's look is the point.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "render/CardStateExecutors.h"
#include "render/SymbolExecutor.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);

const char* DirectiveName(TSymbolDirective directive) {
    switch (directive) {
        case TSymbolDirective::Rectangle: return "RECTANGLE=";
        case TSymbolDirective::Ellipse: return "ELLIPSE=";
        case TSymbolDirective::Line: return "LINE=";
        case TSymbolDirective::Bezier: return "BEZIER=";
        case TSymbolDirective::Beziers: return "BEZIERS=";
        case TSymbolDirective::Pie: return "PIE=";
        case TSymbolDirective::Triangle: return "TRIANGLE=";
    }
    return "";
}

class SymbolExecutorTest : public TShapeTestDeck {
protected:
    SymbolExecutorTest() {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=254");
        RegisterCardStateExecutors(Executors);
        Executors.Register(u"SYMBOL", ExecSymbol);
    }

    // The lines the SYMBOL parameters write for the card, once a build has set the deck up.
    std::vector<std::string> Lines(const QString& parameters, int card = 1, bool* applied = nullptr) {
        std::vector<std::string> lines;
        const TDirectiveExecutor write = [&](const TExecutorCall& call) {
            return WriteSymbolShapes(call, [&](TSymbolDirective directive, const QString& line) {
                lines.push_back(DirectiveName(directive) + line.toStdString());
            });
        };
        const bool answer = Call(write, &Deck.CardState().TargetImage(), parameters, card, 3);
        if (applied) *applied = answer;
        return lines;
    }
};

using TLines = std::vector<std::string>;

TEST_F(SymbolExecutorTest, EveryCodeWritesItsFrameAndSignAsShapeLines) {
    Build({}, 2);
    const struct {
        const char* Parameters;
        TLines Expected;
    } cases[] = {
        {"1, INF, 1, 1, 2, 2, #000000",
         {"RECTANGLE=1,1,1,2,2,#000000,EMPTY", "LINE=1,1,1,3,3,#000000", "LINE=1,1,3,3,1,#000000"}},
        {"1, \" mtn \", 1, 1, 2, 2, #FF0000, #FFFF00", {"TRIANGLE=1,1.8,3,2,2.6,2.2,3,#FF0000,#FF0000"}},
        {"1-3, ART, 1, 1, 2, 2, #000000, #FFFF00, 2%",
         {"RECTANGLE=1-3,1,1,2,2,#000000,#FFFF00,2%", "ELLIPSE=1-3,1.8,1.8,0.4,0.4,#000000,#000000,2%"}},
        {"1, ADE, 1, 1, 2, 2, ", {"RECTANGLE=1,1,1,2,2,#000000,EMPTY", "BEZIER=1,1,3,1,2.2,3,2.2,3,3,#000000"}},
        {"1, PAR, 1, 1, 2, 2, #000000",
         {"TRIANGLE=1,1.7,1.6,2,2.6,2.3,1.6,#000000,EMPTY", "PIE=1,1.7,1.3,0.6,0.6,270,90,#000000,EMPTY"}},
        {"1, WHE, 1, 1, 2, 2, #000000, ",
         {"ELLIPSE=1,1.5,2.7,0.2,0.2,#000000,", "ELLIPSE=1,1.9,2.7,0.2,0.2,#000000,", "ELLIPSE=1,2.3,2.7,0.2,0.2,#000000,"}},
        {"1, WIF, 1, 1, 2, 2, #0000FF",
         {"RECTANGLE=1,1,1,2,2,#0000FF,EMPTY", "TRIANGLE=1,1.6,1.8,2,2,1.6,2.2,#0000FF,#0000FF",
          "TRIANGLE=1,2.4,1.8,2,2,2.4,2.2,#0000FF,#0000FF", "PIE=1,1.4,1.8,0.4,0.4,180,0,#0000FF,#0000FF",
          "PIE=1,2.2,1.8,0.4,0.4,0,180,#0000FF,#0000FF"}},
        // The oval's top takes one rounding of 0.35 h - 0.05 w: 52.5 - 10.5 gives 52, where
        // rounding each would give 53.
        {"1, MAR, 1, 1, 2.1, 1.8, #000000",
         {"RECTANGLE=1,1,1,2.1,1.8,#000000,EMPTY", "LINE=1,2.05,1.63,2.05,2.44,#000000",
          "ELLIPSE=1,2,1.52,0.1,0.1,#000000,EMPTY", "LINE=1,1.84,1.72,2.26,1.72,#000000",
          "BEZIER=1,1.74,2.17,1.84,2.53,2.26,2.53,2.36,2.17,#000000"}},
        {"\"1,3\", MOT, 1, 1, 2, 2, #000000", {"LINE=\"1,3\",2,1,2,3,#000000"}},
        {"1, INFX, 1, 1, 2, 2, #000000",
         {"RECTANGLE=1,1,1,2,2,#000000,EMPTY", "LINE=1,1,1,3,3,#000000", "LINE=1,1,3,3,1,#000000",
          "RECTANGLE=1,1,1,2,2,#000000,EMPTY"}},
        {"1, ZZZAI, 1, 1, 2, 2, #000000", {"RECTANGLE=1,1,1,2,2,#000000,EMPTY", "RECTANGLE=1,1,1,2,2,#000000,EMPTY"}},
        {"1, INF|MOT, 1, 1, 2, 2, #000000", {"RECTANGLE=1,1,1,2,2,#000000,EMPTY", "LINE=1,1,1,3,3,#000000",
                                             "LINE=1,1,3,3,1,#000000"}},
        {"1, , 1, 1, 2, 2, #000000", {}},
    };
    for (const auto& entry : cases) {
        bool applied = false;
        EXPECT_EQ(Lines(QLatin1String(entry.Parameters), 1, &applied), entry.Expected) << entry.Parameters;
        EXPECT_TRUE(applied) << entry.Parameters;
    }
    // The empty keys came last: nothing drawn, the area recorded.
    EXPECT_EQ(LastRecorded(), (std::array{100, 100, 300, 300}));
    EXPECT_EQ(Lines(u"1-2, INF|MOT, 1, 1, 2, 2, #000000"_qs, 2), TLines{"LINE=1-2,2,1,2,3,#000000"});
}

TEST_F(SymbolExecutorTest, TheAmphibiousWaveIsOneCurveOfDoubledPoints) {
    Build({});
    const TLines lines = Lines(u"1, AMP, 1, 1, 2, 2, #000000"_qs);
    ASSERT_EQ(lines.size(), 17u);
    // The handles a sixteenth of the width (12.5 pixels, rounded to even) before or after.
    EXPECT_EQ(lines[0], "BEZIERS=1");
    EXPECT_EQ(lines[1], "BEZIERS=1,1,2.9,1.12,2.9,#000000");
    EXPECT_EQ(lines[2], "BEZIERS=1,1.25,2.7,1.12,2.7,#000000");
    EXPECT_EQ(lines[3], "BEZIERS=1,1.25,2.7,1.38,2.7,#000000");
    EXPECT_EQ(lines[16], "BEZIERS=1,3,2.9,2.88,2.9,#000000");
}

TEST_F(SymbolExecutorTest, ACardOutsideTheRangeGetsNoLineUnlessForced) {
    Build({}, 2);
    bool applied = true;
    EXPECT_TRUE(Lines(u"2, INF, 1, 1, 2, 2, #000000"_qs, 1, &applied).empty());
    EXPECT_FALSE(applied);
    EXPECT_TRUE(Call(ExecSymbol, &Deck.CardState().TargetImage(), u"2, INF, 1, 1, 2, 2, #000000"_qs, 1, 3, true));
    EXPECT_EQ(Deck.CardState().TargetImage().pixel(200, 100), Black);
    EXPECT_EQ(Deck.CardState().TargetImage().pixel(200, 200), Black);
}

TEST_F(SymbolExecutorTest, InfantryInTheMountainsIsAFrameWithDiagonalsAndAFilledTriangle) {
    // 4 x 4 cm from (1, 1): the frame from 100 to 500, the triangle's corners at (260, 500),
    // (300, 420) and (340, 500).
    const QImage& card = Build({u"SYMBOL=\"1\", INFMTN, 1, 1, 4, 4, #000000"_qs});
    for (const QPoint point : {QPoint(300, 100), QPoint(100, 300), QPoint(500, 300), QPoint(300, 500)})
        EXPECT_EQ(card.pixel(point), Black) << "frame " << point.x() << "," << point.y();
    for (const QPoint point : {QPoint(200, 200), QPoint(400, 200), QPoint(300, 300), QPoint(200, 400)})
        EXPECT_TRUE(ColorNear(card, point, Black)) << "diagonal " << point.x() << "," << point.y();
    for (const QPoint point : {QPoint(300, 470), QPoint(285, 490), QPoint(320, 495)})
        EXPECT_EQ(card.pixel(point), Black) << "triangle " << point.x() << "," << point.y();
    for (const QPoint point : {QPoint(300, 200), QPoint(250, 470), QPoint(350, 470), QPoint(300, 410), QPoint(501, 300)})
        EXPECT_EQ(card.pixel(point), White) << "empty " << point.x() << "," << point.y();
}

TEST_F(SymbolExecutorTest, ALaterFramePaintsOverTheSignsBeforeIt) {
    // The oval of ARM has its left end at (140, 300); INF's frame, filled yellow, covers it.
    EXPECT_EQ(Build({u"SYMBOL=1, ARM, 1, 1, 4, 4, #000000, #FFFF00"_qs}).pixel(140, 300), Black);
    const QImage& card = Build({u"SYMBOL=1, ARMINF, 1, 1, 4, 4, #000000, #FFFF00"_qs});
    EXPECT_EQ(card.pixel(140, 300), Yellow);
    EXPECT_TRUE(ColorNear(card, {200, 200}, Black));
}

TEST_F(SymbolExecutorTest, OriginAndZoomActOnceOnTheSymbolsShapes) {
    // Each way the area is 100 pixels from (100, 100): the frame's sides and one diagonal lie
    // there, nothing beyond.
    const struct {
        const char* Header;
        const char* Lines;
    } cases[] = {
        {"", "SYMBOL=1, INF, 1, 1, 1, 1, #000000"},
        {"ZOOM=50\n", "SYMBOL=1, INF, 2, 2, 2, 2, #000000"},
        {"", "ORIGIN=1, 0.5, 0.5\nSYMBOL=1, INF, 0.5, 0.5, 1, 1, #000000"},
        {"", "ORIGIN=1, 0.5, 0.5, 50, 50\nSYMBOL=1, INF, 1, 1, 2, 2, #000000"},
        {"ZOOM=200\n", "ORIGIN=1, -0.25, 0.25, 200, 200\nSYMBOL=1, INF, 0.375, 0.125, 0.25, 0.25, #000000"},
    };
    for (const auto& entry : cases) {
        DeckHeader = QLatin1String(entry.Header) + u"CARDSIZE=6,9\nDPI=254"_qs;
        const QImage& card = Build(QString::fromLatin1(entry.Lines).split(u'\n'));
        for (const QPoint point : {QPoint(150, 100), QPoint(100, 150), QPoint(200, 150), QPoint(150, 200)})
            EXPECT_EQ(card.pixel(point), Black) << entry.Lines << " frame " << point.x() << "," << point.y();
        EXPECT_TRUE(ColorNear(card, {150, 150}, Black)) << entry.Lines;
        for (const QPoint point : {QPoint(150, 99), QPoint(99, 150), QPoint(201, 150), QPoint(150, 201)})
            EXPECT_EQ(card.pixel(point), White) << entry.Lines << " outside " << point.x() << "," << point.y();
    }
}

}  // namespace
}  // namespace tavomir
