// Decks whose cards carry values from one card to the next, or compute them on each card, give
// the same outputs drawn by four workers as drawn on one thread: the stored cards, their PNG
// files, the log, the used files, the deck's end state and the PDF that SAVEPDF writes. One small
// deck for each kind of value, with whether the build draws its cards apart; every failure names
// the log's line on who drew the cards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include "BuiltDeckOutcome.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

struct TDeckCase {
    const char* Name;  // the case's name in the test's name and in failures
    const char* Lines;  // the deck's own lines, after the card size and before SAVEPDF
    bool Apart = true;  // the build draws the cards on workers
};

void PrintTo(const TDeckCase& deck, std::ostream* out) { *out << deck.Name; }

// Each deck is 3 x 4 cm at 100 DPI; the linked ones read cards.csv (see WriteDeckFiles).
const TDeckCase Decks[] = {
    // A counts the cards, B adds each card's power to what the cards before left.
    {"Counters",
     "LINK=cards.csv\n"
     "COUNTER=1,A,1,1\n"
     "COUNTER=1,B,0\n"
     "COUNTER=2-{(Name)},B,{B+[Power]}\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
     "RECTANGLE=1-{(Name)},0.2,0.2,{B/10},0.4,#000000,#FFCC00\n"
     "FONT=Arial,9,B,#000000\n"
     "TEXT=1-{(Name)},[Name],0.2,0.8,2.6,0.6,CENTER,CENTER\n"
     "TEXT=1-{(Name)},\"No {A}, total {B}\",0.2,1.6,2.6,0.6,CENTER,CENTER\n"
     "COUNTER=1-{(Name)},A,{A+1}\n"},
    // Random colour digits and dice rolls drawn from the generator the deck's seed started.
    {"RandomValues",
     "SEED=4242\n"
     "CARDS=8\n"
     "DICE=1-8,A,1-6\n"
     "RECTANGLE=1-8,0,0,3,4,#000000,#HHHHHH\n"
     "CIRCLE=1-8,0.5,0.5,{A/3},{A/3},#000000,#H0H0H0\n"
     "FONT=Arial,12,B,#000000\n"
     "TEXT=1-8,\"Roll {A}\",0,3,3,0.8,CENTER,CENTER\n"},
    // The generator seeded again on cards 1 and 5; the cards between draw on from there.
    {"RandomValuesReseededOnSomeCards",
     "CARDS=8\n"
     "SEEDRANGE=1,77\n"
     "SEEDRANGE=5,78\n"
     "DICE=1-8,A,1-6\n"
     "RECTANGLE=1-8,0,0,3,4,#000000,#HHHHHH\n"
     "FONT=Arial,12,B,#000000\n"
     "TEXT=1-8,\"Roll {A}\",0,3,3,0.8,CENTER,CENTER\n"},
    // Each naming of a colour variable steps it by its rule, from card to card.
    {"ColourVariables",
     "LINK=cards.csv\n"
     "COLORS=1,#4060C0,#C04020,,,,-R12,+G8\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#ZZZZZZ\n"
     "ELLIPSE=1-{(Name)},0.5,0.5,2,2,#000000,#YYYYYY\n"
     "FONT=Arial,9,,#000000\n"
     "TEXT=1-{(Name)},[Name],0,3,3,0.8,CENTER,CENTER\n"},
    // The ellipse repeats the last box drawn: on the even cards, the odd card's before them.
    {"RememberedPositions",
     "LINK=cards.csv\n"
     "RECTANGLE=\"1,3,5,7\",0.3,{[Power]/2},1.5,1,#000000,[Color]\n"
     "ELLIPSE=1-{(Name)},,,,,#000000,#L00000\n", false},
    {"IfOnALinkedValue",
     "LINK=cards.csv\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#FFFFFF\n"
     "IF=[Power]>3\n"
     "RECTANGLE=1-{(Name)},0.3,0.3,2.4,1,#000000,#C00000\n"
     "ELSEIF=[Power]>1\n"
     "ELLIPSE=1-{(Name)},0.3,0.3,2.4,1,#000000,#00C000\n"
     "ELSE\n"
     "CIRCLE=1-{(Name)},1,0.3,1,1,#000000,#0000C0\n"
     "ENDIF\n"
     "FONT=Arial,9,,#000000\n"
     "TEXT=1-{(Name)},[Name],0,3,3,0.8,CENTER,CENTER\n"},
    {"SelectOnALinkedValue",
     "LINK=cards.csv\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#FFFFFF\n"
     "SELECT=[Kind]\n"
     "CASE=Fire\n"
     "TRIANGLE=1-{(Name)},0.5,2,2.5,2,1.5,0.5,#000000,#E04000\n"
     "CASE=Water\n"
     "ELLIPSE=1-{(Name)},0.5,0.5,2,1.5,#000000,#2060E0\n"
     "CASEELSE\n"
     "RHOMBUS=1-{(Name)},0.5,0.5,2,1.5,#000000,#60A040\n"
     "ENDSELECT\n"
     "FONT=Arial,9,,#000000\n"
     "TEXT=1-{(Name)},[Kind],0,3,3,0.8,CENTER,CENTER\n"},
    {"ForNext",
     "LINK=cards.csv\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
     "FOR=C,1,[Power]\n"
     "CIRCLE=1-{(Name)},{0.2+(C-1)*0.55},0.3,0.5,0.5,#000000,#FFFFFF\n"
     "NEXT\n"
     "FONT=Arial,9,,#000000\n"
     "TEXT=1-{(Name)},[Name],0,3,3,0.8,CENTER,CENTER\n"},
    {"LabelFunctionPerCard",
     "LINK=cards.csv\n"
     "[SHOUT]=CASESTRING([Name])\n"
     "[LETTERS]=LENGTH([Name])\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
     "FONT=Arial,9,B,#000000\n"
     "TEXT=1-{(Name)},[SHOUT],0.2,0.2,2.6,1,CENTER,CENTER\n"
     "TEXT=1-{(Name)},[LETTERS],0.2,1.4,2.6,1,CENTER,CENTER\n"},
    {"Icons",
     "LINK=cards.csv\n"
     "ICON=1-{(Name)},R,red.png\n"
     "ICON=1-{(Name)},B,blue.png\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#FFFFFF\n"
     "ICONS=1-{(Name)},[Icons],0.2,0.2,2.6,2.6,0.8,0.8\n"
     "FONT=Arial,9,,#000000\n"
     "TEXT=1-{(Name)},[Name],0,3,3,0.8,CENTER,CENTER\n"},
    {"Grid",
     "LINK=cards.csv\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#FFFFFF\n"
     "GRID=1-{(Name)},0.2,0.2,2.6,2.6,[Color],0.03,[Power],[Power]\n"},
    {"HtmlText",
     "LINK=cards.csv\n"
     "HTMLFONT=title,DejaVu Sans,9,B,#000000\n"
     "HTMLFONT=body,DejaVu Sans,6,,#000000\n"
     "HTMLTEXT=1-{(Name)},[Name],0,0,3,1.5,[Color],0,A,,title\n"
     "HTMLTEXT=1-{(Name)},[Text],0,1.3,3,2.7,#FFFFFF,0,A,,body\n"},
    {"Canvas",
     "LINK=cards.csv\n"
     "CANVAS=1-{(Name)},HV\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
     "CIRCLE=1-{(Name)},0.5,0.5,2,2,#000000,#FFFFFF\n"
     "FONT=Arial,9,,#000000\n"
     "TEXT=1-{(Name)},[Name],0,3,3,0.8,CENTER,CENTER\n", false},
    {"Frames",
     "LINK=cards.csv\n"
     "FRAME\n"
     "TTT\n"
     "PPP\n"
     "PPP\n"
     "ENDFRAME\n"
     "<BADGE>=2.2,0.2,0.6,0.6\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#FFFFFF\n"
     "RECTANGLE=1-{(Name)},<P>,#000000,[Color]\n"
     "FONT=Arial,9,B,#000000\n"
     "TEXT=1-{(Name)},[Name],<T>,CENTER,CENTER\n"
     "CIRCLE=1-{(Name)},<BADGE>,#000000,#FFCC00\n"},
    // The hatching set on cards 3 and 6 holds on the cards after them; the edge set on cards 4
    // and 7 after the shapes reaches the next card's first rectangle, drawn before the card sets
    // its own edge.
    {"EdgeAndBrushChanges",
     "LINK=cards.csv\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#FFFFFF\n"
     "EDGE=1-{(Name)},DASH\n"
     "RECTANGLE=1-{(Name)},0.3,0.3,2.4,1.2,#000000,[Color],0.05\n"
     "BRUSH=3,CROSS\n"
     "BRUSH=6,DIAGLEFT\n"
     "ELLIPSE=1-{(Name)},0.3,1.8,2.4,1.2,#000000,[Color],0.03\n"
     "EDGE=4,DOT\n"
     "LINE=1-{(Name)},0.3,3.5,2.7,3.5,#000000,0.05\n"
     "EDGE=7,DASHDOT,,ROUND\n"},
    // TEXT reads the colours of the last FONT line as it draws: the colour variables step and the
    // random digits are drawn anew with every text.
    {"FontColourVariables",
     "LINK=cards.csv\n"
     "SEED=99\n"
     "COLORS=1,#4060C0,#C04020,,,,-R12,+G8\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#FFFFFF\n"
     "FONT=Arial,12,B,#ZZZZZZ,#YYYYYY\n"
     "TEXT=1-{(Name)},[Name],0,0.2,3,0.8,CENTER,CENTER\n"
     "FONT=Arial,10,,#H0H0H0\n"
     "TEXT=1-{(Name)},[Kind],0,1.5,3,0.8,CENTER,CENTER\n"},
    {"GradientFills",
     "LINK=cards.csv\n"
     "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Fill]\n"
     "ELLIPSE=1-{(Name)},0.5,0.5,2,2,#000000,#FFFFFF#000000@{[Power]*40}\n"
     "ROUNDRECT=1-{(Name)},0.3,2.8,2.4,0.9,#000000,#FFCC00#C00000@90\n"},
};

// The rows of the linked decks, and the two pictures the icons show.
void WriteDeckFiles(const QString& folder) {
    QByteArray csv = "Name,Color,Power,Kind,Icons,Fill,Text\n";
    const char* names[] = {"Ash", "Brook", "Cinder", "Dew", "Ember", "Fog", "Gale", "Hail"};
    const char* colors[] = {"#8B5A2B", "#4F81BD", "#E46C0A", "#5F497A", "#9BBB59"};
    const char* kinds[] = {"Fire", "Water", "Earth"};
    const char* icons[] = {"R", "RB", "BBR", "RBRB"};
    for (int row = 0; row < 8; ++row)
        csv += QByteArray(names[row]) + ',' + colors[row % 5] + ',' + QByteArray::number(row % 4 + 1) + ',' +
               kinds[row % 3] + ',' + icons[row % 4] + ',' + colors[row % 5] + "#FFFFFF@" + QByteArray::number(row * 45) +
               ",\"" + QByteArray("Rule text of the card, ").repeated(row % 3 + 1) + "which wraps.\"\n";
    testing::WriteFile(folder + QStringLiteral("/cards.csv"), csv);
    testing::WriteDiscPicture(folder + QStringLiteral("/red.png"), QColor(200, 30, 30));
    testing::WriteDiscPicture(folder + QStringLiteral("/blue.png"), QColor(30, 30, 200));
}

// Lines of the log that say a line failed or the deck was not built.
QStringList FaultLines(const QStringList& log) {
    static const QRegularExpression faults(QStringLiteral("not built|error|invalid|not found|unknown"),
                                           QRegularExpression::CaseInsensitiveOption);
    return log.filter(faults);
}

class CardsSideBySideOutputs : public ::testing::TestWithParam<TDeckCase> {
protected:
    TTestSettings Settings;
    QTemporaryDir Folder;

    // The deck built with the number of workers, its cards written as PNG files into the folder
    // pngName; the PDF its SAVEPDF line wrote is renamed to pdfName.
    testing::TBuiltDeckOutcome Build(const QString& script, int workers, const QString& pngName,
                                     const QString& pdfName) {
        const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
        testing::TBuiltDeckOutcome outcome = testing::ValidateAndBuildAlone(
            file, script, 0, workers, [](TDeck&, TRecordingMainWindow&) {}, Folder.filePath(pngName));
        EXPECT_TRUE(QFile::rename(Folder.filePath(QStringLiteral("deck.pdf")), Folder.filePath(pdfName)))
            << GetParam().Name << ": no PDF with " << workers << " workers";
        return outcome;
    }
};

TEST_P(CardsSideBySideOutputs, FourWorkersWriteWhatOneThreadWrites) {
    const TDeckCase& deck = GetParam();
    WriteDeckFiles(Folder.path());
    const QString script = QStringLiteral("CARDSIZE=3,4\nDPI=100\n") + QString::fromLatin1(deck.Lines) +
                           QStringLiteral("SAVEPDF=deck.pdf\n");
    const testing::TBuiltDeckOutcome one = Build(script, 1, QStringLiteral("one"), QStringLiteral("one.pdf"));
    ASSERT_FALSE(one.Cards.empty()) << deck.Name;
    EXPECT_TRUE(FaultLines(one.Log).isEmpty()) << deck.Name << "\n" << one.Log.join(u'\n').toStdString();
    const testing::TBuiltDeckOutcome four = Build(script, 4, QStringLiteral("four"), QStringLiteral("four.pdf"));
    const QString drawn = QString::fromLatin1(deck.Name) + QStringLiteral(" [") + four.Workers.join(u'/') + u']';
    RecordProperty("drawn", four.Workers.join(u'/').toStdString());
    EXPECT_EQ(four.Workers.join(u'/') == QStringLiteral("Cards drawn by 4 workers"), deck.Apart) << drawn.toStdString();
    testing::ExpectSameOutcome(four, one, drawn);
    const QByteArray onePdf = testing::WithoutStamps(testing::ReadAll(Folder.filePath(QStringLiteral("one.pdf"))));
    const QByteArray fourPdf = testing::WithoutStamps(testing::ReadAll(Folder.filePath(QStringLiteral("four.pdf"))));
    ASSERT_FALSE(onePdf.isEmpty()) << drawn.toStdString();
    EXPECT_TRUE(fourPdf == onePdf) << drawn.toStdString() << ": the PDF files differ from byte "
                                   << testing::FirstDifference(fourPdf, onePdf);
}

// Decks built in a folder of their own for each number of workers, with what the tests need to
// look at around the build: the files the deck's own lines write, and the deck before its build.
class CardsSideBySideFiles : public ::testing::Test {
protected:
    TTestSettings Settings;
    QTemporaryDir Folder;

    // The folder of every build, with the deck's files: the runs compare the paths they log too.
    QString WorkFolder() {
        WriteDeckFiles(Folder.path());
        return Folder.path();
    }

    // The window is not quiet: LOG lines write only for a build the user sees.
    template <typename TInspect = void (*)(TDeck&, TRecordingMainWindow&)>
    testing::TBuiltDeckOutcome Build(const QString& folder, const QString& lines, int workers,
                                     TInspect inspect = [](TDeck&, TRecordingMainWindow&) {}) {
        const QString script = QStringLiteral("CARDSIZE=3,4\nDPI=100\n") + lines;
        return testing::ValidateAndBuildAlone(QDir(folder).filePath(QStringLiteral("deck.tvm")), script, 0, workers,
                                              [&inspect](TDeck& deck, TRecordingMainWindow& window) {
                                                  window.SetQuiet(false);
                                                  inspect(deck, window);
                                              });
    }
};

// The log's lines as two runs compare them: without the times of day.
QStringList WithoutTimes(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\r?\n")))
        .filter(QRegularExpression(QStringLiteral("^(?!Deck built|Cards drawn |\\w+ \\d\\d:)")));
}

// LOG lines that write files: each card's line reaches its file once and in card order, a deletion
// before the lines of the cards after it; the messages of LOG lines without a file, and a line that
// cannot be written, stand in the log where one thread puts them; the run's whole log written by
// the last card holds what came before it on that card.
TEST_F(CardsSideBySideFiles, LogLinesReachTheirFilesOnceEachInCardOrder) {
    const QString lines = QStringLiteral(
        "CARDS=8\n"
        "LOG=1,c.txt\n"
        "RECTANGLE=1-8,0,0,3,4,#000000,#FF0000\n"
        "LOG=1-8,c.txt,{\u00A7}\n"
        "LOG=3,folder,x\n"
        "LOG=1-8,,\"card {\u00A7} drawn\"\n"
        "LOG=8,whole.txt,tavomir.log\n");
    QStringList logs, wholeLogs;
    for (const int workers : {1, 4}) {
        const QString folder = WorkFolder();
        testing::WriteFile(QDir(folder).filePath(QStringLiteral("c.txt")), "from an earlier build\n");
        QFile::remove(QDir(folder).filePath(QStringLiteral("whole.txt")));
        QDir(folder).mkpath(QStringLiteral("folder"));
        const testing::TBuiltDeckOutcome built = Build(folder, lines, workers);
        EXPECT_EQ(built.Workers.join(u'/'), workers == 1 ? QStringLiteral("Cards drawn in order on one thread")
                                                         : QStringLiteral("Cards drawn by 4 workers"));
        EXPECT_EQ(testing::ReadAll(QDir(folder).filePath(QStringLiteral("c.txt"))), QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n"))
            << workers << " workers";
        const QString whole = QString::fromUtf8(testing::ReadAll(QDir(folder).filePath(QStringLiteral("whole.txt"))));
        EXPECT_TRUE(whole.contains(QStringLiteral("card 8 drawn"))) << workers << " workers:\n" << whole.toStdString();
        logs.append(built.Log.join(u'\n'));
        wholeLogs.append(WithoutTimes(whole).join(u'\n'));
    }
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_EQ(wholeLogs[1], wholeLogs[0]);
    EXPECT_EQ(logs[0].count(QStringLiteral("Is a directory")), 1) << logs[0].toStdString();
}

// A quiet build (the window's "Build card") writes no LOG file, whether workers draw its cards or
// the build's own thread does.
TEST_F(CardsSideBySideFiles, AQuietBuildWritesNoLogFileOnWorkersEither) {
    const QString lines = QStringLiteral("CARDS=6\nRECTANGLE=1-6,0,0,3,4,#000000,#FF0000\nLOG=1-6,c.txt,{\u00A7}\n");
    for (const int workers : {1, 4}) {
        const QString folder = WorkFolder();
        const testing::TBuiltDeckOutcome built = Build(folder, lines, workers, [](TDeck&, TRecordingMainWindow& window) {
            window.SetQuiet(true);
        });
        EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("c.txt"))))
            << workers << " workers: " << built.Workers.join(u'/').toStdString();
    }
}

// Cards drawn from a rendered range start from what the rendered cards before them left: the start
// of each card is worked out for the card, not for its place among the cards drawn; the deck ends
// with the state its last drawn card leaves.
TEST_F(CardsSideBySideFiles, ARenderedRangeStartsEachCardFromTheDrawnCardsBeforeIt) {
    const QString lines = QStringLiteral(
        "LINK=cards.csv\n"
        "COUNTER=1,B,0\n"
        "COUNTER=1-{(Name)},B,{B+[Power]}\n"
        "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
        "FONT=Arial,9,B,#000000\n"
        "TEXT=1-{(Name)},[Name],0.2,0.8,2.6,0.6,CENTER,CENTER\n"
        "TEXT=1-{(Name)},Power {B},0.2,1.8,2.6,0.6,CENTER,CENTER\n");
    const auto rendered = [](TDeck& deck, TRecordingMainWindow&) {
        deck.Cards().RenderRange = QStringLiteral("3-6");
        deck.CardStore().SetPrintRange(QStringLiteral("3-6"));
    };
    const testing::TBuiltDeckOutcome one = Build(WorkFolder(), lines, 1, rendered);
    const testing::TBuiltDeckOutcome four = Build(WorkFolder(), lines, 4, rendered);
    EXPECT_EQ(four.Workers.join(u'/'), QStringLiteral("Cards drawn by 4 workers")) << four.Workers.join(u'/').toStdString();
    ASSERT_FALSE(one.Cards.empty());
    testing::ExpectSameOutcome(four, one, QStringLiteral("rendered range 3-6"));
}

// SVG icons go through the installed Inkscape once a build: every worker draws them from the one
// PNG it made, and none finds it missing or half written, run after run.
TEST_F(CardsSideBySideFiles, SvgIconsThroughInkscapeAreDrawnAlikeByEveryWorker) {
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    TAVOMIR_REQUIRE_PACKAGE(!inkscape.isEmpty(), "Inkscape", "inkscape");
    const QByteArray star =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
        "<polygon points=\"20,2 25,15 38,15 28,24 32,38 20,30 8,38 12,24 2,15 15,15\" fill=\"#E0A000\"/></svg>";
    const QString lines = QStringLiteral(
        "CARDS=8\n"
        "ICON=1-8,S,star.svg\n"
        "RECTANGLE=1-8,0,0,3,4,#000000,#FFFFFF\n"
        "ICONS=1-8,S|SS|SSS|SSSS,0.2,0.2,2.6,2.6,0.8,0.8\n");
    std::vector<testing::TBuiltDeckOutcome> outcomes;
    for (const int workers : {1, 4, 4, 4}) {
        const QString folder = Folder.path();
        testing::WriteFile(QDir(folder).filePath(QStringLiteral("star.svg")), star);
        outcomes.push_back(Build(folder, lines, workers, [&inkscape](TDeck& deck, TRecordingMainWindow&) {
            deck.Run().Settings.InkscapeExe = inkscape;
        }));
        const QString log = outcomes.back().Log.join(u'\n');
        EXPECT_FALSE(log.contains(QStringLiteral("Inkscape")) || log.contains(QStringLiteral("corrupted")))
            << log.toStdString();
        if (HasFailure()) break;
    }
    EXPECT_EQ(outcomes[1].Workers.join(u'/'), QStringLiteral("Cards drawn by 4 workers"));
    for (std::size_t run = 1; run < outcomes.size(); ++run)
        testing::ExpectSameOutcome(outcomes[run], outcomes[0], QStringLiteral("SVG icons, run %1").arg(run));
}

INSTANTIATE_TEST_SUITE_P(Decks, CardsSideBySideOutputs, ::testing::ValuesIn(Decks),
                         [](const ::testing::TestParamInfo<TDeckCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tavomir
