// A build of a deck whose TEXT lines name linked rows: each card's executor reads its own row, by
// number, whether the line names the linked field or a label made from it, and over its range.
#include <QHash>
#include <QTemporaryDir>

#include "BuildTestDeck.h"
#include "render/TExecutorParameters.h"
#include "support/TestFiles.h"
#include "vocabulary/LinkedRowReferences.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

constexpr int RowCount = 40;

class LinkedRowsBuildTest : public TBuildTestDeck {
protected:
    LinkedRowsBuildTest() {
        QByteArray csv = "Name,Cost\n";
        for (int row = 1; row <= RowCount; ++row)
            csv += "Card " + QByteArray::number(row) + ',' + QByteArray::number(row * 10) + '\n';
        Deck.SetFileName(WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), ""));
        WriteFile(Folder.filePath(QStringLiteral("cards.csv")), csv);
        Executors.Register(QStringLiteral("TEXT"), [this](const TExecutorCall& call) {
            const TExecutorParameters parameters(call);
            if (!parameters.Applies()) return false;
            QString& read = Read[call.Card];
            read += (read.isEmpty() ? QString() : QStringLiteral("/")) + parameters.ForCard(1);
            return true;
        });
    }

    // Validates the lines after the link and builds every card; false when the deck is not valid
    // or a line is not written as its directive wants.
    bool ValidateAndBuild(const QString& lines) {
        Read.clear();
        Engine.ValidateDeck(Deck, QStringLiteral("CARDSIZE=6,9\nDPI=30\nLINK=cards.csv\n") + lines + u'\n', Roles);
        if (!Deck.Document().Valid || LogText().contains(QStringLiteral("syntax"))) return false;
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        return true;
    }

    bool LinesNameRows() const {
        for (const TScriptLine& line : Deck.ScriptLines())
            if (line.Text.contains(RowReferenceOpen)) return true;
        return false;
    }

    QTemporaryDir Folder;
    QHash<int, QString> Read;  // by card: what the TEXT line's executor read
};

}  // namespace

TEST_F(LinkedRowsBuildTest, EachCardReadsItsRowByNumber) {
    const struct {
        const char* Lines;
        int FirstCard;         // the first card the lines draw on
        const char* Expected;  // "%1" the name of the card's row, "%2" its cost
    } cases[] = {
        {"TEXT=1-{(Name)},[Name],0,0,1,1\nTEXT=1-{(Name)},[Cost],0,0,1,1", 1, "%1/%2"},
        {"[DESC]=\"Name: [Name]!\"\nTEXT=1-{(Name)},[DESC],0,0,1,1\nTEXT=1-{(Name)},[Cost],0,0,1,1", 1, "Name: %1!/%2"},
        // With the base range on, as it is unless switched off, a card reads the row of its number.
        {"TEXT=5-{(Name)},[Name],0,0,1,1\nTEXT=5-{(Name)},[Cost],0,0,1,1", 5, "%1/%2"},
        {"[COPY]=[Name]\nTEXT=1-{(Name)}, [COPY] ,0,0,1,1\nTEXT=1-{(Name)},[Cost],0,0,1,1", 1, "%1/%2"},
    };
    for (const auto& entry : cases) {
        ASSERT_TRUE(ValidateAndBuild(QString::fromLatin1(entry.Lines))) << entry.Lines << LogText().toStdString();
        EXPECT_TRUE(LinesNameRows()) << entry.Lines;
        for (int card = 1; card <= RowCount; ++card) {
            if (card < entry.FirstCard) {
                EXPECT_FALSE(Read.contains(card)) << entry.Lines << " card " << card;
                continue;
            }
            const QString expected = QString::fromLatin1(entry.Expected)
                                         .replace(QStringLiteral("%1"), QStringLiteral("Card %1").arg(card))
                                         .replace(QStringLiteral("%2"), QString::number(card * 10));
            EXPECT_EQ(Read.value(card), expected) << entry.Lines << " card " << card;
        }
    }
}
