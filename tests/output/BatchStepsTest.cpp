// BATCH in a script's build: a file with flags C and E runs after each card with the card's number
// and the number of cards, and once more at the end; with S at the start with card 0.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "deck/TDeck.h"
#include "output/BuildServices.h"
#include "render/BuildTestDeck.h"

namespace tavomir {
namespace {

class BatchStepsTest : public TBuildTestDeck {
protected:
    BatchStepsTest() {
        RegisterBuildServices(Executors, Steps, Log);
        Base.Settings.SetEnableBatch(2);
        Deck.Document().WorkFolder = Folder.path() + u'/';
        Deck.Document().FileName = Folder.filePath(QStringLiteral("deck.tvm"));
        QFile job(Folder.filePath(QStringLiteral("job.sh")));
        EXPECT_TRUE(job.open(QIODevice::WriteOnly));
        job.write("echo \"$1 $2 $(basename \"$3\")\" >> ran.txt\n");
    }
    QStringList ValidateAndBuild(const QString& batchLine) {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=3\nCARDSIZE=2,3\nDPI=30\n") + batchLine, Roles);
        EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        QFile file(Folder.filePath(QStringLiteral("ran.txt")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir Folder;
};

TEST_F(BatchStepsTest, CardAndEndBatchesRunAfterEachCardAndOnceMoreAtTheEnd) {
    EXPECT_EQ(ValidateAndBuild(QStringLiteral("BATCH=job.sh,CE")),
              QStringList({"1 3 deck.tvm", "2 3 deck.tvm", "3 3 deck.tvm", "3 3 deck.tvm"}));
}

TEST_F(BatchStepsTest, AStartBatchRunsOnceBeforeTheCardsWithCardZero) {
    EXPECT_EQ(ValidateAndBuild(QStringLiteral("BATCH=job.sh,S")), QStringList({"0 3 deck.tvm"}));
}

TEST_F(BatchStepsTest, WithoutPermissionNoBatchRuns) {
    Base.Settings.SetEnableBatch(0);
    EXPECT_EQ(ValidateAndBuild(QStringLiteral("BATCH=job.sh,VSCE")), QStringList());
}

}  // namespace
}  // namespace tavomir
