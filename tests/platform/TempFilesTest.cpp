// Names and contents of temporary files, in the run's private folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include "platform/TempFiles.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ReadAll;

// Runs a test as a child copy with the given tag and restores the ordinary run afterwards.
struct TInstanceTag {
    // The tag is shared by the whole run, and the destructor clears it instead of bringing back an
    // earlier one, so two of these must not be nested.
    explicit TInstanceTag(const QString& tag) { SetTempInstanceTag(tag); }
    ~TInstanceTag() { SetTempInstanceTag({}); }
};

TEST(TempFiles, PrivateFolderPerRun) {
    const QString folder = GetTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_EQ(GetTempFolder(), folder);
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    // The mask leaves only the bits of group and others, so an empty result means that neither has
    // any access. The owner's bits are not looked at.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_NE(QDir::cleanPath(folder), QDir::cleanPath(QDir::tempPath()));
    EXPECT_EQ(TempFilePath("griddata.txt"), folder + "griddata.txt");
}

TEST(TempFiles, GeneralNamesCarryTheInstanceTag) {
    const QRegularExpression plain("^temp_(\\d{1,6})\\.png$");
    const QString name = QFileInfo(MakeTempFileName("temp", ".png")).fileName();
    EXPECT_TRUE(plain.match(name).hasMatch()) << name.toStdString();
    EXPECT_TRUE(MakeTempFileName("temp", ".png").startsWith(GetTempFolder()));

    // From here to the end of the test the tag follows the prefix directly: temp becomes temp3,
    // then the underscore and the number.
    TInstanceTag child("3");
    const QRegularExpression tagged("^temp3_(\\d{1,6})\\.png$");
    for (int draw = 0; draw < 20; ++draw) {
        const QRegularExpressionMatch match = tagged.match(QFileInfo(MakeTempFileName("temp", ".png")).fileName());
        ASSERT_TRUE(match.hasMatch());
        EXPECT_LE(match.captured(1).toInt(), 999999);
    }
}

// Card workers draw names at the same time: each name is taken by one of them, whose file it is.
TEST(TempFiles, NamesDrawnAtOnceAreEachTakenOnce) {
    constexpr int Workers = 8, Names = 400;
    std::vector<QStringList> drawn(Workers);
    std::vector<std::thread> workers;
    // The outer list has its full size before the threads start and each worker appends only to
    // its own entry, so no lock is needed here. What the workers share is the drawing of names.
    for (int worker = 0; worker < Workers; ++worker)
        workers.emplace_back([&drawn, worker] {
            for (int name = 0; name < Names; ++name) drawn[std::size_t(worker)].append(MakeTempFileName("temp", ".bmp"));
        });
    for (std::thread& worker : workers) worker.join();
    QStringList all;
    for (const QStringList& names : drawn) all += names;
    // A name is taken by creating its file, so every drawn name must already exist on disk. That
    // is also why the test removes 3200 files at the end.
    for (const QString& name : all) EXPECT_TRUE(QFileInfo(name).isFile()) << name.toStdString();
    const qsizetype count = all.size();
    all.removeDuplicates();
    EXPECT_EQ(all.size(), count);
    for (const QString& name : all) QFile::remove(name);
}

TEST(TempFiles, RtfFiles) {
    // Line feeds become CR LF and a missing last line end is added. Text that already ends in CR
    // LF, such as second below, gets no further one.
    const QString inTemp = WriteTempRtfFile("{\\rtf1 a}\nline 2", "", false);
    ASSERT_FALSE(inTemp.isEmpty());
    EXPECT_TRUE(inTemp.startsWith(GetTempFolder()));
    EXPECT_TRUE(inTemp.endsWith(".rtf"));
    EXPECT_EQ(ReadAll(inTemp), "{\\rtf1 a}\r\nline 2\r\n");

    QTemporaryDir scriptFolder;
    TInstanceTag child("A7");
    // In the given folder the name is fixed, so a later call replaces the file and its contents. A
    // slash at the end of the folder makes no difference.
    const QString fixed = WriteTempRtfFile("first", scriptFolder.path(), false);
    EXPECT_EQ(fixed, scriptFolder.filePath("tempA7.rtf"));
    EXPECT_EQ(WriteTempRtfFile("second\r\n", scriptFolder.path() + "/", false), fixed);  // same name again
    EXPECT_EQ(ReadAll(fixed), "second\r\n");
    // With the last argument true the temporary folder is used, although a folder is given.
    EXPECT_TRUE(WriteTempRtfFile("x", scriptFolder.path(), true).startsWith(GetTempFolder()));
    // A missing folder is not created; the empty name reports the failure.
    EXPECT_EQ(WriteTempRtfFile("x", scriptFolder.filePath("missing/folder"), false), "");
}

TEST(TempFiles, HtmlFiles) {
    QTemporaryDir scriptFolder;
    // A lone CR also counts as a line end and becomes CR LF. The number 7 is padded to six digits,
    // 000007.
    const QString path = WriteTempHtmlFile("<p>a</p>\r<p>b</p>", scriptFolder.path(), false, false, 7);
    const QRegularExpression pattern("^temp_\\d{18}_000007\\.html$");
    EXPECT_TRUE(pattern.match(QFileInfo(path).fileName()).hasMatch()) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(scriptFolder.path()).absolutePath());
    EXPECT_EQ(ReadAll(path), "<p>a</p>\r\n<p>b</p>\r\n");

    TInstanceTag child("2");
    // With both flags set the prefix is tmpa and the file goes to the temporary folder in spite of
    // the folder given.
    const QString measured = WriteTempHtmlFile("x", scriptFolder.path(), true, true, 123456);
    EXPECT_TRUE(measured.startsWith(GetTempFolder()));
    EXPECT_TRUE(QRegularExpression("^tmpa2_\\d{18}_123456\\.html$").match(QFileInfo(measured).fileName()).hasMatch());
}

}  // namespace
}  // namespace tavomir
