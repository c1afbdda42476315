// The directive checks of the pictures a card places and of how they are loaded, coloured and
// layered: IMAGE, IMAGESIZE, IMAGEFILTER, IMAGELIMIT, ICON, ICONS, PATTERN, VECTOR, LOADPDF,
// MOSAIC, QRCODE, CHROMAKEY, COLOR, TRANSFORM, LAYER and LAYERDRAW. They record nothing: the
// build's executors act on these lines.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckImage(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckImageSize(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckImageFilter(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckImageLimit(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckIcon(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckIcons(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPattern(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckVector(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckLoadPdf(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckMosaic(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckQrCode(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckChromaKey(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckColor(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTransform(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckLayer(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckLayerDraw(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
