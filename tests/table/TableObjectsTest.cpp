// The virtual table's objects: backs by position in a back range, captions and status texts, and
// tokens showing their formulas, values and the pictures of their sequences.
#include "table/TableFixture.h"

namespace tavomir {
namespace {

class TableObjectsTest : public TTableFixture {
protected:
    TTableObject& Token(const QString& formula, int value, const QString& sequence = {}) {
        TTokenObjectSpec spec;
        spec.Place = QRect(0, 0, 60, 40);
        spec.Formula = formula;
        spec.Value = value;
        spec.Sequence = sequence;
        spec.BackColor = 0x00FFFFFF;
        return *Model.AddTokenObject(spec);
    }
};

TEST_F(TableObjectsTest, BacksGoRoundTheBackRange) {
    const std::vector<std::pair<QString, int>> cases = {
        {"00000003", 10}, {"00000004", 11}, {"00000005", 10}, {"00000009", -1}, {"x", -1}};
    for (const auto& [card, back] : cases)
        EXPECT_EQ(TTableModel::BackCardFor(QStringLiteral("3-5"), QStringLiteral("10-11"), -1, card), back) << card.toStdString();
    EXPECT_EQ(TTableModel::BackCardFor(QStringLiteral("3-5"), QString(), 7, QStringLiteral("00000003")), 7);
}

TEST_F(TableObjectsTest, CaptionsAndDescriptions) {
    EXPECT_EQ(TTableModel::CardCaption(3, QStringLiteral("A|B"), QStringLiteral("x")), QStringLiteral("A - x"));
    EXPECT_EQ(TTableModel::CardCaption(2, QStringLiteral("A|B"), QString()), QStringLiteral("B"));
    EXPECT_EQ(TTableModel::CardCaption(1, QStringLiteral("two#LINE#BREAK#lines"), QString()), QStringLiteral("two lines"));
    TTableObject discard;
    discard.Discard = true;
    discard.Cards = {QStringLiteral("00000001"), QStringLiteral("00000002")};
    EXPECT_EQ(TTableModel::DescribeObject(discard), QStringLiteral("Discard deck - This deck has 2 cards"));
    discard.Name = QStringLiteral("Pile");
    discard.Cards.clear();
    EXPECT_EQ(TTableModel::DescribeObject(discard), QStringLiteral("Pile (discard) - This deck is empty"));
    discard.SetKind(TTableObjectKind::Token);
    EXPECT_EQ(TTableModel::DescribeObject(discard), QString());
}

TEST_F(TableObjectsTest, TokensShowTheirFormulas) {
    BuildAndReset({});
    // The second item while made, the first from then on.
    TTableObject& sequence = Token(QStringLiteral("2|5"), 0);
    EXPECT_EQ(sequence.Value, 5);
    Model.RefreshTokens();
    EXPECT_EQ(sequence.Value, 2);
    TTableObject& sum = Token(QStringLiteral("{1+2}"), 0);
    EXPECT_EQ(sum.Value, 3);
    TTableObject& word = Token(QStringLiteral("abc"), 2);
    EXPECT_EQ(word.Value, 1);
    // Made with value 1 the token takes its formula's number; made with 2 it counts one up from 1.
    EXPECT_EQ(Token(QStringLiteral("4"), 1).Value, 4);
    EXPECT_EQ(Token(QStringLiteral("4"), 2).Value, 2);
    // Text is drawn in the font colour on the back colour.
    bool inked = false;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y) inked = inked || word.Layer.Picture.pixel(x, y) == 0xFF000000;
    EXPECT_TRUE(inked);
    EXPECT_EQ(word.Layer.Picture.pixel(0, 0), 0xFFFFFFFF);
}

TEST_F(TableObjectsTest, ATokensValuePicksThePictureOfItsSequence) {
    BuildAndReset({});
    const QString sequence = ColourFile("red.png", 0xFFFF0000) + u'|' + ColourFile("green.bmp", 0xFF00FF00) + u'|' +
                             ColourFile("blue.png", 0xFF0000FF);
    struct TCase {
        int Formula;
        QRgb Shown;
    };
    // 4 goes round to the first picture, 0 is raised to the third.
    for (const TCase& each : {TCase{4, 0xFFFF0000}, TCase{0, 0xFF0000FF}, TCase{2, 0xFF00FF00}}) {
        TTableObject& token = Token(QString::number(each.Formula), 1, sequence);
        EXPECT_EQ(token.Layer.Picture.pixel(30, 20), each.Shown) << each.Formula;
    }
    // A missing file is shown as its name; a file of another kind leaves the picture cleared.
    TTableObject& missing = Token(QStringLiteral("1"), 1, QStringLiteral("nowhere.png"));
    EXPECT_EQ(missing.Layer.Picture.pixel(0, 0), 0xFFFFFFFF);
    const QString text = Folder.filePath("token.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    TTableObject& other = Token(QStringLiteral("1"), 1, text);
    EXPECT_EQ(qAlpha(other.Layer.Picture.pixel(30, 20)), 0);
}

// Once a card is dealt, tokens kept in front lie above it and tokens kept behind below everything.
TEST_F(TableObjectsTest, TokenLayeringAndLookups) {
    BuildAndReset({"TOKEN=1,20,20,,,1,,,,,,,,F", "TOKEN=2,20,20,,,1,,,,,,,,B", "DECK=1-3,Hand,#0000FF,100"});
    TCardObjectSpec dealt;
    dealt.CardNumber = 2;
    dealt.Place = QRect(0, 0, 60, 90);
    ASSERT_NE(Model.AddCardObject(dealt), nullptr);
    const std::vector<TTableObject*> stacked = Model.StackedFromTop();
    ASSERT_EQ(stacked.size(), 4U);
    EXPECT_TRUE(stacked.front()->InFront);
    EXPECT_TRUE(stacked.back()->Behind);
    EXPECT_TRUE(stacked[1]->IsCard());
    EXPECT_EQ(Model.FindObjectByName(QStringLiteral("hand"), true, false, false), ObjectsOf(TTableObjectKind::Deck)[0]);
    EXPECT_EQ(Model.FindObjectByName(QStringLiteral("hand"), false, true, true), nullptr);
    // Decks are numbered first, so the only deck is 1.
    EXPECT_EQ(Model.MaxDeckId(), 1);
}

TEST_F(TableObjectsTest, FramesAreCentredOnTheCanvasOrOnACard) {
    BuildAndReset({});
    EXPECT_EQ(Model.FrameCenter(QStringLiteral("1,2,3"), 0), NoFrameCenter);
    const QPointF center = Model.FrameCenter(QStringLiteral("1,2,2,2\u00A6NAME"), 0);
    EXPECT_NEAR(center.x(), 983 * 2 / 10.0, 1e-6);
    EXPECT_NEAR(center.y(), 783 * 3 / 8.0, 1e-6);
    EXPECT_EQ(Model.FrameCenter(QStringLiteral("0,0,6,9"), 5), NoFrameCenter);
    TCardObjectSpec dealt;
    dealt.CardNumber = 5;
    dealt.Place = QRect(100, 200, 60, 90);
    ASSERT_NE(Model.AddCardObject(dealt), nullptr);
    EXPECT_EQ(Model.FrameCenter(QStringLiteral("0,0,6,9"), 5), QPointF(130, 245));
    // The canvas area in proportion: 10 x 8 cm in 983 x 783 pixels.
    Model.Options().Proportional = true;
    Model.ComputeCanvasArea();
    EXPECT_EQ(Model.GetCanvasHeight(), 783);
    EXPECT_NEAR(Model.GetCanvasWidth(), 783 * 10 / 8.0, 1.0);
    QStringList frames = {QStringLiteral("0,0,10,8")};
    EXPECT_EQ(Model.RandomFrameCenter(frames, true), Model.CanvasArea().center());
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(Model.RandomFrameCenter(frames, true), QPointF(0, 0));
}

}  // namespace
}  // namespace tavomir
