// The token maps of the virtual table: the values of the tokens on a frame expression's frames,
// padded as TOKEN lines read them, their numbered files beside the script, and a saved map that
// a TOKEN line lays out again as the same tokens.
#include "table/TableFixture.h"

#include <QDir>
#include <QFile>

#include "deck/TDeck.h"
#include "table/TTokenMaps.h"

namespace tavomir {
namespace {

class TokenMapsTest : public TTableFixture {
protected:
    void SetUp() override {
        BuildAndReset({});
        Model.ClearTable();
        StoreFrames(QStringLiteral("F"), 3);
        Deck.Document().FileName = Folder.filePath(QStringLiteral("table.tvm"));
    }

    TTableObject& SequenceToken(int frame, int value, const QString& frames = QStringLiteral("F?")) {
        TTableObject& token = TokenAt(FrameCentre(frame) + QPointF(2, -1), frames, QString(), value);
        token.Sequence = Twelve;
        Model.AddTokenFrameExpression(frames);
        return token;
    }

    QString FileLine(const QString& name) const {
        QFile file(Folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(missing)");
        return QString::fromUtf8(file.readLine()).trimmed();
    }

    const QString Twelve = QStringLiteral("a|b|c|d|e|f|g|h|i|j|k|l");
};

// Values 2 and 11 on the first two of three frames: 021100, the empty frame 00.
TEST_F(TokenMapsTest, ValuesArePaddedToTheWidthTheReaderTakes) {
    SequenceToken(1, 2);
    SequenceToken(2, 11);
    const TTokenMapRows rows = TTokenMaps(Model).RowsOf(QStringLiteral("F?"));
    EXPECT_EQ(TTokenMaps::MapLine(rows), QStringLiteral("021100"));
    EXPECT_EQ(TTokenMaps::RotationLine(rows), QStringLiteral("000"));
    EXPECT_EQ(TTokenMaps(Model).WriteTokenMaps(false), QStringLiteral("Map saved: F.txt"));
    EXPECT_EQ(FileLine(QStringLiteral("F.txt")), QStringLiteral("021100"));
    EXPECT_EQ(FileLine(QStringLiteral("F_rotation.txt")), QStringLiteral("000"));
}

// Single-digit values of a twelve-image sequence are still written two digits wide, and values
// go round the sequence.
TEST_F(TokenMapsTest, NarrowValuesTakeTheSequencesWidth) {
    SequenceToken(1, 3).Rotation = 2;
    SequenceToken(3, 14);
    const TTokenMapRows rows = TTokenMaps(Model).RowsOf(QStringLiteral("F?"));
    EXPECT_EQ(TTokenMaps::MapLine(rows), QStringLiteral("030002"));
    EXPECT_EQ(TTokenMaps::RotationLine(rows), QStringLiteral("200"));
}

TEST_F(TokenMapsTest, AddingNumbersTheFilesWhetherOrNotTheFirstExists) {
    SequenceToken(1, 2);
    QFile plain(Folder.filePath(QStringLiteral("F.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(TTokenMaps(Model).WriteTokenMaps(true), QStringLiteral("Map added: F1.txt"));
    EXPECT_EQ(TTokenMaps(Model).WriteTokenMaps(true), QStringLiteral("Map added: F2.txt"));
    EXPECT_EQ(FileLine(QStringLiteral("F2_rotation.txt")), QStringLiteral("000"));
}

TEST_F(TokenMapsTest, NoExpressionWritesNothing) {
    EXPECT_EQ(TTokenMaps(Model).WriteTokenMaps(false), QStringLiteral("Map saved: none"));
}

// A frame group's expression names a file of the script's own folder.
TEST_F(TokenMapsTest, GroupExpressionsStayInTheScriptsFolder) {
    EXPECT_EQ(TTokenMaps::MapFileName(QStringLiteral("/x"), QStringLiteral("A/*"), false), QStringLiteral("/x/A_.txt"));
    EXPECT_EQ(TTokenMaps::MapFileName(QStringLiteral("/x"), QStringLiteral("..\\F?"), false),
              QStringLiteral("/x/.._F.txt"));
    SequenceToken(1, 2, QStringLiteral("F/*"));
    EXPECT_EQ(TTokenMaps(Model).WriteTokenMaps(false), QStringLiteral("Map saved: F_.txt"));
}

TEST_F(TokenMapsTest, AFailedWriteIsReported) {
    SequenceToken(1, 2);
    Deck.Document().FileName = Folder.filePath(QStringLiteral("gone/table.tvm"));
    const QString message = TTokenMaps(Model).WriteTokenMaps(false);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Map saved: none\nUnable to write to "))) << message.toStdString();
}

// The map written is read back by a TOKEN line into tokens of the same values on the same frames,
// single-digit values of a twelve-image sequence included.
TEST_F(TokenMapsTest, ASavedMapLoadsBackIntoTheSameTokens) {
    SequenceToken(1, 2).Rotation = 1;
    SequenceToken(3, 7).Rotation = 3;
    ASSERT_EQ(TTokenMaps(Model).WriteTokenMaps(false), QStringLiteral("Map saved: F.txt"));
    BuildAndReset({QStringLiteral("TOKEN=1,20,20,,,1,,,%1,,F?,,,,%2,%3")
                       .arg(Twelve, FileLine(QStringLiteral("F.txt")), FileLine(QStringLiteral("F_rotation.txt")))});
    StoreFrames(QStringLiteral("F"), 3);
    Model.ResetTable(Engine.TableRecords());
    const std::vector<TTableObject*> tokens = ObjectsOf(TTableObjectKind::Token);
    ASSERT_EQ(tokens.size(), 2U);
    const std::vector<std::tuple<int, int, int>> expected = {{1, 2, 1}, {3, 7, 3}};
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const auto [frame, value, rotation] = expected[index];
        EXPECT_TRUE(TTableModel::SamePlace(TTableModel::CenterOf(*tokens[index]), FrameCentre(frame))) << frame;
        EXPECT_EQ(tokens[index]->Value, value);
        EXPECT_EQ(tokens[index]->Rotation, rotation);
    }
}

}  // namespace
}  // namespace tavomir
