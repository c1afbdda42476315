// "/EXPORTTTS=" of the command line: the built cards as images beside the script and its decks in
// the Tabletop Simulator save, which keeps its other objects and gets a backup first.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using TJson = nlohmann::ordered_json;
using testing::RunProgram;
using testing::TRunResult;

// Exports the cards of a small script into a Tabletop Simulator save and reads back the images,
// the backup and the JSON. SetUp writes the script and the save anew for each test; a test may add
// a settings file or unusable saves before it calls RunProgram. The good exports are checked by
// parsing the save and comparing its deck with the image files' addresses. The failing ones are
// checked by exit code, message and the unchanged bytes of the save.
constexpr const char* Script = "CARDS=4\nCARDSIZE=6,9\nRECTANGLE=\"1-4\", 0, 0, 6, 9, #00FF00\n"
                               "DECK=1-3, Heroes, #FFFFFF, 1, N, 4\n";
// The save already holds one object, so a deck added after it can be told from a save written
// over.
constexpr const char* Save = R"({"SaveName": "Game", "ObjectStates": [{"GUID": "abc123", "Name": "Custom_Board", "Nickname": "Board"}]})";

class BatchTtsExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptFile = testing::WriteFile(Folder.filePath(QStringLiteral("heroes.tvm")), Script);
        SaveFile = testing::WriteFile(Folder.filePath(QStringLiteral("game.json")), Save);
    }
    // EXPECT is used because GoogleTest's ASSERT macros need a function that returns nothing. If
    // the file does not open, parse gets no bytes and throws, which also fails the test.
    TJson ReadJson(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        return TJson::parse(bytes.begin(), bytes.end());
    }
    // The save names its images by file URL, so the expected text is built as one, with special
    // characters percent-encoded.
    QString ImageAddress(const QString& name) const {
        return QUrl::fromLocalFile(Folder.filePath(name)).toString(QUrl::FullyEncoded);
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
    QString ScriptFile;
    QString SaveFile;
};

TEST_F(BatchTtsExportTest, TheDecksGoIntoTheSaveWithTheirImagesAndABackup) {
    const TRunResult result =
        RunProgram({ScriptFile, QStringLiteral("/EXPORTTTS=") + SaveFile, QStringLiteral("/NOINISAVE")}, Home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    // Card 4 is in no front range but is the deck's back, so its image is needed too. The green
    // rectangle covers the whole card, so the middle pixel is green at any resolution.
    for (int card = 1; card <= 4; ++card) {
        const QImage image(Folder.filePath(QStringLiteral("card%1.png").arg(card)));
        ASSERT_FALSE(image.isNull()) << card;
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 255, 0));
    }
    EXPECT_EQ(ReadJson(Folder.filePath(QStringLiteral("game.bak"))), TJson::parse(Save));
    const TJson written = ReadJson(SaveFile);
    // This must stop the test on a wrong size, since [] on a const JSON array does not check its
    // index.
    ASSERT_EQ(written["ObjectStates"].size(), 2U);
    EXPECT_EQ(written["ObjectStates"][0], TJson::parse(Save)["ObjectStates"][0]);
    const TJson& deck = written["ObjectStates"][1];
    EXPECT_EQ(deck["Nickname"], "Heroes");
    // An ID is the number of the CustomDeck entry times 100 plus the place on its sheet. With one
    // image a card the place is 0, so card 3 gives 300 and is found under "3".
    EXPECT_EQ(deck["DeckIDs"], TJson::parse("[100, 200, 300]"));
    EXPECT_EQ(deck["CustomDeck"]["3"]["FaceURL"], ImageAddress(QStringLiteral("card3.png")).toStdString());
    EXPECT_EQ(deck["CustomDeck"]["3"]["BackURL"], ImageAddress(QStringLiteral("card4.png")).toStdString());
}

// The scale, the positions and the image format come from the script's own settings file.
TEST_F(BatchTtsExportTest, TheScriptsExportSettingsChooseScaleAndJpegImages) {
    // The settings file is found by the script's name: heroes.tvm goes with heroes_tabletop.ini
    // beside it.
    testing::WriteFile(Folder.filePath(QStringLiteral("heroes_tabletop.ini")),
                       "[main]\nscale=2.5\npscale=3\nexpformat=1\nexpposition=1\n");
    const TRunResult result =
        RunProgram({ScriptFile, QStringLiteral("/EXPORTTTS=") + SaveFile, QStringLiteral("/NOINISAVE")}, Home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(QImage(Folder.filePath(QStringLiteral("card1.jpg"))).isNull());
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("card1.png"))));
    const TJson written = ReadJson(SaveFile);
    const TJson& deck = written["ObjectStates"][1];
    // scale and pscale have different values, 2.5 and 3, so mixing them up would show here.
    EXPECT_EQ(deck["Transform"]["scaleX"], 2.5);
    EXPECT_EQ(deck["CustomDeck"]["1"]["FaceURL"], ImageAddress(QStringLiteral("card1.jpg")).toStdString());
}

// An export that cannot put its decks in the save says why, naming the save, and exits with 2;
// the save, the script and every other file stay as they were.
TEST_F(BatchTtsExportTest, AnExportThatCannotAddItsDecksSaysWhyAndExitsWith2) {
    const QString folder = Folder.filePath(QStringLiteral("folder.json"));
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("folder.json")));
    // Opening a FIFO that nobody writes to would block, so the run has to refuse it by its type.
    const QString fifo = Folder.filePath(QStringLiteral("fifo.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString malformed = testing::WriteFile(Folder.filePath(QStringLiteral("bad.json")), "{\"ObjectStates\": [");
    // The content is a valid save, so the refusal comes from the name: card1.png is also where the
    // export puts the image of card 1.
    const QString card = testing::WriteFile(Folder.filePath(QStringLiteral("card1.png")), Save);
    // The DECK line ends before the field that names the back, which the script above fills with
    // card 4.
    const QString noBack = testing::WriteFile(Folder.filePath(QStringLiteral("noback.tvm")),
                                              "CARDS=2\nCARDSIZE=6,9\nDECK=1-2, Heroes, #FFFFFF, 1, N\n");
    const struct {
        QString Script;
        QString Save;
        QString Message;
    } cases[] = {
        {ScriptFile, Folder.filePath(QStringLiteral("missing.json")), QStringLiteral("TTS file not found: ")},
        {ScriptFile, folder, QStringLiteral("not a regular file")},
        {ScriptFile, fifo, QStringLiteral("not a regular file")},
        {ScriptFile, malformed, QStringLiteral("Error in parsing TTS file.")},
        {ScriptFile, card, QStringLiteral("Unable to write to %1: it is <%1>, which the run reads").arg(card)},
        {ScriptFile, ScriptFile, QStringLiteral("Error in parsing TTS file.")},
        {noBack, SaveFile, QStringLiteral("deck Heroes: Missing back, List of fronts is empty")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Save.toStdString());
        // The missing file, the folder and the FIFO have no bytes to compare, and reading the FIFO
        // would block the test itself.
        const QByteArray saveBefore = QFileInfo(each.Save).isFile() ? testing::ReadAll(each.Save) : QByteArray();
        const TRunResult result = RunProgram({each.Script, QStringLiteral("/EXPORTTTS=") + each.Save, QStringLiteral("/NOINISAVE")},
                                             Home.path());
        EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("Tabletop Simulator export not written: "))) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(each.Message)) << result.Errors.toStdString();
        if (QFileInfo(each.Save).isFile()) EXPECT_EQ(testing::ReadAll(each.Save), saveBefore);
    }
    // The refused export must not create the save it did not find.
    EXPECT_FALSE(QFileInfo(Folder.filePath(QStringLiteral("missing.json"))).exists());
}

}  // namespace
}  // namespace tavomir
