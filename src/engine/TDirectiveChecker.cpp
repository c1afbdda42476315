// The directive checker's walk over the script lines: comments skipped, brackets counted, IF and
// SELECT blocks followed, each line looked up and handed to its directive's check, and the
// reduced check of lines whose parameters call label functions.
#include "engine/TDirectiveChecker.h"

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/ScriptLineParts.h"
#include "engine/TEngine.h"
#include "linking/DeckLabelFunctions.h"
#include "linking/TValidationRun.h"
#include "linking/TrimUnlessMarked.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Directives whose parameters are worked out at once when they call label functions, so that
// they get their full check.
constexpr const char16_t* DirectivesEvaluatedEarly[] = {
    u"DECK", u"DISPLAY", u"FACTORS", u"PAGEBREAK", u"SAVEGIFA", u"SAVEPDF", u"STORELOAD", u"STORESAVE", u"TOKEN",
};

// Directives whose first parameter is the card range.
constexpr const char16_t* DirectivesRangedFirst[] = {
    u"BACKGROUND", u"BASERANGE",   u"BEZIER",    u"BEZIERS",    u"BLEED",      u"BRUSH",       u"BUTTON",
    u"CANVAS",     u"CANVASWORK",  u"CIRCLE",    u"CMYK",       u"COLOR",      u"COLORCHANGE", u"COLORS",
    u"COPY",       u"CORRECTION",  u"COUNTER",   u"DEPTH",      u"DICE",       u"DUPLEX",      u"EDGE",
    u"ELLIPSE",    u"FILL",        u"FLAGS",     u"FONTALIAS",  u"FONTRANGE",  u"GRADIENTS",   u"GRID",
    u"HEXGRID",    u"HTMLFILE",    u"HTMLFONTSTEP", u"HTMLIMAGE", u"HTMLKEY",  u"HTMLTEXT",    u"ICON",
    u"ICONS",      u"IMAGE",       u"IMAGELIMIT", u"IMAGESIZE", u"LAYERDRAW",  u"LIMIT",       u"LINE",
    u"LINERECT",   u"LOADPDF",     u"LOG",       u"MANDALA",    u"MOSAIC",     u"ORIGIN",      u"PATTERN",
    u"PIE",        u"PNGCOMP",     u"POLY",      u"POLYGON",    u"QRCODE",     u"RECTANGLE",   u"RHOMBUS",
    u"ROUNDRECT",  u"RTFFILE",     u"RTFTEXT",   u"SAVE",       u"SET",        u"STAR",        u"STORE",
    u"SYMBOL",     u"TAG",         u"TEXT",      u"TEXTFONT",   u"TEXTLIMIT",  u"TRACK",       u"TRACKRECT",
    u"TRANSFORM",  u"TRIANGLE",    u"VECTOR",    u"VORONOI",
};

template <std::size_t Size>
bool IsAmong(const QString& name, const char16_t* const (&names)[Size]) {
    for (const char16_t* each : names)
        if (name == QStringView(each)) return true;
    return false;
}

bool IsRichTextDirective(const QString& name) {
    return name == u"HTMLFILE" || name == u"HTMLTEXT" || name == u"RTFFILE" || name == u"RTFTEXT";
}

}  // namespace

QStringList UnknownNamesInCheckerLists() {
    QStringList unknown;
    const auto noteDirectives = [&unknown](const auto& names) {
        for (const char16_t* name : names)
            if (FindKeywordIndex(QStringView(name)) == 0) unknown.append(QString::fromUtf16(name));
    };
    noteDirectives(DirectivesEvaluatedEarly);
    noteDirectives(DirectivesRangedFirst);
    for (const QString& name : TDirectiveChecker::RangeFunctionNames())
        if (!name.endsWith(u'(') || FindFunctionIndex(QStringView(name).chopped(1)) == 0) unknown.append(name);
    return unknown;
}

const QStringList& TDirectiveChecker::RangeFunctionNames() {
    static const QStringList names = {
        QStringLiteral("AUTORANGE("), QStringLiteral("RANGEADD("),  QStringLiteral("RANGEMERGE("),
        QStringLiteral("RANGEMUL("),  QStringLiteral("RANGEREM("),  QStringLiteral("RANGEREP("),
        QStringLiteral("RANGEREV("),  QStringLiteral("RANGESUB("),  QStringLiteral("RANGETRANS("),
        QStringLiteral("LABELRANGE("), QStringLiteral("INFO("),
    };
    return names;
}

TDirectiveChecker::TDirectiveChecker(TEngine& engine, TValidationRun& run) : FEngine(engine), FRun(run) {}

TDeck& TDirectiveChecker::Deck() const { return FRun.Deck(); }

void TDirectiveChecker::CheckDirectiveParameters() {
    StartPass();
    const int lineCount = static_cast<int>(Deck().ScriptLines().size());
    for (int index = 0; index < lineCount; ++index) CheckLine(index);
    FinishPass();
}

void TDirectiveChecker::StartPass() {
    FParameters.Clear();
    FState = TCheckerState{};
    TDeck& deck = Deck();
    deck.Cards().CardCountFixed = false;
    deck.Cards().StoreLoaded = false;
    if (IEditorView* editor = FRun.Roles().Editor) editor->ClearBookmarks();
    deck.ClearFold();
}

// line -> name ["=" parameters]; a blank line, a comment line, or one with a ";" outside quotes,
// is no line to check. False for those.
bool TDirectiveChecker::ReadLine(int index, TCheckedLine& line) const {
    const TDeck& deck = Deck();
    line.Index = index;
    line.Text = deck.ScriptLines()[index].Text;
    line.Origin = deck.ScriptLines()[index].Origin;
    if (line.Text.trimmed().isEmpty()) return false;
    if (deck.CardState().Carried.Run.Comments.IsCommentLine(line.Text) || HasSemicolonOutsideQuotes(line.Text))
        return false;
    const qsizetype equals = line.Text.indexOf(u'=');
    line.EqualsPosition = static_cast<int>(equals + 1);
    line.Name = TrimUnlessMarked(equals < 0 ? QStringView(line.Text) : QStringView(line.Text).left(equals));
    line.ParameterText = equals < 0 ? QString() : TrimUnlessMarked(QStringView(line.Text).mid(equals + 1));
    return true;
}

void TDirectiveChecker::CheckLine(int index) {
    TCheckedLine line;
    if (!ReadLine(index, line)) return;
    TestBalance(line);
    if (!FollowBlocks(line)) {
        if (IsRichTextDirective(line.Name)) Deck().Flow().UsesRichText = true;
        return;
    }
    line.DirectiveNumber = FindKeywordIndex(line.Name);
    if (HasLabelFunction(line.ParameterText, true, Deck().Run().Comments)) {
        if (!IsAmong(line.Name, DirectivesEvaluatedEarly)) {
            CheckReduced(line);
            return;
        }
        FEngine.SetLineReference(line.Origin);
        line.ParameterText = EvaluateLabelFunctionsOnDeck(FEngine, Deck(), line.ParameterText);
    }
    DirectiveCheck(line.DirectiveNumber)(*this, line);
}

// Parentheses count outside double quotes, brackets and braces everywhere; label lines are
// not counted, since their values may hold anything.
void TDirectiveChecker::TestBalance(const TCheckedLine& line) {
    if (!Deck().Run().Settings.CheckParentheses) return;
    if (line.Name.startsWith(u'[') || line.Name.endsWith(u']')) return;
    const TBalance balance = CheckBalance(line.Text);
    QString message;
    if (!balance.Parentheses) message = QStringLiteral("( and ) are not balanced: ");
    else if (!balance.Brackets) message = QStringLiteral("[ and ] are not balanced: ");
    else if (!balance.Braces) message = QStringLiteral("{ and } are not balanced: ");
    if (!message.isEmpty()) FRun.ReportValidationError(message + line.Text, line.Index);
}

// The block keywords move the deck's IF and SELECT state as the build will; whether the line is
// checked follows "validate_if", or the state when that is off.
bool TDirectiveChecker::FollowBlocks(const TCheckedLine& line) {
    TDeck& deck = Deck();
    bool check = deck.Run().Settings.ValidateIf;
    const bool blockKeyword = deck.FollowBlockKeyword(line.Name, line.ParameterText, deck.Run().ConditionCounters);
    if (!blockKeyword && deck.IsIfActive() && deck.IsSelectActive()) check = true;
    return check;
}

// A line whose parameters call label functions can be known only card by card: only its card
// range is tested, and not even that when a function computes the range.
void TDirectiveChecker::CheckReduced(const TCheckedLine& line) {
    if (IsRichTextDirective(line.Name)) Deck().Flow().UsesRichText = true;
    const QString upper = line.Text.toUpper();
    for (const QString& function : RangeFunctionNames())
        if (upper.contains(function)) return;
    FParameters.Clear();
    FParameters.SetCommaText(line.ParameterText);
    const int count = FParameters.Count();
    if (IsAmong(line.Name, DirectivesRangedFirst)) {
        if (count >= 1) CheckLineRange(FParameters[0], line);
    } else if (line.Name == u"COPYCARD" && count >= 2) {
        CheckLineRange(FParameters[0], line);
        CheckLineRange(FParameters[1], line);
    } else if (line.Name == u"RENDER" && count >= 4) {
        CheckLineRange(FParameters[3], line);
    }
}

bool TDirectiveChecker::SplitAndCountParameters(const TCheckedLine& line) {
    FParameters.Clear();
    FParameters.SetCommaText(line.ParameterText);
    const int number = line.DirectiveNumber;
    if (number < 1 || number > KeywordCount) return true;
    if (QStringView(Keyword(number).AcceptedCounts).isEmpty()) return true;
    if (AcceptsParameterCount(number, FParameters.Count())) return true;
    Warn(DirectiveSyntaxError(DirectiveSyntaxText(number)) + line.Text, line);
    return false;
}

void TDirectiveChecker::Warn(const QString& message, const TCheckedLine& line) {
    FRun.ReportWarningCommentOut(message, line.Index);
}

}  // namespace tavomir
