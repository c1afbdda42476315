// The fonts of a folder are added while a TFontsFolder lives and taken away after it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "text/TFontsFolder.h"

namespace tavomir {
namespace {

TEST(TFontsFolderTest, LoadsTheFontFilesOfTheFolderAndItsSubFoldersForItsLifetime) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"deeper"_qs));
    // The sub-folder and the upper-case suffix make the match below depend on a search that
    // descends and ignores the suffix's case.
    const QString font = folder.filePath(u"deeper/Copied.TTF"_qs);
    ASSERT_TRUE(QFile::copy(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"_qs, font));
    // Opening for writing creates the file, empty; the exact list compared below fails if it is
    // counted as a font.
    QFile notAFont(folder.filePath(u"readme.txt"_qs));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    {
        // The inner block ends this object's life before the temporary folder and its font file
        // are deleted.
        const TFontsFolder fonts(folder.path());
        EXPECT_EQ(fonts.LoadedFiles(), QStringList{font});
        EXPECT_TRUE(QFontDatabase::families().contains(u"DejaVu Sans Mono"_qs));
    }
    // This path was never created, so a folder that does not exist must give an empty list.
    const TFontsFolder missing(folder.filePath(u"absent"_qs));
    EXPECT_TRUE(missing.LoadedFiles().isEmpty());
}

}  // namespace
}  // namespace tavomir
