// Composition of a picture into an area by placing or splitting it on each axis.
#include "build/SplitImageComposition.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavomir {

namespace {

// A run of picture pixels along one axis and where it lands in the area.
struct TSegment {
    int SourceStart = 0;
    int Length = 0;
    int TargetStart = 0;
};

int PercentOf(double percent, int size) { return static_cast<int>(std::lround(percent * size / 100)); }

// The runs of one axis: the picture centred at loc % of the area, or (loc < 0) split at |loc| %
// of the picture with the parts at the two ends and the gap filled with strips taken from the
// cut onward.
std::vector<TSegment> AxisSegments(int inner, int output, double loc, double copy) {
    if (loc >= 0) return {{0, inner, PercentOf(loc, output) - inner / 2}};
    const double split = -loc;
    if (split >= 100) return {{0, inner, 0}};
    const int cut = std::clamp(PercentOf(split, inner), 0, inner);
    const int tail = inner - cut;
    std::vector<TSegment> segments{{0, cut, 0}};
    const int gapEnd = output - tail;
    const int strip = std::max(1, PercentOf(copy > 0 ? copy : 10, inner));
    const int stripStart = std::max(0, std::min(cut, inner - strip));
    for (int position = cut; position < gapEnd; position += strip)
        segments.push_back({stripStart, std::min(strip, gapEnd - position), position});
    segments.push_back({cut, tail, gapEnd});
    return segments;
}

QImage CroppedSource(const QImage& source, const TSplitComposition& composition) {
    QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    if (!composition.Crop) return picture;
    const int left = PercentOf(composition.CropX, picture.width());
    const int top = PercentOf(composition.CropY, picture.height());
    const int right = PercentOf(composition.CropX + composition.CropWidth, picture.width());
    const int bottom = PercentOf(composition.CropY + composition.CropHeight, picture.height());
    return picture.copy(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

}  // namespace

QImage ComposeSplitImage(const QImage& source, const TSplitComposition& composition) {
    const QSize output = composition.Output;
    if (output.isEmpty() || source.isNull()) return {};
    QImage picture = CroppedSource(source, composition);
    if (picture.isNull()) return {};
    const QSize inner = composition.Inner.isEmpty() ? picture.size() : composition.Inner;
    if (inner != picture.size()) picture = StretchPicture(picture, picture.size(), inner, composition.Filter);
    QImage composed(output, QImage::Format_ARGB32);
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const TSegment& across : AxisSegments(inner.width(), output.width(), composition.LocX, composition.CopyX))
        for (const TSegment& down : AxisSegments(inner.height(), output.height(), composition.LocY, composition.CopyY))
            painter.drawImage(QPoint(across.TargetStart, down.TargetStart), picture,
                              QRect(across.SourceStart, down.SourceStart, across.Length, down.Length));
    return composed;
}

}  // namespace tavomir
