// The stretch filters: values against their kernels, flat areas that stay flat, windows that
// match the whole, and samples for transformed pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/PictureResampler.h"
#include "render/StretchMemo.h"

namespace tavomir {
namespace {

QImage GreyRow(const std::vector<int>& values) {
    QImage picture(int(values.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, 0, qRgba(values[std::size_t(x)], 0, 0, 255));
    return picture;
}

std::vector<int> Reds(const QImage& picture) {
    std::vector<int> reds;
    for (int x = 0; x < picture.width(); ++x) reds.push_back(qRed(picture.pixel(x, 0)));
    return reds;
}

TEST(PictureResampler, TwoPixelsGrownToFourFollowTheKernel) {
    // Pixel centres of the target fall at -0.25, 0.25, 0.75 and 1.25 source pixels; edges repeat.
    struct Case {
        TStretchFilter Filter;
        std::vector<int> Expected;
    };
    const Case cases[] = {
        {TStretchFilter::Nearest, {0, 0, 255, 255}},   {TStretchFilter::Draft, {0, 64, 191, 255}},
        {TStretchFilter::Linear, {0, 64, 191, 255}},   {TStretchFilter::Cosine, {0, 37, 218, 255}},
        {TStretchFilter::Spline, {18, 81, 174, 237}},  {TStretchFilter::Lanczos, {0, 54, 201, 255}},
        {TStretchFilter::Mitchell, {0, 62, 193, 255}},
    };
    for (const Case& testCase : cases) {
        const std::vector<int> reds = Reds(StretchPicture(GreyRow({0, 255}), {2, 1}, {4, 1}, testCase.Filter));
        for (std::size_t x = 0; x < reds.size(); ++x)
            EXPECT_NEAR(reds[x], testCase.Expected[x], 1) << "filter " << int(testCase.Filter) << " x " << x;
    }
}

TEST(PictureResampler, ShrinkingTakesEverySourcePixelIntoAccount) {
    const QImage row = GreyRow({10, 20, 30, 40});
    EXPECT_EQ(Reds(StretchPicture(row, {4, 1}, {2, 1}, TStretchFilter::Draft)), (std::vector<int>{15, 35}));
    EXPECT_EQ(Reds(StretchPicture(row, {4, 1}, {2, 1}, TStretchFilter::Linear)), (std::vector<int>{16, 34}));
    EXPECT_EQ(Reds(StretchPicture(row, {4, 1}, {2, 1}, TStretchFilter::Nearest)), (std::vector<int>{20, 40}));
    // Only the area from the origin counts.
    EXPECT_EQ(Reds(StretchPicture(row, {2, 1}, {4, 1}, TStretchFilter::Nearest)), (std::vector<int>{10, 10, 20, 20}));
}

TEST(PictureResampler, FlatAreasStayFlatAndEqualSizesAreCopied) {
    QImage flat(7, 5, QImage::Format_ARGB32);
    flat.fill(qRgba(90, 140, 200, 77));
    const QImage detailed = [] {
        QImage picture(6, 4, QImage::Format_ARGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) picture.setPixel(x, y, qRgba(x * 40, y * 60, 255 - x * 40, 200));
        return picture;
    }();
    for (int code = 0; code <= 6; ++code) {
        const TStretchFilter filter = StretchFilterFromCode(code);
        for (const QSize size : {QSize(3, 2), QSize(11, 9), QSize(7, 13)}) {
            const QImage stretched = StretchPicture(flat, flat.size(), size, filter);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    ASSERT_EQ(stretched.pixel(x, y), flat.pixel(0, 0)) << code << " at " << x << "," << y;
        }
        EXPECT_EQ(StretchPicture(detailed, detailed.size(), detailed.size(), filter), detailed) << code;
    }
}

TEST(PictureResampler, AWindowGivesTheSameRowsAsTheWhole) {
    QImage picture(9, 7, QImage::Format_ARGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) picture.setPixel(x, y, qRgba((x * 29) % 256, (y * 37) % 256, (x * y) % 256, 255));
    const QSize target(20, 15);
    const QImage whole = StretchPicture(picture, picture.size(), target, TStretchFilter::Lanczos);
    const QRect window(5, 4, 7, 6);
    int rows = 0;
    StretchRows(picture, picture.size(), target, window, TStretchFilter::Lanczos, [&](int row, const QRgb* pixels) {
        for (int x = 0; x < window.width(); ++x) EXPECT_EQ(pixels[x], whole.pixel(window.left() + x, row));
        ++rows;
    });
    EXPECT_EQ(rows, window.height());
}

// The remembered stretch hands over the rows StretchRows gives, for a repeated picture (a new
// image with the same pixels), a picture changed in place, and another window or filter.
TEST(PictureResampler, RememberedStretchGivesTheRowsOfAFreshOne) {
    ForgetStretchedPictures();
    QImage picture(9, 7, QImage::Format_ARGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) picture.setPixel(x, y, qRgba((x * 29) % 256, (y * 37) % 256, (x * y) % 256, 200));
    const QSize target(20, 15);
    const auto rowsOf = [&](const QImage& source, const QRect& window, TStretchFilter filter, bool remembered) {
        QImage rows(target, QImage::Format_ARGB32);
        rows.fill(0);
        const auto copy = [&](int row, const QRgb* pixels) {
            std::copy_n(pixels, window.width(), reinterpret_cast<QRgb*>(rows.scanLine(row)) + window.left());
        };
        if (remembered) StretchRowsRemembered(source, source.size(), target, window, filter, copy);
        else StretchRows(source, source.size(), target, window, filter, copy);
        return rows;
    };
    const QRect whole(QPoint(0, 0), target);
    const QRect part(3, 2, 9, 8);
    QImage changed = picture.copy();
    changed.setPixel(4, 3, qRgba(0, 0, 0, 255));
    const struct {
        const char* Name;
        QImage Source;
        QRect Window;
        TStretchFilter Filter;
    } calls[] = {
        {"first", picture, whole, TStretchFilter::Linear},
        {"same pixels, new image", picture.copy(), whole, TStretchFilter::Linear},
        {"one pixel changed", changed, whole, TStretchFilter::Linear},
        {"another window", picture, part, TStretchFilter::Linear},
        {"another filter", picture, whole, TStretchFilter::Lanczos},
        {"back to the first", picture.copy(), whole, TStretchFilter::Linear},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.Name);
        EXPECT_EQ(rowsOf(call.Source, call.Window, call.Filter, true), rowsOf(call.Source, call.Window, call.Filter, false));
    }
    // A picture changed in place after it was stretched is stretched anew.
    QImage reused = picture.copy();
    const QImage before = rowsOf(reused, whole, TStretchFilter::Linear, true);
    reused.setPixel(0, 0, qRgba(255, 255, 255, 255));
    const QImage after = rowsOf(reused, whole, TStretchFilter::Linear, true);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, rowsOf(reused, whole, TStretchFilter::Linear, false));
}

// A stretch along one axis only takes shorter roads than one along both. A picture flat along
// the other axis gives the same rows on either road: a row stretched across must come out as the
// rows of that row repeated and stretched both ways, a column stretched down likewise. The
// pixels hold transparent runs, equal neighbours and partial alpha, as a text's layer does.
TEST(PictureResampler, OneWayStretchesMatchTheTwoWayStretchOfAFlatPicture) {
    const std::vector<QRgb> line = {0,          0,          qRgba(200, 10, 30, 255), qRgba(200, 10, 30, 255),
                                    qRgba(5, 90, 250, 128), 0,      qRgba(255, 255, 255, 255), qRgba(1, 2, 3, 4),
                                    qRgba(1, 2, 3, 4),      0,          0,                       qRgba(90, 60, 30, 200)};
    const int length = int(line.size());
    const auto repeated = [&](bool across, int copies) {
        QImage picture(across ? length : copies, across ? copies : length, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, line[std::size_t(across ? x : y)]);
        return picture;
    };
    const QImage row = repeated(true, 1), column = repeated(false, 1);
    const QImage rows = repeated(true, 4), columns = repeated(false, 4);
    for (int code = 0; code <= 6; ++code) {
        const TStretchFilter filter = StretchFilterFromCode(code);
        for (const int stretched : {length - 5, length + 1, 2 * length + 3}) {
            SCOPED_TRACE(testing::Message() << "filter " << code << ", " << length << " to " << stretched);
            const QImage acrossOnly = StretchPicture(row, row.size(), {stretched, 1}, filter);
            const QImage acrossKeptRows = StretchPicture(rows, rows.size(), {stretched, 4}, filter);
            const QImage acrossBoth = StretchPicture(rows, rows.size(), {stretched, 7}, filter);
            const QImage downOnly = StretchPicture(column, column.size(), {1, stretched}, filter);
            const QImage downKeptColumns = StretchPicture(columns, columns.size(), {4, stretched}, filter);
            const QImage downBoth = StretchPicture(columns, columns.size(), {7, stretched}, filter);
            for (int at = 0; at < stretched; ++at) {
                for (int other = 0; other < 7; ++other) {
                    ASSERT_EQ(acrossBoth.pixel(at, other), acrossOnly.pixel(at, 0)) << at << "," << other;
                    ASSERT_EQ(downBoth.pixel(other, at), downOnly.pixel(0, at)) << other << "," << at;
                }
                for (int other = 0; other < 4; ++other) {
                    ASSERT_EQ(acrossKeptRows.pixel(at, other), acrossOnly.pixel(at, 0)) << at << "," << other;
                    ASSERT_EQ(downKeptColumns.pixel(other, at), downOnly.pixel(0, at)) << other << "," << at;
                }
            }
        }
    }
}

TEST(PictureResampler, SamplesAtRealPositions) {
    const QImage row = GreyRow({0, 255});
    EXPECT_EQ(qRed(SamplePicture(row, 0.5, 0.5, TStretchFilter::Linear)), 0);
    EXPECT_EQ(qRed(SamplePicture(row, 1.0, 0.5, TStretchFilter::Linear)), 128);
    EXPECT_EQ(qRed(SamplePicture(row, 0.9, 0.5, TStretchFilter::Nearest)), 0);
    EXPECT_EQ(qRed(SamplePicture(row, 1.1, 0.5, TStretchFilter::Nearest)), 255);
    EXPECT_EQ(StretchFilterFromCode(9), TStretchFilter::Linear);
}

}  // namespace
}  // namespace tavomir
