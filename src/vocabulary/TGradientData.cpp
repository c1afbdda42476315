// A multi-stop colour gradient parsed from a colour list.
#include "vocabulary/TGradientData.h"

#include <QStringList>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

int ProfileStep(const QString& profile, int segmentIndex) {
    if (profile.isEmpty() || segmentIndex < 0) return -1;
    const QChar step = profile[segmentIndex % profile.size()];
    if (step >= u'0' && step <= u'9') return (step.unicode() - u'0') * 10;
    if (step >= u'A' && step <= u'K') return 100 + (step.unicode() - u'A') * 10;
    return -1;
}

bool TGradientData::Build(const QString& colorList, const QString& profile) {
    FSegments.clear();
    // The profile is stored before the list is checked, so it is replaced even when the result is
    // false.
    FProfile = profile;
    if (!colorList.startsWith(u'#')) return false;
    std::vector<TRgbBytes> colors;
    // Dropping the first "#" avoids an empty first piece; each piece gets its "#" back for
    // HexToColor.
    for (const QString& piece : colorList.mid(1).split(u'#'))
        colors.push_back(ColorToRgbBytes(HexToColor(u'#' + piece)));
    if (colors.size() == 1) colors.push_back(colors.front());
    // Neighbouring segments share a colour, so one ends where the next starts.
    for (std::size_t index = 0; index + 1 < colors.size(); ++index) {
        const TRgbBytes& start = colors[index];
        const TRgbBytes& end = colors[index + 1];
        FSegments.push_back({start.Red, start.Green, start.Blue, end.Red, end.Green, end.Blue, end.Red - start.Red,
                             end.Green - start.Green, end.Blue - start.Blue});
    }
    return true;
}

double TGradientData::ChannelAt(int segmentIndex, int start, int difference, double position, double random) const {
    const double step = ProfileStep(FProfile, segmentIndex);
    // Position 0 gives the start colour and 256 the end colour.
    if (step < 0) return start + position * difference / 256;
    // The segment switches at its middle, the switching point scattered over a band step% wide.
    return (step * random - step / 2) * 2.56 + 128 > position ? start : start + difference;
}

// The switching point depends on the segment and random, not on the channel. Pass the same random
// number to all three channel methods for a pixel, or a stepped profile may mix the start of one
// channel with the end of another.
double TGradientData::RedAt(int segmentIndex, double position, double random) const {
    const TSegment& segment = Segment(segmentIndex);
    return ChannelAt(segmentIndex, segment.StartRed, segment.DiffRed, position, random);
}

double TGradientData::GreenAt(int segmentIndex, double position, double random) const {
    const TSegment& segment = Segment(segmentIndex);
    return ChannelAt(segmentIndex, segment.StartGreen, segment.DiffGreen, position, random);
}

double TGradientData::BlueAt(int segmentIndex, double position, double random) const {
    const TSegment& segment = Segment(segmentIndex);
    return ChannelAt(segmentIndex, segment.StartBlue, segment.DiffBlue, position, random);
}

}  // namespace tavomir
