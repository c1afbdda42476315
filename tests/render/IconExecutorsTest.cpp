// ICON and ICONS built through the build driver on a 6 x 6 cm card at 254 DPI, so a centimetre
// is 100 pixels. The icons are plain pictures of one colour (or two halves), so a probe in a
// cell tells which icon, if any, was drawn there and which way it was turned.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include "render/IconExecutors.h"
#include "support/RequiredTool.h"
#include "PictureBuildTest.h"

namespace tavomir {
namespace {

class IconExecutorsTest : public TPictureBuildTest {
protected:
    IconExecutorsTest() {
        RegisterIconExecutors(Executors);
        DeckHeader = QStringLiteral("CARDSIZE=6,6\nDPI=254");
        WritePng(QStringLiteral("red.png"), Solid(Red));
        WritePng(QStringLiteral("green.png"), Solid(Green));
        WritePng(QStringLiteral("blue.png"), Solid(Blue));
        // The top half red, the bottom half blue: a half turn swaps them.
        QImage halves = Solid(Red);
        for (int y = 10; y < 20; ++y)
            for (int x = 0; x < 20; ++x) halves.setPixel(x, y, Blue);
        WritePng(QStringLiteral("halves.png"), halves);
    }

    static QImage Solid(QRgb color) {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(color);
        return picture;
    }

    QString Icon(const QString& key, const QString& file, const QString& range = QStringLiteral("1-2")) const {
        return QStringLiteral("ICON=%1, %2, \"%3\"").arg(range, key, Files.filePath(file));
    }

    // A red A, a green B and a blue C.
    QStringList Colours() const {
        return {Icon("A", "red.png"), Icon("B", "green.png"), Icon("C", "blue.png"), Icon("H", "halves.png")};
    }

    // The colours at the probes, by name, for one message on failure.
    static std::string Probes(const QImage& card, const std::vector<QPoint>& points) {
        std::string text;
        for (const QPoint& point : points) text += ColorName(card.pixel(point)).toStdString() + " ";
        return text;
    }
};

struct TProbeCase {
    const char* Keys;
    const char* Area;  // x, y, width, height in cm
    std::vector<QPoint> Points;
    std::vector<QRgb> Expected;
};

std::string Names(const std::vector<QRgb>& colors) {
    std::string text;
    for (const QRgb color : colors) text += ColorName(color).toStdString() + " ";
    return text;
}

TEST_F(IconExecutorsTest, KeysAreLaidOutInAlignedRowsWithTheSpecialKeys) {
    const TProbeCase cases[] = {
        // Three 2 cm icons in one row of a 6 x 3 cm area, 50 pixels below its top.
        {"ABC", "0, 0, 6, 3", {{100, 150}, {300, 150}, {500, 150}, {100, 20}, {100, 280}},
         {Red, Green, Blue, White, White}},
        // A alone on the first line, centred; the two Bs centred on the second.
        {"A>BB", "0, 0, 6, 4", {{300, 100}, {100, 100}, {200, 300}, {400, 300}, {550, 300}},
         {Red, White, Green, Green, White}},
        // C over A in one cell, centred in the area.
        {"A<C", "0, 0, 6, 4", {{300, 200}, {150, 200}}, {Blue, White}},
        // Two quarter turns: the blue half on top.
        {"++H", "0, 0, 6, 4", {{300, 130}, {300, 270}}, {Blue, Red}},
        {"H", "0, 0, 6, 4", {{300, 130}, {300, 270}}, {Red, Blue}},
        // A drawn over its own cell and the merged one before it.
        {"_A", "0, 0, 6, 4", {{150, 200}, {450, 200}, {50, 200}}, {Red, Red, White}},
        // A key that has no ICON takes its slot and draws nothing.
        {"AZC", "0, 0, 6, 3", {{100, 150}, {300, 150}, {500, 150}}, {Red, White, Blue}},
    };
    for (const TProbeCase& entry : cases) {
        QStringList lines = Colours();
        lines << QStringLiteral("ICONS=1, %1, %2, 2, 2").arg(QString::fromLatin1(entry.Keys), QString::fromLatin1(entry.Area));
        const QImage card = ValidateAndBuild(lines);
        EXPECT_EQ(Probes(card, entry.Points), Names(entry.Expected)) << entry.Keys;
    }
}

TEST_F(IconExecutorsTest, KeyLengthsFlagsAndTurnAnglesChangeWhatIsDrawnWhere) {
    const struct {
        QStringList Icons;
        const char* Tail;  // the ICONS parameters after the keys and the area
        const char* Keys;
        std::vector<QPoint> Points;
        std::vector<QRgb> Expected;
    } cases[] = {
        // Keys of two characters.
        {{"ICON=1, A1, \"red.png\"", "ICON=1, B2, \"blue.png\""}, ", 0, , CENTER, CENTER, , 2", "A1B2", {{200, 150}, {400, 150}},
         {Red, Blue}},
        // Keys of one and two characters read by X as the longest defined key.
        {{"ICON=1, A, \"red.png\"", "ICON=1, BB, \"blue.png\""}, ", 0, X", "ABB", {{200, 150}, {400, 150}}, {Red, Blue}},
        // R puts the first row at the bottom.
        {{"ICON=1, A, \"red.png\"", "ICON=1, B, \"blue.png\""}, ", 0, R", "A>B", {{300, 300}, {300, 100}}, {Red, Blue}},
        // V fills columns: A above B.
        {{"ICON=1, A, \"red.png\"", "ICON=1, B, \"blue.png\""}, ", 0, V", "AB", {{300, 100}, {300, 300}}, {Red, Blue}},
        // LEFT and TOP put the single icon in the area's corner.
        {{"ICON=1, A, \"red.png\""}, ", 0, , LEFT, TOP", "A", {{100, 100}, {300, 200}}, {Red, White}},
        // A "+" of 180 degrees turns H over.
        {{"ICON=1, H, \"halves.png\""}, ", 0, , CENTER, CENTER, , 1, 100, 100, , 180", "+H", {{300, 130}, {300, 270}}, {Blue, Red}},
        // The ICONS angle turns every icon.
        {{"ICON=1, H, \"halves.png\""}, ", 180", "H", {{300, 130}, {300, 270}}, {Blue, Red}},
    };
    for (const auto& entry : cases) {
        QStringList lines;
        for (const QString& icon : entry.Icons) {
            QString line = icon;
            const qsizetype quote = line.indexOf(u'"');
            lines << line.insert(quote + 1, Files.path() + u'/');
        }
        lines << QStringLiteral("ICONS=1, %1, 0, 0, 6, 4, 2, 2%2").arg(QString::fromLatin1(entry.Keys),
                                                                      QString::fromLatin1(entry.Tail));
        const QImage card = ValidateAndBuild(lines);
        EXPECT_EQ(Probes(card, entry.Points), Names(entry.Expected)) << entry.Keys << entry.Tail << '\n'
                                                                     << LogText().toStdString();
    }
}

TEST_F(IconExecutorsTest, FramesSpaceFactorsAndTheDrawingSettingsPlaceAndBlendTheIcons) {
    // A PNG whose left half is transparent, over a blue card.
    QImage half(20, 20, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) half.setPixel(x, y, Red);
    WritePng(QStringLiteral("half.png"), half);
    const QString blueCard = QStringLiteral("RECTANGLE=1, 0, 0, 6, 6, #0000FF");
    const struct {
        const char* Name;
        QStringList Lines;
        std::vector<QPoint> Points;
        std::vector<QRgb> Expected;
    } cases[] = {
        // Three frames of 2 x 2 cm along the top for four keys: the fourth wraps to the first.
        {"frames",
         {"<F1>=0, 0, 2, 2", "<F2>=2, 0, 2, 2", "<F3>=4, 0, 2, 2", Icon("A", "red.png"), Icon("C", "blue.png"),
          "ICONS=1, AAAC, 0, 0, 0, 0, 2, 2, 0, , CENTER, CENTER, , 1, 100, 100, F*"},
         {{100, 100}, {300, 100}, {500, 100}, {300, 300}},
         {Blue, Red, Red, White}},
        // Cells of 150 percent: two a row of 6 cm, so C starts the second row, centred.
        {"space factor",
         {Icon("A", "red.png"), Icon("B", "green.png"), Icon("C", "blue.png"),
          "ICONS=1, ABC, 0, 0, 6, 6, 2, 2, 0, , CENTER, CENTER, , 1, 150, 100"},
         {{150, 200}, {450, 200}, {300, 400}, {300, 50}},
         {Red, Green, Blue, White}},
        // The PNG's transparent half shows the card beneath it.
        {"transparency", {blueCard, Icon("A", "half.png"), "ICONS=1, A, 0, 0, 6, 6, 2, 2"}, {{250, 300}, {350, 300}},
         {Blue, Red}},
        // The ICONS alpha blends every icon; an ICON's own alpha wins over it.
        {"alpha",
         {Icon("A", "red.png"), "ICONS=1, A, 0, 0, 6, 6, 2, 2, 0, , CENTER, CENTER, 50"},
         {{300, 300}},
         {qRgb(255, 127, 127)}},
        {"own alpha",
         {Icon("A", "red.png") + ", 100, 100, 0, 0, 100", "ICONS=1, A, 0, 0, 6, 6, 2, 2, 0, , CENTER, CENTER, 50"},
         {{300, 300}},
         {Red}},
        // ICON factors and offsets: half the size, moved by half the cell right.
        {"factors and offsets",
         {Icon("A", "red.png") + ", 50, 50, 50, 0", "ICONS=1, A, 0, 0, 6, 6, 2, 2"},
         {{350, 300}, {420, 300}, {270, 300}},
         {Red, White, White}},
    };
    for (const auto& entry : cases) {
        View.Lines.clear();
        const QImage card = ValidateAndBuild(entry.Lines);
        for (std::size_t probe = 0; probe < entry.Points.size(); ++probe)
            EXPECT_TRUE(NearColor(card.pixel(entry.Points[probe]), entry.Expected[probe], 3))
                << entry.Name << " at " << entry.Points[probe].x() << "," << entry.Points[probe].y() << ": "
                << ColorName(card.pixel(entry.Points[probe])).toStdString() << '\n'
                << LogText().toStdString();
    }
}

TEST_F(IconExecutorsTest, TheHintsOnKeyLengthAndOnARangeOfOneAreShownWhenPending) {
    Window.PendingHints = {5, 7};
    Base.Settings.SetResetHtmlKeys(true);
    ValidateAndBuild({Icon("AB", "red.png", "1"), "ICONS=1, AB, 0, 0, 6, 6, 2, 2"});
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("ShowHintPanel(5)"))) << Window.Calls.join(u' ').toStdString();
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("ShowHintPanel(7)"))) << Window.Calls.join(u' ').toStdString();
    Window.Calls.clear();
    ValidateAndBuild({Icon("AB", "red.png"), "ICONS=1, AB, 0, 0, 6, 6, 2, 2, 0, , CENTER, CENTER, , 2"});
    EXPECT_FALSE(Window.Calls.contains(QStringLiteral("ShowHintPanel(5)"))) << Window.Calls.join(u' ').toStdString();
    EXPECT_FALSE(Window.Calls.contains(QStringLiteral("ShowHintPanel(7)"))) << Window.Calls.join(u' ').toStdString();
}

TEST_F(IconExecutorsTest, TheOlderRoundingLaysTheGridOutInWholePixels) {
    // Icons of 1.234 cm are 123.4 pixels: in whole pixels C starts at 246, in real sizes B ends
    // at 246.8 and C starts at 247.
    for (const bool wholePixels : {true, false}) {
        Base.Settings.SetIconRoundingOld(wholePixels);
        QStringList lines = Colours();
        lines << QStringLiteral("ICONS=1, ABC, 0, 0, 6, 3, 1.234, 1.234, 0, , LEFT, TOP");
        const QImage card = ValidateAndBuild(lines);
        EXPECT_EQ(ColorName(card.pixel(246, 50)), ColorName(wholePixels ? Blue : Green)) << wholePixels;
        EXPECT_EQ(ColorName(card.pixel(247, 50)), ColorName(Blue)) << wholePixels;
    }
}

TEST_F(IconExecutorsTest, DefinitionsLastOneCardAndNothingIsDrawnWithoutThem) {
    // Without ICON lines the card stays white; an ICON for card 1 alone leaves card 2 white.
    for (const QString& definition : {QString(), Icon("A", "red.png", "1")}) {
        QStringList lines;
        if (!definition.isEmpty()) lines << definition;
        lines << QStringLiteral("ICONS=1-2, A, 0, 0, 6, 3, 2, 2");
        ValidateAndBuild(lines, 2);
        const QImage second = StoredCard(2);
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(ColorName(second.pixel(300, 150)), ColorName(White)) << definition.toStdString();
        if (definition.isEmpty()) continue;
        const QImage first = StoredCard(1);
        EXPECT_EQ(ColorName(first.pixel(300, 150)), ColorName(Red));
    }
}

TEST_F(IconExecutorsTest, TheDrawnCellsAreRecordedUnderTheirKeys) {
    QStringList lines = Colours();
    lines << QStringLiteral("ICONS=1, ABA, 0, 0, 6, 3, 2, 2, 0, P");
    ValidateAndBuild(lines);
    const TKeyedList<TRectData>& drawn = Deck.Icons().DrawnIcons();
    QStringList seen;
    for (int index = 0; index < drawn.Count(); ++index) {
        const TRectData& area = *drawn.Object(index);
        seen << QStringLiteral("%1 %2,%3,%4,%5").arg(drawn.Key(index)).arg(area.Left).arg(area.Top).arg(area.Width).arg(area.Height);
    }
    // P records the cell under the lower-case key before it fits the picture to it.
    EXPECT_EQ(seen.join(u';'), QStringLiteral("a 0,50,200,200;A 0,50,200,200;b 200,50,200,200;B 200,50,200,200;"
                                              "a 400,50,200,200;A 400,50,200,200"));
}

TEST_F(IconExecutorsTest, ProblemsAreLoggedWithTheLineReference) {
    // The ICONS line is line 8, after the three lines of the header and four ICON lines.
    const struct {
        const char* Icons;
        const char* Logged;
    } cases[] = {
        {"ICONS=1, A, 0, 0, 6, 3, 7, 2", "8: Icon size too big for icon area"},
        {"ICONS=1, A, 0, 0, 6, 3, 0, 2", "8: The icon width/height must be greater than zero"},
        {"ICONS=1, A, 0, 0, 6, 3, 0, 2", "8: Icon size equal to zero"},
    };
    for (const auto& entry : cases) {
        View.Lines.clear();
        QStringList lines = Colours();
        lines << QString::fromLatin1(entry.Icons);
        ValidateAndBuild(lines);
        EXPECT_TRUE(LogText().contains(QString::fromLatin1(entry.Logged))) << entry.Logged << '\n' << LogText().toStdString();
        EXPECT_FALSE(LogText().contains(QStringLiteral("not available in this version"))) << LogText().toStdString();
    }
}

TEST_F(IconExecutorsTest, AnEmptyKeyWithORandomlyDealsEveryIconAndLogsTheKeys) {
    QStringList lines = {Icon("A", "red.png"), Icon("B", "green.png"), Icon("C", "blue.png")};
    lines << QStringLiteral("ICONS=1, , 0, 0, 6, 3, 2, 2, 0, O, CENTER, CENTER, , 1, 100, 100, , 90, , 3");
    const QImage card = ValidateAndBuild(lines);
    const QString log = LogText();
    const qsizetype at = log.indexOf(QStringLiteral("ICONS random key: "));
    ASSERT_GE(at, 0) << log.toStdString();
    QString keys = log.mid(at + 18, 3);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, QStringLiteral("ABC"));
    // Every colour lands in one of the three cells.
    std::vector<QRgb> colours;
    for (const int x : {100, 300, 500}) colours.push_back(card.pixel(x, 150));
    for (const QRgb colour : {Red, Green, Blue})
        EXPECT_NE(std::find(colours.begin(), colours.end(), colour), colours.end()) << ColorName(colour).toStdString();
}

// SVG icons go through the installed Inkscape; a stand-in (a shell script written by the test)
// plays only an Inkscape that fails.
class IconSvgTest : public IconExecutorsTest {
protected:
    IconSvgTest() {
        QFile svg(Files.filePath(QStringLiteral("shape.svg")));
        EXPECT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                  "<rect width=\"20\" height=\"20\" fill=\"#00ff00\"/></svg>");
    }

    QString WriteStandIn(const QByteArray& body) {
        const QString path = Files.filePath(QStringLiteral("inkscape-stand-in"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    const QImage& BuildWithInkscape(const QStringList& lines, const QString& inkscape) {
        View.Lines.clear();
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=1\n") + DeckHeader + u'\n' + lines.join(u'\n'), Roles);
        Deck.Run().Settings.InkscapeExe = inkscape;
        Deck.Border().BorderType = 3;
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        return Deck.CardState().Work.Bitmap(TARGET_CARD);
    }

    QStringList Lines() const { return {Icon("S", "shape.svg"), QStringLiteral("ICONS=1, S, 0, 0, 6, 3, 2, 2")}; }
};

TEST_F(IconSvgTest, AnSvgIconIsDrawnFromThePngInkscapeMakesOrNeedsItsPath) {
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    TAVOMIR_REQUIRE_PACKAGE(!inkscape.isEmpty(), "Inkscape", "inkscape");
    const QImage drawn = BuildWithInkscape(Lines(), inkscape);
    EXPECT_EQ(ColorName(drawn.pixel(300, 150)), ColorName(Green)) << LogText().toStdString();
    EXPECT_FALSE(LogText().contains(QStringLiteral("Inkscape"))) << LogText().toStdString();

    const QImage undrawn = BuildWithInkscape(Lines(), QString());
    EXPECT_EQ(ColorName(undrawn.pixel(300, 150)), ColorName(White));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Inkscape exe path not set in Config"))) << LogText().toStdString();
}

// An Inkscape that ends with an error or without writing its picture draws no icon, and the log
// names the SVG file it could not convert.
TEST_F(IconSvgTest, AnInkscapeThatWritesNoPictureIsLoggedWithTheSvgFile) {
    for (const char* const body : {"exit 1", "exit 0"}) {
        const QImage undrawn = BuildWithInkscape(Lines(), WriteStandIn(QByteArray(body)));
        EXPECT_EQ(ColorName(undrawn.pixel(300, 150)), ColorName(White)) << body;
        EXPECT_TRUE(LogText().contains(QStringLiteral("Inkscape wrote no picture for <") +
                                       Files.filePath(QStringLiteral("shape.svg")) + u'>'))
            << body << '\n' << LogText().toStdString();
    }
}

}  // namespace
}  // namespace tavomir
