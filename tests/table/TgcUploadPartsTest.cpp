// The parts of an upload to The Game Crafter that need no service: the decks handed to the
// window, the cards a deck sends, safe names for the service's files and the settings file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/TestFiles.h"
#include "table/TTgcSettings.h"
#include "table/TTgcUpload.h"
#include "table/TgcDeckDownload.h"

namespace tavomir {
namespace {

TEST(TgcDecksOfTable, OneDeckPerDeckLineElseDefaultOverEveryCard) {
    TDeckInfo heroes;
    heroes.Name = QStringLiteral("Heroes");
    heroes.Range = QStringLiteral("1-3");
    heroes.BackRange = QStringLiteral("6");
    heroes.BackCard = 6;
    // The deck stores red in the low byte while the text form puts red first, so 0x0000FF must
    // come out as #FF0000 and not as blue.
    heroes.Color = 0x0000FF;  // red in the low byte
    const std::vector<TDeckTGC> decks = TgcDecksOfTable({heroes}, 8);
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(decks[0].Name, QStringLiteral("Heroes"));
    EXPECT_EQ(decks[0].BackCard, 6);
    EXPECT_EQ(decks[0].Color, QStringLiteral("#FF0000"));

    // With no decks the card count, 8, gives the range 1-8, and a back card of -1 stands for none.
    const std::vector<TDeckTGC> fallback = TgcDecksOfTable({}, 8);
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].Name, QStringLiteral("Default"));
    EXPECT_EQ(fallback[0].Range, QStringLiteral("1-8"));
    EXPECT_TRUE(fallback[0].BackRange.isEmpty());
    EXPECT_EQ(fallback[0].BackCard, -1);
    EXPECT_EQ(fallback[0].Color, QStringLiteral("#FFFFFF"));
}

TEST(TgcUploadRange, TheDeckSendsItsRangeItsBacksAndItsBackCard) {
    // The fields are name, range, back range, back card and colour. Back card 11 lies outside 1-10
    // and is appended; 5 is already inside and adds nothing. The back range 7,7,8 loses its
    // duplicate and closes up to 7-8, and -1 adds no card.
    const struct {
        TDeckTGC Deck;
        const char* Expected;
    } cases[] = {
        {{{}, QStringLiteral("1-10"), {}, 11, {}}, "1-10,11"},
        {{{}, QStringLiteral("1-10"), {}, 5, {}}, "1-10"},
        {{{}, QStringLiteral("1-3"), QStringLiteral("7,7,8"), -1, {}}, "1-3,7-8"},
        {{{}, QStringLiteral("1-3"), {}, -1, {}}, "1-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(TgcUploadRange(c.Deck), QString::fromLatin1(c.Expected)) << c.Expected;
}

TEST(SafeTgcFileName, AServerNameBecomesOneNameInsideTheFolder) {
    // Only what follows the last slash or backslash is kept, so "../x.png" becomes x.png. When
    // nothing usable is left, as with "..", an empty name or "dir/", the fallback is taken. The
    // characters : * ? each turn into one underscore.
    const struct {
        const char* Remote;
        const char* Expected;
    } cases[] = {
        {"Card1.png", "Card1.png"},   {"../x.png", "x.png"},       {"..\\..\\evil.png", "evil.png"},
        {"/etc/passwd", "passwd"},    {"..", "fallback"},          {"", "fallback"},
        {"a:b*c?.png", "a_b_c_.png"}, {"dir/", "fallback"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeTgcFileName(QString::fromUtf8(c.Remote), QStringLiteral("fallback")), QString::fromUtf8(c.Expected))
            << c.Remote;
}

// Group and others have no permission at all.
bool OnlyTheOwnerReads(const QString& fileName) {
    // In Qt's permission flags the lowest hex digit holds the rights of others and the next one
    // those of the group, so 0x0077 covers read, write and execute for both.
    const QFileDevice::Permissions permissions = QFile::permissions(fileName);
    return permissions.testFlag(QFileDevice::ReadOwner) && (permissions.toInt() & 0x0077) == 0;
}

TEST(TgcSettings, KeptWithoutThePasswordInAFileOnlyTheUserReads) {
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("mod_TGC.ini"));
    TTgcSettings settings;
    settings.UserName = QStringLiteral("ann");
    settings.ApiKey = QStringLiteral("PUBLIC-KEY");
    settings.CardType = 3;
    settings.Format = 0;
    // The border is kept as the text typed, not as a number, and must come back unchanged.
    settings.Border = QStringLiteral("0.1");
    ASSERT_TRUE(settings.Write(ini));
    EXPECT_TRUE(OnlyTheOwnerReads(ini));
    const TTgcSettings read = TTgcSettings::Read(ini);
    EXPECT_EQ(read.UserName, QStringLiteral("ann"));
    EXPECT_EQ(read.ApiKey, QStringLiteral("PUBLIC-KEY"));
    EXPECT_EQ(read.CardType, 3);
    EXPECT_EQ(read.Format, 0);
    EXPECT_EQ(read.Border, QStringLiteral("0.1"));
    // ApiBase was not set above, so the default address has to survive the round trip.
    EXPECT_EQ(read.ApiBase, QString::fromLatin1(TgcDefaultApiBase));

    // A file other programs could read is closed to them by the next write.
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::permissions(ini) | QFileDevice::ReadOther | QFileDevice::ReadGroup));
    // Opening an existing file for writing leaves its permissions as they were, so Write has to
    // narrow them itself and can't rely on how the file was first made.
    ASSERT_TRUE(read.Write(ini));
    EXPECT_TRUE(OnlyTheOwnerReads(ini));
    // A missing file is no error: reading it gives the default settings, in which CreateDeck is
    // on.
    EXPECT_TRUE(TTgcSettings::Read(folder.filePath(QStringLiteral("none.ini"))).CreateDeck);
}

}  // namespace
}  // namespace tavomir
