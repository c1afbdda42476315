// Conversions between script texts, HTML markup and Unicode.
#include "vocabulary/HtmlText.h"

#include <algorithm>
#include <array>
#include <functional>

#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// One character read from UTF-8 bytes. A byte that starts no complete sequence is read on its own,
// as the character of that code, so a line that is not UTF-8 throughout still comes through whole.
struct TUtf8Unit {
    char32_t Code = 0;
    bool IsSequence = false;  // a multi-byte sequence rather than a single byte
};

// utf8 -> {byte < 80 | 110xxxxx b | 1110xxxx b b | 11110xxx b b b}; following bytes are not checked
void ForEachUtf8Unit(const QByteArray& line, const std::function<void(TUtf8Unit)>& visit) {
    // Plain char may be signed, so bytes from 80 on would turn negative and spoil the masks and
    // shifts below.
    const auto byteAt = [&](qsizetype index) { return static_cast<unsigned char>(line[index]); };
    qsizetype index = 0;
    while (index < line.size()) {
        const unsigned char lead = byteAt(index);
        int following = 0;
        char32_t code = lead;
        if ((lead & 0xE0) == 0xC0) following = 1, code = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) following = 2, code = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) following = 3, code = lead & 0x07;
        // A sequence cut off by the end of the line is not joined: with E2 82 as the last bytes,
        // E2 is visited alone and then 82 alone, since a following byte matches none of the lead
        // patterns.
        if (following == 0 || index + following >= line.size()) {
            visit({lead, false});
            ++index;
            continue;
        }
        // Each step appends six bits: E2 82 AC goes from 2 to 82 to 20AC.
        for (int step = 1; step <= following; ++step) code = (code << 6) | (byteAt(index + step) & 0x3F);
        visit({code, true});
        index += following + 1;
    }
}

// Works on the caller's own list, and only on its first line; the emptiness test must come first
// because front() needs an element.
void RemoveBom(QList<QByteArray>& lines) {
    if (!lines.isEmpty() && lines.front().startsWith(Utf8Bom)) lines.front().remove(0, Utf8Bom.size());
}

// A UTF-8 sequence that names no character (a surrogate, a code above 10FFFF) reads as U+FFFD.
QString CodeToText(char32_t code) {
    if (!IsUnicodeScalar(code)) code = 0xFFFD;
    return QString::fromUcs4(&code, 1);
}

// entity -> "&#" (digits | ("x" | "X" | "$") hexdigits) [";"]; the number's character, or nothing
bool DecodeNumericEntity(QStringView text, qsizetype& index, QString& decoded) {
    // The number runs to the next semicolon however far away, or to the end of the text, and all
    // of it must parse. So "&#65" at the end is decoded, while "&#65 b" is not.
    qsizetype end = text.indexOf(u';', index + 2);
    const bool hasSemicolon = end >= 0;
    if (!hasSemicolon) end = text.size();
    QStringView number = text.mid(index + 2, end - index - 2);
    int base = 10;
    if (!number.isEmpty() && (number[0] == u'x' || number[0] == u'X' || number[0] == u'$')) {
        number = number.mid(1);
        base = 16;
    }
    bool ok = false;
    const qulonglong code = number.toULongLong(&ok, base);
    // Neither the index nor the decoded text has been touched yet, so on failure the caller can
    // still copy the ampersand as it stands.
    if (!ok) return false;
    // Clearing the top bit keeps the code from turning negative in the signed type.
    decoded += CharacterOfCode(static_cast<std::int64_t>(code & 0x7FFFFFFFFFFFFFFFULL));
    index = hasSemicolon ? end + 1 : end;
    return true;
}

}  // namespace

QString MakeVerticalText(const QString& text, bool html) {
    // The loop bound and back() below rely on there being at least one character.
    if (text.size() <= 1) return text;
    QString vertical;
    bool inTag = false, inEntity = false;
    for (qsizetype index = 0; index < text.size() - 1; ++index) {
        const QChar character = text[index];
        vertical += character;
        if (!html) {
            vertical += u'\r';
            continue;
        }
        if (character == u'<') inTag = true;
        else if (character == u'>') inTag = false;
        else if (character == u'&') inEntity = true;
        else if (character == u';') inEntity = false;
        // An entity counts as one character and gets its break after the semicolon, while a tag
        // gets none, not even after its closing bracket: "a&amp;b" becomes "a<br>&amp;<br>b".
        if (character == u';' || (!inTag && !inEntity && character != u'>')) vertical += QStringLiteral("<br>");
    }
    return vertical + text.back();
}

// The line break itself stays after the tag; a lone CR or LF is left alone.
QString CrLfToBrLines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>\r\n")); }

QString ReplaceLineBreakTokens(QString text, const QString& replacement) {
    // The tokens are handled in turn, so text put in for an earlier one is searched again for the
    // later ones.
    for (const QString& token : {QStringLiteral("#LINE#BREAK#"), QStringLiteral("\\13\\"), QStringLiteral("<br>")})
        text.replace(token, replacement, Qt::CaseInsensitive);
    return text;
}

QString StripInlineTags(QString text) {
    if (!text.contains(u'<') || !text.contains(u'>')) return text;
    for (const QString& tag : DefaultHtmlTags()) text.remove(tag, Qt::CaseInsensitive);
    return text;
}

QString LeadingBlanksToNbsp(const QString& text) {
    // Everything up to code 32 counts as a blank, so a leading tab or line break also turns into
    // one "&nbsp;".
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks].unicode() <= 32) ++blanks;
    return QStringLiteral("&nbsp;").repeated(blanks) + text.mid(blanks);
}

QString WrapSecondaryFont(const QString& text, const QString& tagSequence, const QString& separator) {
    if (text.isEmpty()) return {};
    // An empty separator means the whole text is one piece. Otherwise empty pieces are kept, so
    // two separators in a row still yield an element and use up an item of the tag sequence.
    const QStringList pieces = separator.isEmpty() ? QStringList{text} : text.split(separator);
    QString wrapped;
    for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
        // Items of the sequence are asked for from 1, hence the piece index plus one.
        const QString tag = ExpandSequence(QString(), tagSequence, static_cast<int>(piece + 1), false) +
                            QStringLiteral("_secondary_font");
        wrapped += u'<' + tag + u'>' + pieces[piece] + QStringLiteral("</") + tag + u'>';
    }
    return wrapped;
}

QString BrToListItems(QString text, const QString& tagName) {
    const QString opening = u'<' + tagName;
    const QString closing = QStringLiteral("</") + tagName + u'>';
    // The search resumes one character past the opening just handled. The replacement lengthens
    // the text only after that point, so the position stays valid.
    for (qsizetype start = text.indexOf(opening, 0, Qt::CaseInsensitive); start >= 0;
         start = text.indexOf(opening, start + 1, Qt::CaseInsensitive)) {
        const qsizetype end = text.indexOf(closing, start, Qt::CaseInsensitive);
        // An element that is never closed ends the whole search, and the rest of the text stays as
        // it was.
        if (end < 0) break;
        QString element = text.mid(start, end - start);
        element.replace(QStringLiteral("<br>"), QStringLiteral("</li><li>"), Qt::CaseInsensitive);
        text.replace(start, end - start, element);
    }
    return text;
}

// Positive when the first character is the more frequent. Only counts are compared, not the order,
// so ")(" balances to 0 for "(" and ")".
int CharBalance(QStringView text, QChar first, QChar second) {
    return static_cast<int>(text.count(first) - text.count(second));
}

// A single pass from left to right: what has been decoded is not read again, so "&amp;lt;" gives
// "&lt;" and not "<".
QString DecodeHtmlEntities(QStringView text) {
    static constexpr std::array<std::pair<QStringView, QChar>, 5> Named{
        {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&nbsp;", u' '}, {u"&quot;", u'"'}}};
    QString decoded;
    decoded.reserve(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        if (text[index] != u'&') {
            decoded += text[index++];
            continue;
        }
        const QStringView rest = text.mid(index);
        // Named entities match in lower case only and need their semicolon.
        const auto named = std::find_if(Named.begin(), Named.end(), [&](const auto& entity) {
            return rest.startsWith(entity.first);
        });
        if (named != Named.end()) {
            decoded += named->second;
            index += named->first.size();
        } else if (!(rest.startsWith(u"&#") && DecodeNumericEntity(text, index, decoded))) {
            // An ampersand that opens no known entity is copied as plain text; a decoded numeric
            // entity has already moved the index itself.
            decoded += text[index++];
        }
    }
    return decoded;
}

// Looks for the same lower-case prefix as DecodeHexEntities, so it tells whether that function has
// anything to look at.
bool HasHexEntity(QStringView text) { return text.contains(u"&#x"); }

// Each replacement starts the search again from the beginning, so an entity that a replacement
// completes is decoded too; an entity that is no hexadecimal number is skipped.
QString DecodeHexEntities(QString text) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(u"&#x", from);
        if (start < 0) break;
        const qsizetype end = text.indexOf(u';', start + 3);
        // With no semicolon after this prefix there is none after a later one either, so the
        // search can stop.
        if (end < 0) break;
        bool ok = false;
        const qulonglong code = QStringView(text).mid(start + 3, end - start - 3).toULongLong(&ok, 16);
        if (!ok || code > 0x10FFFF) {
            from = start + 1;
            continue;
        }
        text.replace(start, end - start + 1, CharacterOfCode(static_cast<std::int64_t>(code)));
        // For example "&#x26;#x41;" first becomes "&#x41;" and, on the new search from the start,
        // "A".
        from = 0;
    }
    return text;
}

QString WideToHexEntities(QStringView text) {
    QString written;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index].unicode();
        if (unit < 128) {
            written += QChar(unit);
            continue;
        }
        char32_t code = unit;
        if (QChar::isSurrogate(unit)) {
            // Half of a surrogate pair without its partner names no character and is dropped from
            // the result.
            if (!QChar::isHighSurrogate(unit) || index + 1 >= text.size() || !text[index + 1].isLowSurrogate())
                continue;
            // The increment also consumes the low half, so D83D DE00 is written once, as
            // "&#x1F600;".
            code = QChar::surrogateToUcs4(unit, text[++index].unicode());
        }
        const QString digits = QString::number(static_cast<uint>(code), 16).toUpper();
        written += QStringLiteral("&#x") + digits.rightJustified(code > 0xFFFF ? 4 : 2, u'0') + u';';
    }
    return written;
}

bool HasUtf8Bom(const QByteArray& text) { return text.startsWith(Utf8Bom); }
// In decoded text the mark is the single character FEFF, not the three bytes tested for above.
bool HasUtf8Bom(QStringView text) { return text.startsWith(QChar(0xFEFF)); }

QStringList Utf8LinesToEntities(QList<QByteArray>& lines) {
    RemoveBom(lines);
    QStringList converted;
    for (const QByteArray& line : lines) {
        QString text;
        // The entities are decimal here, unlike those of WideToHexEntities: the bytes C3 A9 give
        // "&#233;".
        ForEachUtf8Unit(line, [&](TUtf8Unit unit) {
            if (unit.Code < 128) text += QChar(static_cast<char16_t>(unit.Code));
            else text += QStringLiteral("&#%1;").arg(static_cast<uint>(unit.Code));
        });
        converted.append(text);
    }
    return converted;
}

QStringList Utf8LinesToSingleByte(QList<QByteArray>& lines) {
    RemoveBom(lines);
    QStringList converted;
    for (const QByteArray& line : lines) {
        QString text;
        // Characters are kept as themselves, not as entities; one above FFFF takes two QChars, so
        // a text's length may differ from its number of characters.
        ForEachUtf8Unit(line, [&](TUtf8Unit unit) { text += CodeToText(unit.Code); });
        converted.append(text);
    }
    return converted;
}

}  // namespace tavomir
