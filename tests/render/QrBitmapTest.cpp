// QR code bitmaps: what a reader decodes from them, their size in modules with the quiet zone,
// their colours, and the characters that cannot be encoded.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "render/QrBitmap.h"
#include "support/RequiredTool.h"

namespace tavomir {
namespace {

const QRgb Ink = qRgb(20, 30, 140);
const QRgb Paper = qRgb(250, 240, 200);

// zbarimg's reading of the bitmap, enlarged so each module is a few pixels.
QString DecodedByZbar(const QString& zbarimg, const QImage& bitmap, const QString& fileName) {
    bitmap.scaled(bitmap.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(fileName);
    QProcess process;
    process.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), fileName});
    if (!process.waitForFinished(30000)) return QStringLiteral("<zbarimg did not finish>");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST(QrBitmapTest, ZbarReadsTheTextBack) {
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    TAVOMIR_REQUIRE_PACKAGE(!zbarimg.isEmpty(), "zbarimg", "zbar-tools");
    QTemporaryDir folder;
    const QString texts[] = {
        QStringLiteral("abc"),
        QStringLiteral("https://example.org/cards?deck=7&card=42"),
        QStringLiteral("Attack 3, Defence 5; draw two cards and discard one at the end of your turn."),
    };
    for (const QString& text : texts) {
        const QImage bitmap = MakeQrBitmap(text, 4, qRgb(0, 0, 0), qRgb(255, 255, 255));
        ASSERT_FALSE(bitmap.isNull()) << text.toStdString();
        EXPECT_EQ(DecodedByZbar(zbarimg, bitmap, folder.filePath(QStringLiteral("qr.png"))), text) << text.toStdString();
    }
}

// The 15 bits of format information beside the top-left finder pattern, most significant first:
// along row 8 from the left (skipping the timing column 6), then up column 8 (skipping row 6).
QString FormatBits(const QImage& bitmap, int quietZone, QRgb dark) {
    const auto bit = [&](int row, int column) {
        return bitmap.pixel(column + quietZone, row + quietZone) == dark ? u'1' : u'0';
    };
    QString bits;
    for (const int column : {0, 1, 2, 3, 4, 5, 7, 8}) bits += bit(8, column);
    for (const int row : {7, 5, 4, 3, 2, 1, 0}) bits += bit(row, 8);
    return bits;
}

// A reader that does not try mirror images needs the symbol upright, and the format information
// tells the error-correction level: level L with any of the eight masks.
TEST(QrBitmapTest, TheSymbolIsUprightAtLevelL) {
    const QStringList levelL{u"111011111000100"_qs, u"111001011110011"_qs, u"111110110101010"_qs,
                             u"111100010011101"_qs, u"110011000101111"_qs, u"110001100011000"_qs,
                             u"110110001000001"_qs, u"110100101110110"_qs};
    for (const QString& text : {u"abc"_qs, u"Tavomir"_qs, u"https://example.org/x"_qs, QString(300, u'k'),
                                u"0123456789"_qs, u"ABCDEFGH"_qs}) {
        const QImage bitmap = MakeQrBitmap(text, 3, Ink, Paper);
        ASSERT_FALSE(bitmap.isNull()) << text.toStdString();
        EXPECT_TRUE(levelL.contains(FormatBits(bitmap, 3, Ink))) << text.toStdString() << ": "
                                                                 << FormatBits(bitmap, 3, Ink).toStdString();
    }
}

TEST(QrBitmapTest, OnePixelPerModuleWithTheQuietZoneAround) {
    const struct {
        QString Text;
        int QuietZone;
        int Side;  // 0: no bitmap
    } cases[] = {
        {QStringLiteral("abc"), 0, 21},     // version 1
        {QStringLiteral("abc"), 4, 29},
        {QStringLiteral("abc"), 100, 221},
        {QStringLiteral("abc"), -1, 29},    // outside 0 to 100: four modules
        {QStringLiteral("abc"), 101, 29},
        {QString(17, u'x'), 0, 21},         // the most version 1 holds at level L
        {QString(18, u'x'), 0, 25},         // version 2
        {QString(2953, u'x'), 0, 177},      // version 40, full
        {QString(2954, u'x'), 0, 0},        // too long for any symbol
        {QString(), 0, 0},
        {QStringLiteral("\u20AC\u4E2D"), 0, 0},  // nothing encodable is left
    };
    for (const auto& entry : cases) {
        const QImage bitmap = MakeQrBitmap(entry.Text, entry.QuietZone, Ink, Paper);
        const std::string label = entry.Text.left(20).toStdString() + " / " + std::to_string(entry.QuietZone);
        if (entry.Side == 0) {
            EXPECT_TRUE(bitmap.isNull()) << label;
            continue;
        }
        ASSERT_FALSE(bitmap.isNull()) << label;
        EXPECT_EQ(bitmap.size(), QSize(entry.Side, entry.Side)) << label;
        EXPECT_EQ(bitmap.format(), QImage::Format_RGB32) << label;
    }
}

TEST(QrBitmapTest, ModulesTakeTheModuleColourAndTheRestTheBackground) {
    const QImage bitmap = MakeQrBitmap(QStringLiteral("abc"), 2, Ink, Paper);
    ASSERT_EQ(bitmap.width(), 25);
    // The quiet zone, then the finder patterns in three corners: a dark ring, a light ring and a
    // dark centre of 3 x 3 modules.
    const struct {
        int X, Y;
        QRgb Colour;
    } probes[] = {
        {0, 0, Paper},   {1, 12, Paper},  {24, 24, Paper}, {23, 0, Paper},
        {2, 2, Ink},     {3, 3, Paper},   {5, 5, Ink},     {8, 2, Ink},  {9, 2, Paper},
        {22, 2, Ink},    {21, 3, Paper},  {19, 5, Ink},    {2, 22, Ink}, {3, 21, Paper}, {5, 19, Ink},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(bitmap.pixel(probe.X, probe.Y), probe.Colour) << probe.X << ", " << probe.Y;
}

TEST(QrBitmapTest, CharactersAboveCode255AreLeftOut) {
    EXPECT_EQ(QrLatin1Bytes(QStringLiteral("caf\u00E9 \u20AC5")), QByteArray("caf\xE9 5"));
    EXPECT_EQ(MakeQrBitmap(QStringLiteral("ab\u20ACc\u4E2D"), 0, Ink, Paper), MakeQrBitmap(QStringLiteral("abc"), 0, Ink, Paper));
    EXPECT_NE(MakeQrBitmap(QStringLiteral("ab\u00E9c"), 0, Ink, Paper), MakeQrBitmap(QStringLiteral("abc"), 0, Ink, Paper));
}

}  // namespace
}  // namespace tavomir
