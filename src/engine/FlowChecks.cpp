// The directive checks of counters, flow, state and editor bookmarks.
#include "engine/FlowChecks.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include "deck/DeckFileLookup.h"
#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

using enum TValueKind;

constexpr int LinkBookmark = 3;
constexpr int LinkBookmarkColumn = 6;
constexpr int VisualBookmark = 4;
constexpr int HighestBookmark = 9;
// The letters DICE flags may hold; the digits give the counts of dice to keep.
constexpr QStringView DiceFlagChars = u"1234567890+*-#£^";
const QStringList DiceFlagLetters = {QStringLiteral("+"), QStringLiteral("*"), QStringLiteral("-"),
                                     QStringLiteral("#"), QStringLiteral("£"), QStringLiteral("^")};

TValueMessage InvalidIntegerExpression() { return Bracketed(QStringLiteral("Invalid integer expression")); }

// A colour of the colour variables: colours and codes with the signs of their change rules.
bool ColorVariable(TParameterTests& tests, int position) {
    const QString value = tests.At(position);
    if (value.isEmpty() || HasOnlyCharsOrBraces(value, ColorRuleChars)) return true;
    tests.Warn(InvalidColorMessage(value));
    return false;
}

// A number written with "." as its decimal point, worked out first when written in braces.
std::optional<double> Factor(TParameterTests& tests, int position) {
    if (!tests.Has(position)) return std::nullopt;
    if (IsInBraces(tests.At(position))) tests.Replace(position, tests.Expanded(position));
    double value = 0;
    if (!TextToReal(tests.At(position).trimmed(), value)) return std::nullopt;
    return value;
}

std::optional<int> EditorLineNumber(TDirectiveChecker& checker, const TCheckedLine& line) {
    return ParseInteger(QStringView(checker.Deck().GetLineRef(line.Index)).trimmed());
}

}  // namespace

void MarkLineOnce(TDirectiveChecker& checker, const TCheckedLine& line, int bookmark, int lineOffset, int column) {
    IEditorView* editor = checker.Run().Roles().Editor;
    if (editor == nullptr || editor->IsBookmarkSet(bookmark)) return;
    if (const std::optional<int> lineNumber = EditorLineNumber(checker, line))
        editor->SetBookmark(bookmark, *lineNumber + lineOffset, column);
}

// COUNTER=range, counter, value [, value [, value]]: a counter of one or two letters.
void CheckCounter(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.CounterName(2, true);
    tests.TestEach(3, 5, Expression);
}

// DICE=range, counter, dice [, sides [, flags [, value [, value [, value]]]]]
void CheckDice(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.CounterName(2, false);
    tests.Test(4, Numeric);
    if (tests.Has(5) && !ConsistsOfChars(tests.At(5), DiceFlagChars, true))
        tests.Warn(InvalidFlagsMessage(QStringLiteral("DICE"), tests.At(5), DiceFlagLetters));
    for (int position = 6; position <= 8; ++position) tests.Test(position, Numeric, TEmpty::Ok);
}

// FOR=counter, from, to [, step]
void CheckFor(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CounterName(1, false);
    for (int position = 2; position <= 4; ++position) tests.Test(position, Expression, InvalidIntegerExpression());
}

// COLORS=range, colour 1 [, ... colour 5 [, rule 1 ... rule 5]]
void CheckColors(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    for (int position = 2; position <= 6; ++position) ColorVariable(tests, position);
}

// LIMIT=range [, ON|OFF [, ...]]
void CheckLimit(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.Keyword(2, QStringLiteral("flag for text"), {QStringLiteral("ON"), QStringLiteral("OFF")});
}

// STORE=range, ON|OFF
void CheckStore(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.OnOff(2, QStringLiteral("store value"));
}

void CheckRangeOnly(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (tests.CountAccepted()) tests.CardRange();
}

// EXPRESSION=HTML start [, HTML end [, RTF start [, RTF end]]]: any text, the empty one too.
void CheckExpression(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    if (tests.Has(1)) deck.TextExpressions().HtmlExprStart = tests.At(1);
    if (tests.Has(2)) deck.TextExpressions().HtmlExprEnd = tests.At(2);
    if (tests.Has(3)) deck.TextExpressions().RtfExprStart = tests.At(3);
    if (tests.Has(4)) deck.TextExpressions().RtfExprEnd = tests.At(4);
}

// FACTORS=background [, font [, sizes]]: what is no number is passed over.
void CheckFactors(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    if (const std::optional<double> factor = Factor(tests, 1)) deck.TextExpressions().HtmlBackgroundFactor = *factor;
    if (const std::optional<double> factor = Factor(tests, 2)) deck.TextExpressions().HtmlFontFactor = *factor;
    if (const std::optional<double> factor = Factor(tests, 3)) deck.TextExpressions().HtmlSizeFactor = *factor;
}

// SPECIAL=card number [, frame number [, frame name [, line split]]]: the first character of
// each non-empty parameter replaces that marker for the rest of the run.
void CheckSpecial(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TMarkerChars& markers = checker.Deck().Run().Markers;
    QChar* const targets[] = {&markers.CardNumberChar, &markers.FrameNumberChar, &markers.FrameNameChar,
                              &markers.LineSplitChar};
    for (int position = 1; position <= 4; ++position)
        if (const QString value = tests.At(position).trimmed(); !value.isEmpty()) *targets[position - 1] = value[0];
}

// FOLDER=folder: the lines after it read their relative file names from there; a relative folder
// is taken from the work folder so far.
void CheckFolder(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    QString folder = tests.At(1);
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\')) folder += u'/';
    tests.Replace(1, folder);
    const QFileInfo found(ResolveDeckPath(checker.Deck(), folder));
    if (found.isDir()) checker.Deck().Document().WorkFolder = QDir::cleanPath(found.absoluteFilePath()) + u'/';
    else tests.Warn(QStringLiteral("Folder not found: ") + folder);
}

// BOOKMARK=number [, lines down]
void CheckBookmark(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const std::optional<int> bookmark = ParseWholeNumber(tests.At(1));
    if (!bookmark || *bookmark < 0 || *bookmark > HighestBookmark) {
        tests.Warn(QStringLiteral("Invalid bookmark <") + tests.At(1) + u'>');
        return;
    }
    IEditorView* editor = checker.Run().Roles().Editor;
    const std::optional<int> lineNumber = EditorLineNumber(checker, line);
    if (editor == nullptr || !lineNumber) return;
    editor->SetBookmark(*bookmark, *lineNumber + ParseWholeNumber(tests.At(2)).value_or(0), 1);
}

// The first LINK line of the editor gets bookmark 3; the LINK pass did the linking.
void CheckLink(TDirectiveChecker& checker, const TCheckedLine& line) {
    MarkLineOnce(checker, line, LinkBookmark, 0, LinkBookmarkColumn);
}

// The first VISUAL block of the editor gets bookmark 4, on its first line inside.
void CheckVisual(TDirectiveChecker& checker, const TCheckedLine& line) { MarkLineOnce(checker, line, VisualBookmark, 1, 1); }

}  // namespace tavomir
