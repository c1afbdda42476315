// Tools on parameter tokens.
#include "vocabulary/TokenTools.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Tests, adds and strips the quotes and brackets around parameter tokens, finds condition
// operators and label functions, and locates parameters in a directive line. The short public
// functions hand their delimiters to a few shared helpers, for which a single character is never
// an enclosed text. ParamIndexAtPosition and ParamSpanInLine both step through a line with
// TParamScanner, so they agree on which commas separate parameters. The set of function names is
// the only data kept between calls: it is built at first use and only read afterwards.
bool IsEnclosed(QStringView text, QChar opening, QChar closing) {
    return text.size() >= 2 && text.front() == opening && text.back() == closing;
}

QString AddMissing(const QString& text, QChar opening, QChar closing) {
    // A single character gets both delimiters even if it is one itself, so a lone quote becomes
    // three. Longer texts gain only the side that is missing.
    if (text.size() < 2) return opening + text + closing;
    QString result = text;
    if (!result.startsWith(opening)) result.prepend(opening);
    if (!result.endsWith(closing)) result.append(closing);
    return result;
}

// For a text longer than one character: the leading opener off, then the trailing closer.
QString StripEach(const QString& text, QStringView openings, QStringView closings) {
    if (text.size() <= 1) return text;
    QString result = text;
    // The two ends are judged separately, so "[ab" loses its bracket too. Only one layer goes:
    // "[[a]]" becomes "[a]".
    if (openings.contains(result.front())) result.remove(0, 1);
    if (!result.isEmpty() && closings.contains(result.back())) result.chop(1);
    return result;
}

// All or nothing: "(ab" stays as it is, where StripEach would take off the single delimiter.
QString StripBoth(const QString& text, QChar opening, QChar closing) {
    if (text.size() > 1 && IsEnclosed(text, opening, closing)) return text.mid(1, text.size() - 2);
    return text;
}

// Quotes and the depths of round, square and curly brackets while a line is scanned.
struct TParamScanner {
    // The state belongs to one scan: start with a fresh scanner at the beginning of the line and
    // pass each character once, in order.
    bool Quoted = false;
    std::array<int, 3> Depth{};

    // Takes one character; true when it is a comma that separates two parameters.
    bool IsSeparator(QChar character) {
        // The index in these strings selects the slot in Depth, so both need the same order. Angle
        // brackets are not tracked, so a comma between them separates.
        static constexpr QStringView Openers = u"([{";
        static constexpr QStringView Closers = u")]}";
        if (character == u'"') Quoted = !Quoted;
        // Leaves before the bracket count, so brackets and commas inside quotes have no effect.
        if (Quoted) return false;
        if (const qsizetype kind = Openers.indexOf(character); kind >= 0) ++Depth[kind];
        else if (const qsizetype kind = Closers.indexOf(character); kind >= 0) --Depth[kind];
        return character == u',' && Depth[0] == 0 && Depth[1] == 0 && Depth[2] == 0;
    }
};

struct TOperatorText {
    QStringView Text;
    TConditionCode Code;
};

// Must be tried before the single operators: the scan from the right meets the "=" of ">=" first
// and would otherwise report a plain "=".
constexpr std::array<TOperatorText, 4> PairOperators{{{u"<>", CONDITION_DIFFERENT},
                                                      {u">=", CONDITION_GREATER_EQ},
                                                      {u"<=", CONDITION_LESS_EQ},
                                                      {u"==", CONDITION_EQUAL}}};
constexpr std::array<TOperatorText, 5> SingleOperators{{{u"=", CONDITION_EQUAL},
                                                        {u">", CONDITION_GREATER},
                                                        {u"<", CONDITION_LESS},
                                                        {u"@", CONDITION_AT},
                                                        {u"#", CONDITION_HASH}}};

// The operator whose last character stands at the index, two-character operators first.
TConditionOperator OperatorEndingAt(QStringView text, qsizetype index) {
    if (index >= 1) {
        const QStringView pair = text.mid(index - 1, 2);
        // The position returned is the 1-based one of the operator's first character: in "A>=B"
        // the pair ends at index 2 and starts at position 2.
        for (const TOperatorText& candidate : PairOperators)
            if (pair == candidate.Text) return {static_cast<int>(index), candidate.Code, candidate.Text.toString()};
    }
    const QStringView single = text.mid(index, 1);
    // A single operator starts at the index itself, hence the plus 1: "A=B" also gives position 2.
    for (const TOperatorText& candidate : SingleOperators)
        if (single == candidate.Text) return {static_cast<int>(index + 1), candidate.Code, candidate.Text.toString()};
    return {};
}

}  // namespace

bool IsQuoted(QStringView text) { return IsEnclosed(text, u'"', u'"'); }
bool IsInAngleBrackets(QStringView text) { return IsEnclosed(text, u'<', u'>'); }
bool IsInBrackets(QStringView text) { return IsEnclosed(text, u'[', u']'); }
bool IsInBraces(QStringView text) { return IsEnclosed(text, u'{', u'}'); }
bool IsInParentheses(QStringView text) { return IsEnclosed(text, u'(', u')'); }
bool StartsWithAngleBracket(QStringView text) { return text.startsWith(u'<'); }
// Needs both halves, but in no particular order or nesting.
bool HasBrackets(QStringView text) { return text.contains(u'[') && text.contains(u']'); }
bool HasBraces(QStringView text) { return text.contains(u'{') && text.contains(u'}'); }

QString AddMissingBrackets(const QString& text) { return AddMissing(text, u'[', u']'); }
QString AddMissingQuotes(const QString& text) { return AddMissing(text, u'"', u'"'); }
QString AddMissingAngleBrackets(const QString& text) { return AddMissing(text, u'<', u'>'); }
QString EnsureBrackets(const QString& text) { return IsInBrackets(text) ? text : AddMissingBrackets(text); }

QString StripOuterBrackets(const QString& text) { return StripEach(text, u"[", u"]"); }
QString StripOuterQuotes(const QString& text) { return StripEach(text, u"\"", u"\""); }
QString StripOuterBraces(const QString& text) { return StripEach(text, u"{", u"}"); }
// Either sort of quote is accepted at either end, so a text opened with an apostrophe and closed
// with a double quote loses both.
QString StripAnyOuterQuotes(const QString& text) { return StripEach(text, u"\"'", u"\"'"); }
// Unlike StripOuterQuotes, leaves a text alone that has a quote at one end only.
QString StripEnclosingQuotes(const QString& text) { return StripBoth(text, u'"', u'"'); }
QString StripAngleBrackets(const QString& text) { return StripBoth(text, u'<', u'>'); }
QString StripOuterParentheses(const QString& text) { return StripBoth(text, u'(', u')'); }

QString QuoteForHtmlAttribute(const QString& text) {
    // An apostrophe in the text would end a value quoted with apostrophes, so the quote entity is
    // used at both ends instead.
    if (text.contains(u'\'')) return QStringLiteral("&quot;") + text + QStringLiteral("&quot;");
    return u'\'' + text + u'\'';
}

bool NeedsQuoting(QStringView text) {
    // Must come first, because front and back need at least one character.
    if (text.isEmpty()) return false;
    return text.contains(u' ') || text.contains(u',') || text.contains(u';') || text.front() == u' ' ||
           text.back() == u' ';
}

QString QuoteIfNeeded(const QString& text) { return NeedsQuoting(text) ? AddMissingQuotes(text) : text; }

// Milder than QuoteIfNeeded about spaces, which count only at the ends: "a b" stays unquoted here.
// In turn, a pair of square brackets calls for quotes.
QString QuoteIfSpecial(const QString& text) {
    const bool special = text.contains(u',') || text.contains(u';') || HasBrackets(text) ||
                         text.startsWith(u' ') || text.endsWith(u' ');
    return special ? AddMissingQuotes(text) : text;
}

// The order of the tests matters only for the span: it opens at "[" and ends at the first "]",
// without nesting, and an unclosed "[" reaches to the end. "ab[cd]ef" becomes "ab[CD]ef".
QString UpperCaseBracketed(const QString& text) {
    QString result = text;
    bool inside = false;
    for (QChar& character : result) {
        if (character == u'[') inside = true;
        if (inside) character = character.toUpper();
        if (character == u']') inside = false;
    }
    return result;
}

// A quick test that ignores quotes and braces, so a true result does not mean that
// FindConditionOperator will find an operator.
bool HasConditionOperator(QStringView text) {
    for (QChar character : QStringView(u"=><@#"))
        if (text.contains(character)) return true;
    return false;
}

// Scans from the right: the rightmost operator outside quotes and braces wins.
TConditionOperator FindConditionOperator(QStringView text) {
    bool quoted = false;
    int braceDepth = 0;
    for (qsizetype index = text.size() - 1; index >= 0; --index) {
        const QChar character = text[index];
        if (character == u'"') quoted = !quoted;
        if (quoted) continue;
        // Scanning leftwards meets the closer first, so the depth falls to -1 inside braces and
        // returns to 0 at the opener.
        if (character == u'}') --braceDepth;
        else if (character == u'{') ++braceDepth;
        if (braceDepth != 0 || character == u'"') continue;
        // In "A=B>C" this finds ">" at position 4 and never reaches the "=".
        const TConditionOperator found = OperatorEndingAt(text, index);
        if (found.Code != CONDITION_NONE) return found;
    }
    return {};
}

// Compares totals only, so ")(" counts as balanced. Quotes shield round brackets alone; square and
// curly ones are counted inside quotes too.
TBalance CheckBalance(QStringView text) {
    int parentheses = 0, brackets = 0, braces = 0;
    bool quoted = false;
    for (QChar character : text) {
        if (character == u'"') quoted = !quoted;
        if (!quoted && character == u'(') ++parentheses;
        if (!quoted && character == u')') --parentheses;
        if (character == u'[') ++brackets;
        if (character == u']') --brackets;
        if (character == u'{') ++braces;
        if (character == u'}') --braces;
    }
    return {parentheses == 0, brackets == 0, braces == 0};
}

namespace {

// The label-function names (each ending in its bracket) for lookups of the text before a bracket.
struct TFunctionNameSet {
    // The views point into the strings of FunctionNameTable, so that table must stay alive and
    // unchanged as long as the set is used.
    std::unordered_set<std::u16string_view> Names;
    // Length of the longest name, which limits how far a lookup reaches back from a bracket.
    qsizetype Longest = 0;
};

const TFunctionNameSet& FunctionNameSet() {
    // A local static is initialised once, even when several threads arrive together.
    static const TFunctionNameSet set = [] {
        TFunctionNameSet built;
        for (const QString& name : FunctionNameTable()) {
            built.Names.emplace(reinterpret_cast<const char16_t*>(name.constData()), std::size_t(name.size()));
            built.Longest = std::max(built.Longest, name.size());
        }
        return built;
    }();
    return set;
}

}  // namespace

// Every name ends in "(", so a name occurs in the line exactly when it ends at one of the line's
// brackets: a few lookups per bracket instead of a search for every name. Build runs call this
// for every line of every card.
bool HasLabelFunction(const QString& line, bool labelRangeCounts, const TCommentStyle& comments) {
    if (!line.contains(u'(') || comments.IsCommentLine(line)) return false;
    // Upper case of other than ASCII text can change its length (and make "SS" of one letter):
    // only ASCII text is turned to upper case a bracket's reach at a time.
    const bool ascii = std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // An ASCII line is only shared here, not converted; its letters are raised later in the copied
    // piece before each bracket.
    const QString upper = ascii ? line : line.toUpper();
    const TFunctionNameSet& set = FunctionNameSet();
    const auto* text = reinterpret_cast<const char16_t*>(upper.constData());
    std::u16string reach;
    for (qsizetype bracket = upper.indexOf(u'('); bracket >= 0; bracket = upper.indexOf(u'(', bracket + 1)) {
        // Near the start of the line fewer characters than the longest name are available; the
        // bracket itself counts, hence the plus 1.
        const qsizetype longest = std::min(set.Longest, bracket + 1);
        // Copies the characters that end with the bracket, so the case change below does not touch
        // the line.
        reach.assign(text + bracket + 1 - longest, std::size_t(longest));
        if (ascii)
            for (char16_t& c : reach)
                if (c >= u'a' && c <= u'z') c = char16_t(c - (u'a' - u'A'));
        // Tries each ending of the piece, from one character plus the bracket upwards. What stands
        // before the ending is not checked, so a name at the end of a longer word counts as well.
        for (qsizetype length = 2; length <= longest; ++length) {
            const std::u16string_view candidate(reach.data() + longest - length, std::size_t(length));
            if (!set.Names.contains(candidate)) continue;
            // Passes over this one candidate only; longer endings and later brackets can still
            // give a match.
            if (!labelRangeCounts && candidate == u"LABELRANGE(") continue;
            return true;
        }
    }
    return false;
}

int ParamIndexAtPosition(QStringView line, int caret) {
    TParamScanner scanner;
    int parameter = 1;
    // Only characters before the 1-based caret count: in "CMD=1,2" caret 6 stands on the comma and
    // still gives 1, caret 7 gives 2.
    for (qsizetype index = 0; index < caret - 1 && index < line.size(); ++index)
        if (scanner.IsSeparator(line[index])) ++parameter;
    // Result 0 stands for the part before the equals sign: in "CMD=1,2" caret 4 gives 0 and caret
    // 5 gives 1.
    if (parameter == 1 && caret >= 1 && line.indexOf(u'=', caret - 1) >= 0) return 0;
    return parameter;
}

TParamSpan ParamSpanInLine(QStringView line, int parameter) {
    const int length = static_cast<int>(line.size());
    // 1-based, and 0 when the line has no equals sign, so parameter 1 then starts at position 1.
    const int equals = static_cast<int>(line.indexOf(u'=')) + 1;
    // Parameter 0 is the part before the equals sign, or the whole line without one: "CMD=1,2"
    // gives 1 to 3.
    if (parameter <= 0) return {1, equals > 0 ? equals - 1 : length};
    TParamSpan span{parameter == 1 ? equals + 1 : 0, 0};
    TParamScanner scanner;
    int current = 1;
    for (int position = 1; position <= length; ++position) {
        if (!scanner.IsSeparator(line[position - 1])) continue;
        // The span ends before its comma. An empty parameter therefore has a Last one below First:
        // parameter 1 of "CMD=,2" gives 5 and 4.
        if (current == parameter) return {span.First, position - 1};
        // The comma before the wanted parameter fixes its start: for parameter 2 of "CMD=1,2" the
        // comma at 6 gives 7.
        if (current == parameter - 1) span.First = position + 1;
        ++current;
    }
    // The last parameter has no comma behind it and ends with the line.
    if (current == parameter) span.Last = length;
    // Last is still 0 when the line has fewer parameters than asked for, and a default span is
    // returned.
    return span.Last > 0 ? span : TParamSpan{};
}

// The script's file names work on every system: both separators are read, the native one written.
QString CleanFilePath(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= 32) ++first;
    while (last > first && text[last - 1].unicode() <= 32) --last;
    // The ends were trimmed before the quotes are removed, so spaces just inside the quotes stay
    // in the path. The listed characters go wherever they stand.
    QString path = RemoveCharsOf(QStringView(text).mid(first, last - first), u"*?\"<>");
    // Only forward slashes remain after this, so "a\b" becomes "a/b".
    path.replace(u'\\', u'/');
    return path;
}

}  // namespace tavomir
