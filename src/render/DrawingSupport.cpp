// Small routines shared by the drawing, page-layout and table code.
#include "render/DrawingSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPolygon>
#include <QStandardPaths>

#include <cmath>

#include "vocabulary/TProgramRandom.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

int RoundDownToMultiple(int value, int step) {
    if (step == 0) return value;
    // Truncation goes toward zero on both sides: with step 5, 17 gives 15 and -17 gives -15.
    return step * static_cast<int>(std::trunc(static_cast<double>(value) / step));
}

double SnapToStep(bool zeroBecomesStep, double step, double value) {
    // The step must not be 0 here, unlike in RoundDownToMultiple. In the default rounding mode a
    // tie goes to the even multiple: value 5 with step 2 is 2.5 steps and gives 4.
    const double snapped = step * std::nearbyint(value / step);
    if (zeroBecomesStep && snapped == 0) return step;
    return snapped;
}

// 128 is 50.2 percent and gives 50.
int ByteToPercent(int value) { return static_cast<int>(RoundHalfEven(value / 255.0 * 100)); }

bool SizeExceedsLimit(QSizeF candidate, QSizeF limit, QSizeF previous, bool widthOnly) {
    // The widths are compared exactly, so the smallest difference counts as another width.
    const bool sameWidth = candidate.width() == previous.width();
    if (widthOnly) return !sameWidth && candidate.width() > limit.width();
    if (sameWidth) return candidate.height() > limit.height();
    return candidate.width() > limit.width() || candidate.height() > limit.height();
}

int NormalizeModeCode(std::uint8_t code) { return code == 0 || code == 1 || code == 3 ? code : 2; }

void RotateBitmap180(QImage& bitmap) { bitmap = bitmap.mirrored(true, true); }

void DrawRhombusShape(QPainter& painter, int left, int top, int bottom, int right) {
    // The last column is right - 1, so the middle lies between left and that column: 0 and 10 give
    // 4.5, which rounds to the even 4.
    const int middleX = static_cast<int>(RoundHalfEven((left + right - 1) / 2.0));
    const int middleY = static_cast<int>(RoundHalfEven((top + bottom - 1) / 2.0));
    const QPolygon corners({QPoint(middleX, top), QPoint(right - 1, middleY), QPoint(middleX, bottom - 1),
                            QPoint(left, middleY)});
    painter.drawPolygon(corners);
}

// Only a regular file is read: a FIFO named as a picture would block the run for ever.
TFileResult LoadPngIntoBitmap(QImage& bitmap, const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) return TFileResult::Failed(UnableToRead(fileName, QStringLiteral("not a regular file")));
    QImageReader reader(fileName, "png");
    QImage png = reader.read();
    if (png.isNull()) return TFileResult::Failed(UnableToRead(fileName, reader.errorString()));
    // Colours as stored, whatever their alpha: transparent pixels keep the colour the file gives.
    png.convertTo(QImage::Format_ARGB32);
    QImage opaque(png.size(), QImage::Format_RGB32);
    for (int y = 0; y < png.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(png.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        // The alpha byte is forced to 255, as RGB32 expects, and the colour bytes stay unblended.
        for (int x = 0; x < png.width(); ++x) target[x] = source[x] | 0xFF000000u;
    }
    // A newly made image does not know the PNG's resolution, so it is carried over by hand.
    opaque.setDotsPerMeterX(png.dotsPerMeterX());
    opaque.setDotsPerMeterY(png.dotsPerMeterY());
    // Assigned last, after every failing return, so a failed read leaves the caller's bitmap
    // alone.
    bitmap = std::move(opaque);
    return {};
}

void RandomPermutation(std::vector<int>& cells, int count, TProgramRandom& random) {
    if (count <= 0) return;
    // The vector only grows; cells past count keep their values.
    if (static_cast<int>(cells.size()) < count) cells.resize(static_cast<std::size_t>(count));
    std::vector<int> left(static_cast<std::size_t>(count));
    for (int number = 0; number < count; ++number) left[static_cast<std::size_t>(number)] = number;
    for (int index = 0; index < count; ++index) {
        // The generator's answer is an index into the numbers left. With {0, 1, 2}, index 1 puts 1
        // in the cell and leaves {0, 2}, so no number can come twice. The erase keeps the rest in
        // order; another way of removing would give other permutations for the same random
        // sequence. The cost grows with the square of count.
        const auto taken = left.begin() + random.Below(static_cast<int>(left.size()));
        cells[static_cast<std::size_t>(index)] = *taken;
        left.erase(taken);
    }
}

QString DesktopFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Without a desktop location the home folder takes its place, so callers can append a file
    // name either way.
    if (folder.isEmpty()) folder = QDir::homePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace tavomir
