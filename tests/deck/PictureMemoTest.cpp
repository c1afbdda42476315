// The pictures decoded in one build: kept while their file is unchanged, read again once it
// changes, kept apart by the way they were read, and held within their budget.
#include "deck/TPictureMemo.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Keeps decoded pictures under a file name and a word for the way the file was read, and finds
// them again only while the file on disk has the same time and size. The fixture rewrites one file
// and sets its modification time by hand, so that a test can change either one alone. The pictures
// are plain squares: the colour tells them apart and the side sets how much of the budget they
// use.
TDecodedPicture Picture(QRgb color, int side = 4) {
    QImage opaque(side, side, QImage::Format_RGB32);
    opaque.fill(color);
    return {opaque, {}, false, false, 300};
}

class PictureMemoTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& content) { return testing::WriteFile(FileName, content); }
    void SetModified(const QDateTime& time) {
        // Qt sets a file's time only while the file is open, and ReadWrite opens it without
        // emptying it.
        QFile file(FileName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    QTemporaryDir Folder;
    // Built from Folder, so it has to stay declared after it.
    QString FileName = Folder.filePath(QStringLiteral("card.png"));
};

TEST_F(PictureMemoTest, KeptPictureHoldsWhileTheFileIsUnchanged) {
    TPictureMemo memo;
    const QString file = Write("first");
    EXPECT_FALSE(memo.Find(file, u"png"_qs));
    memo.Keep(file, u"png"_qs, Picture(qRgb(1, 2, 3)));
    const std::optional<TDecodedPicture> kept = memo.Find(file, u"png"_qs);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Opaque.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(kept->Dpi, 300);
    EXPECT_FALSE(memo.Find(file, u"jpg"_qs));  // read another way: not the same picture
    memo.Clear();
    EXPECT_FALSE(memo.Find(file, u"png"_qs));
}

TEST_F(PictureMemoTest, RewrittenFileIsReadAgain) {
    TPictureMemo memo;
    // A time set by hand makes the test independent of how quickly the writes follow each other.
    const QDateTime time = QDateTime::currentDateTime().addSecs(-60);
    Write("first");
    SetModified(time);
    memo.Keep(FileName, u"png"_qs, Picture(qRgb(1, 2, 3)));
    Write("other");  // same size
    SetModified(time.addMSecs(1));
    EXPECT_FALSE(memo.Find(FileName, u"png"_qs));
    memo.Keep(FileName, u"png"_qs, Picture(qRgb(4, 5, 6)));
    Write("longer content");
    SetModified(time.addMSecs(1));  // same time, other size
    EXPECT_FALSE(memo.Find(FileName, u"png"_qs));
    QFile::remove(FileName);
    EXPECT_FALSE(memo.Find(FileName, u"png"_qs));
}

TEST_F(PictureMemoTest, OldestPicturesLeaveWhenTheBudgetIsFull) {
    // A 4 x 4 picture at 4 bytes a pixel takes 64 bytes, so the budget is 128 and keeping c pushes
    // out a. The 64 x 64 picture takes 16384 bytes and is refused without pushing out c.
    const std::int64_t pictureBytes = Picture(0).Opaque.sizeInBytes();
    TPictureMemo memo(pictureBytes * 2);
    Write("x");
    memo.Keep(FileName, u"a"_qs, Picture(qRgb(1, 1, 1)));
    memo.Keep(FileName, u"b"_qs, Picture(qRgb(2, 2, 2)));
    memo.Keep(FileName, u"c"_qs, Picture(qRgb(3, 3, 3)));
    EXPECT_FALSE(memo.Find(FileName, u"a"_qs));
    EXPECT_TRUE(memo.Find(FileName, u"b"_qs));
    EXPECT_TRUE(memo.Find(FileName, u"c"_qs));
    EXPECT_EQ(memo.KeptBytes(), pictureBytes * 2);
    memo.Keep(FileName, u"huge"_qs, Picture(0, 64));  // larger than the whole budget: not kept
    EXPECT_FALSE(memo.Find(FileName, u"huge"_qs));
    EXPECT_TRUE(memo.Find(FileName, u"c"_qs));
}

}  // namespace
}  // namespace tavomir
