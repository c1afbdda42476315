// The texts of the main window's script generators.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ui/ScriptGenerators.h"

namespace tavomir {
namespace {

// Compares the generated script texts with exact expected strings, without opening a window. The
// path of a dropped file first decides its kind, and separate generators then write the lines for
// linked data, a picture or a folder. The other generators turn names, messages or encoded pieces
// into script text. The tests share no state and can run in any order.
TEST(ScriptGeneratorsTest, DroppedFilesAreTakenByTheirKind) {
    // The Folder case needs a path that really is a directory, so one is made on disk for the
    // length of the test.
    QTemporaryDir folder;
    // Endings count whatever their case, as "data.TXT" and "art.Png" show. A wildcard such as
    // "*.png" is not a picture despite its ending and falls to Script, as "deck.tvm" does.
    const struct {
        QString File;
        TDroppedKind Kind;
    } cases[] = {
        {QStringLiteral("/cards/data.csv"), TDroppedKind::LinkedData},
        {QStringLiteral("/cards/data.TXT"), TDroppedKind::LinkedData},
        {QStringLiteral("/cards/book.xlsm"), TDroppedKind::LinkedData},
        {QStringLiteral("/cards/book.ods"), TDroppedKind::LinkedData},
        {QStringLiteral("/cards/art.Png"), TDroppedKind::Picture},
        {QStringLiteral("/cards/scan.tiff"), TDroppedKind::Picture},
        {QStringLiteral("/cards/*.png"), TDroppedKind::Script},
        {folder.path(), TDroppedKind::Folder},
        {QStringLiteral("/cards/deck.tvm"), TDroppedKind::Script},
    };
    for (const auto& testCase : cases) EXPECT_EQ(DroppedFileKind(testCase.File), testCase.Kind) << testCase.File.toStdString();
}

TEST(ScriptGeneratorsTest, DroppedNamesAreQuotedWhenTheyHoldABlank) {
    EXPECT_EQ(DroppedLinkLine(QStringLiteral("/home/me/My cards/data.csv")), QStringLiteral("LINK=\"/home/me/My cards/data.csv\""));
    EXPECT_EQ(DroppedLinkLine(QStringLiteral("/cards/data.csv")), QStringLiteral("LINK=/cards/data.csv"));
    EXPECT_EQ(DroppedImageLine(QStringLiteral("/cards/a b.png")), QStringLiteral("IMAGE=,\"/cards/a b.png\",0,0,100%,100%,0,P"));
    // The folder pattern is quoted even without a blank, unlike the LINK line above.
    EXPECT_EQ(DroppedFolderLines(QStringLiteral("/cards/art")),
              (QStringList{QStringLiteral("[img]=DIRFILES(\"/cards/art/*.*\")"), QStringLiteral("IMAGE=1-{(img)},[img],0,0,100%,100%")}));
    // A trailing slash on the folder must not be doubled before "*.*".
    EXPECT_EQ(DroppedFolderLines(QStringLiteral("/cards/art/")).first(), QStringLiteral("[img]=DIRFILES(\"/cards/art/*.*\")"));
}

TEST(ScriptGeneratorsTest, InsertedTexts) {
    const QString lorem = LoremIpsumText();
    EXPECT_TRUE(lorem.startsWith(QStringLiteral("\"Lorem ipsum dolor sit amet, ")));
    EXPECT_TRUE(lorem.contains(QStringLiteral("aliqua. Ut enim")));
    EXPECT_TRUE(lorem.endsWith(QStringLiteral("id est laborum.\"")));
    // With a quote at the start and one at the end, a count of two proves there is none inside,
    // where it would end the text early.
    EXPECT_EQ(lorem.count(u'"'), 2);

    // Only the "Missing: [...]" messages give a name, without its brackets and in the order of the
    // messages.
    EXPECT_EQ(MissingLabelNames({QStringLiteral("TODO: art"), QStringLiteral("Missing: [SCORE]"), QStringLiteral("Missing: [COST]")}),
              (QStringList{QStringLiteral("SCORE"), QStringLiteral("COST")}));
    EXPECT_EQ(MissingLabelLines({QStringLiteral("Score")}),
              QStringLiteral("[score]=score1|score2|score3|score4|score5|score6|score7|score8|score9|score10"));
    // Two labels give one line break: it separates the lines and does not follow the last.
    EXPECT_EQ(MissingLabelLines({QStringLiteral("A"), QStringLiteral("B")}).count(u'\n'), 1);
    EXPECT_EQ(MissingLabelLines({}), QString());
    EXPECT_EQ(MissingFontLines({QStringLiteral("Fancy Font"), QStringLiteral("Odd")}),
              QStringLiteral("FONTCHANGE=Fancy Font,Arial\nFONTCHANGE=Odd,Arial"));
    EXPECT_EQ(MissingFontLines({}), QString());
    EXPECT_EQ(ImageEncodingText(QStringLiteral("dot.png"), {QStringLiteral("AAAA"), QStringLiteral("BB==")}),
              QStringLiteral("IMAGEENC=dot.png\nAAAA\nBB==\nENDIMAGEENC"));
    // Each file but the last is followed by "|", so a single file gets none.
    EXPECT_EQ(FolderSequenceText(QStringLiteral("art"), {QStringLiteral("/art/a.png"), QStringLiteral("/art/b.png")}),
              QStringLiteral("{[art]=\"\n/art/a.png|\n/art/b.png\"}"));
    // An empty name falls back to the label "folder".
    EXPECT_EQ(FolderSequenceText(QString(), {QStringLiteral("/a.png")}), QStringLiteral("{[folder]=\"\n/a.png\"}"));
    EXPECT_EQ(IncludeLine(QStringLiteral("/my decks/part.tvm")), QStringLiteral("INCLUDE=\"/my decks/part.tvm\""));
}

}  // namespace
}  // namespace tavomir
