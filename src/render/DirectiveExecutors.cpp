// The directives that act during a build, how the line loop calls each, and the registry of
// their executors.
#include "render/DirectiveExecutors.h"

#include <algorithm>
#include <array>
#include <exception>

#include "deck/host/WindowRoles.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

// Either source is enough: on a card worker Roles is null, so the Quiet flag alone has to carry
// the answer there. The null test must stay in front of the call through Roles.
bool TExecutorCall::IsQuiet() const { return Quiet || (Roles != nullptr && Roles->IsQuiet()); }

IGameIconWindow* TExecutorCall::GameIcons() const { return Roles != nullptr ? Roles->GameIcons : nullptr; }

namespace {

// The three values are the kind, the extra switch and the target bitmap, in the order of
// TDispatchCase's fields. IMAGE, for example, takes the second constant and so gets both the
// switch and the bitmap, while LINE gets the bitmap alone.
constexpr TDispatchCase Drawing{TDispatchKind::Drawing, false, true};
constexpr TDispatchCase DrawingWithSwitch{TDispatchKind::Drawing, true, true};
constexpr TDispatchCase Setting{TDispatchKind::Setting, false, false};
constexpr TDispatchCase Unanswered{TDispatchKind::Unanswered, false, false};
// FONT draws nothing itself but works on the target bitmap's fonts; it counts as applied.
constexpr TDispatchCase UnansweredWithTarget{TDispatchKind::Unanswered, false, true};
constexpr TDispatchCase CardCopies{TDispatchKind::CardCopies, false, false};

struct TNamedCase {
    const char16_t* Name;
    TDispatchCase Case;
};

// The 89 directives that do something while a card is built; every other directive's work is
// done by validation, the page layout or the outputs.
constexpr TNamedCase BuildCases[] = {
    {u"BACKGROUND", Drawing},     {u"BASERANGE", Setting},     {u"BEZIER", Drawing},
    {u"BEZIERS", Drawing},        {u"BLEED", Drawing},         {u"BRUSH", Setting},
    {u"BUTTON", Drawing},         {u"CHROMAKEY", Unanswered},  {u"CIRCLE", Drawing},
    {u"CMYK", Setting},           {u"COLOR", Setting},         {u"COLORCHANGE", Drawing},
    {u"COLORS", Drawing},         {u"CONTOUR", Drawing},       {u"COPY", Drawing},
    {u"COPYCARD", CardCopies},    {u"CORRECTION", Setting},    {u"COUNTER", Setting},
    {u"DEPTH", Setting},          {u"DICE", Setting},          {u"DUPLEX", CardCopies},
    {u"EDGE", Setting},           {u"ELLIPSE", Drawing},       {u"ENDLAYER", Unanswered},
    {u"FILL", Drawing},           {u"FLAGS", Setting},         {u"FOLD", CardCopies},
    {u"FOLDER", Unanswered},      {u"FONT", UnansweredWithTarget},
    {u"FONTALIAS", Setting},      {u"FONTRANGE", Drawing},
    {u"FOR", {TDispatchKind::ForLoop, false, false}},
    {u"GRADIENTS", Setting},      {u"GRID", Drawing},          {u"HEXGRID", Drawing},
    {u"HTMLBORDER", Unanswered},  {u"HTMLFILE", Drawing},      {u"HTMLFONT", Unanswered},
    {u"HTMLFONTSTEP", Setting},   {u"HTMLIMAGE", Setting},     {u"HTMLKEY", Setting},
    {u"HTMLMARGINS", Unanswered}, {u"HTMLTEXT", Drawing},      {u"ICON", Setting},
    {u"ICONS", Drawing},          {u"IMAGE", DrawingWithSwitch},
    {u"IMAGEFILTER", Unanswered}, {u"IMAGELIMIT", Drawing},    {u"IMAGESIZE", Setting},
    {u"LAYER", Unanswered},       {u"LAYERDRAW", Drawing},     {u"LIMIT", Setting},
    {u"LINE", Drawing},           {u"LINERECT", Drawing},      {u"LOADPDF", DrawingWithSwitch},
    {u"LOG", Unanswered},         {u"MANDALA", Drawing},       {u"MOSAIC", Drawing},
    {u"NEXT", {TDispatchKind::NextLoop, false, false}},
    {u"ORIGIN", Setting},         {u"PATTERN", Drawing},       {u"PIE", Drawing},
    {u"PNGCOMP", Setting},        {u"POLY", Drawing},          {u"POLYGON", Drawing},
    {u"QRCODE", Drawing},         {u"RANGE", Unanswered},      {u"RECTANGLE", Drawing},
    {u"RHOMBUS", Drawing},        {u"ROUNDRECT", Drawing},     {u"RTFFILE", Drawing},
    {u"RTFTEXT", Drawing},        {u"SAVE", Drawing},          {u"SEEDRANGE", Setting},
    {u"SET", Setting},            {u"STAR", Drawing},          {u"STORE", Setting},
    {u"SYMBOL", Drawing},         {u"TAG", Setting},           {u"TAVOMIR", Unanswered},
    {u"TEXT", Drawing},           {u"TEXTFONT", Drawing},      {u"TEXTLIMIT", Setting},
    {u"TRACK", DrawingWithSwitch}, {u"TRACKRECT", DrawingWithSwitch},
    {u"TRANSFORM", Setting},      {u"TRIANGLE", Drawing},      {u"VECTOR", Drawing},
    {u"VORONOI", Drawing},
};

using TCaseTable = std::array<TDispatchCase, KeywordCount + 1>;

// Turns the list of names into a table indexed by directive number, so that a lookup per line
// needs no text search. Slot 0 and each directive missing from the list keep the default case,
// kind None with both flags off.
TCaseTable MakeCaseTable() {
    TCaseTable table{};
    for (const TNamedCase& entry : BuildCases) {
        const int number = FindKeywordIndex(QStringView(entry.Name));
        // FindKeywordIndex answers 0 for a name outside the vocabulary; such an entry is dropped
        // without a message, and its directive would then do nothing during a build.
        if (number > 0) table[static_cast<std::size_t>(number)] = entry.Case;
    }
    return table;
}

}  // namespace

TDispatchCase DispatchCase(int directiveNumber) {
    // Built on the first call and only read afterwards. The language makes the initialisation of a
    // local static run once even when several threads arrive together, which matters for cards
    // drawn side by side.
    static const TCaseTable table = MakeCaseTable();
    // Tested before the cast to an unsigned index, where a negative number would become a huge
    // one. KeywordCount itself is valid because the table has one slot more than there are
    // keywords.
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return {};
    return table[static_cast<std::size_t>(directiveNumber)];
}

QString DirectiveNotAvailableMessage(int directiveNumber) {
    return KeywordName(directiveNumber) + QStringLiteral(" is not available in this version");
}

// Keeps an exception from leaving the line loop's call. A false answer without a Problem is the
// executor's own refusal; with a Problem it was cut short. Nothing is rolled back here, so state
// or pixels changed before the throw stay changed.
TGuardedRun RunExecutorGuarded(const TDirectiveExecutor& executor, const TExecutorCall& call) {
    try {
        return {executor(call), std::nullopt};
    } catch (const std::exception& error) {
        return {false, QString::fromLocal8Bit(error.what())};
    } catch (...) {
        // Reached by thrown values not derived from std::exception, which offer no text to pass
        // on.
        return {false, QStringLiteral("unknown error")};
    }
}

bool IsFlowKeyword(const QString& name) {
    static const std::array<QString, 8> keywords{
        QStringLiteral("IF"),   QStringLiteral("ELSE"),     QStringLiteral("ELSEIF"),    QStringLiteral("ENDIF"),
        QStringLiteral("SELECT"), QStringLiteral("CASE"), QStringLiteral("CASEELSE"), QStringLiteral("ENDSELECT")};
    // The comparison is exact and case-sensitive: "IF" is found, "If" or "IF " is not.
    return std::find(keywords.begin(), keywords.end(), name) != keywords.end();
}

void TDirectiveExecutors::Register(int directiveNumber, TDirectiveExecutor executor) {
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return;
    // A second registration for the same number replaces the first, so the order of registration
    // decides which executor runs.
    FExecutors[static_cast<std::size_t>(directiveNumber)] = std::move(executor);
}

bool TDirectiveExecutors::Register(QStringView directiveName, TDirectiveExecutor executor) {
    const int number = FindKeywordIndex(directiveName);
    // Tells the caller about an unknown name, whereas the overload by number ignores a bad number
    // silently.
    if (number == 0) return false;
    Register(number, std::move(executor));
    return true;
}

const TDirectiveExecutor* TDirectiveExecutors::Find(int directiveNumber) const {
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return nullptr;
    const TDirectiveExecutor& executor = FExecutors[static_cast<std::size_t>(directiveNumber)];
    // An empty std::function counts as none, so a caller never gets a pointer to something that
    // cannot be called. The pointer leads into this registry's own array: it must not outlive the
    // registry, and a later Register for the number changes what it points to.
    return executor ? &executor : nullptr;
}

}  // namespace tavomir
