// Padding, searching outside quotes, near-square factors, frame texts, colour coverage and the
// file and folder helpers.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/SystemHelpers.h"
#include "vocabulary/TProgramRandom.h"
#include "vocabulary/SmallHelpers.h"

using namespace tavomir;

TEST(SmallHelpers, Texts) {
    EXPECT_EQ(LastPos(u"ab", u"xxabyab"), 6);
    EXPECT_EQ(LastPos(u"q", u"abc"), 0);
    EXPECT_EQ(PadLeft(QStringLiteral("7"), 3, u'0'), "007");
    EXPECT_EQ(PadLeft(QStringLiteral("12345"), 3, u'0'), "12345");
    EXPECT_EQ(PadRight(QStringLiteral("7"), 3, u'.'), "7..");
    EXPECT_EQ(FindClosingParenthesis(u"f(a(b)c)d"), 8);
    EXPECT_EQ(FindClosingParenthesis(u")("), 0);
    EXPECT_EQ(FindClosingParenthesis(u"f(\")\")"), 6);
    EXPECT_EQ(FindClosingParenthesis(u"f(\"(\")x)"), 6);
    EXPECT_EQ(FindClosingParenthesis(u"(a)(b)"), 3);
    EXPECT_EQ(FindClosingParenthesis(u"f(a"), 0);
    EXPECT_EQ(FindClosingParenthesis(u"f((a)"), 0);
    EXPECT_EQ(ReplaceCharOutsideQuotes(QStringLiteral("a,\"b,c\",d"), u',', u';'), "a;\"b,c\";d");
}

TEST(SmallHelpers, RandomHexDigitsAndTimeStamps) {
    TProgramRandom random(11);
    QString digits;
    for (int draw = 0; draw < 400; ++draw) digits += RandomHexDigit(random);
    for (QChar digit : QStringView(u"1234567890ABCDEF")) EXPECT_TRUE(digits.contains(digit)) << int(digit.unicode());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(digits).hasMatch());

    const QString stamp = TimeStampText();
    ASSERT_EQ(stamp.size(), 17);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{17}$")).match(stamp).hasMatch());
    EXPECT_EQ(stamp.left(4).toInt(), QDate::currentDate().year());
}

TEST(SmallHelpers, Numbers) {
    EXPECT_EQ(SetPointXY(3, 4), QPoint(3, 4));
    EXPECT_EQ(FactorNearSquare(16), (TFactorPair{4, 4}));
    EXPECT_EQ(FactorNearSquare(12), (TFactorPair{4, 3}));
    EXPECT_EQ(FactorNearSquare(7), (TFactorPair{7, 1}));
    EXPECT_EQ(FactorNearSquare(1), (TFactorPair{1, 1}));
    EXPECT_EQ(FactorNearSquare(0), (TFactorPair{1, 1}));
    EXPECT_EQ(FactorNearSquare(-5), (TFactorPair{1, 1}));
    EXPECT_EQ(PercentToByte(50, false, false), 127);
    EXPECT_EQ(PercentToByte(150, false, true), 255);
    EXPECT_EQ(PercentToByte(150, false, false), 382);
    EXPECT_EQ(PercentToByte(-10, true, false), 0);
    EXPECT_EQ(PercentToByte(-10, false, false), -25);
    EXPECT_TRUE(IsNearVerticalAngle(90));
    EXPECT_FALSE(IsNearVerticalAngle(134.5));
    EXPECT_TRUE(IsNearVerticalAngle(270));
    EXPECT_FALSE(IsNearVerticalAngle(0));
    EXPECT_TRUE(IsNearVerticalAngle(45));
    EXPECT_TRUE(IsNearVerticalAngle(314));
}

TEST(SmallHelpers, FrameTexts) {
    const QPointF extent = FramesExtent({QStringLiteral("1,1.5,2,3"), QStringLiteral("0,0,4,1"),
                                         QStringLiteral("junk"), QStringLiteral("1,2,3"), QStringLiteral("9,9,x,1")});
    EXPECT_DOUBLE_EQ(extent.x(), 4);
    EXPECT_DOUBLE_EQ(extent.y(), 4.5);
    EXPECT_EQ(FramesExtent({}), QPointF(0, 0));

    const QRect rect = FrameToPixelRect(QSize(600, 900), QSizeF(6, 9), QStringLiteral("1,1.5,2,3"));
    EXPECT_EQ(rect.left(), 100);
    EXPECT_EQ(rect.top(), 150);
    EXPECT_EQ(rect.left() + rect.width(), 300);
    EXPECT_EQ(rect.top() + rect.height(), 450);
    const QRect even = FrameToPixelRect(QSize(5, 5), QSizeF(2, 2), QStringLiteral("0.2,0.6,0.2,0.2"));
    EXPECT_EQ(even.left(), 0);  // 0.5 rounds to even
    EXPECT_EQ(even.top(), 2);   // 1.5 rounds to even
    EXPECT_EQ(FrameToPixelRect(QSize(600, 900), QSizeF(6, 9), QStringLiteral("1,2")), QRect(0, 0, 0, 0));
}

TEST(SmallHelpers, ColorMatchRatio) {
    // A 4 x 2 bitmap: the left half red, the right half nearly red and pure blue.
    QImage bitmap(4, 2, QImage::Format_RGB888);
    bitmap.fill(QColor(255, 0, 0));
    bitmap.setPixelColor(2, 0, QColor(250, 2, 2));
    bitmap.setPixelColor(3, 0, QColor(0, 0, 255));
    bitmap.setPixelColor(2, 1, QColor(0, 0, 255));
    bitmap.setPixelColor(3, 1, QColor(0, 0, 255));
    const TColor red = HexToColor(u"#FF0000");
    EXPECT_DOUBLE_EQ(ColorMatchRatio(bitmap, QRect(0, 0, 4, 2), red, 0), 4.0 / 8);
    EXPECT_DOUBLE_EQ(ColorMatchRatio(bitmap, QRect(0, 0, 4, 2), red, 5), 5.0 / 8);
    EXPECT_DOUBLE_EQ(ColorMatchRatio(bitmap, QRect(2, 0, 10, 10), red, 5), 1.0 / 4);  // only pixels inside count
    EXPECT_DOUBLE_EQ(ColorMatchRatio(bitmap, QRect(10, 10, 3, 3), red, 5), 0);
    EXPECT_DOUBLE_EQ(ColorMatchRatio(bitmap, QRect(0, 0, 0, 0), red, 5), 0);
}

TEST(SmallHelpers, ClearHtmlTags) {
    THtmlTags tags = DefaultHtmlTags();
    ClearHtmlTags(tags);
    for (const QString& tag : tags) EXPECT_TRUE(tag.isEmpty());
}

TEST(SystemHelpers, FileNamesAndFolders) {
    EXPECT_EQ(RemoveFileExt(QStringLiteral("/a/b/card.png")), "/a/b/card");
    EXPECT_EQ(RemoveFileExt(QStringLiteral("/a.d/card")), "/a.d/card");
    EXPECT_EQ(RemoveFileExt(QStringLiteral("a.tar.gz")), "a.tar");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"b.png", "a.PNG", ".hidden.png", "c.txt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub.png")));
    const QStringList found = ListFilesByExt(folder.path(), QStringLiteral(".png"));
    EXPECT_EQ(found, QStringList({folder.path() + QStringLiteral("/a.PNG"), folder.path() + QStringLiteral("/b.png")}));
    EXPECT_EQ(ListFilesByExt(folder.path() + u'/', QStringLiteral(".txt")),
              QStringList({folder.path() + QStringLiteral("/c.txt")}));
    EXPECT_TRUE(ListFilesByExt(folder.filePath(QStringLiteral("missing")), QStringLiteral(".png")).isEmpty());
}

TEST(SystemHelpers, WorkAreaAndResamplers) {
    EXPECT_FALSE(GetWorkArea().isEmpty());  // the offscreen platform has one screen
    EXPECT_EQ(NewLinearResampler()->Filter, STRETCH_LINEAR);
    EXPECT_EQ(CreateLinearResampler()->Filter, STRETCH_LINEAR);
    EXPECT_EQ(TableStretchFilter(), 2);
    EXPECT_EQ(VisualStretchFilter(), 2);
}
