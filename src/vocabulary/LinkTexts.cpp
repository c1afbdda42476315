// Texts of linked data that the lower subsystems share.
#include "vocabulary/LinkTexts.h"

#include <QFileInfo>

#include "vocabulary/IntegerText.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Recognises spreadsheet files by suffix, turns characters into backslash code groups and back,
// filters texts by position masks and picks tokens out of separated texts. DecodeCharCodes and
// DecodeCharCodeEscapes run the same scanner, DecodeCodePairs, and differ only in the reader
// function that turns a group into a character. The separator functions build their groups with
// CodeText, so encoder and decoder agree on the form. The token functions all split through
// Tokens; the two that take number lists then pick through TokenByNumber, which wraps round, while
// the others take a 0-based index with a default.
QString LowerSuffix(const QString& fileName) { return QFileInfo(fileName).suffix().toLower(); }

// The number is the UTF-16 code unit, so a comma becomes 44 between two backslashes.
QString CodeText(QChar character) { return u'\\' + QString::number(character.unicode()) + u'\\'; }

bool IsStandardSeparator(QChar character) {
    return character == u'"' || character == u',' || character == u';';
}

// The character a "\digits\" group stands for, or nothing when the digits are no code.
std::optional<QString> CharOfCode(QStringView digits) {
    // Seven digits hold the highest Unicode code point, 1114111, and keep toUInt below its limit.
    if (digits.size() > 7) return std::nullopt;
    // isDigit also accepts the digits of other scripts; the second test leaves only 0 to 9.
    for (QChar digit : digits)
        if (!digit.isDigit() || digit.unicode() > u'9') return std::nullopt;
    const uint code = digits.toUInt();
    if (!IsUnicodeScalar(code)) return std::nullopt;
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

// The first mask that applies to the rule, narrowed by every further one that applies.
std::optional<std::optional<QString>> CombinedMask(int ruleIndex, const QStringList& masks,
                                                   const QStringList& ruleNumbers) {
    // Stays unset until a mask applies. ApplyFilterMasks needs the difference: with no mask the
    // element passes whole, with an empty mask nothing of it is left.
    std::optional<QString> combined;
    for (qsizetype index = 0; index < masks.size(); ++index) {
        if (index >= ruleNumbers.size()) return std::nullopt;
        bool isInteger = false;
        const int rule = ruleNumbers[index].toInt(&isInteger);
        if (!isInteger) return std::nullopt;
        // Rule numbers count from 1 and ruleIndex from 0, so "3" matches index 2.
        if (rule != 0 && rule != ruleIndex + 1) continue;
        const QString& mask = masks[index];
        if (!combined) {
            combined = mask;
            continue;
        }
        // The first mask sets the length and a later one that is shorter counts as "0" past its
        // end: "1101" narrowed by "101" gives "1000".
        for (qsizetype position = 0; position < combined->size(); ++position)
            if (position >= mask.size() || mask[position] != u'1') (*combined)[position] = u'0';
    }
    return combined;
}

QStringList Tokens(const QString& text, QChar separator) {
    TStringListD tokens(separator);
    tokens.SetDelimitedText(text);
    return tokens.Items();
}

// Token (number - 1) modulo the count, empty for a number that is not an integer or no tokens.
QString TokenByNumber(const QStringList& tokens, const QString& numberText) {
    const std::optional<int> number = ParseInteger(numberText.trimmed());
    if (!number || tokens.isEmpty()) return {};
    const qsizetype count = tokens.size();
    // The second modulo lifts negative remainders. With three tokens, number 4 gives the first, 0
    // the last and -1 the second.
    return tokens[((static_cast<qsizetype>(*number) - 1) % count + count) % count];
}

}  // namespace

bool IsExcelFile(const QString& fileName) {
    const QString suffix = LowerSuffix(fileName);
    return suffix == u"xls" || suffix == u"xlsx" || suffix == u"xlsm";
}

bool IsOdsFile(const QString& fileName) { return LowerSuffix(fileName) == u"ods"; }

namespace {

using TCodeReader = std::optional<QString> (*)(QStringView inner);

// A pair of backslashes with nothing but blanks between them becomes one backslash; a pair round a
// code becomes its character, which is read again in its place (a decoded backslash may open the
// next pair).
QString DecodeCodePairs(const QString& text, TCodeReader charOf) {
    QString result;
    result.reserve(text.size());
    QString rest;  // the text still to scan once a decoded backslash went back into it
    QStringView scanned = text;
    qsizetype position = 0;
    while (position < scanned.size()) {
        // A backslash without a partner is copied like any other character.
        const qsizetype closing = scanned[position] == u'\\' ? scanned.indexOf(u'\\', position + 1) : -1;
        if (closing < 0) {
            result += scanned[position++];
            continue;
        }
        const QStringView inner = scanned.mid(position + 1, closing - position - 1);
        if (inner.trimmed().isEmpty()) {
            result += u'\\';
            position = closing + 1;
        } else if (const std::optional<QString> decoded = charOf(inner); !decoded) {
            // Only the opening backslash is copied, so in "\x\65\" the second one still opens a
            // group and the result is "\xA".
            result += scanned[position++];  // the closing backslash may open the next group
        } else if (*decoded == u"\\") {
            // "\92\65\" first becomes "\65\" and then "A". The remainder is copied before rest is
            // overwritten, because scanned may be a view of rest itself. Each round shortens the
            // text, so the scan ends.
            rest = *decoded + scanned.sliced(closing + 1).toString();
            scanned = rest;
            position = 0;
        } else {
            result += *decoded;
            position = closing + 1;
        }
    }
    return result;
}

// Any integer, taken modulo 256 as a character of the Western code page.
std::optional<QString> ByteCharOfCode(QStringView inner) {
    const std::optional<int> code = ParseInteger(inner);
    if (!code) return std::nullopt;
    // The double modulo brings negative codes into 0 to 255 as well: -191 becomes 65, "A".
    return QString(QChar::fromLatin1(static_cast<char>(((*code % 256) + 256) % 256)));
}

}  // namespace

QString DecodeCharCodes(const QString& text) { return DecodeCodePairs(text, &CharOfCode); }

QString DecodeCharCodeEscapes(const QString& text) { return DecodeCodePairs(text, &ByteCharOfCode); }

QString EncodeSeparatorCodes(const QString& text, const QString& extraChars, bool standardCodes,
                             bool extraCodes) {
    QString result;
    result.reserve(text.size());
    for (QChar character : text) {
        const bool encode = (standardCodes && IsStandardSeparator(character)) ||
                            (extraCodes && extraChars.contains(character));
        result += encode ? CodeText(character) : QString(character);
    }
    return result;
}

QString DecodeSeparatorCodes(const QString& text, const QString& extraChars, bool standardCodes,
                             bool extraCodes) {
    QString result = text;
    // Each character gets its own pass over the whole text, and groups with other codes stay as
    // they are.
    if (standardCodes)
        for (QChar character : {QChar(u'"'), QChar(u','), QChar(u';')})
            result.replace(CodeText(character), QString(character));
    if (extraCodes)
        for (QChar character : extraChars) result.replace(CodeText(character), QString(character));
    return result;
}

int CountOccurrencesNoCase(const QString& pattern, const QString& text) {
    return CountOccurrences(pattern.toUpper(), text.toUpper());
}

std::optional<QString> ApplyFilterMasks(const QString& element, int ruleIndex, const QStringList& masks,
                                        const QStringList& ruleNumbers) {
    if (masks.isEmpty()) return element;
    const std::optional<std::optional<QString>> combined = CombinedMask(ruleIndex, masks, ruleNumbers);
    if (!combined) return std::nullopt;
    // No mask names this rule, so the element is not filtered.
    if (!*combined) return element;
    const QString& mask = **combined;
    QString result;
    // Also keeps the modulo below from dividing by zero.
    if (mask.isEmpty()) return result;
    // The mask "10" turns "ABCDE" into "ACE".
    for (qsizetype position = 0; position < element.size(); ++position)
        if (mask[position % mask.size()] == u'1') result += element[position];
    return result;
}

QString TokenizeOne(const QString& text, const QString& defaultText, int index, QChar separator) {
    if (text.isEmpty()) return {};
    const QStringList tokens = Tokens(text, separator);
    if (index == -1) return tokens.join(u'|');
    return index >= 0 && index < tokens.size() ? tokens[index] : defaultText;
}

QString TokenizeByList(const QString& text, const QString& numbers, QChar separator) {
    const QStringList tokens = Tokens(text, separator);
    QStringList parts;
    for (const QString& number : numbers.split(u'|')) parts.append(TokenByNumber(tokens, number));
    return parts.join(u'|');
}

QString TokenizeSeqOne(const QString& sequence, const QString& defaultText, int index, QChar separator) {
    QStringList parts;
    for (const QString& element : sequence.split(u'|')) {
        const QStringList tokens = Tokens(element, separator);
        // Index -1 has no special meaning here, unlike in TokenizeOne, and gives the default.
        parts.append(index >= 0 && index < tokens.size() ? tokens[index] : defaultText);
    }
    return QuoteIfNeeded(parts.join(u'|'));
}

QString TokenizeSeqByList(const QString& sequence, const QString& numbers, QChar separator) {
    const QStringList numberList = numbers.split(u'|');
    const QStringList elements = sequence.split(u'|');
    QStringList parts;
    // Splitting gives at least one entry even for an empty text, so the modulo has a divisor. With
    // numbers "1|2" the third element uses 1 again.
    for (qsizetype index = 0; index < elements.size(); ++index)
        parts.append(TokenByNumber(Tokens(elements[index], separator), numberList[index % numberList.size()]));
    return QuoteIfNeeded(parts.join(u'|'));
}

}  // namespace tavomir
