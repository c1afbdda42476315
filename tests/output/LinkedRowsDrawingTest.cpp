// Shapes, curves, fills, their colours, pictures and the tint whose parameters come from linked
// columns: each card's executor is handed the card's own row, and the cards come out pixel for
// pixel as when the same sequences are written in the lines.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <iterator>
#include <map>

#include "deck/TDeck.h"
#include "engine/LinkedRowLines.h"
#include "output/BuildServices.h"
#include "render/BuildTestDeck.h"
#include "support/TestFiles.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

constexpr int RowCount = 12;
const char* const Fills[] = {"#C03020", "#20A040", "#3040C0", "#E0C000"};
const char* const Pictures[] = {"red.png", "blue.png", "green.png"};
const char* const Lefts[] = {"0.1", "0.3", "0.5", "0.7", "0.9"};

// The directives whose lines name linked columns below.
const char16_t* const Watched[] = {u"RECTANGLE", u"ELLIPSE", u"LINE", u"PIE",   u"BEZIER",
                                   u"STAR",      u"POLYGON", u"FILL", u"IMAGE", u"COLOR"};
constexpr int WatchedCount = static_cast<int>(std::size(Watched));

// A column's value on the row of a card (1-based).
template <std::size_t N>
QString ValueOf(const char* const (&column)[N], int card) {
    return QString::fromLatin1(column[std::size_t(card - 1) % N]);
}

// The column's values for the cards, joined as a sequence written into a line.
template <std::size_t N>
QString Sequence(const char* const (&column)[N]) {
    QStringList values;
    for (int card = 1; card <= RowCount; ++card) values.append(ValueOf(column, card));
    return values.join(u'|');
}

class LinkedRowsDrawingTest : public TBuildTestDeck {
protected:
    LinkedRowsDrawingTest() {
        RegisterBuildServices(Executors, Steps, Log);
        // Each watched executor is wrapped so that the parameters it is handed are kept by card.
        for (const char16_t* name : Watched) {
            const TDirectiveExecutor drawing = *Executors.Find(FindKeywordIndex(QString::fromUtf16(name)));
            Executors.Register(QStringView(name), [this, drawing, name](const TExecutorCall& call) {
                Handed[call.Card] += QString::fromUtf16(name) + u'=' + call.Parameters + u'\n';
                return drawing(call);
            });
        }
        Deck.SetFileName(Folder.filePath(QStringLiteral("deck.tvm")));
        Deck.Document().WorkFolder = Folder.path() + u'/';
        QByteArray csv = "Name,Fill,Picture,Left\n";
        for (int card = 1; card <= RowCount; ++card)
            csv += "Card" + QByteArray::number(card) + ',' + ValueOf(Fills, card).toLatin1() + ',' +
                   ValueOf(Pictures, card).toLatin1() + ',' + ValueOf(Lefts, card).toLatin1() + '\n';
        testing::WriteFile(Folder.filePath(QStringLiteral("cards.csv")), csv);
        const QColor colors[] = {Qt::red, Qt::blue, Qt::green};
        for (int index = 0; index < 3; ++index) {
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            QPainter(&picture).fillRect(2, 2, 12, 12, colors[index]);
            EXPECT_TRUE(picture.save(Folder.filePath(QString::fromLatin1(Pictures[index]))));
        }
    }

    // The lines with %R for the card range, %F, %P and %L for the fill, picture and left columns.
    static QString Lines() {
        return QStringLiteral("RECTANGLE=%R,0,0,2,3,#000000,%F\n"
                              "ELLIPSE=%R,%L,0.2,1,1,#202020,%F\n"
                              "LINE=%R,0,2.9,%L,2.1,%F\n"
                              "PIE=%R,%L,1.2,1,1,30,200,#000000,%F\n"
                              "BEZIER=%R,0.1,0.1,%L,1,1,0.2,1.8,1.8,%F\n"
                              "STAR=%R,%L,0.1,0.8,0.8,5,0,50,#000000,%F\n"
                              "POLYGON=%R,1,%L,0.8,0.8,6,0,#000000,%F\n"
                              "FILL=%R,1.95,2.95,%F,#000000\n"
                              "COLOR=%R,%F\n"
                              "IMAGE=%R,%P,0.5,1.5,1,1\n");
    }

    // Validates the script, builds every card and gives their pictures.
    std::map<int, QImage> Build(const QString& script) {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDSIZE=2,3\nDPI=40\n") + script, Roles);
        EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        return BuildValidated();
    }

    // Builds the deck's lines as they stand.
    std::map<int, QImage> BuildValidated() {
        Handed.clear();
        Deck.Border().BorderType = 3;
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        std::map<int, QImage> cards;
        for (int card = 1; card <= RowCount; ++card)
            if (Deck.CardStore().LocateCard(card))
                cards[card] = Deck.CardStore().GetCardImage().convertToFormat(QImage::Format_RGB32);
        return cards;
    }

    QTemporaryDir Folder;
    std::map<int, QString> Handed;  // by card: each watched line as its executor got it
};

TEST_F(LinkedRowsDrawingTest, EachExecutorGetsItsCardsRowAndTheCardsDrawAsWithTheSequencesWritten) {
    const std::map<int, QImage> written = Build(QStringLiteral("CARDS=%1\n").arg(RowCount) +
                                                QString(Lines())
                                                    .replace(QStringLiteral("%R"), QStringLiteral("1-%1").arg(RowCount))
                                                    .replace(QStringLiteral("%F"), Sequence(Fills))
                                                    .replace(QStringLiteral("%P"), Sequence(Pictures))
                                                    .replace(QStringLiteral("%L"), Sequence(Lefts)));
    ASSERT_EQ(written.size(), std::size_t(RowCount)) << LogText().toStdString();
    const std::map<int, QImage> linked = Build(QStringLiteral("LINK=cards.csv\n") +
                                               QString(Lines())
                                                   .replace(QStringLiteral("%R"), QStringLiteral("1-{(Name)}"))
                                                   .replace(QStringLiteral("%F"), QStringLiteral("[Fill]"))
                                                   .replace(QStringLiteral("%P"), QStringLiteral("[Picture]"))
                                                   .replace(QStringLiteral("%L"), QStringLiteral("[Left]")));
    ASSERT_EQ(linked.size(), std::size_t(RowCount)) << LogText().toStdString();
    // The deck's own lines name the rows instead of holding the columns.
    int naming = 0;
    for (const TScriptLine& line : Deck.ScriptLines()) naming += line.Text.contains(RowReferenceOpen) ? 1 : 0;
    EXPECT_EQ(naming, WatchedCount);
    for (int card = 1; card <= RowCount; ++card) {
        EXPECT_TRUE(linked.at(card) == written.at(card)) << "card " << card;
        const QString handed = Handed[card];
        EXPECT_EQ(handed.count(u'\n'), WatchedCount) << handed.toStdString();
        // Only this card's values, never a joined column.
        EXPECT_FALSE(handed.contains(u'|')) << handed.toStdString();
        for (const QString& value : {ValueOf(Fills, card), ValueOf(Pictures, card), ValueOf(Lefts, card)})
            EXPECT_TRUE(handed.contains(u'"' + value + u'"')) << "card " << card << ": " << handed.toStdString();
    }
    // The cards differ from each other, so the comparison above compares something.
    EXPECT_FALSE(linked.at(1) == linked.at(2));
    EXPECT_FALSE(linked.at(2) == linked.at(3));
}

// Columns among the words of a text in quotes: TEXT and HTMLTEXT lines name the rows there too, each
// card's executor gets its own words, and the cards come out as from the lines with the columns'
// sequences in place, on every card of the line's range and off it.
TEST_F(LinkedRowsDrawingTest, TextsNameTheRowsAmongTheirWordsAndDrawAsWithTheSequencesInPlace) {
    for (const char16_t* name : {u"TEXT", u"HTMLTEXT"}) {
        const TDirectiveExecutor drawing = *Executors.Find(FindKeywordIndex(QString::fromUtf16(name)));
        Executors.Register(QStringView(name), [this, drawing, name](const TExecutorCall& call) {
            Handed[call.Card] += QString::fromUtf16(name) + u'=' + call.Parameters + u'\n';
            return drawing(call);
        });
    }
    const std::map<int, QImage> named = Build(QStringLiteral(
        "LINK=cards.csv\nFONT=Arial,10,,#000000\nRECTANGLE=1-{(Name)},0,0,2,3,#000000,#FFFFFF\n"
        "TEXT=1-{(Name)},\"[Name] at [Left]\",0,0,2,0.8,CENTER,CENTER\n"
        "TEXT=2-4,\"Only [Fill]|[Name]\",0,0.8,2,0.8,CENTER,CENTER\n"
        "HTMLTEXT=1-{(Name)},\"<b>[Name].</b> [Picture]\",0,1.6,2,1.2,#FFFFFF,0,AT\n"));
    ASSERT_EQ(named.size(), std::size_t(RowCount)) << LogText().toStdString();
    int naming = 0;
    for (const TScriptLine& line : Deck.ScriptLines()) naming += line.Text.contains(RowReferenceOpen) ? 1 : 0;
    EXPECT_EQ(naming, 3);
    for (int card = 1; card <= RowCount; ++card) {
        const QString handed = Handed[card];
        const QString name = QStringLiteral("Card%1").arg(card);
        EXPECT_TRUE(handed.contains(u'"' + name + QStringLiteral(" at ") + ValueOf(Lefts, card) + u'"'))
            << handed.toStdString();
        EXPECT_TRUE(handed.contains(QStringLiteral("\"<b>%1.</b> %2\"").arg(name, ValueOf(Pictures, card))))
            << handed.toStdString();
    }
    EXPECT_TRUE(Handed[3].contains(QStringLiteral("\"Only %1|Card3\"").arg(ValueOf(Fills, 3)))) << Handed[3].toStdString();

    Deck.SetScriptLines(LinesWithJoinedRows(Deck));
    for (const TScriptLine& line : Deck.ScriptLines()) ASSERT_FALSE(line.Text.contains(RowReferenceOpen));
    const std::map<int, QImage> written = BuildValidated();
    ASSERT_EQ(written.size(), std::size_t(RowCount)) << LogText().toStdString();
    for (int card = 1; card <= RowCount; ++card) EXPECT_TRUE(named.at(card) == written.at(card)) << "card " << card;
    EXPECT_FALSE(named.at(1) == named.at(2));
    EXPECT_FALSE(named.at(2) == named.at(3));
}

}  // namespace
}  // namespace tavomir
