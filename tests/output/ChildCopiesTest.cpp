// Child copies of the program: the card ranges of THREADS, the argument vectors of its children
// and of TAVOMIR, and a THREADS build whose children fail or leave cards unwritten, which the log
// names and which stops the run rather than leaving blank cards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BuiltDeckOutcome.h"
#include "deck/TRunContext.h"
#include "deck/store/CardImageCodec.h"
#include "output/ChildCardFiles.h"
#include "output/ChildCopyCommands.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

struct TSplitCase {
    int Total;
    int Count;
    QStringList Ranges;
};

TEST(ChildCopiesTest, SplitCardRangeGivesTheLastRangeTheRestAndNoRangeWithoutACard) {
    const TSplitCase cases[] = {
        {10, 3, {"1-3", "4-6", "7-10"}},
        {10, 4, {"1-2", "3-4", "5-6", "7-10"}},
        {9, 1, {"1-9"}},
        {540, 8, {"1-67", "68-134", "135-201", "202-268", "269-335", "336-402", "403-469", "470-540"}},
        {6, 6, {"1-1", "2-2", "3-3", "4-4", "5-5", "6-6"}},
        // More processes than cards: one card each, never a child with nothing to draw.
        {2, 4, {"1-1", "2-2"}},
        {0, 3, {}},
        {5, 0, {}},
        {5, -2, {}},
    };
    for (const TSplitCase& split : cases)
        EXPECT_EQ(SplitCardRange(split.Total, split.Count), split.Ranges) << split.Total << " by " << split.Count;
}

TEST(ChildCopiesTest, AThreadsChildGetsOneSwitchPerArgumentAndNeverSavesTheSettings) {
    TChildBuildCommand command;
    command.Script = QStringLiteral("/tmp/Tavomir-x/my deck \"one\".tvm");
    command.ScriptFolder = QStringLiteral("/home/me/games/deck; rm -rf ~");
    command.ResultFolder = QStringLiteral("/tmp/Tavomir-x/threads-1/");
    command.Number = 2;
    command.Range = QStringLiteral("4-6");
    command.Presets = {QStringLiteral("/[SIZE]=3 4"), QStringLiteral("/(BACK)=OFF")};
    // The child's lines hold the rows of the links: it counts the cards its parent's links gave.
    command.LinkedCards = 12;
    // It draws the cards at the size its parent's run gives them.
    command.Dpi = 150;
    command.Oversample = 1.5;
    EXPECT_EQ(ChildBuildArguments(command),
              QStringList({"/CREATECARDS", "/ID=2", "/RANGE=4-6", "/OUTPUT=/tmp/Tavomir-x/threads-1/",
                           "/SCRIPTFOLDER=/home/me/games/deck; rm -rf ~", "/LINKEDCARDS=12", "/DPI=150",
                           "/OVERSAMPLE=1.5", "/[SIZE]=3 4", "/(BACK)=OFF", "/NOINISAVE",
                           "/tmp/Tavomir-x/my deck \"one\".tvm"}));
}

TEST(ChildCopiesTest, TheParentsPresetsReachTheChildrenAsSwitches) {
    TRunSettings settings;
    settings.LabelPresets = {{QStringLiteral("[SIZE]"), QStringLiteral("3 cm")}, {QStringLiteral("[NAME]"), QString()}};
    settings.SectionPresetNames = {QStringLiteral("BACK")};
    settings.SectionPresetValues = {QStringLiteral("OFF")};
    EXPECT_EQ(PresetSwitches(settings), QStringList({"/[SIZE]=3 cm", "/[NAME]=", "/(BACK)=OFF"}));
    EXPECT_TRUE(PresetSwitches(TRunSettings{}).isEmpty());
}

struct TTavomirCase {
    const char* Parameters;
    int Card;
    QStringList Arguments;  // "%F/" stands for the deck's folder; empty: the line does nothing
    bool Wait = true;
};

class TavomirLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Deck.ResetDeckSettings();
        Deck.SetFileName(Folder.filePath(QStringLiteral("main.tvm")));
        Deck.Document().WorkFolder = Folder.path() + u'/';
        Deck.Cards().CardCount = 5;
        Deck.Cards().CardTotal = 5;
    }
    QStringList InFolder(const QStringList& arguments) const {
        QStringList filled;
        for (const QString& argument : arguments)
            filled.append(QString(argument).replace(QStringLiteral("%F/"), Folder.path() + u'/'));
        return filled;
    }

    QTemporaryDir Folder;
    TDeck Deck;
};

TEST_F(TavomirLineTest, TheLineGivesTheChildItsScriptAndSwitchesOnTheCardsOfItsRunRange) {
    const TTavomirCase cases[] = {
        // Only the script: validate and build, once a build (the canvas pass).
        {"other.tvm", 0, {"%F/other.tvm", "/EXEC", "/NOINISAVE"}},
        {"other.tvm", 1, {}},
        {"/abs/other.tvm,png", 0, {"/abs/other.tvm", "/CREATEPNG", "/NOINISAVE"}},
        {"other.tvm, Gifa", 0, {"%F/other.tvm", "/CREATEGIFA", "/NOINISAVE"}},
        {"other.tvm,webp", 0, {"%F/other.tvm", "/EXEC", "/NOINISAVE"}},
        // A path given even empty, the dpi and oversample only when given, a range even empty.
        {"other.tvm,bmp,out/,300,2.5,1-3", 0,
         {"%F/other.tvm", "/CREATEBMP", "/OUTPUT=%F/out/", "/DPI=300", "/OVERSAMPLE=2.5", "/RANGE=1-3", "/NOINISAVE"}},
        {"other.tvm,pdf,,,,", 0, {"%F/other.tvm", "/CREATEPDF", "/OUTPUT=", "/RANGE=", "/NOINISAVE"}},
        {"other.tvm,jpg,/abs/out/deck.jpg", 0, {"%F/other.tvm", "/CREATEJPG", "/OUTPUT=/abs/out/deck.jpg", "/NOINISAVE"}},
        // Presets: items with "=" only, a label's in brackets, a section's in parentheses.
        {"other.tvm,tif,,,,,size=3|name=A B|nothing,back=off", 0,
         {"%F/other.tvm", "/CREATETIF", "/OUTPUT=", "/RANGE=", "/[size]=3", "/[name]=A B", "/(back)=off", "/NOINISAVE"}},
        // Braces are expanded.
        {"deck{2*3}.tvm,png,out{1+1}/,{100*3},{1/2},{2}-{4},size={3*3}", 0,
         {"%F/deck6.tvm", "/CREATEPNG", "/OUTPUT=%F/out2/", "/DPI=300", "/OVERSAMPLE=0.5", "/RANGE=2-4", "/[size]=9",
          "/NOINISAVE"}},
        // The run range.
        {"other.tvm,png,,,,,,,2-4", 3, {"%F/other.tvm", "/CREATEPNG", "/OUTPUT=", "/RANGE=", "/NOINISAVE"}},
        {"other.tvm,png,,,,,,,2-4", 5, {}},
        {"other.tvm,png,,,,,,,2-4", 0, {}},
        // The running script never runs itself, however its path is written; a script of its
        // name in another folder, or in another letter case, is another script.
        {"main.tvm", 0, {}},
        {"./main.tvm", 0, {}},
        {"sub/../main.tvm", 0, {}},
        {"/elsewhere/main.tvm,png", 0, {"/elsewhere/main.tvm", "/CREATEPNG", "/NOINISAVE"}},
        {"sub/main.tvm", 0, {"%F/sub/main.tvm", "/EXEC", "/NOINISAVE"}},
        {"Main.tvm", 0, {"%F/Main.tvm", "/EXEC", "/NOINISAVE"}},
    };
    for (const TTavomirCase& line : cases) {
        const TTavomirCommand command = ReadTavomirLine(Deck, Deck.CardState(), QString::fromUtf8(line.Parameters), line.Card);
        EXPECT_EQ(command.Arguments.join(u' ').toStdString(), InFolder(line.Arguments).join(u' ').toStdString())
            << line.Parameters << ", card " << line.Card;
        EXPECT_EQ(command.Source, command.Arguments.value(0)) << line.Parameters;
        EXPECT_TRUE(command.Wait) << line.Parameters;
    }
}

TEST_F(TavomirLineTest, AStarBeforeTheScriptMeansTheParentGoesOnAtOnce) {
    for (const char* parameters : {"*other.tvm,png", "\"*other.tvm\",png", "*deck{2*3}.tvm,png"}) {
        const TTavomirCommand command = ReadTavomirLine(Deck, Deck.CardState(), QString::fromUtf8(parameters), 0);
        EXPECT_FALSE(command.Wait) << parameters;
        EXPECT_EQ(command.Arguments.value(1), QStringLiteral("/CREATEPNG")) << parameters;
        EXPECT_FALSE(command.Source.contains(u'*')) << parameters;
    }
    EXPECT_TRUE(ReadTavomirLine(Deck, Deck.CardState(), QStringLiteral("*main.tvm"), 0).Source.isEmpty());
}

// A THREADS deck of five cards built by the program's executors and steps, its children run by
// the given program.
testing::TBuiltDeckOutcome BuildWithChildProgram(const QTemporaryDir& folder, const QString& program) {
    const QString script = QStringLiteral("CARDS=5\nCARDSIZE=2,2\nDPI=50\nTHREADS=2\n"
                                          "RECTANGLE=1-5,0,0,2,2,#000000,#FF0000\n");
    const QString scriptFile = testing::WriteFile(folder.filePath(QStringLiteral("five.tvm")), script.toUtf8());
    return testing::ValidateAndBuildAlone(scriptFile, script, 0, 0, [&program](TDeck& deck, auto&) {
        deck.Run().Settings.ChildProgram = program;
    });
}

struct TFailingChildCase {
    const char* Program;
    QStringList Messages;
};

TEST(ChildCopiesTest, AChildThatFailsOrWritesNoCardIsNamedAndTheRunIsInterrupted) {
    const TFailingChildCase cases[] = {
        {"/bin/false",
         {"Child copy 1 (cards 1-2) failed: exit code 1", "Child copy 1 (cards 1-2) left cards without an image: 1, 2",
          "Child copy 2 (cards 3-5) failed: exit code 1",
          "Child copy 2 (cards 3-5) left cards without an image: 3, 4, 5"}},
        // Ended well, but wrote nothing: the cards are not taken for blank ones.
        {"/bin/true",
         {"Child copy 1 (cards 1-2) left cards without an image: 1, 2",
          "Child copy 2 (cards 3-5) left cards without an image: 3, 4, 5"}},
        {"/no/such/program", {"Child copy 1 (cards 1-2) failed: not started: "}},
        // A run without the program's own file (a tool, a test) starts no child at all.
        {"", {"Child copy 1 (cards 1-2) failed: no program to run"}},
    };
    for (const TFailingChildCase& failing : cases) {
        QTemporaryDir folder;
        const testing::TBuiltDeckOutcome outcome = BuildWithChildProgram(folder, QString::fromUtf8(failing.Program));
        const QString log = outcome.Log.join(u'\n');
        for (const QString& message : failing.Messages)
            EXPECT_TRUE(log.contains(message)) << failing.Program << '\n' << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Deck interrupted ("))) << failing.Program << '\n' << log.toStdString();
        // Every card keeps its record, and none of them holds a picture it was never given.
        ASSERT_EQ(outcome.Cards.size(), 5u) << failing.Program;
        for (const QImage& card : outcome.Cards) EXPECT_TRUE(card.isNull()) << failing.Program;
    }
}

// A child hands each card back in a file no larger than a card of the deck's size can make: a
// larger one, though it is a whole card file, is refused unread and its card named, and the run is
// interrupted; the other cards are stored as they were handed.
TEST(ChildCopiesTest, ACardFileLargerThanTheDecksCardAllowsIsRefusedAndItsCardNamed) {
    QTemporaryDir folder;
    QImage green(39, 39, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    TChildCard handed{EncodeCardImage(green), false, {}, {}};
    testing::WriteFile(folder.filePath(QStringLiteral("card.bin")), EncodeChildCard(handed));
    handed.Rows.push_back({TPngOptions{}, TPdfPackedImage{39, 39, QByteArray(qsizetype(80) << 20, 'r')}});
    testing::WriteFile(folder.filePath(QStringLiteral("swollen.bin")), EncodeChildCard(handed));
    const QString program = testing::WriteFile(
        folder.filePath(QStringLiteral("tavomir")),
        "#!/bin/sh\n"
        "for a; do case \"$a\" in /RANGE=*) range=${a#/RANGE=};; /OUTPUT=*) out=${a#/OUTPUT=};; esac; done\n"
        "card=${range%-*}\n"
        "while [ \"$card\" -le \"${range#*-}\" ]; do\n"
        "  if [ \"$card\" = 4 ]; then from=swollen.bin; else from=card.bin; fi\n"
        "  cp \"$(dirname \"$0\")/$from\" \"${out}five_$card.card\"\n"
        "  card=$((card + 1))\n"
        "done\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const testing::TBuiltDeckOutcome outcome = BuildWithChildProgram(folder, program);
    const QString log = outcome.Log.join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Child copy 2 (cards 3-5) left cards without an image: 4"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Deck interrupted ("))) << log.toStdString();
    ASSERT_EQ(outcome.Cards.size(), 5u) << log.toStdString();
    for (int card = 1; card <= 5; ++card) {
        const QImage& stored = outcome.Cards[std::size_t(card - 1)];
        if (card == 4) {
            EXPECT_TRUE(stored.isNull());
        } else {
            ASSERT_FALSE(stored.isNull()) << "card " << card;
            EXPECT_EQ(stored.pixelColor(19, 19), QColor(0, 255, 0)) << "card " << card;
        }
    }
}

// The children of a THREADS build start side by side and share what the run has left of its budget
// of child builds (7, for the IMAGECREATE pictures they make), each through a hand-over file of its
// own; once they ended, the run counts what each reported, within what it was handed, and tells
// its own parent so.
TEST(ChildCopiesTest, TheChildrenOfAThreadsBuildShareTheRunsBudgetAndReportWhatTheyStarted) {
    const struct {
        const char* Report;  // what each child writes into its hand-over file; empty: nothing
        int Counted;
    } cases[] = {
        {"", 0},
        {"Tavomir child builds\\nstarted 2\\n", 4},
        {"Tavomir child builds\\nstarted 9\\n", 7},
        {"garbage", 7},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Report);
        QTemporaryDir folder;
        const QString handed = folder.filePath(QStringLiteral("handed.txt"));
        QByteArray child = "#!/bin/sh\ntail -n 1 \"$TAVOMIR_CHILD_BUILDS\" >> '" + handed.toUtf8() + "'\n";
        if (*each.Report != 0) child += "printf '" + QByteArray(each.Report) + "' > \"$TAVOMIR_CHILD_BUILDS\"\n";
        const QString program = testing::WriteFile(folder.filePath(QStringLiteral("tavomir")), child);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString report =
            testing::WriteFile(folder.filePath(QStringLiteral("report.txt")), "Tavomir child builds\nhanded 7\n");
        const QString script = QStringLiteral("CARDS=5\nCARDSIZE=2,2\nDPI=50\nTHREADS=2\n");
        const QString scriptFile = testing::WriteFile(folder.filePath(QStringLiteral("five.tvm")), script.toUtf8());
        static_cast<void>(testing::ValidateAndBuildAlone(scriptFile, script, 0, 0, [&](TDeck& deck, auto&) {
            deck.Run().Settings.ChildProgram = program;
            deck.Run().Settings.ChildBuildBudget = 7;
            deck.Run().Settings.ChildBuildReport = report;
        }));
        QStringList shares = QString::fromUtf8(testing::ReadAll(handed)).split(u'\n', Qt::SkipEmptyParts);
        shares.sort();
        EXPECT_EQ(shares, QStringList({"handed 3", "handed 4"}));
        EXPECT_EQ(testing::ReadAll(report), "Tavomir child builds\nstarted " + QByteArray::number(each.Counted) + "\n");
    }
}

// The program without its windows, where it lies beside the program, draws the children's cards:
// it loads no window libraries at its start.
TEST(ChildCopiesTest, TheChildrenRunTheProgramWithoutWindowsWhereItIsBesideTheProgram) {
    QTemporaryDir folder;
    const auto writeProgram = [&folder](const QString& name, const QByteArray& marker) {
        const QString file = testing::WriteFile(folder.filePath(name), "#!/bin/sh\ntouch \"$(dirname \"$0\")/" + marker + "\"\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    };
    const QString program = writeProgram(QStringLiteral("tavomir"), "ran-program");
    static_cast<void>(BuildWithChildProgram(folder, program));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("ran-program"))));

    QFile::remove(folder.filePath(QStringLiteral("ran-program")));
    writeProgram(QStringLiteral("tavomir-batch"), "ran-batch");
    static_cast<void>(BuildWithChildProgram(folder, program));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("ran-batch"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("ran-program"))));
}

// The children of a THREADS build are child copies, which start no child of their own, and the
// parent draws no card: the parent runs each TAVOMIR line on the cards of its run range, in card
// order and within the IF blocks that hold on the card, before it starts the children. A child
// copy's own build runs none of them.
TEST(ChildCopiesTest, TheParentOfAThreadsBuildRunsItsTavomirLinesBeforeItsChildren) {
    QTemporaryDir folder;
    const QString calls = folder.filePath(QStringLiteral("calls.txt"));
    const QString program = testing::WriteFile(
        folder.filePath(QStringLiteral("tavomir")),
        "#!/bin/sh\necho \"$* $(tail -n 1 \"$TAVOMIR_CHILD_BUILDS\")\" >> \"" + calls.toUtf8() + "\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char* name : {"other.tvm", "each.tvm", "third.tvm"})
        testing::WriteFile(folder.filePath(QString::fromLatin1(name)), "CARDS=1\n");
    const QString script = QStringLiteral("CARDS=5\nCARDSIZE=2,2\nDPI=50\nTHREADS=2\n"
                                          "TAVOMIR=other.tvm,PNG,made/\n"
                                          "TAVOMIR=each.tvm,PNG,,,,,,,2-3\n"
                                          "IF={\u00A7}=3\nTAVOMIR=third.tvm,PNG,,,,,,,1-5\nENDIF\n"
                                          "RECTANGLE=1-5,0,0,2,2,#000000,#FF0000\n");
    const QString scriptFile = testing::WriteFile(folder.filePath(QStringLiteral("five.tvm")), script.toUtf8());
    const QString other = folder.filePath(QStringLiteral("other.tvm")) + QStringLiteral(" /CREATEPNG /OUTPUT=") +
                          folder.filePath(QStringLiteral("made/")) + QStringLiteral(" /NOINISAVE");
    const QString each = folder.filePath(QStringLiteral("each.tvm")) + QStringLiteral(" /CREATEPNG /OUTPUT= /RANGE= /NOINISAVE");
    const QString third = folder.filePath(QStringLiteral("third.tvm")) + QStringLiteral(" /CREATEPNG /OUTPUT= /RANGE= /NOINISAVE");
    // Each child learns the chain of scripts it continues.
    const QString chain = QStringLiteral(" /PARENTSCRIPT=") + scriptFile;
    for (const bool childCopy : {false, true}) {
        QFile::remove(calls);
        const testing::TBuiltDeckOutcome outcome =
            testing::ValidateAndBuildAlone(scriptFile, script, 0, 0, [&program, childCopy](TDeck& deck, auto&) {
                deck.Run().Settings.ChildProgram = program;
                deck.Run().Settings.IsChildCopy = childCopy;
            });
        const QStringList ran = QString::fromUtf8(testing::ReadAll(calls)).split(u'\n', Qt::SkipEmptyParts);
        if (childCopy) {
            EXPECT_TRUE(ran.isEmpty()) << ran.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(ran.size(), 6) << ran.join(u'\n').toStdString() << '\n' << outcome.Log.join(u'\n').toStdString();
        // Card by card: the canvas pass, cards 2 and 3, and the line of card 3's IF block, each
        // handed what is left of the run's budget of child builds.
        const auto budget = [](int left) { return QStringLiteral(" handed %1").arg(left); };
        EXPECT_EQ(ran.mid(0, 4).join(u'\n').toStdString(),
                  QStringList({other + chain + budget(99), each + chain + budget(98), each + chain + budget(97),
                               third + chain + budget(96)})
                      .join(u'\n')
                      .toStdString());
        for (const QString& child : ran.mid(4)) EXPECT_TRUE(child.startsWith(QStringLiteral("/CREATECARDS /ID="))) << child.toStdString();
    }
}

}  // namespace
}  // namespace tavomir
