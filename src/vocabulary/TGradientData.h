// A multi-stop colour gradient parsed from a colour list, giving each channel's value at a
// position inside a segment, linear or stepped by a profile.
#pragma once

#include <QString>

#include <vector>

namespace tavomir {

// The step width in percent of segment k: profile character (k mod length) + 1, "0".."9" give
// 0..90, "A".."K" 100..200; any other character and an empty profile give -1 (linear).
int ProfileStep(const QString& profile, int segmentIndex);

class TGradientData {
public:
    // One segment from a start colour to an end colour.
    struct TSegment {
        int StartRed = 0, StartGreen = 0, StartBlue = 0;
        int EndRed = 0, EndGreen = 0, EndBlue = 0;
        int DiffRed = 0, DiffGreen = 0, DiffBlue = 0;
    };

    TGradientData() = default;

    // colourList -> "#" colour {"#" colour}: n colours make n - 1 segments, one colour a flat
    // segment. False, leaving no segment, when the list does not begin with "#".
    bool Build(const QString& colorList, const QString& profile);

    int SegmentCount() const { return static_cast<int>(FSegments.size()); }
    const TSegment& Segment(int segmentIndex) const { return FSegments[segmentIndex]; }
    const QString& Profile() const { return FProfile; }

    // The channel at position 0..256 of segment k; random in [0, 1) scatters a stepped profile's
    // switching point. The caller rounds and draws a new random number per pixel.
    double RedAt(int segmentIndex, double position, double random) const;
    double GreenAt(int segmentIndex, double position, double random) const;
    double BlueAt(int segmentIndex, double position, double random) const;

private:
    double ChannelAt(int segmentIndex, int start, int difference, double position, double random) const;

    std::vector<TSegment> FSegments;
    QString FProfile;
};

}  // namespace tavomir
