// The table of directive checks by directive number, and the checks many directives share.
#include "engine/DirectiveChecks.h"

#include <array>

#include "engine/FlowChecks.h"
#include "engine/GeometryChecks.h"
#include "engine/ImageChecks.h"
#include "engine/JobChecks.h"
#include "engine/LineChecks.h"
#include "engine/OrderChecks.h"
#include "engine/OutputChecks.h"
#include "engine/PageChecks.h"
#include "engine/PageElementChecks.h"
#include "engine/RasterChecks.h"
#include "engine/RichTextChecks.h"
#include "engine/ShapeChecks.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TableChecks.h"
#include "engine/TextChecks.h"
#include "vocabulary/Vocabulary.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

using TDirectiveCheckTable = std::array<TDirectiveCheck, KeywordCount + 1>;

// Blocks, includes, inputs, frames, seeds and link options: their passes have done all there is.
constexpr const char16_t* DirectivesWithoutCheck[] = {
    u"CASE",       u"CASEELSE",   u"COMMENT",     u"ELSE",        u"ELSEIF",      u"ENDFRAME",
    u"ENDIF",      u"ENDIMAGEENC", u"ENDLAYER",   u"ENDLINK",     u"ENDSECTION",  u"ENDSELECT",
    u"ENDSEQUENCE", u"ENDVISUAL", u"FRAME",       u"FRAMEREC",    u"IF",          u"IMAGEENC",
    u"INCLUDE",    u"INPUTCHOICE", u"INPUTLIST",  u"INPUTNUMBER", u"INPUTTEXT",   u"LABELMERGE",
    u"LINKADO",    u"LINKAUTO",   u"LINKBOOL",    u"LINKCACHE",   u"LINKCOLOR",   u"LINKCSV",
    u"LINKENCCSV", u"LINKENCODE", u"LINKEXEC",    u"LINKFILL",    u"LINKFILTER",  u"LINKFONT",
    u"LINKMULCOPY", u"LINKMULDIS", u"LINKMULTI",  u"LINKNEW",     u"LINKPOST",    u"LINKRANDOM",
    u"LINKREP",    u"LINKSEP",    u"LINKSORT",    u"LINKSPLIT",   u"LINKSTYLES",  u"LINKTAB",
    u"LINKTRIM",   u"LINKUNI",    u"SECTION",     u"SEED",        u"SELECT",      u"SEQUENCE",
};

// The directives with checks of their own.
struct TNamedCheck {
    // Looked up in the vocabulary when the table is built, so the entry takes effect only if the
    // spelling is a known keyword.
    const char16_t* Name;
    // The check is called with the checker and the line, in the form CheckNothing shows below.
    TDirectiveCheck Check;
};
// The order of the entries does not matter as long as a name is listed once; of two entries for
// one name the later would win. Several directives may share a check: TRACK and TRACKRECT do, as
// do RTFTEXT and RTFFILE, and LOG, SET and FLAGS. A directive left out of both this list and
// DirectivesWithoutCheck still gets the common count test.
constexpr TNamedCheck OwnChecks[] = {
    {u"CARDS", &CheckCards},   {u"CARDSIZE", &CheckCardSize},     {u"CANVASSIZE", &CheckCanvasSize},
    {u"CANVAS", &CheckCanvas}, {u"CANVASWORK", &CheckCanvasWork}, {u"DPI", &CheckDpi},
    {u"UNIT", &CheckUnit},     {u"ZOOM", &CheckZoom},             {u"OVERSAMPLE", &CheckOversample},
    {u"ORIGIN", &CheckOrigin}, {u"DEPTH", &CheckDepth},
    // Shapes
    {u"CIRCLE", &CheckCircle},       {u"ELLIPSE", &CheckEllipse}, {u"RECTANGLE", &CheckRectangle},
    {u"RHOMBUS", &CheckRhombus},     {u"ROUNDRECT", &CheckRoundRect}, {u"PIE", &CheckPie},
    {u"POLY", &CheckPoly},           {u"POLYGON", &CheckPolygon}, {u"STAR", &CheckStar},
    {u"TRIANGLE", &CheckTriangle},   {u"SYMBOL", &CheckSymbol},
    // Pictures, icons and layers.
    {u"IMAGE", &CheckImage},         {u"IMAGESIZE", &CheckImageSize},   {u"IMAGEFILTER", &CheckImageFilter},
    {u"IMAGELIMIT", &CheckImageLimit}, {u"ICON", &CheckIcon},           {u"ICONS", &CheckIcons},
    {u"PATTERN", &CheckPattern},     {u"VECTOR", &CheckVector},         {u"LOADPDF", &CheckLoadPdf},
    {u"MOSAIC", &CheckMosaic},       {u"QRCODE", &CheckQrCode},         {u"CHROMAKEY", &CheckChromaKey},
    {u"COLOR", &CheckColor},         {u"TRANSFORM", &CheckTransform},   {u"LAYER", &CheckLayer},
    {u"LAYERDRAW", &CheckLayerDraw},
    // Fonts and text.
    {u"FONT", &CheckFont},           {u"FONTALIAS", &CheckFontAlias},   {u"FONTCHANGE", &CheckFontChange},
    {u"FONTRANGE", &CheckFontRange}, {u"TEXT", &CheckText},             {u"TEXTFONT", &CheckTextFont},
    {u"TEXTLIMIT", &CheckTextLimit},
    // Lines, curves, grids, tracks, fills and pens.
    {u"LINE", &CheckLine},           {u"LINERECT", &CheckLineRect},     {u"BEZIER", &CheckBezier},
    {u"BEZIERS", &CheckBeziers},     {u"GRID", &CheckGrid},             {u"HEXGRID", &CheckHexGrid},
    {u"TRACK", &CheckTrack},         {u"TRACKRECT", &CheckTrack},       {u"FILL", &CheckFill},
    {u"GRADIENTS", &CheckGradients}, {u"BUTTON", &CheckButton},         {u"EDGE", &CheckEdge},
    {u"BRUSH", &CheckBrush},         {u"CORRECTION", &CheckCorrection},
    // Raster effects and generated boards.
    {u"BACKGROUND", &CheckBackground}, {u"BLEED", &CheckBleed},         {u"COLORCHANGE", &CheckColorChange},
    {u"CONTOUR", &CheckContour},     {u"COPY", &CheckCopy},             {u"MANDALA", &CheckMandala},
    {u"VORONOI", &CheckVoronoi},
    // HTML and RTF text.
    {u"HTMLTEXT", &CheckHtmlText},   {u"HTMLFILE", &CheckHtmlFile},     {u"RTFTEXT", &CheckRtfText},
    {u"RTFFILE", &CheckRtfText},     {u"HTMLFONT", &CheckHtmlFont},     {u"HTMLBORDER", &CheckHtmlBorder},
    {u"HTMLMARGINS", &CheckHtmlMargins}, {u"HTMLIMAGE", &CheckHtmlImage}, {u"HTMLKEY", &CheckHtmlKey},
    {u"HTMLFONTSTEP", &CheckHtmlFontStep}, {u"HTMLLANG", &CheckHtmlLang},
    // The virtual table and the tags.
    {u"DECK", &CheckDeck},           {u"TOKEN", &CheckToken},           {u"DRAW", &CheckDraw},
    {u"TABLE", &CheckTable},         {u"TAG", &CheckTag},               {u"TAGF", &CheckTagFilter},
    {u"TAGS", &CheckTagSchema},
    // Card order and ranges.
    {u"COPYCARD", &CheckCopyCard},   {u"DUPLEX", &CheckDuplex},         {u"FOLD", &CheckFold},
    {u"RANGE", &CheckRange},         {u"RENDER", &CheckRender},         {u"BASERANGE", &CheckBaseRange},
    {u"SEEDRANGE", &CheckSeedRange},
    // Counters, flow, state and bookmarks.
    {u"COUNTER", &CheckCounter},     {u"DICE", &CheckDice},             {u"FOR", &CheckFor},
    {u"COLORS", &CheckColors},       {u"LIMIT", &CheckLimit},           {u"STORE", &CheckStore},
    {u"LOG", &CheckRangeOnly},       {u"SET", &CheckRangeOnly},         {u"FLAGS", &CheckRangeOnly},
    {u"EXPRESSION", &CheckExpression}, {u"FACTORS", &CheckFactors},     {u"SPECIAL", &CheckSpecial},
    {u"FOLDER", &CheckFolder},       {u"BOOKMARK", &CheckBookmark},     {u"LINK", &CheckLink},
    {u"VISUAL", &CheckVisual},
    // Image outputs.
    {u"SAVE", &CheckSave},           {u"PNGCOMP", &CheckPngComp},       {u"CMYK", &CheckCmyk},
    {u"SAVEGIFA", &CheckSaveGifAnim}, {u"SAVEPAGES", &CheckSavePages},  {u"DISPLAY", &CheckDisplay},
    // PDF files, the card store, child runs, batch files and downloads.
    {u"SAVEPDF", &CheckSavePdf},     {u"MERGEPDF", &CheckMergePdf},     {u"MODULEPDF", &CheckModulePdf},
    {u"STORESAVE", &CheckStoreSave}, {u"STORELOAD", &CheckStoreLoad},   {u"THREADS", &CheckThreads},
    {u"TAVOMIR", &CheckChildRun},    {u"BATCH", &CheckBatch},           {u"DOWNLOAD", &CheckDownload},
    {u"COMPARE", &CheckCompare},
    // The printed pages: sheet, margins, gaps, border, page elements and the cards printed.
    {u"PAGE", &CheckPage},           {u"MARGINS", &CheckMargins},       {u"GAP", &CheckGap},
    {u"BORDER", &CheckBorder},       {u"PAGEFONT", &CheckPageFont},     {u"HEADER", &CheckHeader},
    {u"FOOTER", &CheckFooter},       {u"PAGETEXT", &CheckPageText},     {u"PAGESHAPE", &CheckPageShape},
    {u"PAGEIMAGE", &CheckPageImage}, {u"PAGEBREAK", &CheckPageBreak},   {u"PRINT", &CheckPrint},
};

// Every directive starts with the common count test; the directives with checks of their own
// replace it below. A name that is no directive registers nothing (the test of the tables
// catches it).
TDirectiveCheckTable BuildDirectiveChecks() {
    // The array has one slot more than there are keywords, so a directive number is its own index:
    // 1 to KeywordCount for the directives and 0 for whatever is not one.
    TDirectiveCheckTable table;
    // Filling comes first because the array starts out uninitialized and the steps below overwrite
    // single slots. It leaves no slot without a function, so a caller needs no null test.
    table.fill(&CheckParameterCount);
    // This must follow the fill, which would otherwise put the count test in slot 0 as well.
    table[0] = &CheckUnknownDirective;
    const auto assign = [&table](const char16_t* name, TDirectiveCheck check) {
        // A name the vocabulary does not know has the number 0. Without the test, one misspelled
        // entry would replace CheckUnknownDirective in slot 0, and unknown directives would then
        // be judged by the check of that entry.
        if (const int number = FindKeywordIndex(QStringView(name)); number > 0)
            table[static_cast<std::size_t>(number)] = check;
    };
    // These directives need an explicit entry, since leaving them out would give them the count
    // test from the fill.
    for (const char16_t* name : DirectivesWithoutCheck) assign(name, &CheckNothing);
    // Applied last, so a name that stood in both lists would get its own check rather than
    // CheckNothing.
    for (const TNamedCheck& own : OwnChecks) assign(own.Name, own.Check);
    return table;
}

}  // namespace

// Goes through the same two lists as BuildDirectiveChecks and gathers the names it would skip
// without a word. An empty result means that each listed name has a directive number. A new list
// of names used there has to be walked here too, or its misspellings go unnoticed.
QStringList UnknownDirectiveCheckNames() {
    QStringList unknown;
    const auto note = [&unknown](const char16_t* name) {
        // The number 0 is the vocabulary's answer for a name it does not have, the same case that
        // the builder leaves out.
        if (FindKeywordIndex(QStringView(name)) == 0) unknown.append(QString::fromUtf16(name));
    };
    for (const char16_t* name : DirectivesWithoutCheck) note(name);
    for (const TNamedCheck& own : OwnChecks) note(own.Name);
    return unknown;
}

TDirectiveCheck DirectiveCheck(int directiveNumber) {
    // Built on the first call and kept for the rest of the run. C++ lets one thread build a local
    // static while others wait, and the table is const afterwards, so later calls just read it.
    static const TDirectiveCheckTable table = BuildDirectiveChecks();
    // Keeps the index inside the array: 0, -1 and KeywordCount + 1 all get the check for unknown
    // directives, while KeywordCount itself is still a valid number.
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return table[0];
    return table[static_cast<std::size_t>(directiveNumber)];
}

// A real function rather than a null entry, so that directives without a check are called like the
// others.
void CheckNothing(TDirectiveChecker&, const TCheckedLine&) {}

// Warns only when EqualsPosition is 0; a line with another value there passes without a message
// from this check. The warning is made from the whole text of the line, as there is no known
// directive to name.
void CheckUnknownDirective(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (line.EqualsPosition == 0) checker.Warn(DirectiveSyntaxError(line.Text), line);
}

// The default for directives in neither list. The work is done by the checker, which splits the
// line and counts its parameters in one go.
void CheckParameterCount(TDirectiveChecker& checker, const TCheckedLine& line) {
    checker.SplitAndCountParameters(line);
}

// Like the builders below, this only makes the text; reporting it is left to the caller. The value
// is put between angle brackets as it was passed, so an empty one shows as an empty pair and stray
// spaces stay visible.
QString InvalidExpressionMessage(const QString& value) {
    return QStringLiteral("Invalid expression <") + value + u'>';
}

// The letters are joined with slashes in the order given. For the name LINE, the value X and the
// letters A and B, the message says that the LINE flags X are invalid and ends in "only A/B are
// accepted".
QString InvalidFlagsMessage(const QString& directiveName, const QString& value, const QStringList& letters) {
    return QStringLiteral("Invalid ") + directiveName + QStringLiteral(" flags <") + value + QStringLiteral(">, only ") +
           letters.join(u'/') + QStringLiteral(" are accepted");
}

QString InvalidColorMessage(const QString& value) { return QStringLiteral("Invalid color <") + value + u'>'; }

QString InvalidIntegerMessage(const QString& value) {
    return QStringLiteral("Invalid integer value <") + value + u'>';
}

// For a range that has text but cannot be used; the text is quoted so that the user can find it in
// the script.
QString WrongRangeMessage(const QString& value) { return QStringLiteral("Wrong range <") + value + u'>'; }

// Takes no value, since an empty range leaves nothing to quote.
QString EmptyRangeMessage() { return QStringLiteral("Invalid empty range"); }

}  // namespace tavomir
