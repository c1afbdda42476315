// Font files listed from folders, loaded into and removed from the font table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "platform/FontFiles.h"
#include "support/RequiredTool.h"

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

// A copy of a system font under a family name of its own (same length, so the font's tables stay
// in place), which no font on the system has: its family is in the font table exactly while the
// file is loaded.
QString WriteRenamedFont(const QString& path) {
    QFile source(SystemFont);
    if (!source.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = source.readAll();
    const auto utf16 = [](const QString& text) {
        QByteArray big;
        for (const QChar character : text) big.append(char(character.unicode() >> 8)).append(char(character.unicode()));
        return big;
    };
    bytes.replace(QByteArray("DejaVu Sans"), QByteArray("Tavomi Test"));
    bytes.replace(utf16("DejaVu Sans"), utf16("Tavomi Test"));
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size()) return {};
    return path;
}

TEST(FontFiles, LoadAndUnload) {
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(SystemFont), "DejaVu Sans", "fonts-dejavu-core");
    QTemporaryDir folder;
    const QString font = WriteRenamedFont(folder.filePath("TavomirTest.ttf"));
    ASSERT_FALSE(font.isEmpty());
    ASSERT_FALSE(QFontDatabase::families().contains("Tavomi Test"));

    EXPECT_EQ(LoadFontFile(font), 1);
    EXPECT_TRUE(QFontDatabase::families().contains("Tavomi Test"));
    EXPECT_EQ(LoadFontFile(font), 1);  // loaded twice: it takes two unloads to go
    UnloadFontFile(font);
    EXPECT_TRUE(QFontDatabase::families().contains("Tavomi Test"));
    UnloadFontFile(font);
    EXPECT_FALSE(QFontDatabase::families().contains("Tavomi Test"));
    UnloadFontFile(font);  // a further unload has nothing left to remove

    EXPECT_EQ(LoadFontFile(folder.filePath("missing.ttf")), 0);
    const QString broken = folder.filePath("broken.ttf");
    Touch(broken);
    EXPECT_EQ(LoadFontFile(broken), 0);
}

}  // namespace
}  // namespace tavomir
