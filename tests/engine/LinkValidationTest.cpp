// Whole validations of scripts that link data: the rows of a CSV file become labels and set the
// card count, and a missing file stops a run that has no user to create it.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "deck/ScriptLimits.h"
#include "deck/TDMBase.h"
#include "engine/LinkedRowLines.h"
#include "engine/PassTestSupport.h"
#include "engine/EngineRunFixture.h"
#include "support/TestFiles.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class LinkValidationTest : public EngineRunTest {
protected:
    LinkValidationTest() {
        Deck.SetFileName(WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), ""));
    }

    void Validate(const QString& script) {
        Engine.ValidateDeck(Deck, script, Roles);
    }

    QTemporaryDir Folder;

private:
    const QString FStartFolder = QDir::currentPath();
};

TEST_F(LinkValidationTest, TwelveLinkedRowsMakeTwelveCards) {
    QByteArray csv = "Name,Cost\n";
    for (int row = 1; row <= 12; ++row) csv += "Card" + QByteArray::number(row) + "," + QByteArray::number(row) + "\n";
    WriteFile(Folder.filePath(QStringLiteral("cards.csv")), csv);
    Validate(QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\nRECTANGLE=1-12,0,0,1,1,#FF0000\n"));
    EXPECT_EQ(View.StatusText, QStringLiteral("Deck valid")) << View.Lines.join(u'\n').toStdString();
    EXPECT_TRUE(Deck.Document().Valid);
    EXPECT_EQ(Deck.Cards().LinkedCardCount, 12);
    EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[NAME]")).count(u'|'), 11);
    EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[COST]")), QStringLiteral("1|2|3|4|5|6|7|8|9|10|11|12"));
}

// AUTORANGE() hands out as many cards as the linked data has rows, on the first validation of
// the script as on the next: the label pass knows the row count already.
TEST_F(LinkValidationTest, AutoRangeKnowsTheLinkedRowsTheFirstTime) {
    QByteArray csv = "Name\n";
    for (int row = 1; row <= 12; ++row) csv += "Card" + QByteArray::number(row) + "\n";
    WriteFile(Folder.filePath(QStringLiteral("cards.csv")), csv);
    const QString script = QStringLiteral("LINK=cards.csv\n[R]=AUTORANGE()\n[S]=AUTORANGE(2)\n");
    for (int validation = 1; validation <= 2; ++validation) {
        SCOPED_TRACE(validation);
        Validate(script);
        EXPECT_EQ(View.StatusText, QStringLiteral("Deck valid")) << View.Lines.join(u'\n').toStdString();
        EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[R]")), QStringLiteral("1-12"));
        EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[S]")), QStringLiteral("13-14"));
    }
}

// The linked file: a header, then "Name1,1" ... "NameN,N", each name padded to the given width.
QByteArray NamesAndCosts(int rowCount, int nameWidth) {
    QByteArray csv = "Name,Cost\n";
    for (int row = 1; row <= rowCount; ++row) {
        const QByteArray number = QByteArray::number(row);
        csv += ("Name" + number).leftJustified(nameWidth, 'x') + ',' + number + '\n';
    }
    return csv;
}

// What a card reads from a validated line's parameter, as the build's executors read it: the
// parameters split at commas, the range expanded, the card's element of the sequence.
QString CardValue(TDeck& deck, const QString& line, int parameter, int card) {
    TStringListD items;
    items.SetCommaText(line.mid(line.indexOf(u'=') + 1));
    return ExpandSequence(deck.ExpandCardRange(items[0]), items[parameter], card, false);
}

// The last of the lines that starts with the directive.
QString LastLineOf(const TScriptLines& lines, const QString& directive) {
    QString found;
    for (const TScriptLine& line : lines)
        if (line.Text.startsWith(directive + u'=')) found = line.Text;
    return found;
}

// The last line of the validated script that starts with the directive, its linked rows written
// out as the sequence the label expansion made of them.
QString ValidatedLine(const TDeck& deck, const QString& directive) {
    return LastLineOf(LinesWithJoinedRows(deck), directive);
}

// Each card reads its own row through a linked label however the line names it, with a few rows
// (short sequences, split on every card) and with many (long ones, whose groups are found once).
TEST_F(LinkValidationTest, EveryCardReadsItsOwnRowThroughEachReader) {
    const struct {
        const char* Line;
        const char* Expected;  // "%1" stands for the card's name, "%2" for its number
    } cases[] = {
        {"TEXT=1-{(Name)},[Name],0,0,1,1", "%1"},
        {"TEXT=1-{(Cost)},\"x[Name]\",0,0,1,1", "x%1"},
        {"TEXT=1-{(Name)},[Name:1,4],0,0,1,1", "Name"},
        {"TEXT=1-{(Name)},{[Cost]*2},0,0,1,1", "{%2*2}"},
        {"TEXT=1-{(Name)},[Name|Cost],0,0,1,1", "%1"},
        {"TEXT=1-{(Name)},a [Cost] b,0,0,1,1", "a %2 b"},
    };
    for (const int rowCount : {3, 60}) {
        constexpr int NameWidth = 8;
        WriteFile(Folder.filePath(QStringLiteral("cards.csv")), NamesAndCosts(rowCount, NameWidth));
        for (const auto& entry : cases) {
            const QString written = QString::fromLatin1(entry.Line);
            Validate(QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\n") + written + u'\n');
            ASSERT_TRUE(Deck.Document().Valid) << written.toStdString() << View.Lines.join(u'\n').toStdString();
            const QString line = ValidatedLine(Deck, QStringLiteral("TEXT"));
            for (int card = 1; card <= rowCount; ++card) {
                const QString name = (QStringLiteral("Name") + QString::number(card)).leftJustified(NameWidth, u'x');
                const QString expected = QString::fromLatin1(entry.Expected)
                                             .replace(QStringLiteral("%1"), name)
                                             .replace(QStringLiteral("%2"), QString::number(card));
                EXPECT_EQ(CardValue(Deck, line, 1, card), expected) << written.toStdString() << " card " << card;
            }
        }
    }
}

// A linked column longer than a script line may be (a hundred rows above the bound of a line's
// characters), named in a line or through a label defined from it: the deck is valid, and the
// cards read their rows.
TEST_F(LinkValidationTest, ALinkedColumnPastTheLineBoundValidates) {
    constexpr int NameWidth = 150;
    const int rowCount = static_cast<int>(ScriptLimits::MaxLineLength / (NameWidth + 1)) + 100;
    WriteFile(Folder.filePath(QStringLiteral("cards.csv")), NamesAndCosts(rowCount, NameWidth));
    for (const char* lines : {"TEXT=1-{(Name)},[Name],0,0,1,1", "[COPY]=[Name]\nTEXT=1-{(Name)},[COPY],0,0,1,1"}) {
        Validate(QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\n") + QString::fromLatin1(lines) + u'\n');
        ASSERT_TRUE(Deck.Document().Valid) << lines << View.Lines.join(u'\n').toStdString();
        EXPECT_EQ(Deck.Cards().LinkedCardCount, rowCount);
        const QString line = ValidatedLine(Deck, QStringLiteral("TEXT"));
        ASSERT_GT(line.size(), ScriptLimits::MaxLineLength);
        // The deck's own line names the rows, which its cards read by number.
        EXPECT_LT(LastLineOf(Deck.ScriptLines(), QStringLiteral("TEXT")).size(), 40) << lines;
        for (const int card : {1, rowCount / 2, rowCount}) {
            const QString name = (QStringLiteral("Name") + QString::number(card)).leftJustified(NameWidth, u'x');
            EXPECT_EQ(CardValue(Deck, line, 1, card), name) << lines << " card " << card;
        }
    }
}

// A line of TEXT, a shape or IMAGE whose parameter is a whole linked sequence, or a text with one
// among its words, names the rows instead; written out on demand it is the line the label expansion wrote, quoted when a row
// holds a blank. Lines read as a whole on every card, and parameters or directives read
// otherwise, keep the sequence itself.
TEST_F(LinkValidationTest, ALineNamesTheLinkedRowsAndWritesThemOutOnDemand) {
    const struct {
        const char* Csv;
        const char* Line;
        const char* Expected;  // "<" and ">" stand for the group markers
        bool Named;
    } cases[] = {
        {"Name\nab\ncd\nef\n", "TEXT=1-{(Name)},[Name],0,0,1,1", "TEXT=1-{(Name)},<ab|cd|ef>,0,0,1,1", true},
        {"Name\na b\nc\nd\n", "TEXT=1-{(Name)}, [Name] ,0,0,1,1", "TEXT=1-{(Name)}, <\"a b|c|d\"> ,0,0,1,1", true},
        {"Name\nab\ncd\nef\n", "TEXT=1-{(Name)},[Name],0,0,1,1,LEFT;TOP", "TEXT=1-{(Name)},<ab|cd|ef>,0,0,1,1,LEFT;TOP", false},
        {"Name\nab\ncd\nef\n", "RECTANGLE=1-{(Name)},0,0,1,1,[Name]", "RECTANGLE=1-{(Name)},0,0,1,1,<ab|cd|ef>", true},
        {"Name\nab\ncd\nef\n", "IMAGE=1-{(Name)},[Name],0,0,1,1", "IMAGE=1-{(Name)},<ab|cd|ef>,0,0,1,1", true},
        {"Name\nab\ncd\nef\n", "FONT=Arial,10,,[Name]", "FONT=Arial,10,,<ab|cd|ef>", false},
        // STAR reads its side rules (parameter 13) whole; its other parameters name the rows.
        {"Name\nab\ncd\nef\n", "STAR=1-{(Name)},0,0,1,1,5,0,50,#000000,[Name]", "STAR=1-{(Name)},0,0,1,1,5,0,50,#000000,<ab|cd|ef>", true},
        {"Name\nab\ncd\nef\n", "STAR=1-{(Name)},0,0,1,1,5,0,50,#000000,#FFFFFF,1,0,AB,[Name]",
         "STAR=1-{(Name)},0,0,1,1,5,0,50,#000000,#FFFFFF,1,0,AB,<ab|cd|ef>", false},
        // Among the words of a quoted text of TEXT or HTMLTEXT, unless the text holds quotes of
        // its own; HTMLTEXT's other parameters keep their sequences.
        {"Name\nab\ncd\nef\n", "TEXT=1-{(Name)},\"Is [Name]!\",0,0,1,1", "TEXT=1-{(Name)},\"Is <ab|cd|ef>!\",0,0,1,1", true},
        {"Name\nab\ncd\nef\n", "HTMLTEXT=1-{(Name)},\"Is [Name]\",0,0,1,1", "HTMLTEXT=1-{(Name)},\"Is <ab|cd|ef>\",0,0,1,1", true},
        {"Name\nab\ncd\nef\n", "HTMLTEXT=1-{(Name)},\"Is\",0,0,1,1,[Name]", "HTMLTEXT=1-{(Name)},\"Is\",0,0,1,1,<ab|cd|ef>", false},
        {"Name\nab\ncd\nef\n", "TEXT=1-{(Name)},\"Is \"\"[Name]\"\"\",0,0,1,1",
         "TEXT=1-{(Name)},\"Is \"\"<ab|cd|ef>\"\"\",0,0,1,1", false},
    };
    for (const auto& entry : cases) {
        WriteFile(Folder.filePath(QStringLiteral("cards.csv")), QByteArray(entry.Csv));
        const QString written = QString::fromLatin1(entry.Line);
        Validate(QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\n") + written + u'\n');
        ASSERT_TRUE(Deck.Document().Valid) << written.toStdString() << View.Lines.join(u'\n').toStdString();
        const QString directive = written.left(written.indexOf(u'='));
        const QString expected = QString::fromLatin1(entry.Expected)
                                     .replace(u'<', GroupOpenMarker)
                                     .replace(u'>', GroupCloseMarker);
        EXPECT_EQ(ValidatedLine(Deck, directive).toStdString(), expected.toStdString()) << written.toStdString();
        const QString kept = LastLineOf(Deck.ScriptLines(), directive);
        EXPECT_EQ(kept.contains(RowReferenceOpen), entry.Named) << written.toStdString();
        EXPECT_EQ(kept.contains(GroupOpenMarker), !entry.Named) << written.toStdString();
    }
}

// A line the user writes keeps the bound, even when a linked label stands in it: sixteen copies
// of a short label's sequence pass it.
TEST_F(LinkValidationTest, AWrittenLineStillStopsAtTheLineBound) {
    WriteFile(Folder.filePath(QStringLiteral("cards.csv")), NamesAndCosts(3, 8));
    const QString big = QString(u'y').repeated(ScriptLimits::MaxLineLength / 16);
    QString line = QStringLiteral("TEXT=1-3,[Name]");
    for (int copy = 0; copy < 20; ++copy) line += QStringLiteral(",[BIG]");
    Validate(QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\n[BIG]=") + big + u'\n' + line + u'\n');
    EXPECT_FALSE(Deck.Document().Valid);
    EXPECT_TRUE(View.Lines.join(u'\n').contains(QStringLiteral("Label expansion makes the line longer than")))
        << View.Lines.join(u'\n').toStdString();
}

// Nobody answers the question to create the file: the answer is no, and the run stops.
TEST_F(LinkValidationTest, AMissingFileWithoutAUserStopsTheRun) {
    Validate(QStringLiteral("CARDSIZE=6,9\nLINK=missing.csv,Title\n"));
    EXPECT_EQ(Window.Questions,
              QStringList({QStringLiteral("CSV file <missing.csv> not found, do you want to create it?")}));
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("missing.csv"))));
    EXPECT_EQ(View.Lines, QStringList({"2: Link file not found: missing.csv", "Validation aborted"}));
    EXPECT_FALSE(Deck.Document().Valid);
}

}  // namespace
