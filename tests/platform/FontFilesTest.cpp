// Font files listed from folders, loaded into and removed from the font table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "platform/FontFiles.h"

namespace tavomir {
namespace {

const QString SystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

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
    EXPECT_EQ(deep.size(), 3);
    EXPECT_TRUE(deep.contains(folder.filePath("a.TTF")));  // the folder's own one is listed first
    EXPECT_TRUE(deep.contains(folder.filePath("sub/deeper/d.Otf")));

    QStringList unchanged = {"/elsewhere/B.OTF"};
    ListFontFiles(folder.path(), unchanged, false);
    EXPECT_EQ(unchanged, QStringList({"/elsewhere/B.OTF", folder.filePath("a.TTF")}));

    QStringList none;
    ListFontFiles(folder.filePath("missing"), none, true);
    EXPECT_TRUE(none.isEmpty());
}

TEST(FontFiles, LoadAndUnload) {
    if (!QFile::exists(SystemFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    QTemporaryDir folder;
    const QString copy = folder.filePath("TavomirTest.ttf");
    ASSERT_TRUE(QFile::copy(SystemFont, copy));

    EXPECT_EQ(LoadFontFile(copy), 1);
    EXPECT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    UnloadFontFile(copy);
    UnloadFontFile(copy);  // a second unload has nothing left to remove

    EXPECT_EQ(LoadFontFile(folder.filePath("missing.ttf")), 0);
    const QString broken = folder.filePath("broken.ttf");
    Touch(broken);
    EXPECT_EQ(LoadFontFile(broken), 0);
}

}  // namespace
}  // namespace tavomir
