// Small operations on script texts.
#include "vocabulary/TextHelpers.h"

#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <array>

#include "vocabulary/Delimiters.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

namespace {

// Counts, finds, cuts and rewrites pieces of text for scripts, without state kept between calls.
// The searches work on Qt's 0-based indexes, where -1 means no match, and turn them into 1-based
// positions with 0 for no match, so index 0 becomes 1 and -1 becomes 0. Scans that respect quotes
// flip a flag at each double quote, so an unclosed quote hides the rest of the text. The changing
// functions return a new text and leave the caller's own untouched; RandomLetters also advances
// the generator passed to it.
int Position(qsizetype index) { return index < 0 ? 0 : static_cast<int>(index + 1); }

// Depth of round, square, angle and curly brackets, each kind on its own.
struct TBracketDepths {
    // One slot for each bracket kind; a closer without an opener takes its slot to -1, which is
    // not top level either.
    std::array<int, 4> Depth{};
    // Counts a bracket character; returns whether the character was one.
    bool Count(QChar character) {
        // The index in these strings selects the slot in Depth, so both must list the kinds in the
        // same order.
        static constexpr QStringView Openers = u"([<{";
        static constexpr QStringView Closers = u")]>}";
        if (const qsizetype kind = Openers.indexOf(character); kind >= 0) return ++Depth[kind], true;
        if (const qsizetype kind = Closers.indexOf(character); kind >= 0) return --Depth[kind], true;
        return false;
    }
    bool AtTopLevel() const { return std::all_of(Depth.begin(), Depth.end(), [](int d) { return d == 0; }); }
};

// The N-th match searching forward, each search starting one character after the previous match.
int FindNthForward(QStringView pattern, QStringView text, int occurrence) {
    // With occurrence 0 the loop does not run and the result is 0, so callers pass 1 or more.
    qsizetype from = 0;
    qsizetype found = -1;
    for (int count = 0; count < occurrence; ++count) {
        found = text.indexOf(pattern, from);
        if (found < 0) return 0;
        // Moving on by one character instead of the pattern's length lets matches overlap: the
        // third "aa" in "aaaa" is at position 3.
        from = found + 1;
    }
    return Position(found);
}

// Turns round UTF-16 code units, so the length stays the same and a position can be mirrored back
// by subtraction.
QString Reversed(QStringView text) {
    QString reversed = text.toString();
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

}  // namespace

int CountCharOccurrences(QStringView text, QChar character) { return static_cast<int>(text.count(character)); }

// An empty pattern must leave at once, because the search would advance by 0 and never end. "aa"
// occurs 2 times in "aaaa".
int CountOccurrences(QStringView pattern, QStringView text) {
    if (pattern.isEmpty()) return 0;
    int count = 0;
    for (qsizetype found = text.indexOf(pattern); found >= 0; found = text.indexOf(pattern, found + pattern.size()))
        ++count;
    return count;
}

// Tests every start index, so "aa" occurs 3 times in "aaaa". An empty pattern matches at each
// index including the end, which gives the text's length plus 1.
int CountOverlapping(QStringView text, QStringView pattern) {
    if (pattern.size() > text.size()) return 0;
    int count = 0;
    for (qsizetype index = 0; index + pattern.size() <= text.size(); ++index)
        if (text.mid(index, pattern.size()) == pattern) ++count;
    return count;
}

// Derives the count from the length lost: "abcabc" without "ab" is "cc", and (6 - 2) / 2 gives 2.
// The check for an empty pattern prevents a division by 0.
int CountByRemoval(const QString& text, const QString& pattern) {
    if (pattern.isEmpty()) return 0;
    const QString remaining = QString(text).remove(pattern);
    return static_cast<int>((text.size() - remaining.size()) / pattern.size());
}

int CountCharOutsideQuotes(QStringView text, QChar character) {
    int count = 0;
    bool quoted = false;
    for (QChar here : text) {
        // The quote is consumed here, so asking for the number of double quotes gives 0.
        if (here == u'"') quoted = !quoted;
        else if (!quoted && here == character) ++count;
    }
    return count;
}

// Counts only where no quote and no bracket is open: "a,(b,c),d" has 2 such commas. Bracket
// characters are consumed by the depth count and are never counted themselves.
int CountCharAtTopLevel(QStringView text, QChar character) {
    int count = 0;
    bool quoted = false;
    TBracketDepths depths;
    for (QChar here : text) {
        if (here == u'"') {
            quoted = !quoted;
            continue;
        }
        // The quote test comes first so that brackets inside quotes do not reach Count and change
        // the depths.
        if (quoted || depths.Count(here)) continue;
        if (here == character && depths.AtTopLevel()) ++count;
    }
    return count;
}

int DistanceToSecondOccurrence(QStringView text, QStringView pattern) {
    const qsizetype first = text.indexOf(pattern);
    if (first < 0 || pattern.isEmpty()) return 0;
    // Starts one character after the first match, so overlapping matches count: "aa" in "aaa"
    // gives a distance of 1.
    const qsizetype second = text.indexOf(pattern, first + 1);
    return second < 0 ? 0 : static_cast<int>(second - first);
}

// A negative occurrence counts from the end, by searching the reversed pattern in the reversed
// text; 0 is taken as 1.
int FindNthOccurrence(QStringView pattern, QStringView text, int occurrence) {
    if (pattern.isEmpty()) return 0;
    if (occurrence == 0) occurrence = 1;
    if (occurrence > 0) return FindNthForward(pattern, text, occurrence);
    const int found = FindNthForward(Reversed(pattern), Reversed(text), -occurrence);
    // No match must leave before the mirroring below, which would turn 0 into a position.
    if (found == 0) return 0;
    // Mirrors the position back to the match's first character: the last "ab" in "abcab" is found
    // at 1 in "bacba", and 5 - 1 - 2 + 2 gives 4.
    return static_cast<int>(text.size() - found - pattern.size() + 2);
}

int FindTextBackward(QStringView pattern, QStringView text, int startPosition) {
    if (pattern.isEmpty()) return 0;
    // The last start at which the pattern still fits: for 2 characters in 5 it is 4. A pattern
    // longer than the text gives 0 or less, so the loop does not run.
    const qsizetype last = std::min<qsizetype>(startPosition, text.size() - pattern.size() + 1);
    for (qsizetype position = last; position >= 1; --position)
        if (text.mid(position - 1, pattern.size()) == pattern) return static_cast<int>(position);
    return 0;
}

int PosOfEitherChar(QChar first, QChar second, QStringView text) {
    for (qsizetype index = 0; index < text.size(); ++index)
        if (text[index] == first || text[index] == second) return Position(index);
    return 0;
}

bool HasSemicolonOutsideQuotes(QStringView text) {
    // The plain search spares the quote scan for texts with no semicolon at all.
    return text.contains(u';') && CountCharOutsideQuotes(text, u';') > 0;
}

// A semicolon directly behind an opening quote counts as well.
bool StartsWithSemicolon(QStringView text) {
    if (text.startsWith(u'"')) return text.size() > 1 && text[1] == u';';
    return text.startsWith(u';');
}

// Here one half of a pair is enough, unlike HasBrackets and HasBraces in the token tools, which
// need both.
bool HasBracket(QStringView text) { return text.contains(u'[') || text.contains(u']'); }
bool HasBrace(QStringView text) { return text.contains(u'{') || text.contains(u'}'); }
bool HasAngleBracket(QStringView text) { return text.contains(u'<') || text.contains(u'>'); }

bool HasWildcardInAngles(QStringView text) {
    const TDelimiterPair pair = FindDelimiterPair(text, u"<", u">");
    if (!pair.Found()) return false;
    // Open and Close are used as 1-based positions, so Open is also the 0-based index just behind
    // the opener: in "a<b*>" they are 2 and 5, and mid(2, 2) gives "b*".
    const QStringView inside = text.mid(pair.Open, pair.Close - pair.Open - 1);
    return inside.contains(u'*') || inside.contains(u'?');
}

bool ContainsIgnoringSuffix(QStringView text, QStringView otherText, QStringView suffix) {
    // Only the searched text loses its suffix. If nothing remains, the result is true, because an
    // empty text is contained in every text.
    if (!suffix.isEmpty() && text.endsWith(suffix)) text.chop(suffix.size());
    return otherText.contains(text);
}

// Takes off one suffix at most: "a.b.b" without ".b" is "a.b".
QString RemoveSuffix(const QString& text, QStringView suffix) {
    if (suffix.isEmpty() || !text.endsWith(suffix)) return text;
    return text.left(text.size() - suffix.size());
}

// Splits at the first slash: "a/b/c" gives "a" here and "b/c" in TextAfterSlash. Without a slash
// both return an empty text, not the whole one.
QString TextBeforeSlash(const QString& text) {
    const qsizetype slash = text.indexOf(u'/');
    return slash < 0 ? QString() : text.left(slash);
}

QString TextAfterSlash(const QString& text) {
    const qsizetype slash = text.indexOf(u'/');
    return slash < 0 ? QString() : text.mid(slash + 1);
}

// The comparison is exact, so "png" is not accepted.
bool IsOutputFormatName(QStringView text) {
    static constexpr std::array<QStringView, 7> Names{u"BMP", u"JPG", u"PNG", u"GIF", u"GIFA", u"TIF", u"PDF"};
    return std::find(Names.begin(), Names.end(), text) != Names.end();
}

bool StartsWithFrameFunction(const QString& text) {
    // The opening bracket belongs to each name, so a longer word that merely begins like one does
    // not match.
    static constexpr std::array<QStringView, 6> Names{u"FRAMEBOX(",   u"FRAMEHEX(",    u"FRAMECLOCK(",
                                                      u"FRAMEBAR(",   u"FRAMEBEZIER(", u"FRAMELIST("};
    const QString upper = text.toUpper();
    return std::any_of(Names.begin(), Names.end(), [&](QStringView name) { return upper.startsWith(name); });
}

QString RepeatText(const QString& text, int count) { return count <= 0 ? QString() : text.repeated(count); }

QString RemoveLineBreaks(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// Removes only the space character; tabs and line breaks stay.
QString UpperNoSpaces(QString text) { return text.remove(u' ').toUpper(); }

QString KeepCharsOf(QStringView text, QStringView characterSet) {
    QString kept;
    for (QChar character : text)
        if (characterSet.contains(character)) kept += character;
    return kept;
}

QString RemoveCharsOf(QStringView text, QStringView characterSet) {
    QString kept;
    for (QChar character : text)
        if (!characterSet.contains(character)) kept += character;
    return kept;
}

// Changes only ASCII letters, and a word starts after a space or "|": "big CAT|dog" becomes "Big
// Cat|Dog".
QString TitleCaseWords(QString text) {
    bool wordStart = true;
    for (QChar& character : text) {
        const char16_t code = character.unicode();
        if (wordStart && code >= u'a' && code <= u'z') character = QChar(code - 32);
        else if (!wordStart && code >= u'A' && code <= u'Z') character = QChar(code + 32);
        wordStart = code == u' ' || code == u'|';
    }
    return text;
}

// Codes of the single-byte range wrap within it; other characters are left alone.
QString ShiftCharCodes(QString text, int shift) {
    for (QChar& character : text) {
        const int code = character.unicode();
        // The remainder of a negative number is negative in C++, hence the added 256 and second
        // remainder: code 10 shifted by -20 gives -10, then 246.
        if (code < 256) character = QChar(static_cast<char16_t>(((code + shift) % 256 + 256) % 256));
    }
    return text;
}

QString EscapeCharsAsCodes(QString text, QStringView characterSet) {
    // Each replacement runs over the result of the earlier ones, so a backslash or digit later in
    // the set also changes codes already written. A semicolon becomes "\59\".
    for (QChar character : characterSet)
        text.replace(character, u'\\' + QString::number(character.unicode()) + u'\\');
    return text;
}

QString EscapeTrailingSpaces(const QString& text) {
    qsizetype kept = text.size();
    while (kept > 0 && text[kept - 1] == u' ') --kept;
    // Each trailing space becomes its own code, in the form EscapeCharsAsCodes writes; inner
    // spaces stay.
    return text.left(kept) + QStringLiteral("\\32\\").repeated(text.size() - kept);
}

// Puts a backslash before each quote and leaves existing backslashes alone; UnescapeQuotes takes
// off just that one, so the pair restores the text.
QString EscapeQuotes(QString text) { return text.replace(QStringLiteral("\""), QStringLiteral("\\\"")); }
QString UnescapeQuotes(QString text) { return text.replace(QStringLiteral("\\\""), QStringLiteral("\"")); }

// Numbers the characters by first appearance, so texts with the same arrangement compare equal:
// "ABBA" and "xyyx" both give the codes 127, 128, 128, 127.
QString CanonicalSymbolPattern(QStringView text) {
    QString seen;
    QString pattern;
    pattern.reserve(text.size());
    for (QChar character : text) {
        qsizetype index = seen.indexOf(character);
        if (index < 0) {
            index = seen.size();
            seen += character;
        }
        pattern += QChar(static_cast<char16_t>(127 + index));
    }
    return pattern;
}

// Pairs the lists by index and ignores the surplus of the longer one. Each pair works on the
// result of the previous ones, so a replacement can be replaced again.
QString ApplyReplacementLists(QString text, const QStringList& searchTexts, const QStringList& replacements) {
    for (qsizetype index = 0; index < searchTexts.size() && index < replacements.size(); ++index) {
        const QString& search = searchTexts[index];
        // The text is compared in upper case but the search text as it stands, so only entries
        // already in upper case are found.
        if (search.isEmpty() || !text.toUpper().contains(search)) continue;
        text.replace(search, replacements[index], Qt::CaseInsensitive);
    }
    return text;
}

QString RandomLetters(int count, TProgramRandom& random) {
    QString letters;
    for (int index = 0; index < count; ++index) letters += QChar(static_cast<char16_t>(u'a' + random.Below(26)));
    return letters;
}

QString CharacterOfCode(std::int64_t code) {
    // Code 0x110041 lies beyond Unicode and gives 0x41, "A"; a negative code is masked the same
    // way, so -1 gives 255.
    const char32_t character = static_cast<char32_t>(IsUnicodeScalar(code) ? code : code & 0xFF);
    return QString::fromUcs4(&character, 1);
}

QString UpperAscii(QString text) {
    for (QChar& character : text)
        if (character.unicode() >= u'a' && character.unicode() <= u'z') character = QChar(character.unicode() - 32);
    return text;
}

// The position is that of the closer, which is not read but counted as depth 1. Position 1 is not
// read either: it is the answer when the scan finds nothing, so a result of 1 does not prove that
// an opener stands there.
int FindMatchingOpen(QStringView text, int position, QChar opening, QChar closing) {
    if (position <= 1) return position;
    int depth = 1;
    for (int scan = std::min<int>(position - 1, static_cast<int>(text.size())); scan > 1; --scan) {
        const QChar character = text[scan - 1];
        if (character == closing) ++depth;
        else if (character == opening) --depth;
        if (depth == 0) return scan;
    }
    return 1;
}

// Mirrors FindMatchingOpen, but takes the closer before the opener. In "(a)b" position 1 leads to
// 3. The last character is not read; its position is the answer when the scan finds nothing.
int FindMatchingClose(QStringView text, int position, QChar closing, QChar opening) {
    const int length = static_cast<int>(text.size());
    if (position >= length) return position;
    int depth = 1;
    // The lower bound of 1 keeps the index valid for a negative position.
    for (int scan = std::max(position + 1, 1); scan < length; ++scan) {
        const QChar character = text[scan - 1];
        if (character == opening) ++depth;
        else if (character == closing) --depth;
        if (depth == 0) return scan;
    }
    return length;
}

void SetEditTextSilently(QObject* edit, const QString& text) {
    if (edit == nullptr) return;
    // Needs a name to live until the function returns; its destructor then restores the previous
    // blocking state.
    const QSignalBlocker blocker(edit);
    edit->setProperty("text", text);
}

}  // namespace tavomir
