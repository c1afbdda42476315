// FLAGS, FOLDER, LIMIT, LOG, ORIGIN, RANGE, SEEDRANGE, SET, STORE and TAG on a 100 x 100 pixel
// card: what each leaves in the deck, the log, the files and the later lines of the card.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PictureBuildTest.h"
#include "platform/FileReads.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {
namespace {

// Runs small scripts through Build and checks what their lines leave behind. A test passes its
// script lines, with a card count where it needs more than one card, and then reads the deck's
// state, the stored card pixels, the view's lines or the files on disk. The builds of one test
// share the same Deck, window and temporary folder, so a later build can meet what an earlier one
// left. Settings such as the script's file name or quiet mode have to be in place before the Build
// they affect.
class CardStateExecutorsTest : public TPictureBuildTest {
protected:
    QString LabelValue(const QString& name) const {
        // A negative index means the label is absent; the marker keeps that apart from a label
        // whose value is empty.
        const int index = Deck.CardState().Carried.Labels.Find(name);
        return index < 0 ? QStringLiteral("<none>") : Deck.CardState().Carried.Labels.List()[index].Value;
    }

    QString FileText(const QString& path) const {
        QFile file(path);
        // A file that cannot be opened gives a marker, so it never compares equal to an empty
        // file.
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
        return QString::fromUtf8(file.readAll());
    }
};

TEST_F(CardStateExecutorsTest, SetAndTagKeepValuesAcrossTheCards) {
    // The name test is looked up as [TEST], in capitals and brackets. The values 1|2|3 are dealt
    // out over cards 1-3, so card 2 gets 2.
    Build({QStringLiteral("SET=1, test, \"Two\""), QStringLiteral("TAG=1-3, value, 1|2|3"),
           QStringLiteral("TAG=2, bare")},
          3);
    EXPECT_EQ(LabelValue(QStringLiteral("[TEST]")), QStringLiteral("Two"));
    for (const int card : {1, 2, 3}) EXPECT_EQ(Deck.Tags().GetValue(card, QStringLiteral("value")), card);
    EXPECT_EQ(Deck.Tags().GetValue(2, QStringLiteral("bare")), 0);
}

TEST_F(CardStateExecutorsTest, LogAppendsLinesDeletesTheFileOrWritesIntoTheLog) {
    const QString path = Files.filePath(QStringLiteral("notes/out.txt"));
    // {§} becomes the card number, so the range 1-2 writes one line for each card.
    Build({QStringLiteral("LOG=1-2, \"%1\", Card {§}").arg(path)}, 2);
    EXPECT_EQ(FileText(path), QStringLiteral("Card 1\nCard 2\n"));
    // A file name without a text deletes the file. The build above must have created it, or the
    // check would prove nothing.
    Build({QStringLiteral("LOG=1, \"%1\"").arg(path)});
    EXPECT_FALSE(QFile::exists(path));
    // With the file name left empty, the text goes to the run's log instead of a file.
    Build({QStringLiteral("LOG=1, , Card {§}")});
    EXPECT_TRUE(View.Lines.contains(QStringLiteral("Card 1"))) << LogText().toStdString();
}

// LOG neither deletes nor writes into the script; a log file larger than any file the run reads
// whole keeps all it held and gets the new line at its end, for the file is never read to add one.
TEST_F(CardStateExecutorsTest, LogLeavesTheScriptAloneAndAddsToALargeFile) {
    const QString script = Files.filePath(QStringLiteral("deck.tvm"));
    {
        // The inner scope closes the file, which puts its 8 bytes on disk before the build starts.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("CARDS=1\n") == 8);
    }
    const QString large = Files.filePath(QStringLiteral("large.txt"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(MaxTextFileSize + 1));
    }
    // LOG can recognise the script only once the deck knows its name.
    Deck.SetFileName(script);
    // The first form would delete the script, the second would append to it; both must be refused
    // with the same message.
    for (const QString& line : {QStringLiteral("LOG=1, \"%1\"").arg(script), QStringLiteral("LOG=1, \"%1\", text").arg(script)}) {
        SCOPED_TRACE(line.toStdString());
        Build({line});
        EXPECT_TRUE(View.Lines.contains(QStringLiteral("Unable to write to %1: it is <%1>, which the run reads").arg(script)))
            << LogText().toStdString();
    }
    EXPECT_EQ(FileText(script), QStringLiteral("CARDS=1\n"));
    Build({QStringLiteral("LOG=1, \"%1\", text").arg(large)});
    // The 6 added bytes are a line break, the four letters of text and a closing line break. The
    // first break is there because the old content does not end in one.
    ASSERT_EQ(QFileInfo(large).size(), MaxTextFileSize + 1 + 6) << LogText().toStdString();
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.seek(MaxTextFileSize));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. That byte is the last of the old content.
    EXPECT_EQ(file.readAll(), QByteArray("\0\ntext\n", 7));
}

TEST_F(CardStateExecutorsTest, LogDoesNothingInQuietMode) {
    const QString path = Files.filePath(QStringLiteral("quiet.txt"));
    Window.SetQuiet(true);
    Build({QStringLiteral("LOG=1, \"%1\", text").arg(path)});
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CardStateExecutorsTest, OriginTakesOnePercentageForBothAxesAndAnExpandedHeight) {
    Build({QStringLiteral("ORIGIN=1, 1, 1, 50")});
    EXPECT_EQ(Deck.CardState().Origin.OriginPercentX, 50);
    EXPECT_EQ(Deck.CardState().Origin.OriginPercentY, 50);
    // The sizes are given in inches and kept in centimetres: 1 becomes 2.54, and {1+1} is worked
    // out to 2 and becomes 5.08.
    Build({QStringLiteral("ORIGIN=1, 0, 0, 100, 100, 1, {1+1}")});
    EXPECT_NEAR(Deck.CardState().Origin.OriginWidth, 2.54, 1e-9);
    EXPECT_NEAR(Deck.CardState().Origin.OriginHeight, 5.08, 1e-9);
}

TEST_F(CardStateExecutorsTest, OriginActsOnTheLaterLinesOfItsCardOnly) {
    const QString square = QStringLiteral("RECTANGLE=1-2, 0.1, 0.1, 0.1, 0.1, #0000FF, #0000FF");
    Build({QStringLiteral("ORIGIN=1, 0.5, 0.5"), square}, 2);
    // One unit spans 100 pixels here, so the square covers about 10 to 20 on both axes. The origin
    // moves it by 50, to about 60 to 70, with 65 in its middle.
    EXPECT_EQ(StoredCard(1).pixel(65, 65), Blue);
    EXPECT_EQ(StoredCard(1).pixel(15, 15), White);
    EXPECT_EQ(StoredCard(2).pixel(15, 15), Blue);
}

TEST_F(CardStateExecutorsTest, RangeShiftsTheRangesOfTheLaterLines) {
    // The expression gives a shift of 1, so the rectangle written for card 1 lands on card 2.
    Build({QStringLiteral("RANGE={0+1}"), QStringLiteral("RECTANGLE=1, 0.1, 0.1, 0.1, 0.1, #0000FF, #0000FF")}, 2);
    EXPECT_EQ(StoredCard(1).pixel(15, 15), White);
    EXPECT_EQ(StoredCard(2).pixel(15, 15), Blue);
}

TEST_F(CardStateExecutorsTest, SeedRangeRepeatsTheRandomChoicesOrReportsADrawnSeed) {
    Build({QStringLiteral("SEEDRANGE=1, 10")});
    const int first = Deck.Run().Random.Below(1000000);
    Build({QStringLiteral("SEEDRANGE=1, 10")});
    EXPECT_EQ(Deck.Run().Random.Below(1000000), first);
    Build({QStringLiteral("SEEDRANGE=1, 0"), QStringLiteral("SEEDRANGE=1, x")});
    const QStringList drawn = Window.SeedEntries().filter(QStringLiteral("SEEDRANGE"));
    // Two lines ran, but just one may leave an entry; the size is asserted before front() is used.
    ASSERT_EQ(drawn.size(), 1) << Window.SeedEntries().join(u'/').toStdString();
    EXPECT_TRUE(drawn.front().startsWith(QStringLiteral("SEEDRANGE (1) "))) << drawn.front().toStdString();
}

TEST_F(CardStateExecutorsTest, LimitWritesTheBoundsOfEveryLaterObject) {
    Build({QStringLiteral("LIMIT=1, ON, left, right, top, bottom"),
           QStringLiteral("RECTANGLE=1, 0.2, 0.3, 0.4, 0.5, #0000FF, #0000FF"),
           QStringLiteral("RECTANGLE=1, 0.1, 0.1, 0.1, 0.1, #0000FF, #0000FF")});
    // Each later object adds its bound to the label, separated by a bar, so the two rectangles
    // give two entries in script order.
    const QStringList lefts = LabelValue(QStringLiteral("[LEFT]")).split(u'|');
    const QStringList tops = LabelValue(QStringLiteral("[TOP]")).split(u'|');
    ASSERT_EQ(lefts.size(), 2) << LabelValue(QStringLiteral("[LEFT]")).toStdString();
    // The tolerance is a little over one pixel, which is 0.01 units. Text that is no number turns
    // into -1 and fails the check.
    EXPECT_NEAR(ParsePointFloat(lefts[0]).value_or(-1), 0.2, 0.011);
    EXPECT_NEAR(ParsePointFloat(lefts[1]).value_or(-1), 0.1, 0.011);
    EXPECT_NEAR(ParsePointFloat(tops[0]).value_or(-1), 0.3, 0.011);
}

TEST_F(CardStateExecutorsTest, StoreOffKeepsTheCardsOutOfTheStore) {
    Build({QStringLiteral("STORE=1, OFF")});
    EXPECT_FALSE(Deck.Flow().StoreCards);
    // The build above left StoreCards false, so finding it true afterwards shows that it was set
    // again.
    Build({QStringLiteral("STORE=1, maybe")});
    EXPECT_TRUE(Deck.Flow().StoreCards) << "validation switches it on again; an unknown value leaves it";
}

// FOLDER takes a folder that exists, from the script's folder; one that does not exist sends
// relative names back to the script's folder. The process's current folder never moves.
TEST_F(CardStateExecutorsTest, FolderEntersAnExistingFolderOnly) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir(Files.path()).mkdir(QStringLiteral("art")));
    // Only the name is set and no such file is written; its folder is what relative names start
    // from.
    Deck.SetFileName(Files.filePath(QStringLiteral("deck.txt")));
    Build({QStringLiteral("FOLDER=art")});
    EXPECT_EQ(Deck.Document().WorkFolder, Files.filePath(QStringLiteral("art")) + u'/');
    // The build before ended in the art folder, so this also shows that a failed FOLDER does not
    // stay there.
    Build({QStringLiteral("FOLDER=nowhere")});
    EXPECT_EQ(Deck.Document().WorkFolder, Files.path() + u'/');
    EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
}  // namespace tavomir
