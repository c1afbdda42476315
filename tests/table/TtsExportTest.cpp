// The Tabletop Simulator export read back from the save it wrote: the deck and card objects, the
// order of the cards, their images, where the decks lie, the replacement of a deck of the same
// name, the backups and the texts the user reads; and the copying of one object of a save.
#include "table/TableFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <set>

#include <sys/stat.h>

#include "deck/TDeck.h"
#include "table/TtsExport.h"
#include "table/TtsSave.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {
namespace {

using TJson = nlohmann::ordered_json;

// A save with one object of its own, which holds the GUID an export would number first.
constexpr const char* BoardSave = R"({
  "SaveName": "Test",
  "ObjectStates": [
    {"GUID": "100001", "Name": "Custom_Board", "Nickname": "Board", "Transform": {"posX": 0.5, "posY": 1, "posZ": 2}}
  ],
  "TabStates": {"0": {"title": "Rules"}}
})";

// Each test builds decks into the fixture, writes a save into the temporary Folder, exports onto
// it and parses the file again, so the checks see what reached the disk and not what the export
// held in memory. Saves, backups and card images share that one folder, which lets the later tests
// make their names collide.
class TtsExportTest : public TTableFixture {
protected:
    // Replaces a file of the same name, so a test can call it repeatedly and start each export
    // from fresh content. The QFile closes when the function returns, which flushes the text
    // before the export opens the path.
    QString WriteSave(const QByteArray& text, const QString& name = QStringLiteral("game.json")) {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // Throws on text that is not JSON, so it suits only saves expected to be whole. The ordered
    // JSON type keeps keys in file order and compares them in that order, so an equality check on
    // an object also pins the order of its keys.
    TJson ReadSave(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return TJson::parse(bytes.begin(), bytes.end());
    }
    // Takes the deck records from the engine at the moment of the call, so a test may swap them
    // after the build. The images go to the folder that also holds the save. Position mode 0 is
    // what the tests use unless the grid is under test.
    TTtsExportResult Export(const QString& save, int positionMode = 0) {
        TTtsExportRequest request;
        request.SaveFile = save;
        request.ImageFolder = Folder.path();
        request.PositionMode = positionMode;
        return ExportTtsDecks(Deck, Log, Engine.TableRecords().Decks, request);
    }
    // The expected URL is percent-encoded in full, because the path of the temporary folder is not
    // under the test's control and may hold characters a URL cannot carry as they are.
    QString Address(int card) const { return QUrl::fromLocalFile(Folder.filePath(QStringLiteral("card%1.png").arg(card))).toString(QUrl::FullyEncoded); }
    // Gives a reference into the save passed in, so that save must outlive the result. The first
    // object with the name wins, and each object up to it must have a Nickname, since a const
    // lookup needs the key to exist. Without a match it records a failure and returns the save
    // merely to have something to refer to.
    static const TJson& DeckNamed(const TJson& save, const std::string& name) {
        for (const TJson& object : save["ObjectStates"])
            if (object["Nickname"] == name) return object;
        ADD_FAILURE() << "no deck " << name;
        return save;
    }
};

// One DECK line makes two decks: cards 1-3 with flag N become Alpha, cards 4-6 with NU become
// Beta, and card 12 is the back of both. Alpha shows the face-down layout and Beta the face-up
// one.
TEST_F(TtsExportTest, DecksComeBackAsCustomCardsWithTheirImagesAndTheSaveKeepsItsObjects) {
    BuildAndReset({"DECK=1-3|4-6, Alpha|Beta, #FFFFFF, 1, N|NU, 12"});
    const QString save = WriteSave(BoardSave);
    const TTtsExportResult result = Export(save);
    EXPECT_EQ(result.Text, QStringLiteral("Added deck Alpha in TTS file.\nAdded deck Beta in TTS file."));
    EXPECT_TRUE(result.Unwritten.isEmpty());
    for (int card = 1; card <= 12; ++card) EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("card%1.png").arg(card))));
    // The backup must hold the save as it was before the decks were added.
    EXPECT_EQ(ReadSave(Folder.filePath(QStringLiteral("game.bak"))), TJson::parse(BoardSave));

    const TJson written = ReadSave(save);
    EXPECT_EQ(written["SaveName"], "Test");
    EXPECT_EQ(written["TabStates"], TJson::parse(BoardSave)["TabStates"]);
    ASSERT_EQ(written["ObjectStates"].size(), 3U);
    // The save's own object stays first and unchanged; new decks are appended after it.
    EXPECT_EQ(written["ObjectStates"][0], TJson::parse(BoardSave)["ObjectStates"][0]);

    const TJson& alpha = DeckNamed(written, "Alpha");
    EXPECT_EQ(alpha["Name"], "Deck");
    // Decks in a row lie 2 apart around the centre, so two of them land at -1 and 1. A rotZ of 180
    // turns the deck face down.
    EXPECT_EQ(alpha["Transform"], TJson::parse(R"({"posX": -1.0, "posY": 1, "posZ": 0.0, "rotX": 0, "rotY": 180,
                                                   "rotZ": 180, "scaleX": 1.0, "scaleY": 1.0, "scaleZ": 1.0})"));
    EXPECT_EQ(alpha["Hands"], false);
    EXPECT_EQ(alpha["HideWhenFaceDown"], true);
    EXPECT_EQ(alpha["ColorDiffuse"]["r"], 0.713235259);
    // A card's ID is its CustomDeck key times 100, plus its place on the image sheet. Each sheet
    // here holds one card, so that place is 0 and key 2 gives 200.
    EXPECT_EQ(alpha["DeckIDs"], TJson::parse("[100, 200, 300]"));
    ASSERT_EQ(alpha["CustomDeck"].size(), 3U);
    // The keys count positions within the deck, from 1, and not card numbers. Key 2 happens to be
    // card 2 here, while in Beta key 1 is card 4.
    const TJson& second = alpha["CustomDeck"]["2"];
    EXPECT_EQ(second["FaceURL"], Address(2).toStdString());
    EXPECT_EQ(second["BackURL"], Address(12).toStdString());
    EXPECT_EQ(second["NumWidth"], 1);
    EXPECT_EQ(second["BackIsHidden"], true);
    EXPECT_EQ(second["UniqueBack"], false);
    ASSERT_EQ(alpha["ContainedObjects"].size(), 3U);
    const TJson& card = alpha["ContainedObjects"][1];
    EXPECT_EQ(card["Name"], "CardCustom");
    EXPECT_EQ(card["CardID"], 200);
    // The deck object has Hands false, yet each card must be able to go to a hand once drawn, so
    // the flag differs between the two levels.
    EXPECT_EQ(card["Hands"], true);
    EXPECT_EQ(card["Transform"], alpha["Transform"]);
    // A contained card carries only its own image entry, under the same key as in the deck. The
    // key has to match, because CardID 200 is resolved through entry 2.
    EXPECT_EQ(card["CustomDeck"], TJson({{"2", second}}));
    EXPECT_EQ(card["LuaScript"], "");

    // Face up and in order: the top card is the first, so the list runs backwards.
    const TJson& beta = DeckNamed(written, "Beta");
    EXPECT_EQ(beta["Transform"]["posX"], 1.0);
    EXPECT_EQ(beta["Transform"]["rotZ"], 0);
    // Only the order of the IDs is reversed; the image keys keep counting in list order. ID 300 is
    // therefore card 6, and ID 100 is card 4, whose image stands under key 1.
    EXPECT_EQ(beta["DeckIDs"], TJson::parse("[300, 200, 100]"));
    EXPECT_EQ(beta["ContainedObjects"][0]["CardID"], 300);
    EXPECT_EQ(beta["CustomDeck"]["1"]["FaceURL"], Address(4).toStdString());

    // No two objects share a GUID, and the board keeps the one the count would start with.
    std::set<std::string> guids{"100001"};
    // A set insertion reports false for a value already present, so this one pass compares the
    // decks, their cards and the board with one another.
    for (const TJson& deck : {alpha, beta}) {
        EXPECT_TRUE(guids.insert(deck["GUID"].get<std::string>()).second);
        for (const TJson& each : deck["ContainedObjects"]) EXPECT_TRUE(guids.insert(each["GUID"].get<std::string>()).second);
    }
}

// The R flag shuffles, so the test cannot expect a particular order. It checks instead that the
// two lists of the deck agree and that no card is lost or doubled.
TEST_F(TtsExportTest, AShuffledDeckHoldsEveryCardOnceInTheOrderOfItsList) {
    BuildAndReset({"DECK=1-8, Mixed, #FFFFFF, 1, R, 12"});
    const QString save = WriteSave(BoardSave);
    (void)Export(save);
    const TJson written = ReadSave(save);
    const TJson& mixed = DeckNamed(written, "Mixed");
    std::vector<int> identifiers = mixed["DeckIDs"].get<std::vector<int>>();
    ASSERT_EQ(identifiers.size(), 8U);
    // DeckIDs and ContainedObjects describe the same pile twice and must be shuffled together;
    // this has to be checked before the sort below destroys the order.
    for (std::size_t index = 0; index < identifiers.size(); ++index)
        EXPECT_EQ(mixed["ContainedObjects"][index]["CardID"], identifiers[index]);
    std::sort(identifiers.begin(), identifiers.end());
    EXPECT_EQ(identifiers, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800}));
}

// Position mode 1 lays out a grid. The last deck brings its own place, 4 and 7, which overrides
// its cell but still counts towards the size of the grid.
TEST_F(TtsExportTest, DecksWithoutAPlaceFillAGridCentredOnTheTable) {
    BuildAndReset({"DECK=1|2|3|4|5, A|B|C|D|E, #FFFFFF, 1, N, 12", "DECK=6, Placed, #FFFFFF, 1, N, 12, 4, 7"});
    const QString save = WriteSave(BoardSave);
    (void)Export(save, 1);
    const TJson written = ReadSave(save);
    // Six decks: three columns, two rows; rows are as far apart as the 6 x 9 cards are tall.
    const std::pair<const char*, std::pair<double, double>> expected[] = {
        {"A", {-2, -1.5}}, {"B", {0, -1.5}}, {"C", {2, -1.5}}, {"D", {-2, 1.5}}, {"E", {0, 1.5}}, {"Placed", {4, 7}}};
    for (const auto& [name, place] : expected) {
        const TJson& transform = DeckNamed(written, name)["Transform"];
        EXPECT_DOUBLE_EQ(transform["posX"].get<double>(), place.first) << name;
        EXPECT_DOUBLE_EQ(transform["posZ"].get<double>(), place.second) << name;
    }
}

// The lists are indexed by card number and not by position in the deck. Card 2 takes the second
// name, so One goes unused. The two descriptions repeat: card 2 takes the second, and card 3 wraps
// round to the first, Plain. Both spellings of a line break become a newline.
TEST_F(TtsExportTest, NamesAndDescriptionsFollowTheFrontCardsAndBreakTheirLines) {
    BuildAndReset({"DECK=2-3, Named, #FFFFFF, 1, N, 12,,,,,,, One|Two#LINE#BREAK#lines|Three, Plain|Cut<BR>here"});
    const QString save = WriteSave(BoardSave);
    (void)Export(save);
    const TJson written = ReadSave(save);
    const TJson& cards = DeckNamed(written, "Named")["ContainedObjects"];
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0]["Nickname"], "Two\nlines");
    EXPECT_EQ(cards[0]["Description"], "Cut\nhere");
    EXPECT_EQ(cards[1]["Nickname"], "Three");
    EXPECT_EQ(cards[1]["Description"], "Plain");
}

// The save must end with the board and a single Alpha, while the first backup survives beside the
// second.
TEST_F(TtsExportTest, ASecondExportReplacesTheDeckOfItsNameAndBacksUpUnderANewName) {
    BuildAndReset({"DECK=1-2, Alpha, #FFFFFF, 1, N, 12"});
    const QString save = WriteSave(BoardSave);
    (void)Export(save);
    // Read inside a lambda so the file is closed again before the next export rewrites it.
    const QByteArray afterFirst = [&] {
        QFile file(save);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    (void)Export(save);
    const TJson written = ReadSave(save);
    ASSERT_EQ(written["ObjectStates"].size(), 2U);
    EXPECT_EQ(written["ObjectStates"][1]["Nickname"], "Alpha");
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("game.bak"))));
    // The second backup holds the result of the first export, which shows that it was taken from
    // the save as it stood and not copied from the earlier backup.
    EXPECT_EQ(ReadSave(Folder.filePath(QStringLiteral("game_1.bak"))), TJson::parse(afterFirst.begin(), afterFirst.end()));
    // The replacing deck takes GUIDs the save does not hold yet.
    const TJson first = TJson::parse(afterFirst.begin(), afterFirst.end());
    // The deck about to be replaced still counts as a holder of its GUIDs while new ones are given
    // out.
    EXPECT_NE(written["ObjectStates"][1]["GUID"], first["ObjectStates"][1]["GUID"]);
}

TEST_F(TtsExportTest, WhatTheUserIsToldForEachDeck) {
    BuildAndReset({});
    // Puts records straight into the engine, which allows ones that a DECK line need not be able
    // to produce. Each call also rewrites the save, so no case sees a deck added by the one
    // before.
    const auto exportRecords = [this](std::vector<TDeckInfo> records, const QByteArray& saveText) {
        Engine.TableRecords().Decks = std::move(records);
        return Export(WriteSave(saveText)).Text;
    };
    // A back comes either from a range of its own or from a single card; -1 as the card stands for
    // none.
    const auto record = [](const QString& range, const QString& backRange, int backCard) {
        TDeckInfo info;
        info.Name = QStringLiteral("D");
        info.Range = range;
        info.BackRange = backRange;
        info.BackCard = backCard;
        info.HeightValue = 1;
        return info;
    };
    // Without records the answer does not depend on the save, which is a good one here.
    EXPECT_EQ(exportRecords({}, BoardSave), QStringLiteral("No active DECK lines."));
    // The key is present but holds an object, and decks can only be appended to an array.
    EXPECT_EQ(exportRecords({record("1", "", 12)}, R"({"ObjectStates": {}})"),
              QStringLiteral("Array \"ObjectStates\" not found in TTS file."));
    EXPECT_EQ(exportRecords({record("1", "", 12)}, "{\"ObjectStates\": ["), QStringLiteral("Error in parsing TTS file."));
    // These brackets are balanced and thus valid JSON, so the parsing error reported below comes
    // from the depth of the nesting alone.
    const QByteArray deep = QByteArray(5000, '[') + QByteArray(5000, ']');
    EXPECT_EQ(exportRecords({record("1", "", 12)}, deep), QStringLiteral("Error in parsing TTS file."));
    EXPECT_EQ(exportRecords({record("", "", 12)}, BoardSave), QStringLiteral("List of fronts is empty"));
    // A deck without any back points at no picture the export writes.
    EXPECT_EQ(exportRecords({record("1-2", "", -1)}, BoardSave), QStringLiteral("Missing back, List of fronts is empty"));
    // Card 0 does not exist. In the first record it costs one front, and the deck is still added
    // with card 1. In the second the missing back takes its only front with it, leaving nothing to
    // add. Remarks on one deck are joined by commas, and decks are separated by line breaks.
    EXPECT_EQ(exportRecords({record("1,0", "12", -1), record("1", "0", -1)}, BoardSave),
              QStringLiteral("Missing front, Added deck D in TTS file.\nMissing back, List of fronts is empty"));
    EXPECT_EQ(exportRecords({record("0", "0", -1)}, BoardSave), QStringLiteral("Missing front and back, List of fronts is empty"));

    TTtsExportRequest request;
    request.SaveFile = Folder.filePath(QStringLiteral("none.json"));
    EXPECT_EQ(ExportTtsDecks(Deck, Log, {record("1", "", 12)}, request).Text, QStringLiteral("TTS file not found."));
}

// A save that cannot take the decks is reported with its name before anything is written: no
// backup, no card image, and the save as it was.
TEST_F(TtsExportTest, ASaveThatCannotTakeDecksIsReportedAndEveryFileStays) {
    BuildAndReset({"DECK=1-2, Alpha, #FFFFFF, 1, N, 12"});
    // Valid JSON again, one object inside another 100000 times, deep enough to exhaust the stack
    // of a reader that recurses without a limit.
    QByteArray deep;
    for (int level = 0; level < 100000; ++level) deep += "{\"a\":";
    deep += "1" + QByteArray(100000, '}');
    // The two leading bytes are the little-endian UTF-16 mark. The literal has 20 characters,
    // hence 40 bytes, and the size must be given because every second byte is zero. The raw data
    // is not copied at first, which is fine for a literal that lives as long as the program.
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray::fromRawData(reinterpret_cast<const char*>(u"{\"ObjectStates\": []}"), 40);
    // The Latin-1 text has a byte that is not valid UTF-8. In the NUL case the 20 bytes of a
    // complete save are followed by a zero and a brace, 22 in all; what follows the zero makes it
    // more than padding, so the save is refused.
    const struct {
        const char* Name;
        QByteArray Text;
        QString Problem;
    } cases[] = {
        {"malformed.json", "{\"ObjectStates\": [", QStringLiteral("Error in parsing TTS file.")},
        {"objects.json", R"({"SaveName": "Test"})", QStringLiteral("Array \"ObjectStates\" not found in TTS file.")},
        {"deep.json", deep, QStringLiteral("Error in parsing TTS file.")},
        {"latin1.json", "{\"SaveName\": \"Caf\xE9\", \"ObjectStates\": []}", QStringLiteral("Error in parsing TTS file.")},
        {"utf16.json", utf16, QStringLiteral("Error in parsing TTS file.")},
        {"nul.json", QByteArray("{\"ObjectStates\": []}\0{", 22), QStringLiteral("Error in parsing TTS file.")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const QString save = WriteSave(each.Text, QString::fromLatin1(each.Name));
        const TTtsExportResult result = Export(save);
        EXPECT_EQ(result.Text, each.Problem);
        EXPECT_EQ(result.Unwritten, QStringList{u'<' + save + QStringLiteral(">: ") + each.Problem});
        QFile file(save);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE so that a failure does not print both texts; the deep one
        // alone is 600001 bytes long.
        EXPECT_TRUE(file.readAll() == each.Text);
    }
    // Neither a folder nor a FIFO is read as a save; a missing one is named.
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("folder.json")));
    // Opening a FIFO for reading blocks until a writer appears, and none ever does here. The
    // export must look at the kind of file before it opens it, or this test would hang.
    const QString fifo = Folder.filePath(QStringLiteral("fifo.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& special : {Folder.filePath(QStringLiteral("folder.json")), fifo}) {
        const TTtsExportResult result = Export(special);
        EXPECT_EQ(result.Text, QStringLiteral("Unable to read <%1>: not a regular file").arg(special));
        EXPECT_EQ(result.Unwritten.size(), 1);
    }
    const QString missing = Folder.filePath(QStringLiteral("missing.json"));
    EXPECT_EQ(Export(missing).Unwritten, QStringList{QStringLiteral("TTS file not found: ") + missing});
    // Checked once at the end, this covers every save above, since they all share the folder.
    EXPECT_EQ(QDir(Folder.path()).entryList({QStringLiteral("*.bak"), QStringLiteral("*.png")}, QDir::Files), QStringList());
}

// The backup is a new file: a link of the backup's name, even one that leads nowhere, is passed
// over, so nothing is written where it points. The save's NUL padding stays at its end.
TEST_F(TtsExportTest, TheBackupIsANewFileBesideTheSaveAndTheSaveKeepsItsNulPadding) {
    BuildAndReset({"DECK=1-2, Alpha, #FFFFFF, 1, N, 12"});
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.json"));
    // The target is never created, so the link dangles. A plain existence test follows links and
    // would call the name free, and writing to it would then create the file outside the folder.
    ASSERT_TRUE(QFile::link(outside, Folder.filePath(QStringLiteral("game.bak"))));
    // The conversion stops at the literal's own terminator, so the save ends in exactly three zero
    // bytes.
    const QByteArray padded = QByteArray(BoardSave) + QByteArray(3, '\0');
    const QString save = WriteSave(padded);
    const TTtsExportResult result = Export(save);
    EXPECT_TRUE(result.Unwritten.isEmpty()) << result.Unwritten.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(outside));
    // The link itself must remain, neither followed nor replaced, which is why the backup moves on
    // to the name with _1.
    EXPECT_TRUE(QFileInfo(Folder.filePath(QStringLiteral("game.bak"))).isSymLink());
    QFile backup(Folder.filePath(QStringLiteral("game_1.bak")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_TRUE(backup.readAll() == padded);
    QFile written(save);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The brace is part of the comparison, so it also fails if the padding has grown beyond three
    // bytes.
    EXPECT_TRUE(bytes.endsWith("}" + QByteArray(3, '\0'))) << bytes.right(8).toHex().toStdString();
    // The padding is cut off first, because the parser is to see only the JSON text.
    EXPECT_EQ(DeckNamed(TJson::parse(bytes.begin(), bytes.end() - 3), "Alpha")["Name"], "Deck");
}

// A save named like a card's image is never replaced by that image: the export stops before it
// writes the save, which stays as it was.
TEST_F(TtsExportTest, NoCardImageReplacesTheSave) {
    BuildAndReset({"DECK=1-2, Alpha, #FFFFFF, 1, N, 12"});
    // This is the very path the export would choose for the image of card 2.
    const QString save = WriteSave(BoardSave, QStringLiteral("card2.png"));
    const TTtsExportResult result = Export(save);
    // The path appears twice in the message, once as the target and once as the file read, and one
    // argument fills both places.
    EXPECT_TRUE(result.Unwritten.contains(QStringLiteral("Unable to write to %1: it is <%1>, which the run reads").arg(save)))
        << result.Unwritten.join(u'\n').toStdString();
    QFile file(save);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(BoardSave));
}

// A picture the run read that bears a card image's name is never replaced by the image, however
// the run named it: the export stops before the save is written, and both stay as they were.
TEST_F(TtsExportTest, NoCardImageReplacesAFileTheRunRead) {
    // The folder has to exist, or the path that goes through it and back would not resolve to the
    // picture.
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("art")));
    // Both spellings lead to one file, so comparing the names as text would miss the second.
    for (const char* read : {"card3.png", "art/../card3.png"}) {
        SCOPED_TRACE(read);
        BuildAndReset({"DECK=1-4, Alpha, #FFFFFF, 1, N, 5"});
        const QString picture = WriteSave("picture bytes", QStringLiteral("card3.png"));
        // Records the file as read by the run without loading it, so its content need not be a
        // real image.
        Deck.AddUsedFile(Folder.filePath(QString::fromLatin1(read)), QStringLiteral("IMAGE"), 2);
        const QString save = WriteSave(BoardSave);
        const TTtsExportResult result = Export(save);
        // The check stops at the opening bracket, since what follows is how the run named the
        // file, and that differs between the two rounds.
        EXPECT_TRUE(result.Unwritten.join(u'\n').contains(QStringLiteral("Unable to write to %1: it is <").arg(picture)))
            << result.Unwritten.join(u'\n').toStdString();
        QFile kept(picture);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("picture bytes"));
        EXPECT_EQ(ReadSave(save), TJson::parse(BoardSave));
    }
}

// Calls the lower-level function with a deck made by hand. The missing file is reported first,
// although at that point the deck has neither fronts nor backs.
TEST_F(TtsExportTest, AddingADeckNamesWhatItLacks) {
    TTtsGuids guids;
    TProgramRandom random(3);
    TTtsDeck deck;
    deck.Name = QStringLiteral("D");
    const QString missing = Folder.filePath(QStringLiteral("missing.json"));
    EXPECT_EQ(AddDecksToTTSFile(missing, missing, deck, guids, random).Text, QStringLiteral("TTS file not found: ") + missing);
    const QString save = WriteSave(BoardSave);
    deck.Fronts.push_back({QStringLiteral("file:///a.png"), 1, 2});
    // With a front in place the lack of backs is what remains, and the save must stay untouched.
    EXPECT_EQ(AddDecksToTTSFile(save, save, deck, guids, random).Text, QStringLiteral("List of backs is empty"));
    EXPECT_EQ(ReadSave(save), TJson::parse(BoardSave));
}

// The count starts at 100001 and steps over what is taken: the first number is free, 100002 and
// 100003 are skipped, and it goes on from 100004. A number given out is not given again.
TEST(TtsGuidsTest, CountOnPastTheGuidsTaken) {
    TTtsGuids guids;
    guids.Take(QStringLiteral("100002"));
    guids.Take(QStringLiteral("100003"));
    EXPECT_EQ(guids.Next(), QStringLiteral("100001"));
    EXPECT_EQ(guids.Next(), QStringLiteral("100004"));
    EXPECT_EQ(guids.Next(), QStringLiteral("100005"));
}

// A tile and a card as a save holds them, one brace level apart; the tile's posZ closes its
// Transform.
constexpr const char* ObjectsSave = R"({
  "ObjectStates": [
    {
      "Name": "Custom_Tile",
      "Transform": {"posX": 1.5, "posY": 1.0, "posZ": -2.0},
      "CustomImage": {"ImageURL": "file:///img/tile1.png", "ImageSecondaryURL": "file:///img/tile1.png"}
    },
    {
      "Name": "CardCustom",
      "Transform": {"posX": 3.0, "posY": 1.0, "posZ": 4.0},
      "CustomDeck": {"1": {"FaceURL": "file:///img/face1.png", "BackURL": "file:///img/back.png"}}
    }
  ]
})";

// Copying works on the save alone, so this fixture needs no deck or engine. The fixed seed makes
// the scattered places the same on every run.
class TtsDuplicateTest : public ::testing::Test {
protected:
    QString WriteSave() {
        QFile file(Folder.filePath(QStringLiteral("objects.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ObjectsSave);
        return file.fileName();
    }
    static TJson Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return TJson::parse(bytes.begin(), bytes.end());
    }
    QTemporaryDir Folder;
    TProgramRandom Random{11};
};

// Numbers 1 to 3 are asked for and the original is number 1, so two copies are added, with the
// number in the file name raised for each. The copies follow the original directly, which moves
// the card from index 1 to 3.
TEST_F(TtsDuplicateTest, TileOneBecomesTilesTwoAndThreeScatteredOnTheTable) {
    const QString save = WriteSave();
    const TResult<int> added = DuplicateTtsObjects({save, QStringLiteral("tile1.png"), 1, 3, true, false}, Random);
    ASSERT_TRUE(added);
    EXPECT_EQ(added.Value(), 2);
    const TJson objects = Read(save)["ObjectStates"];
    ASSERT_EQ(objects.size(), 4U);
    const char* expected[] = {"file:///img/tile1.png", "file:///img/tile2.png", "file:///img/tile3.png"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(objects[index]["CustomImage"]["ImageURL"], expected[index]);
        EXPECT_EQ(objects[index]["CustomImage"]["ImageSecondaryURL"], expected[index]);
    }
    EXPECT_EQ(objects[0]["Transform"]["posX"], 1.5);
    for (int index = 1; index < 3; ++index) {
        const double x = objects[index]["Transform"]["posX"].get<double>();
        const double z = objects[index]["Transform"]["posZ"].get<double>();
        // Scattering draws new x and z values from -15 up to but not including 15, while the
        // height stays that of the original.
        EXPECT_TRUE(x >= -15 && x < 15 && z >= -15 && z < 15) << x << ", " << z;
        EXPECT_EQ(objects[index]["Transform"]["posY"], 1.0);
    }
    EXPECT_EQ(objects[3]["Name"], "CardCustom");
}

TEST_F(TtsDuplicateTest, CardsAreCopiedWholeAndStayInPlaceWithoutScattering) {
    const QString save = WriteSave();
    const TResult<int> added = DuplicateTtsObjects({save, QStringLiteral("face1.png"), 1, 2, false, true}, Random);
    ASSERT_TRUE(added);
    EXPECT_EQ(added.Value(), 1);
    const TJson objects = Read(save)["ObjectStates"];
    ASSERT_EQ(objects.size(), 3U);
    // The expected copy is the original with one address changed, so comparing whole objects also
    // proves that the back image and the place were left alone.
    TJson copy = objects[1];
    copy["CustomDeck"]["1"]["FaceURL"] = "file:///img/face2.png";
    EXPECT_EQ(objects[2], copy);
}

// The first pattern decides whether there is anything to copy: tile9.png is absent, so the match
// for tile1.png after it does not count. Finding nothing is a success with a count of 0, not an
// error.
TEST_F(TtsDuplicateTest, NothingIsWrittenWithoutTheFirstPattern) {
    const QString save = WriteSave();
    for (const QString& patterns : {QStringLiteral("tile9.png|tile1.png"), QString()}) {
        const TResult<int> added = DuplicateTtsObjects({save, patterns, 1, 3, true, false}, Random);
        ASSERT_TRUE(added);
        EXPECT_EQ(added.Value(), 0);
        EXPECT_EQ(Read(save), TJson::parse(ObjectsSave));
    }
}

}  // namespace
}  // namespace tavomir
