// Card copies and page files as a batch run writes them: COPYCARD copies turned with F, the backs
// that DUPLEX and FOLD place on the printed sheets, and SAVEPAGES writing the pages as image
// files into a folder it makes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// A colour of its own for each card drawn.
QRgb CardColor(int card) { return qRgb(20 * card, 120, 250 - 20 * card); }

// Each listed card is filled with its colour, with a black square in its top-left corner that
// shows which way up a copy is.
QString ColoredCards(int firstCard, int lastCard, const char* cardSize) {
    QString lines;
    for (int card = firstCard; card <= lastCard; ++card)
        lines += QStringLiteral("RECTANGLE=%1, 0, 0, %2, %3\n").arg(card).arg(QLatin1String(cardSize), QColor(CardColor(card)).name());
    lines += QStringLiteral("RECTANGLE=%1-%2, 0, 0, 1, 1, #000000\n").arg(firstCard).arg(lastCard);
    return lines;
}

class BatchCardCopiesTest : public ::testing::Test {
protected:
    TRunResult Build(const QString& name, const QString& lines) {
        const QString script = testing::WriteFile(Folder.filePath(name + QStringLiteral(".tvm")), lines.toUtf8());
        const TRunResult result = RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out(),
                                              QStringLiteral("/NOINISAVE")},
                                             Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        return result;
    }
    QString Out() const { return Folder.filePath(QStringLiteral("out")) + u'/'; }
    QImage Card(const QString& deck, int card, int digits) const {
        const QString number = QStringLiteral("%1").arg(card, digits, 10, QLatin1Char('0'));
        return QImage(Out() + deck + u'_' + number + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

// The colour in the middle of the card, and whether the black square is top-left (upright) or
// bottom-right (turned).
struct TCardLook {
    QRgb Middle = 0;
    bool Upright = false;
    bool Turned = false;
};

TCardLook LookOf(const QImage& card) {
    TCardLook look;
    if (card.isNull()) return look;
    const int right = card.width() - 1, bottom = card.height() - 1;
    look.Middle = card.pixel(card.width() / 2, card.height() / 2);
    look.Upright = card.pixel(2, 2) == Black && card.pixel(right - 2, bottom - 2) != Black;
    look.Turned = card.pixel(right - 2, bottom - 2) == Black && card.pixel(2, 2) != Black;
    return look;
}

std::string Hex(QRgb color) { return QColor(color).name().toStdString(); }

TEST_F(BatchCardCopiesTest, CopyCardCyclesItsSourcesAndTurnsThemWithF) {
    Build(QStringLiteral("copies"), QStringLiteral("CARDS=8\nCARDSIZE=2,3\nDPI=50\n") + ColoredCards(1, 4, "2, 3") +
                                        QStringLiteral("COPYCARD=5-8, 1-2, F\nCOPYCARD=4, 3\n"));
    const struct {
        int Card;
        int Source;
        bool Turned;
    } cases[] = {{5, 1, true}, {6, 2, true}, {7, 1, true}, {8, 2, true}, {4, 3, false}, {3, 3, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Card);
        const TCardLook look = LookOf(Card(QStringLiteral("copies"), test.Card, 1));
        EXPECT_EQ(look.Middle, CardColor(test.Source)) << Hex(look.Middle);
        EXPECT_EQ(look.Turned, test.Turned);
        EXPECT_EQ(look.Upright, !test.Turned);
    }
}

TEST_F(BatchCardCopiesTest, DuplexPutsTheBackOnTheNextPageInTheMirroredColumns) {
    // Cards of 6 x 9 cm: the A4 page holds 3 x 3.
    const TRunResult result =
        Build(QStringLiteral("duplex"), QStringLiteral("CARDS=9\nCARDSIZE=6,9\nDPI=30\nDUPLEX=1-3, 9\n") +
                                            ColoredCards(1, 9, "6, 9"));
    const struct {
        int Card;
        QRgb Middle;
    } cases[] = {{10, CardColor(1)}, {11, CardColor(2)}, {12, CardColor(3)}, {13, White}, {18, White},
                 {19, CardColor(9)}, {20, CardColor(9)}, {21, CardColor(9)}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Card);
        const QImage card = Card(QStringLiteral("duplex"), test.Card, 2);
        ASSERT_FALSE(card.isNull());
        const TCardLook look = LookOf(card);
        EXPECT_EQ(look.Middle, test.Middle) << Hex(look.Middle);
        if (test.Middle != White) EXPECT_TRUE(look.Upright);
    }
    EXPECT_FALSE(QFile::exists(Out() + QStringLiteral("duplex_22.png")));
}

TEST_F(BatchCardCopiesTest, WithPrintDuplexTheCardsAfterTheDuplexStartCountTheirPagesFromIt) {
    // Cards 13 to 18 are neither fronts nor backs: drawn on the paper of their page, the first
    // page of the line's cards rather than the deck's second.
    Build(QStringLiteral("paper"), QStringLiteral("CARDS=9\nCARDSIZE=6,9\nDPI=30\n"
                                                  "PAGE=21, 29.7, PORTRAIT, , #FFFF00|#00FFFF\n"
                                                  "PRINT=DUPLEX\nDUPLEX=1-3, 9\n") +
                                      ColoredCards(1, 9, "6, 9"));
    for (const int card : {13, 18}) {
        SCOPED_TRACE(card);
        const TCardLook look = LookOf(Card(QStringLiteral("paper"), card, 2));
        EXPECT_EQ(look.Middle, qRgb(255, 255, 0)) << Hex(look.Middle);
    }
    EXPECT_EQ(LookOf(Card(QStringLiteral("paper"), 10, 2)).Middle, CardColor(1));
}

TEST_F(BatchCardCopiesTest, VerticalFoldPutsTheBacksInTheMirroredColumns) {
    // Cards of 4 x 6 cm: the A4 page holds 4 across; the backs go after the four cards drawn,
    // on the second row: fronts 1 and 2 in its columns 1 and 2, their back 3 in columns 4 and 3.
    Build(QStringLiteral("fold"), QStringLiteral("CARDS=4\nCARDSIZE=4,6\nDPI=30\nFOLD=1-2, 3, 1, V\n") +
                                      ColoredCards(1, 4, "4, 6"));
    const struct {
        int Card;
        QRgb Middle;
    } cases[] = {{5, CardColor(1)}, {6, CardColor(2)}, {7, CardColor(3)}, {8, CardColor(3)}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Card);
        const TCardLook look = LookOf(Card(QStringLiteral("fold"), test.Card, 2));
        EXPECT_EQ(look.Middle, test.Middle) << Hex(look.Middle);
        EXPECT_TRUE(look.Upright);
    }
}

TEST_F(BatchCardCopiesTest, SavePagesWritesEachPageIntoAFolderItMakes) {
    // Ten cards of 6 x 9 cm: two A4 pages of 3 x 3 cards at 40 DPI.
    Build(QStringLiteral("pages"), QStringLiteral("CARDS=10\nCARDSIZE=6,9\nDPI=40\n") + ColoredCards(1, 10, "6, 9") +
                                       QStringLiteral("SAVEPAGES=made/pages.png\nSAVEPAGES=made/sheets.gif\n"));
    const QDir made(Folder.filePath(QStringLiteral("made")));
    const QSize pageSize(qRound(21 / 2.54 * 40), qRound(29.7 / 2.54 * 40));
    // SAVE takes the PNG page's area in the deck's unit, measured with the canvas's whole pixels
    // per centimetre, which may leave out a pixel or two at the edge.
    const struct {
        const char* Name;
        int CardOnPage;
        int Tolerance;
    } pages[] = {{"pages_1.png", 1, 3}, {"pages_2.png", 10, 3}, {"sheets_1.bmp", 1, 1}, {"sheets_2.bmp", 10, 1}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.Name);
        const QImage picture(made.filePath(QLatin1String(page.Name)));
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(std::abs(picture.width() - pageSize.width()), page.Tolerance) << picture.width();
        EXPECT_LE(std::abs(picture.height() - pageSize.height()), page.Tolerance) << picture.height();
        EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), 40);
        // The first card of the page fills its first cell, whatever the margins left around it.
        bool found = false;
        for (int y = 0; y < picture.height() / 3 && !found; y += 4)
            for (int x = 0; x < picture.width() / 3 && !found; x += 4)
                found = picture.pixel(x, y) == CardColor(page.CardOnPage);
        EXPECT_TRUE(found);
    }
    EXPECT_FALSE(made.exists(QStringLiteral("sheets_1.gif")));
    EXPECT_FALSE(made.exists(QStringLiteral("pages_3.png")));
}

}  // namespace
}  // namespace tavomir
