// The executors of TRACK and TRACKRECT: straight sections of a race track, a band divided into
// lanes by lengthwise lines and into spaces by cross lines, each joined to the section drawn
// before it on the card by straight or curved links when its flags ask.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// TRACK = range, x1, y1, x2, y2, track width, colour [, lanes [, spaces [, flags [, thickness
//         [, left factor [, right factor [, pattern [, link spaces]]]]]]]]
// The section runs from the first point to the second. Lanes and spaces are expressions, 1 when
// absent; below 1 (or empty) the line draws nothing and does not apply. Flags: S and E close the
// start and the end with a cross line, H draws even lanes half a space ahead, L links every line
// to the previous section's line of its name straight and C with a curve (C wins), R and F leave
// the outermost right and left line unlinked. The factors (expressions read as written, 1 when
// absent) pull the curves of the left and right edge; the lines between take shares of them. The
// pattern (O, D and S letters) strokes the lines; link spaces are the cross lines of each lane's
// link, "-" separating the counts of lanes 1, 2, ... (repeated over the lanes; 1 when absent).
bool ExecTrack(const TExecutorCall& call);
// TRACKRECT = range, x, y, width, height, track width, then as TRACK: the section runs from the
// position to the opposite corner of the box, so a negative width or height starts it at the
// right or bottom.
bool ExecTrackRect(const TExecutorCall& call);

void RegisterTrackExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
