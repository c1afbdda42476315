// Zip archives are written under bare names and extracted without leaving the target folder.
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <zip.h>

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Builds small files and archives in temporary folders, passes them through CreateZipArchive,
// AddFileToZipArchive, ExtractZipEntries and ZipWithEntries, and compares what lands on disk or in
// the archive's bytes. One archive is written with libzip directly, because it needs entry names
// and a link attribute that real input files would not give. TProgressLog is handed to a call as
// its callback and gathers the reports while the call runs, so its checks come after the call has
// returned. Each extraction needs its target folder made first.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this helper, and the calling test goes on. ASSERT macros also
    // need the enclosing function to return void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The QFile destructor flushes and closes, so the bytes are on disk when the helper returns.
    file.write(bytes);
}

// An archive written by hand, with the entry names an attacker would choose.
void WriteHostileArchive(const QString& zipName) {
    // ZIP_TRUNCATE starts from an empty archive even if the file already exists; ZIP_CREATE covers
    // the case where it does not.
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    // The names hold parent steps, an absolute path, folders, a bare "..", backslashes as
    // separators and a leading colon, which Qt reads as a resource path. Of the eight, ".." has no
    // file name to keep and link.txt is marked as a link, so six files are expected later.
    const char* names[] = {"../../escape.txt", "/etc/absolute.txt", "sub/dir/nested.txt", "..",
                           "link.txt",         "win\\dir\\back.txt", "..\\..\\up.txt", ":resource.txt"};
    // libzip does not copy this buffer and reads it only in zip_close, so it must outlive the
    // loop; static storage ensures that, and the final 0 keeps libzip from freeing it. The length
    // is sizeof less one, 7 bytes, without the terminating zero.
    static const char content[] = "payload";
    for (const char* name : names) {
        zip_source_t* source = zip_source_buffer(archive, content, sizeof content - 1, 0);
        const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        // The upper 16 bits of the attributes carry the Unix mode, hence the shift; 0120777 is a
        // symbolic link with full permissions. The payload would then be the link's target.
        if (QByteArray(name) == "link.txt")
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    // Nothing is written before zip_close, so its result tells whether the archive exists at all.
    ASSERT_EQ(zip_close(archive), 0);
}

TEST(ZipArchive, FilesGoInUnderBareNamesAndComeBack) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("a/b");
    WriteFile(folder.filePath("a/b/first.txt"), "first");
    WriteFile(folder.filePath("second.bin"), QByteArray(70000, '\7'));
    const QString zipName = folder.filePath("out.zip");
    // One input lies in a/b and one in the folder itself, yet both are looked for directly under
    // x: the source folders do not enter the entry names.
    ASSERT_TRUE(CreateZipArchive(zipName, {folder.filePath("a/b/first.txt"), folder.filePath("second.bin")}));

    QDir(folder.path()).mkpath("x");
    ASSERT_TRUE(ExtractZipEntries(zipName, folder.filePath("x")));
    EXPECT_EQ(testing::ReadAll(folder.filePath("x/first.txt")), "first");
    EXPECT_EQ(testing::ReadAll(folder.filePath("x/second.bin")), QByteArray(70000, '\7'));

    QDir(folder.path()).mkpath("y");
    // The entry is found regardless of case, and the file on disk takes the spelling asked for,
    // FIRST.TXT, not the stored first.txt.
    ASSERT_TRUE(ExtractZipEntries(zipName, folder.filePath("y"), "FIRST.TXT"));
    EXPECT_EQ(testing::ReadAll(folder.filePath("y/FIRST.TXT")), "first");
    EXPECT_FALSE(QFile::exists(folder.filePath("y/second.bin")));
    // A name that is not in the archive is a failure, not a success with nothing extracted.
    EXPECT_FALSE(ExtractZipEntries(zipName, folder.filePath("y"), "missing.txt"));
}

// The reports of one zip job.
struct TProgressLog {
    std::vector<std::pair<double, double>> Reports;
    // The callback holds a pointer to this log, so the log must neither move nor die while the
    // callback is in use.
    TZipProgressReport Report() {
        return [this](double archive, double entry) { Reports.emplace_back(archive, entry); };
    }
    // Each share within 0 and 1, the archive's never going back, the last one both full.
    void ExpectMovesToTheEnd() const {
        // Must stop here on an empty log, since back() below is undefined on an empty vector.
        ASSERT_FALSE(Reports.empty());
        double archive = 0;
        int between = 0;
        for (const auto& [whole, entry] : Reports) {
            // Equal neighbours are allowed: an entry's share may advance while the archive's stays
            // put.
            EXPECT_GE(whole, archive);
            EXPECT_LE(whole, 1.0);
            EXPECT_GE(entry, 0.0);
            EXPECT_LE(entry, 1.0);
            if (whole > 0 && whole < 1) ++between;
            archive = whole;
        }
        EXPECT_GT(between, 1) << "the meter moves on its way, not only at the ends";
        // The bound is for the whole job and not per entry: four entries get the same 210 reports
        // as one.
        EXPECT_LE(Reports.size(), 210u) << "a report for each hundredth at most";
        EXPECT_EQ(Reports.back(), std::make_pair(1.0, 1.0));
    }
};

// The same size and seed give the same bytes, so a test can make the expected content again
// instead of keeping it. Random bytes hardly compress.
QByteArray NoiseBytes(int size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& byte : bytes) byte = char(random.bounded(256));
    return bytes;
}

TEST(ZipArchive, WritingAndExtractingReportTheirProgress) {
    QTemporaryDir folder;
    QStringList files;
    for (int file = 0; file < 4; ++file) {
        files.append(folder.filePath(QStringLiteral("part%1.bin").arg(file)));
        // The index serves as seed, so the parts differ. The sizes add up to 600000 bytes.
        WriteFile(files.back(), NoiseBytes(file == 3 ? 300000 : 100000, quint32(file)));
    }
    const QString zipName = folder.filePath("out.zip");
    TProgressLog written;
    ASSERT_TRUE(CreateZipArchive(zipName, files, written.Report()));
    written.ExpectMovesToTheEnd();

    QDir(folder.path()).mkpath("x");
    TProgressLog extracted;
    ASSERT_TRUE(ExtractZipEntries(zipName, folder.filePath("x"), {}, extracted.Report()));
    extracted.ExpectMovesToTheEnd();
    EXPECT_EQ(testing::ReadAll(folder.filePath("x/part3.bin")), NoiseBytes(300000, 3));
    // Three entries of 100000 bytes, then one of 300000: the third one done is half the bytes.
    const auto thirdDone = std::find_if(extracted.Reports.begin(), extracted.Reports.end(), [](const auto& report) {
        // 300000 of 600000 bytes is 0.5. Counting entries instead would give 3 of 4, 0.75, and no
        // report would match.
        return report.second == 1.0 && std::abs(report.first - 0.5) < 0.001;
    });
    EXPECT_NE(thirdDone, extracted.Reports.end()) << "the archive's share counts the entries' bytes";

    TProgressLog added;
    const QString extra = folder.filePath("extra.bin");
    WriteFile(extra, NoiseBytes(200000, 9));
    ASSERT_TRUE(AddFileToZipArchive(zipName, extra, added.Report()));
    EXPECT_EQ(added.Reports.back(), std::make_pair(1.0, 1.0));
    TProgressLog one;
    // The archive now holds 800000 bytes, but the share is that of the extracted entry alone:
    // measured against everything it would end at 0.25, not 1.
    ASSERT_TRUE(ExtractZipEntries(zipName, folder.filePath("x"), "EXTRA.BIN", one.Report()));
    one.ExpectMovesToTheEnd();
}

TEST(ZipArchive, HostileNamesStayInsideAndLinksAreSkipped) {
    QTemporaryDir folder;
    const QString zipName = folder.filePath("hostile.zip");
    WriteHostileArchive(zipName);
    // The target lies two levels down, so "../../escape.txt" taken literally would land in the
    // temporary folder itself, where the checks below look for it.
    QDir(folder.path()).mkpath("inner/target");
    ASSERT_TRUE(ExtractZipEntries(zipName, folder.filePath("inner/target")));
    const QStringList extracted = QDir(folder.filePath("inner/target")).entryList(QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_EQ(extracted, QStringList({":resource.txt", "absolute.txt", "back.txt", "escape.txt", "nested.txt", "up.txt"}));
    EXPECT_FALSE(QFile::exists(folder.filePath("escape.txt")));
    EXPECT_FALSE(QFile::exists(folder.filePath("inner/escape.txt")));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/:resource.txt"));  // not taken for a resource path
}

// A link standing at an entry's name, to a file outside or to a name not yet taken there: the
// entry replaces the link, and nothing outside the folder is written.
TEST(ZipArchive, ExtractionReplacesLinksInsteadOfWritingThroughThem) {
    QTemporaryDir folder;
    WriteFile(folder.filePath("deck.tvm"), "new deck");
    WriteFile(folder.filePath("store.tvs"), "new store");
    const QString zipName = folder.filePath("deck.zip");
    ASSERT_TRUE(CreateZipArchive(zipName, {folder.filePath("deck.tvm"), folder.filePath("store.tvs")}));
    QDir(folder.path()).mkpath("outside");
    QDir(folder.path()).mkpath("target");
    WriteFile(folder.filePath("outside/kept.txt"), "kept");
    ASSERT_TRUE(QFile::link(folder.filePath("outside/kept.txt"), folder.filePath("target/deck.tvm")));
    // This link dangles: QFile::exists reports false for it, yet opening its name for writing
    // would create outside/created.txt.
    ASSERT_TRUE(QFile::link(folder.filePath("outside/created.txt"), folder.filePath("target/store.tvs")));

    ASSERT_TRUE(ExtractZipEntries(zipName, folder.filePath("target")));
    EXPECT_EQ(testing::ReadAll(folder.filePath("outside/kept.txt")), "kept");
    EXPECT_FALSE(QFile::exists(folder.filePath("outside/created.txt")));
    for (const char* name : {"deck.tvm", "store.tvs"}) {
        const QFileInfo extracted(folder.filePath("target/") + name);
        // isFile follows links and would accept a link to a file, so isSymLink has to be checked
        // as well.
        EXPECT_FALSE(extracted.isSymLink()) << name;
        EXPECT_TRUE(extracted.isFile()) << name;
    }
    EXPECT_EQ(testing::ReadAll(folder.filePath("target/deck.tvm")), "new deck");
    EXPECT_EQ(QDir(folder.filePath("target")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"deck.tvm", "store.tvs"}));  // no temporary file left behind
}

TEST(ZipArchive, ExistingArchiveSurvivesAFailedWrite) {
    QTemporaryDir folder;
    WriteFile(folder.filePath("one.txt"), "one");
    const QString zipName = folder.filePath("keep.zip");
    ASSERT_TRUE(CreateZipArchive(zipName, {folder.filePath("one.txt")}));
    // The missing input fails the whole call, and the archive made before must still be readable
    // with its entry.
    EXPECT_FALSE(CreateZipArchive(zipName, {folder.filePath("missing.txt")}));
    QDir(folder.path()).mkpath("x");
    EXPECT_TRUE(ExtractZipEntries(zipName, folder.filePath("x"), "one.txt"));
}

// An entry written into an archive replaces the one of its name where it stands or comes last;
// the others keep the very bytes they were stored with, not merely their content.
TEST(ZipArchive, EntriesWrittenIntoAnArchiveLeaveTheOthersAsStored) {
    const QByteArray text = QByteArray("<row>cells</row>").repeated(400);
    // Empty bytes as the base start a new archive, whereas bytes that are no archive fail at the
    // end of this test. Folders in the names are kept here.
    const TResult<QByteArray> first =
        ZipWithEntries({}, {{"xl/one.xml", text}, {"two.bin", "two"}, {"xl/sub/three.xml", text + "3"}});
    ASSERT_TRUE(first) << first.Reason().toStdString();
    const TResult<QByteArray> second = ZipWithEntries(first.Value(), {{"two.bin", "changed"}, {"four.txt", "new"}});
    ASSERT_TRUE(second) << second.Reason().toStdString();

    // With false the helper returns the stored, still compressed bytes; with true it inflates
    // them.
    const QList<QPair<QString, QByteArray>> before = testing::ZipEntries(first.Value(), false);
    const QList<QPair<QString, QByteArray>> after = testing::ZipEntries(second.Value(), false);
    // Three entries plus two written, one of them a replacement, make four. The assertion also
    // guards the indices below.
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_LT(after[0].second.size(), text.size());  // stored deflated, and copied so
    const QList<QPair<QString, QByteArray>> inflated = testing::ZipEntries(second.Value(), true);
    EXPECT_EQ(inflated[0].second, text);
    EXPECT_EQ(inflated[1], qMakePair(QStringLiteral("two.bin"), QByteArray("changed")));
    EXPECT_EQ(inflated[3], qMakePair(QStringLiteral("four.txt"), QByteArray("new")));

    EXPECT_FALSE(ZipWithEntries("not an archive", {{"a.txt", "a"}}));
}

}  // namespace
}  // namespace tavomir
