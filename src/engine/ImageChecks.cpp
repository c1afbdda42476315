// The directive checks of pictures, icons, patterns, vector drawings, PDF pages, mosaics, QR
// codes, image colouring and layers.
#include "engine/ImageChecks.h"

#include <QDir>

#include <algorithm>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/ParameterTokens.h"

namespace tavomir {

namespace {

// The corners and the centre a chroma key may take its colour from, instead of a colour.
const QStringList ChromaKeySources = {QStringLiteral("TOPLEFT"),     QStringLiteral("TOPRIGHT"),
                                      QStringLiteral("BOTTOMLEFT"),  QStringLiteral("BOTTOMRIGHT"),
                                      QStringLiteral("CENTER"),      QStringLiteral("NULL")};
const QStringList ResamplingFilters = {QStringLiteral("NEAREST"), QStringLiteral("DRAFT"),  QStringLiteral("LINEAR"),
                                       QStringLiteral("COSINE"),  QStringLiteral("SPLINE"), QStringLiteral("LANCZOS"),
                                       QStringLiteral("MITCHELL")};
const QStringList BlendModes = {
    QStringLiteral("SOLID"),      QStringLiteral("ADD"),       QStringLiteral("SUB"),     QStringLiteral("MOD"),
    QStringLiteral("DIV"),        QStringLiteral("DARKEN"),    QStringLiteral("LIGHTEN"), QStringLiteral("SCREEN"),
    QStringLiteral("DODGE"),      QStringLiteral("BURN"),      QStringLiteral("DIFFERENCE"),
    QStringLiteral("EXCLUSION"),  QStringLiteral("AVERAGE"),   QStringLiteral("SCALE"),   QStringLiteral("BLENDADD"),
    QStringLiteral("BLENDMOD")};

// The files of a VECTOR line are taken as written: no placeholders, since the drawing cannot be
// made up. A missing one keeps the line, as a missing picture does.
void TestVectorFiles(TDirectiveChecker& checker, const TCheckedLine& line, TParameterTests& tests, int position) {
    TDeck& deck = checker.Deck();
    if (!tests.Has(position) || deck.Flow().HasSaveDirective) return;
    if (deck.CheckFilesExist(tests.At(position), line.Index, checker.Engine().Log())) return;
    tests.WarnKeepLine(QStringLiteral("Invalid image <") + tests.At(position) + u'>');
}

// The folder part of a mosaic's file mask: everything up to the last separator, either kind.
QString FolderPart(const QString& mask) {
    const qsizetype end = std::max(mask.lastIndexOf(u'/'), mask.lastIndexOf(u'\\'));
    return end < 0 ? QString() : mask.left(end + 1);
}

// A mosaic's pictures are looked for in a folder that must be there, taken from the work folder;
// a mask without a folder looks in the work folder, which is.
void TestMosaicFolder(const TDeck& deck, TParameterTests& tests, int position) {
    const QString mask = tests.At(position);
    if (mask.isEmpty()) return;
    const QString folder = FolderPart(mask);
    if (folder.isEmpty() || QDir(ResolveDeckPath(deck, QString(folder).replace(u'\\', u'/'))).exists())
        return;
    tests.Warn(QStringLiteral("Folder not found: ") + folder);
}

}  // namespace

// IMAGE=range, file, x, y, width, height [, angle [, flags [, alpha [, texture width, height
//       [, skew x, y [, image width, height [, location x, y [, copy x, y]]]]]]]]
void CheckImage(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(5, 6);
    tests.CardRange();
    // The names are looked for without the text tags a linked cell may carry.
    if (!checker.Deck().Flow().HasSaveDirective) {
        tests.Replace(2, StripInlineTags(tests.At(2)));
        tests.ImageFiles(2);
    }
    tests.TestEach(3, 6, TValueKind::Coordinate);
    tests.Test(7, TValueKind::Expression);
    tests.Flags(8, u"TAPDGXHVNRCUESWIJO");
    tests.Test(9, TValueKind::Alpha, TEmpty::Ok);
    tests.TestEach(10, 19, TValueKind::Coordinate, TEmpty::Ok);
}

// IMAGESIZE=range, file
void CheckImageSize(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.ImageFiles(2);
}

// IMAGEFILTER=filter [, blend [, mask file]]
void CheckImageFilter(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.Keyword(1, QStringLiteral("filter"), ResamplingFilters);
    tests.Keyword(2, QStringLiteral("blend"), BlendModes);
}

// IMAGELIMIT=range, x, y, width, height, colour [, threshold]
void CheckImageLimit(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(4, 5);
    tests.CardRange();
    tests.TestEach(2, 5, TValueKind::Coordinate);
    tests.Test(6, TValueKind::PlainColorList);
    tests.Test(7, TValueKind::IntegerExpression, Bracketed(QStringLiteral("Invalid integer expression")));
}

// ICON=range, key, file [, width factor [, height factor [, x offset [, y offset [, alpha
//      [, angle [, boundary [, number]]]]]]]]
void CheckIcon(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    if (tests.At(2).trimmed().isEmpty()) tests.Warn(QStringLiteral("Icon key can't be empty"));
    tests.Test(4, TValueKind::Expression, Bracketed(QStringLiteral("Invalid width factor")));
    tests.Test(5, TValueKind::Expression, Bracketed(QStringLiteral("Invalid height factor")));
    tests.Test(6, TValueKind::Expression, Bracketed(QStringLiteral("Invalid horizontal offset")));
    tests.Test(7, TValueKind::Expression, Bracketed(QStringLiteral("Invalid vertical offset")));
    tests.Test(8, TValueKind::Alpha, TEmpty::Ok);
    tests.Test(9, TValueKind::Numeric);
    tests.WholeNumber(11, Bracketed(QStringLiteral("Invalid expression")));
    tests.ImageFiles(3);
}

// ICONS=range, keys, x, y, width, height, object width, object height [, angle [, flags
//       [, horizontal alignment [, vertical alignment [, alpha [, key length [, width factor
//       [, height factor [, frames [, angle [, boundary [, layout width]]]]]]]]]]]]
void CheckIcons(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.TestEach(3, 8, TValueKind::Coordinate);
    tests.Test(9, TValueKind::Numeric);
    tests.Flags(10, u"TARNPCVWHLXGOQE");
    tests.HorizontalAlignment(11);
    tests.VerticalAlignment(12);
    tests.Test(13, TValueKind::Alpha, TEmpty::Ok);
    tests.WholeNumber(14, Bracketed(QStringLiteral("Invalid key length")));
    tests.Test(15, TValueKind::Expression, Bracketed(QStringLiteral("Invalid width factor")));
    tests.Test(16, TValueKind::Expression, Bracketed(QStringLiteral("Invalid height factor")));
    // Icons laid out in frames take the frames' sizes, so the area's may well be 0.
    if (tests.At(17).isEmpty()) tests.NoteZeroSize(5, 6);
    tests.Test(18, TValueKind::Numeric, TEmpty::Ok);
    tests.WholeNumber(20, Bracketed(QStringLiteral("Invalid layout width")));
}

// PATTERN=range, file, repetition, x, y, width, height, object width, object height [, angle
//         [, flags [, horizontal alignment [, vertical alignment [, alpha]]]]]
void CheckPattern(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(6, 7);
    tests.CardRange();
    tests.ImageFiles(2);
    tests.Test(3, TValueKind::Expression);
    tests.TestEach(4, 9, TValueKind::Coordinate);
    tests.Test(10, TValueKind::Numeric);
    tests.Flags(11, u"TARNPV");
    tests.HorizontalAlignment(12);
    tests.VerticalAlignment(13);
    tests.Test(14, TValueKind::Alpha, TEmpty::Ok);
}

// VECTOR=range, file, x, y, width, height [, angle [, alpha [, flags [, from, to]]]]
void CheckVector(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(5, 6);
    tests.CardRange();
    TestVectorFiles(checker, line, tests, 2);
    tests.TestEach(3, 6, TValueKind::Coordinate);
    tests.Test(7, TValueKind::Expression);
    tests.Test(8, TValueKind::Expression);
    tests.Flags(9, u"IE");
}

// LOADPDF=range, PDF file, x, y, width, height [, page [, resolution [, angle [, flags]]]]
void CheckLoadPdf(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(5, 6);
    tests.CardRange();
    tests.TestEach(3, 6, TValueKind::Coordinate);
    tests.Test(7, TValueKind::Expression, Trailing(QStringLiteral("Page number not valid: ")));
    tests.Test(8, TValueKind::Expression, Trailing(QStringLiteral("DPI value not valid: ")));
    tests.Test(9, TValueKind::Expression, Bracketed(QStringLiteral("Angle not valid:")));
    tests.Flags(10, u"IE");
}

// MOSAIC=range, folder, x, y, width, height [, page [, flags [, zoom]]]
void CheckMosaic(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TestMosaicFolder(checker.Deck(), tests, 2);
    tests.NoteZeroSize(5, 6);
    tests.CardRange();
    tests.TestEach(3, 6, TValueKind::Coordinate);
    tests.Test(7, TValueKind::Numeric, Trailing(QStringLiteral("Page number not valid: ")));
    tests.Flags(8, u"HVS");
    tests.Test(9, TValueKind::Numeric, Trailing(QStringLiteral("Zoom not valid: ")));
}

// QRCODE=range, text, x, y, width, height [, code colour [, background colour]]
void CheckQrCode(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.NoteZeroSize(5, 6);
    tests.CardRange();
    tests.TestEach(3, 6, TValueKind::Coordinate);
    tests.TestEach(7, 8, TValueKind::Color);
}

// CHROMAKEY=source [, level]: the source is a corner, the centre, NULL or a colour; only a key
// taken from the picture has a level worth testing.
void CheckChromaKey(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const QString source = tests.At(1).toUpper();
    tests.Replace(1, source);
    if (ChromaKeySources.contains(source)) tests.Test(2, TValueKind::Expression);
    else tests.Test(1, TValueKind::PlainColorList, Bracketed(QStringLiteral("Invalid parameter")));
}

// COLOR=range, colour [, brightness-contrast-saturation]
void CheckColor(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.Test(2, TValueKind::Color, TEmpty::Ok);
    const QString adjustment = tests.At(3);
    if (!adjustment.isEmpty() && !IsAmpersandColor(adjustment))
        tests.Warn(QStringLiteral("Invalid Brightness/Contrast/Saturation <") + adjustment + u'>');
}

// TRANSFORM=range [, x1, y1, x2, y2, x3, y3, x4, y4]: the corners in percent, from the top left
// clockwise.
void CheckTransform(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.TestEach(2, 9, TValueKind::Expression, TEmpty::Ok);
}

// LAYER=[alpha [, x offset, y offset [, angle [, name [, width [, height [, flags]]]]]]]
void CheckLayer(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.Test(1, TValueKind::Alpha, TEmpty::Ok);
    tests.TestEach(2, 3, TValueKind::SingleCoordinate);
    tests.Test(4, TValueKind::Expression);
    tests.TestEach(6, 7, TValueKind::Expression);
    tests.Flags(8, u"C", TFlagSequence::Refused);
}

// LAYERDRAW=range, layer name [, alpha [, x offset, y offset [, angle [, width [, height]]]]]
void CheckLayerDraw(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.Test(3, TValueKind::Alpha, TEmpty::Ok);
    tests.TestEach(4, 5, TValueKind::SingleCoordinate);
    tests.TestEach(6, 8, TValueKind::Expression);
}

}  // namespace tavomir
