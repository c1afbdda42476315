// The executors of IMAGE, which draws an image file into a rectangle of the work bitmap, and of
// IMAGEFILTER, which sets how the later pictures of the card are resampled, blended and masked.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

/* IMAGE = range, file, x, y, width, height [, angle [, flags [, alpha [, texture or crop x, y
           [, skew x, y or crop width, height [, image width, height [, loc x, y
           [, copy x, y]]]]]]]]
   The file is looked for as named, in the folder of an unpacked zipped script and in the
   script's folder; a missing one is logged as "Missing image file <name>" and the build goes on.
   Flags: P keep the proportions, C crop to fill, O crop by percentages, R keep the size when
   turned, D physical size by the file's DPI, U S E W align top, bottom, right, left, T colour
   key, N the PNG's own transparency, H V mirror, X tile, G grey, A smooth (once per A), I turn
   by the EXIF orientation, J the alternative JPEG reader. The call's switch records the drawn
   rectangle for LIMIT; without it the declared rectangle counts. False only for a card outside
   the range. */
bool ExecImage(const TExecutorCall& call);

// IMAGEFILTER = filter [, blend [, mask]]: NEAREST DRAFT LINEAR COSINE SPLINE LANCZOS MITCHELL;
// SOLID ADD SUB MOD DIV DARKEN LIGHTEN SCREEN DODGE BURN DIFFERENCE EXCLUSION AVERAGE SCALE
// BLENDADD BLENDMOD; a PNG file whose alpha masks the pictures (empty for none). Unknown names
// and a mask that is missing or no PNG leave the setting as it was.
bool ExecImageFilter(const TExecutorCall& call);

void RegisterImageExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
