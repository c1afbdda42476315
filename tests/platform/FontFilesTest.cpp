// Font files listed from folders, loaded into and removed from the font table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "platform/FontFiles.h"
#include "support/RenamedFont.h"
#include "support/RequiredTool.h"

namespace tavomir {
namespace {

// Checks how font files are collected from folders and how loading them changes Qt's font
// database. Listing goes by file name alone, so empty files made by Touch are enough there, while
// loading needs a real font with a renamed family. The font table is shared by the whole process,
// so the loading test has to unload as often as it loads.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(FontFiles, ListsFontFilesOncePerName) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("sub/deeper");
    Touch(folder.filePath("a.TTF"));
    Touch(folder.filePath("b.otf"));
    Touch(folder.filePath("c.txt"));
    Touch(folder.filePath("sub/a.ttf"));
    Touch(folder.filePath("sub/deeper/d.Otf"));

    QStringList flat;
    ListFontFiles(folder.path(), flat, false);
    EXPECT_EQ(flat, QStringList({folder.filePath("a.TTF"), folder.filePath("b.otf")}));

    QStringList deep;
    ListFontFiles(folder.path(), deep, true);
    // Of four font files three remain: "sub/a.ttf" has the same name as "a.TTF" once case is
    // ignored.
    EXPECT_EQ(deep.size(), 3);
    EXPECT_TRUE(deep.contains(folder.filePath("a.TTF")));  // the folder's own one is listed first
    EXPECT_TRUE(deep.contains(folder.filePath("sub/deeper/d.Otf")));

    // The list is added to, not replaced, and names already in it count: "B.OTF" from another
    // folder keeps out "b.otf".
    QStringList unchanged = {"/elsewhere/B.OTF"};
    ListFontFiles(folder.path(), unchanged, false);
    EXPECT_EQ(unchanged, QStringList({"/elsewhere/B.OTF", folder.filePath("a.TTF")}));

    QStringList none;
    ListFontFiles(folder.filePath("missing"), none, true);
    EXPECT_TRUE(none.isEmpty());
}

TEST(FontFiles, LoadAndUnload) {
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(testing::DejaVuSansFile), "DejaVu Sans", "fonts-dejavu-core");
    QTemporaryDir folder;
    const QString font = testing::WriteRenamedFont(folder.filePath("TavomirTest.ttf"));
    ASSERT_FALSE(font.isEmpty());
    // Were the family installed already, the checks below would prove nothing.
    ASSERT_FALSE(QFontDatabase::families().contains("Tavomi Test"));

    // What was measured by a family name is measured again once the table changed.
    unsigned generation = FontTableGeneration();
    // Each call also moves the remembered generation forward, so it reports only changes since the
    // previous call.
    const auto tableChanged = [&generation] {
        const bool changed = FontTableGeneration() != generation;
        generation = FontTableGeneration();
        return changed;
    };
    EXPECT_EQ(LoadFontFile(font), 1);
    EXPECT_TRUE(QFontDatabase::families().contains("Tavomi Test"));
    EXPECT_TRUE(tableChanged());
    EXPECT_EQ(LoadFontFile(font), 1);  // loaded twice: it takes two unloads to go
    EXPECT_TRUE(tableChanged());
    UnloadFontFile(font);
    EXPECT_TRUE(QFontDatabase::families().contains("Tavomi Test"));
    EXPECT_TRUE(tableChanged());
    UnloadFontFile(font);
    EXPECT_FALSE(QFontDatabase::families().contains("Tavomi Test"));
    EXPECT_TRUE(tableChanged());
    UnloadFontFile(font);  // a further unload has nothing left to remove
    EXPECT_FALSE(tableChanged());

    EXPECT_EQ(LoadFontFile(folder.filePath("missing.ttf")), 0);
    const QString broken = folder.filePath("broken.ttf");
    Touch(broken);
    EXPECT_EQ(LoadFontFile(broken), 0);
    // One check covers both failed loads, the missing file and the empty one, as the generation
    // was last noted before them.
    EXPECT_FALSE(tableChanged());
}

}  // namespace
}  // namespace tavomir
