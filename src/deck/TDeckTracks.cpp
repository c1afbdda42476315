// The stored lane lines of a race-track section and the links remembered while one draws.
#include "deck/TDeckTracks.h"

#include <algorithm>

namespace tavomir {

namespace {

// The last line of the name, for a const or a changeable list alike.
template <typename TLines>
auto LastOfName(TLines& lines, const QString& name) -> decltype(&lines.front()) {
    const auto found = std::find_if(lines.rbegin(), lines.rend(), [&](const TTrack& line) { return line.Name == name; });
    return found == lines.rend() ? nullptr : &*found;
}

}  // namespace

const TTrack* TDeckTracks::FindTrack(const QString& name) const { return LastOfName(FLines, name); }

void TDeckTracks::SetTracksUsed(bool used) {
    for (TTrack& line : FLines) line.Used = used;
}

void TDeckTracks::DeleteTracksByUsed(bool used) {
    std::erase_if(FLines, [used](const TTrack& line) { return line.Used == used; });
}

void TDeckTracks::StoreTrackLine(const QString& name, QPoint end, QPoint direction) {
    if (TTrack* line = LastOfName(FLines, name)) {
        *line = TTrack{name, end, direction, true};
        return;
    }
    FLines.push_back(TTrack{name, end, direction, true});
}

}  // namespace tavomir
