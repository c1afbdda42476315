// Pictures placed in larger areas by splitting and filling or by centring, checked column by
// column (and, with the picture turned, row by row): every pixel of the test picture carries its
// own column and row, so each target pixel shows which picture pixel it came from. Then the
// temporary files IMAGE draws: their names, kinds and resolutions.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTransform>

#include <functional>
#include <vector>

#include "render/PlacedImageFile.h"
#include "platform/FileResult.h"
#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageWriters.h"
#include "platform/PngWriter.h"
#include "platform/TempFiles.h"

namespace tavomir {
namespace {

constexpr int Transparent = -1;
constexpr int Unchecked = -2;

// Column x and row y as red + 256 * green and blue.
QImage PositionPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgba(x & 0xFF, x >> 8, y, 255));
    return picture;
}

int SourceColumn(QRgb pixel) { return qAlpha(pixel) == 0 ? Transparent : qRed(pixel) + 256 * qGreen(pixel); }
int SourceRow(QRgb pixel) { return qAlpha(pixel) == 0 ? Transparent : qBlue(pixel); }

// The picture column each target column of the row came from.
std::vector<int> ColumnsAlongRow(const QImage& placed, int row) {
    std::vector<int> columns;
    for (int x = 0; x < placed.width(); ++x) columns.push_back(SourceColumn(placed.pixel(x, row)));
    return columns;
}

// The sources found, with Unchecked wherever the expected sources leave the position open.
std::vector<int> Checked(std::vector<int> found, const std::vector<int>& expected) {
    for (std::size_t index = 0; index < found.size() && index < expected.size(); ++index)
        if (expected[index] == Unchecked) found[index] = Unchecked;
    return found;
}

// The expected sources of a target of the given length, from the rule for each position.
std::vector<int> Expected(int length, const std::function<int(int)>& sourceAt) {
    std::vector<int> sources;
    for (int position = 0; position < length; ++position) sources.push_back(sourceAt(position));
    return sources;
}

int PositiveModulo(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

QImage Transposed(const QImage& picture) { return picture.transformed(QTransform(0, 1, 1, 0, 0, 0)); }

struct TAxisCase {
    const char* Name;
    int PictureLength;
    double Location;
    double Copy;
    std::function<int(int)> SourceAt;  // the picture position each of the 300 target positions shows
};

// Split at 30 % of a 100-pixel picture in 300 pixels: the left 30 stay at the start, the right 70
// go to 230 .. 300, and each side fills 100 pixels with copies of the slice next to the gap, the
// start side ending one past the middle, where the end side overwrites it. A slice wider than
// the left part reaches outside the picture on that side, which is left open.
std::function<int(int)> SplitAtThirty(int slice) {
    return [slice](int x) {
        if (x < 30) return x;
        if (x < 130) return slice > 30 ? Unchecked : 30 - slice + (x - 30) % slice;
        if (x < 230) return 30 + PositiveModulo(x - 230, slice);
        return x - 200;
    };
}

const std::vector<TAxisCase>& AxisCases() {
    static const std::vector<TAxisCase> cases{
        {"split at 30, slices of 10", 100, 30, 10, SplitAtThirty(10)},
        {"split at 30, copy 0 means 10", 100, 30, 0, SplitAtThirty(10)},
        {"split at 30, slices of 25", 100, 30, 25, SplitAtThirty(25)},
        {"split at 30, slices of 7", 100, 30, 7, SplitAtThirty(7)},
        {"split at 30, slices of 30", 100, 30, 30, SplitAtThirty(30)},
        {"split at 30, slices of 50", 100, 30, 50, SplitAtThirty(50)},
        {"centred at 50 %", 100, -50, 10, [](int x) { return x >= 100 && x < 200 ? x - 100 : Transparent; }},
        {"centred at the start", 100, 0, 10, [](int x) { return x < 50 ? x + 50 : Transparent; }},
        {"split at 100: no fill", 100, 100, 10, [](int x) { return x < 100 ? x : Transparent; }},
        {"split past 100 cuts at the end", 100, 150, 10, [](int x) { return x < 100 ? x : Transparent; }},
        // Wider than the target: the right part is drawn over the left one, and nothing is filled.
        {"wider than the target", 400, 30, 10, [](int x) { return x < 20 ? x : x + 100; }},
    };
    return cases;
}

TEST(PlacedImageFileTest, ColumnsAreSplitPushedToTheEdgesAndFilled) {
    for (const TAxisCase& entry : AxisCases()) {
        TPicturePlacement placement;
        placement.Target = QSize(300, 40);
        placement.LocationX = entry.Location;
        placement.CopyX = entry.Copy;
        placement.LocationY = 50;  // as tall as the target: the halves meet, nothing to fill
        const QImage placed = PlacePicture(PositionPicture(entry.PictureLength, 40), placement);
        ASSERT_EQ(placed.size(), QSize(300, 40)) << entry.Name;
        const std::vector<int> expected = Expected(300, entry.SourceAt);
        for (const int row : {0, 19, 20, 39}) {
            EXPECT_EQ(Checked(ColumnsAlongRow(placed, row), expected), expected) << entry.Name << ", row " << row;
            if (expected[150] != Transparent) EXPECT_EQ(SourceRow(placed.pixel(150, row)), row) << entry.Name;
        }
    }
}

TEST(PlacedImageFileTest, RowsFollowTheSameRules) {
    for (const TAxisCase& entry : AxisCases()) {
        if (entry.PictureLength > 255) continue;  // rows are carried in one byte
        TPicturePlacement placement;
        placement.Target = QSize(40, 300);
        placement.LocationX = 50;
        placement.LocationY = entry.Location;
        placement.CopyY = entry.Copy;
        const QImage placed = PlacePicture(Transposed(PositionPicture(entry.PictureLength, 40)), placement);
        ASSERT_EQ(placed.size(), QSize(40, 300)) << entry.Name;
        std::vector<int> rows;
        for (int y = 0; y < 300; ++y) rows.push_back(SourceColumn(Transposed(placed).pixel(y, 25)));
        const std::vector<int> expected = Expected(300, entry.SourceAt);
        EXPECT_EQ(Checked(rows, expected), expected) << entry.Name;
    }
}

TEST(PlacedImageFileTest, BothAxesFillTogether) {
    // Split at 50 % both ways: the four quarters go to the corners and the fills join them, the
    // end side's fill overwriting the start side's from the middle on.
    TPicturePlacement placement;
    placement.Target = QSize(60, 60);
    placement.LocationX = placement.LocationY = 50;
    placement.CopyX = placement.CopyY = 20;
    const QImage placed = PlacePicture(PositionPicture(20, 20), placement);
    const auto source = [](int position) {
        if (position < 10) return position;
        if (position >= 50) return position - 40;
        return position < 30 ? 6 + (position - 10) % 4 : 10 + (position - 30) % 4;
    };
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb pixel = placed.pixel(x, y);
            ASSERT_EQ((std::pair{SourceColumn(pixel), SourceRow(pixel)}), (std::pair{source(x), source(y)}))
                << x << ", " << y;
        }
}

TEST(PlacedImageFileTest, TheCropIsTakenOnlyWithAResize) {
    const struct {
        const char* Name;
        QSize Image;
        std::optional<TCropEdges> Crop;
        int FirstColumn, LastColumn, FirstRow, LastRow;
    } cases[] = {
        {"left half", {50, 40}, TCropEdges{0, 0, 50, 100}, 0, 49, 0, 39},
        {"right half", {50, 40}, TCropEdges{50, 0, 100, 100}, 50, 99, 0, 39},
        {"lower quarter", {100, 10}, TCropEdges{0, 75, 100, 100}, 0, 99, 30, 39},
        {"no resize: no crop", {0, 0}, TCropEdges{50, 0, 100, 100}, 0, 99, 0, 39},
        {"one size missing: no resize", {50, 0}, TCropEdges{50, 0, 100, 100}, 0, 99, 0, 39},
    };
    for (const auto& entry : cases) {
        TPicturePlacement placement;
        placement.Image = entry.Image;
        placement.Crop = entry.Crop;
        placement.Target = entry.Image.width() > 0 && entry.Image.height() > 0 ? entry.Image : QSize(100, 40);
        placement.LocationX = placement.LocationY = 100;
        placement.Filter = TStretchFilter::Nearest;
        const QImage placed = PlacePicture(PositionPicture(100, 40), placement);
        const QRgb first = placed.pixel(0, 0), last = placed.pixel(placed.width() - 1, placed.height() - 1);
        EXPECT_EQ((std::array{SourceColumn(first), SourceColumn(last), SourceRow(first), SourceRow(last)}),
                  (std::array{entry.FirstColumn, entry.LastColumn, entry.FirstRow, entry.LastRow}))
            << entry.Name;
    }
}

TEST(PlacedImageFileTest, TheTemporaryFileKeepsTheKindAndResolution) {
    QTemporaryDir folder;
    const QImage picture = PositionPicture(100, 40);
    TPngOptions png;
    png.Alpha = true;
    png.DotsPerMeter = DpiToDotsPerMeter(150);
    const struct {
        QString Name;
        QByteArray Bytes;
        QString Written;  // empty: no file
        int Dpi;
    } cases[] = {
        {QStringLiteral("card.png"), EncodePng(picture, png).File, QStringLiteral("card.png"), 150},
        {QStringLiteral("card.face.bmp"), EncodeBmp(picture, 200), QStringLiteral("card.face.bmp"), 200},
        {QStringLiteral("photo.jpg"), EncodeJpeg(picture, {}), QStringLiteral("photo.png"), 300},
        {QStringLiteral("photo.jpeg"), EncodeJpeg(picture, {}), QStringLiteral("photo.png"), 300},
        {QStringLiteral("scan.tiff"), EncodeTiff(picture, {}), QStringLiteral("scan.png"), 300},
        {QStringLiteral("CAPITALS.PNG"), EncodePng(picture, png).File, QString(), 0},
        {QStringLiteral("mixed.Jpg"), EncodeJpeg(picture, {}), QString(), 0},
        {QStringLiteral("other.webp"), EncodePng(picture, png).File, QString(), 0},
    };
    TPicturePlacement placement;
    placement.Target = QSize(300, 40);
    placement.LocationX = -50;
    placement.LocationY = 50;
    for (const auto& entry : cases) {
        const QString source = folder.filePath(entry.Name);
        ASSERT_TRUE(WriteFileReplacing(source, entry.Bytes)) << entry.Name.toStdString();
        const TPlacedImageFile result = BuildPlacedImageFile(source, placement);
        EXPECT_TRUE(result.Reason.isEmpty()) << result.Reason.toStdString();
        if (entry.Written.isEmpty()) {
            EXPECT_TRUE(result.FileName.isEmpty()) << entry.Name.toStdString();
            continue;
        }
        EXPECT_EQ(result.FileName, TempFilePath(TempInstanceTag() + entry.Written));
        EXPECT_EQ(ReadImageDpi(result.FileName), entry.Dpi) << entry.Name.toStdString();
        const TLoadedImage written = LoadImageFile(result.FileName);
        ASSERT_EQ(written.Picture.size(), QSize(300, 40)) << entry.Name.toStdString();
        EXPECT_EQ(written.Type, QFileInfo(entry.Written).suffix().prepend(u'.')) << entry.Name.toStdString();
        EXPECT_EQ(QFileInfo(result.FileName).suffix() == u"png", written.HasAlpha) << entry.Name.toStdString();
    }
}

TEST(PlacedImageFileTest, AWrittenPngHoldsThePlacedPictureWithItsTransparency) {
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("strip.png"));
    TPngOptions png;
    png.Alpha = true;
    ASSERT_TRUE(WriteFileReplacing(source, EncodePng(PositionPicture(100, 40), png).File));
    TPicturePlacement placement;
    placement.Target = QSize(300, 40);
    placement.LocationX = -50;
    placement.LocationY = 50;
    const TPlacedImageFile result = BuildPlacedImageFile(source, placement);
    ASSERT_FALSE(result.FileName.isEmpty()) << result.Reason.toStdString();
    const QImage written = LoadImageFile(result.FileName).Picture;
    const QImage placed = PlacePicture(PositionPicture(100, 40), placement);
    EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32), placed);
    EXPECT_EQ(SourceColumn(written.pixel(99, 5)), Transparent);
    EXPECT_EQ(SourceColumn(written.pixel(100, 5)), 0);
}

TEST(PlacedImageFileTest, AnUnreadablePictureGivesAReasonAndNoFile) {
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    ASSERT_TRUE(WriteFileReplacing(broken, QByteArray("not a picture")));
    for (const QString& name : {broken, folder.filePath(QStringLiteral("missing.png"))}) {
        TPicturePlacement placement;
        placement.Target = QSize(10, 10);
        const TPlacedImageFile result = BuildPlacedImageFile(name, placement);
        EXPECT_TRUE(result.FileName.isEmpty()) << name.toStdString();
        EXPECT_TRUE(result.Reason.contains(name)) << result.Reason.toStdString();
    }
}

}  // namespace
}  // namespace tavomir
