// BATCH files as the deck runs them: through sh with the card number, the card count and the
// script's name as arguments that no shell reads as commands, in the deck's work folder, in the
// order of their lines, and stopped by a Cancel of the build.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "deck/DeckBatches.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"

namespace tavomir {
namespace {

// A build that the user stops while its batch file runs: the module reports itself running for
// the first few looks only.
class TStoppedModule : public TDMBase {
public:
    TStoppedModule() { SetNoIniSave(true); }
    bool Running() const override { return --FLooksLeft > 0; }

private:
    mutable int FLooksLeft = 4;
};

class DeckBatchesTest : public ::testing::Test {
protected:
    DeckBatchesTest() { Deck.Document().WorkFolder = Folder.path() + u'/'; }

    // A shell script in the folder that appends its name and its arguments to "ran.txt" in the
    // folder it runs in.
    QString Script(const char* name, const char* extra = "") {
        const QString fileName = Folder.filePath(QString::fromLatin1(name));
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(extra) + "printf '%s|%s|%s|%s\\n' \"$(basename \"$0\")\" \"$1\" \"$2\" \"$3\" >> ran.txt\n");
        return fileName;
    }
    QStringList Ran() const {
        QFile file(Folder.filePath(QStringLiteral("ran.txt")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir Folder;
    TDeck Deck;
    TLog Log;
};

TEST_F(DeckBatchesTest, TheScriptGetsCardCountAndScriptNameAsThreeArgumentsThatAreNeverCommands) {
    const QString name = Folder.filePath(QStringLiteral("my deck $(touch hacked) \"; touch hacked2.tvm"));
    Deck.Document().FileName = name;
    Deck.Cards().CardCount = 12;
    RunBatch(Deck, Log, Script("job.sh"), 5);
    EXPECT_EQ(Ran(), QStringList{QStringLiteral("job.sh|5|12|") + name});
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("hacked"))));
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("hacked2.tvm"))));
}

TEST_F(DeckBatchesTest, BatchesOfAMomentRunInTheOrderOfTheirLines) {
    Deck.Document().FileName = QStringLiteral("deck.tvm");
    Deck.Cards().CardCount = 2;
    Deck.Jobs().AddBatch(Script("one.sh"), QStringLiteral("C"));
    Deck.Jobs().AddBatch(Script("end.sh"), QStringLiteral("E"));
    Deck.Jobs().AddBatch(Script("two.sh"), QStringLiteral("SCE"));
    for (int card = 1; card <= 2; ++card) RunBatches(Deck, Log, u'C', card);
    RunBatches(Deck, Log, u'E', 2);
    EXPECT_EQ(Ran(), QStringList({"one.sh|1|2|deck.tvm", "two.sh|1|2|deck.tvm", "one.sh|2|2|deck.tvm",
                                  "two.sh|2|2|deck.tvm", "end.sh|2|2|deck.tvm", "two.sh|2|2|deck.tvm"}));
}

TEST_F(DeckBatchesTest, ACancelStopsTheRunningBatchAndNoFurtherOneStarts) {
    TStoppedModule module;
    Deck.Run().Module = &module;
    Deck.Jobs().AddBatch(Script("slow.sh", "sleep 60\n"), QStringLiteral("C"));
    Deck.Jobs().AddBatch(Script("next.sh"), QStringLiteral("C"));
    QElapsedTimer clock;
    clock.start();
    RunBatches(Deck, Log, u'C', 1);
    // Far less than the minute the script sleeps: the wait ended at the Cancel.
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_EQ(Ran(), QStringList());
    Deck.Run().Module = nullptr;
}

}  // namespace
}  // namespace tavomir
