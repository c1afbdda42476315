// FILL, COLORCHANGE and COPY built through the build driver on a 6 x 9 cm card at 300 DPI, 709 x
// 1063 pixels, white: a position of c cm is the pixel round(c * 709 / 6) across and
// round(c * 1063 / 9) down. The shapes they work on are drawn by RECTANGLE without CORRECTION,
// so a box from a to b covers the pixels a .. b - 1 and its one-pixel border lies on a and b - 1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "render/ColorChangeExecutors.h"
#include "render/CopyExecutors.h"
#include "render/FillExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

int X(double cm) { return static_cast<int>(std::nearbyint(cm * 709 / 6)); }
int Y(double cm) { return static_cast<int>(std::nearbyint(cm * 1063 / 9)); }
QPoint At(double xCm, double yCm) { return {X(xCm), Y(yCm)}; }

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);

class FillEffectsBuildTest : public TShapeTestDeck {
protected:
    FillEffectsBuildTest() {
        RegisterFillExecutors(Executors);
        RegisterColorChangeExecutors(Executors);
        RegisterCopyExecutors(Executors);
    }

    const QImage& BuildWithout(QStringList lines, int cards = 1) {
        lines.prepend(QStringLiteral("CORRECTION=1-9, off"));
        return Build(lines, cards);
    }
};

std::string Text(const QString& text) { return text.toStdString(); }

// A black-bordered white box from (1, 1) to (3, 3) cm on the white card.
const QString BorderedBox = QStringLiteral("RECTANGLE=1, 1, 1, 2, 2, #000000, #FFFFFF");

TEST_F(FillEffectsBuildTest, FillFloodsUpToTheBorderOrOverTheAreaOfOneColour) {
    const struct {
        const char16_t* Fill;
        QRgb Inside;   // at (2, 2) cm
        QRgb Outside;  // at (4, 6) cm
    } cases[] = {
        {u"FILL=1, 2, 2, #00FF00, #000000", Green, White},
        {u"FILL=1, 2, 2, #00FF00, #000000, B", Green, White},
        {u"FILL=1, 4, 6, #00FF00, #FFFFFF, A", White, Green},
        {u"FILL=1, 4, 6, #00FF00, #FFFFFF, BA", White, Green},
        // The start point has the border colour: nothing is filled.
        {u"FILL=1, 4, 6, #00FF00, #FFFFFF", White, White},
        // Area mode from a pixel of another colour than the area's: nothing.
        {u"FILL=1, 2, 2, #00FF00, #000000, A", White, White},
        // An empty fill colour is black.
        {u"FILL=1, 2, 2, , #000000", Black, White},
    };
    for (const auto& entry : cases) {
        const QString fill = QString::fromUtf16(entry.Fill);
        const QImage& card = BuildWithout({BorderedBox, fill});
        EXPECT_EQ(card.pixel(At(2, 2)), entry.Inside) << Text(fill);
        EXPECT_EQ(card.pixel(X(1) + 1, Y(1) + 1), entry.Inside) << Text(fill) << " inside the corner";
        EXPECT_EQ(card.pixel(At(4, 6)), entry.Outside) << Text(fill);
        EXPECT_EQ(card.pixel(0, 0), entry.Outside) << Text(fill);
        EXPECT_EQ(card.pixel(X(1), Y(2)), Black) << Text(fill) << " the border stays";
    }
}

// Without a card border nothing stops the flood before the card's edges: it takes the last
// column and the last row too, up to the border and over the area alike.
TEST_F(FillEffectsBuildTest, AFloodReachesTheLastColumnAndRowOfTheCard) {
    for (const QString fill : {u"FILL=1, 4, 6, #00FF00, #000000"_qs, u"FILL=1, 4, 6, #00FF00, #FFFFFF, A"_qs}) {
        const QImage& card = BuildWithout({BorderedBox, fill});
        const int right = card.width() - 1, bottom = card.height() - 1;
        for (const QPoint edge : {QPoint(right, 0), QPoint(right, bottom / 2), QPoint(right, bottom),
                                  QPoint(0, bottom), QPoint(right / 2, bottom), QPoint(0, 0)})
            EXPECT_EQ(card.pixel(edge), Green) << Text(fill) << " at " << edge.x() << ',' << edge.y();
        EXPECT_EQ(card.pixel(At(2, 2)), White) << Text(fill);
    }
}

TEST_F(FillEffectsBuildTest, FillLeaksThroughADiagonalGapOnlyAlongTheFourNeighbours) {
    // Two boxes touching at a corner only: a flood in one does not reach the other.
    const QImage& card = BuildWithout({u"RECTANGLE=1, 1, 1, 1, 1, #000000, #FFFFFF"_qs,
                                       u"RECTANGLE=1, 2, 2, 1, 1, #000000, #FFFFFF"_qs,
                                       u"FILL=1, 1.5, 1.5, #FF0000, #000000"_qs});
    EXPECT_EQ(card.pixel(At(1.5, 1.5)), Red);
    EXPECT_EQ(card.pixel(At(2.5, 2.5)), White);
}

TEST_F(FillEffectsBuildTest, AGradientFillPaintsExactlyTheFloodedPixels) {
    const QImage& card = BuildWithout({BorderedBox, u"FILL=1, 2, 2, #FF0000#0000FF, #000000"_qs});
    std::set<QRgb> inside;
    for (int y = Y(1) + 1; y < Y(3) - 1; y += 7)
        for (int x = X(1) + 1; x < X(3) - 1; x += 7) {
            const QRgb pixel = card.pixel(x, y);
            EXPECT_EQ(qGreen(pixel), 0) << x << "," << y;
            EXPECT_NE(pixel, White);
            inside.insert(pixel);
        }
    EXPECT_GT(inside.size(), 3u) << "a gradient, not one colour";
    EXPECT_EQ(card.pixel(X(1), Y(2)), Black);
    EXPECT_EQ(card.pixel(At(4, 6)), White);
    EXPECT_EQ(card.pixel(X(3), Y(2)), White) << "just right of the box";
}

// A red box at (1, 1) cm, 2 x 2, whose left half from 1 to 2 cm is #F60000: 9 below pure red.
const QStringList RedBoxes{QStringLiteral("RECTANGLE=1, 1, 1, 2, 2, #FF0000, #FF0000"),
                           QStringLiteral("RECTANGLE=1, 1, 1, 1, 2, #F60000, #F60000")};

TEST_F(FillEffectsBuildTest, ColorChangeReplacesTheColoursWithinTheLevelInsideItsArea) {
    const struct {
        const char16_t* Change;
        QRgb PureRed;  // at (2.5, 2) cm
        QRgb NearRed;  // at (1.5, 2) cm
    } cases[] = {
        {u"COLORCHANGE=1, 0, 0, 6, 9, #FF0000, #00FF00", Green, qRgb(0xF6, 0, 0)},
        {u"COLORCHANGE=1, 0, 0, 6, 9, #FF0000, #00FF00, 0", Green, qRgb(0xF6, 0, 0)},
        {u"COLORCHANGE=1, 0, 0, 6, 9, #FF0000, #00FF00, 10", Green, Green},
        // V keeps the difference: 9 less red than green's 0, clamped.
        {u"COLORCHANGE=1, 0, 0, 6, 9, #FF0000, #808080, 10, V", qRgb(0x80, 0x80, 0x80), qRgb(0x77, 0x80, 0x80)},
        // The area ends at 2 cm: the right half keeps its red.
        {u"COLORCHANGE=1, 0, 0, 2, 9, #FF0000, #00FF00, 10", Red, Green},
        // A source that is no plain colour is dropped: nothing changes.
        {u"COLORCHANGE=1, 0, 0, 6, 9, #FF000, #00FF00, 10", Red, qRgb(0xF6, 0, 0)},
    };
    for (const auto& entry : cases) {
        const QString change = QString::fromUtf16(entry.Change);
        QStringList lines = RedBoxes;
        lines.append(change);
        const QImage& card = BuildWithout(lines);
        EXPECT_EQ(card.pixel(At(2.5, 2)), entry.PureRed) << Text(change);
        EXPECT_EQ(card.pixel(At(1.5, 2)), entry.NearRed) << Text(change);
        EXPECT_EQ(card.pixel(At(4, 6)), White) << Text(change);
    }
}

TEST_F(FillEffectsBuildTest, ColorChangeInvertsItsAreaToItsLastColumn) {
    QStringList lines = RedBoxes;
    lines.append(QStringLiteral("COLORCHANGE=1, 0, 0, 2, 9, , , 0, I"));
    const QImage& card = BuildWithout(lines);
    EXPECT_EQ(card.pixel(At(1.5, 2)), qRgb(0x09, 0xFF, 0xFF));
    EXPECT_EQ(card.pixel(At(0.5, 5)), Black);
    // Right is X(2); its column is inverted, the next one is not.
    EXPECT_EQ(card.pixel(X(2), Y(5)), Black);
    EXPECT_EQ(card.pixel(X(2) + 1, Y(5)), White);
    EXPECT_EQ(card.pixel(At(2.5, 2)), Red);
}

TEST_F(FillEffectsBuildTest, ADestinationGradientFillsExactlyTheReplacedPixels) {
    QStringList lines = RedBoxes;
    lines.append(QStringLiteral("COLORCHANGE=1, 0, 0, 6, 9, #FF0000, #0000FF#00FF00"));
    const QImage& card = BuildWithout(lines);
    std::set<QRgb> replaced;
    for (int y = Y(1) + 2; y < Y(3) - 2; y += 5)
        for (int x = X(2) + 2; x < X(3) - 2; x += 5) {
            EXPECT_EQ(qRed(card.pixel(x, y)), 0) << x << "," << y;
            replaced.insert(card.pixel(x, y));
        }
    EXPECT_GT(replaced.size(), 1u);
    EXPECT_EQ(card.pixel(At(1.5, 2)), qRgb(0xF6, 0, 0));
    EXPECT_EQ(card.pixel(At(4, 6)), White);
}

TEST_F(FillEffectsBuildTest, AMaskFileThatCannotBeReadIsLoggedAndTheChangeStillRuns) {
    QTemporaryDir folder;
    const QString notPicture = folder.filePath(QStringLiteral("text.png"));
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    const QString folderNamedPng = folder.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkdir(folderNamedPng));
    const struct {
        QString Name;
        QString Logged;
    } cases[] = {
        {folder.filePath(QStringLiteral("missing.png")),
         QStringLiteral("Mask file not found <") + folder.filePath(QStringLiteral("missing.png")) + u'>'},
        {notPicture, QStringLiteral("Mask file not read <") + notPicture + QStringLiteral(">: not a picture")},
        {folderNamedPng, QStringLiteral("Mask file not read <") + folderNamedPng + QStringLiteral(">: not a regular file")},
    };
    for (const auto& entry : cases) {
        View.Lines.clear();
        QStringList lines = RedBoxes;
        lines.append(QStringLiteral("COLORCHANGE=1, 0, 0, 6, 9, #FF0000, #00FF00, 0, S, ") + entry.Name);
        const QImage& card = BuildWithout(lines);
        EXPECT_TRUE(LogText().contains(entry.Logged)) << Text(LogText());
        EXPECT_EQ(card.pixel(At(2.5, 2)), Green) << Text(entry.Name);
    }
}

// A missing mask is said once a build, not on every card, and said again by the next build.
TEST_F(FillEffectsBuildTest, AMissingMaskIsLoggedOnceABuild) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.png"));
    const QString logged = QStringLiteral("Mask file not found <") + missing + u'>';
    const QStringList lines{QStringLiteral("COLORCHANGE=1-3, 0, 0, 6, 9, #FF0000, #00FF00, 0, S, ") + missing};
    BuildWithout(lines, 3);
    EXPECT_EQ(LogText().count(logged), 1) << Text(LogText());
    View.Lines.clear();
    BuildWithout(lines, 3);
    EXPECT_EQ(LogText().count(logged), 1) << Text(LogText());
}

TEST_F(FillEffectsBuildTest, CopyTurnsAndMirrorsTheAreaOntoAnother) {
    // The source from (1, 1) cm, 2 x 2: blue with its top-left quarter red. Its copy goes to (3, 5)
    // cm; the quarter's place there shows the turn and the mirrors.
    const QStringList source{QStringLiteral("RECTANGLE=1, 1, 1, 2, 2, #0000FF, #0000FF"),
                             QStringLiteral("RECTANGLE=1, 1, 1, 1, 1, #FF0000, #FF0000")};
    const struct {
        const char16_t* Copy;
        QPointF RedQuarter;  // the centre of the red quarter in the copy, in cm
    } cases[] = {
        {u"COPY=1, 1, 1, 2, 2, 3, 5, 2, 2", {3.5, 5.5}},
        {u"COPY=1, 1, 1, 2, 2, 3, 5, 2, 2, 180", {4.5, 6.5}},
        {u"COPY=1, 1, 1, 2, 2, 3, 5, 2, 2, 0, H", {4.5, 5.5}},
        {u"COPY=1, 1, 1, 2, 2, 3, 5, 2, 2, 0, V", {3.5, 6.5}},
        {u"COPY=1, 1, 1, 2, 2, 3, 5, 2, 2, 90", {4.5, 5.5}},
        {u"COPY=1, 1, 1, 2, 2, 3, 5, 2, 2, 180, HV", {3.5, 5.5}},
    };
    for (const auto& entry : cases) {
        const QString copy = QString::fromUtf16(entry.Copy);
        QStringList lines = source;
        lines.append(copy);
        const QImage& card = BuildWithout(lines);
        for (const QPointF quarter : {QPointF(3.5, 5.5), QPointF(4.5, 5.5), QPointF(3.5, 6.5), QPointF(4.5, 6.5)})
            EXPECT_EQ(card.pixel(At(quarter.x(), quarter.y())), quarter == entry.RedQuarter ? Red : Blue)
                << Text(copy) << " quarter " << quarter.x() << "," << quarter.y();
        EXPECT_EQ(card.pixel(At(1.5, 1.5)), Red) << Text(copy) << " the source stays";
        EXPECT_EQ(card.pixel(At(5.5, 8.5)), White) << Text(copy);
    }
}

TEST_F(FillEffectsBuildTest, CopyWithoutADestinationAreaTurnsTheAreaInPlace) {
    const QImage& card = BuildWithout({u"RECTANGLE=1, 1, 1, 2, 2, #0000FF, #0000FF"_qs,
                                       u"RECTANGLE=1, 1, 1, 1, 1, #FF0000, #FF0000"_qs,
                                       u"COPY=1, 1, 1, 2, 2, , , , , 180"_qs});
    EXPECT_EQ(card.pixel(At(2.5, 2.5)), Red);
    EXPECT_EQ(card.pixel(At(1.5, 1.5)), Blue);
}

TEST_F(FillEffectsBuildTest, CopyBetweenCardsPastesTheSourceCardsAreaOnTheDestinationCards) {
    const QImage& card = BuildWithout({u"RECTANGLE=1, 1, 1, 2, 2, #FF0000, #FF0000"_qs,
                                       u"COPY=\"1|2\", 1, 1, 2, 2, 3, 5, 2, 2"_qs},
                                      2);
    EXPECT_EQ(card.pixel(At(4, 6)), Red) << "card 2 receives card 1's area";
    EXPECT_EQ(card.pixel(At(2, 2)), White) << "card 2 draws no box of its own";
}

}  // namespace
}  // namespace tavomir
