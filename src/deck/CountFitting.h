// CountFitting: how many items of one size, with gaps, fit into a length.
#pragma once

namespace tavomir {

// With gapsBetween off: the integer part of t + length / (size + gap). With it on: the largest
// count k for which t + size * k + gap * (k - 1) is not greater than the length (0 when one
// item does not fit). t is 0.000000001 with the tolerance switch on, 0 otherwise.
int CountFitting(bool gapsBetween, bool tolerance, double size, double gap, double length);

}  // namespace tavomir
