/*
 * Turns PDF object syntax into TPdfValue trees and writes names, strings and decimals back as PDF
 * text. ParsePdfValue starts a TParser at an offset; Parse picks a method by the first byte that
 * is neither blank nor comment, and arrays and dictionaries call Parse again one level deeper for
 * their contents. The position is passed by reference and marks the value's end only when the
 * outcome is Parsed. NeedsMore means the text stopped before the value was settled, Malformed that
 * the bytes already seen rule it out.
 */
#include "platform/PdfSyntax.h"

#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>

namespace tavomir {

namespace {

// Deeper nesting is refused: no document the program paints comes near it.
constexpr int MaxNesting = 100;

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
// strchr also finds the terminating zero of its list, so a zero byte has to be excluded by hand;
// it counts as a blank instead.
bool IsDelimiter(char c) { return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0'; }
bool IsRegular(char c) { return !IsBlank(c) && !IsDelimiter(c); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads from one text without changing it. A failed parse may leave a value partly filled, so its
// contents count only after Parsed.
class TParser {
public:
    explicit TParser(const QByteArray& text) : FText(text), FSize(text.size()) {}

    TPdfParsed::TOutcome Parse(qsizetype& at, TPdfValue& value, int depth) {
        // Bounds the recursion, and so the stack, on hostile or damaged nesting: the outermost
        // value has depth 0, so a value inside 100 containers is read and one inside 101 is
        // refused.
        if (depth > MaxNesting) return TPdfParsed::TOutcome::Malformed;
        at = SkipPdfBlanks(FText, at);
        if (at >= FSize) return TPdfParsed::TOutcome::NeedsMore;
        const char c = FText[at];
        if (c == '/') return ParseName(at, value);
        if (c == '(') return ParseLiteral(at, value);
        if (c == '[') return ParseArray(at, value, depth);
        if (c == '<') {
            // A lone "<" at the end could still open a hex string or a dictionary, so the next
            // byte has to be there before choosing.
            if (at + 1 >= FSize) return TPdfParsed::TOutcome::NeedsMore;
            return FText[at + 1] == '<' ? ParseDictionary(at, value, depth) : ParseHex(at, value);
        }
        if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) return ParseNumberOrReference(at, value);
        return ParseKeyword(at, value);
    }

private:
    // A token's end; NeedsMore when the text stops inside it.
    bool TokenEnd(qsizetype from, qsizetype& end) const {
        end = from;
        while (end < FSize && IsRegular(FText[end])) ++end;
        // A token that touches the end of the text may go on in bytes not yet given: "12" could be
        // the start of "123". It is complete only when a blank or delimiter follows.
        return end < FSize;
    }

    TPdfParsed::TOutcome ParseName(qsizetype& at, TPdfValue& value) {
        qsizetype end = 0;
        if (!TokenEnd(at + 1, end)) return TPdfParsed::TOutcome::NeedsMore;
        // The slash stays part of the stored name, which is why lookups use keys such as "/Type".
        std::string name = "/";
        for (qsizetype i = at + 1; i < end; ++i) {
            const char c = FText[i];
            // "#" and two hex digits stand for one byte: "/A#20B" is stored as "/A B", since 2 *
            // 16 + 0 is 32, a space. Both digits must lie before the token's end; a "#" without
            // them makes the name malformed.
            if (c == '#' && i + 2 < end && HexDigit(FText[i + 1]) >= 0 && HexDigit(FText[i + 2]) >= 0) {
                name += char(HexDigit(FText[i + 1]) * 16 + HexDigit(FText[i + 2]));
                i += 2;
            } else if (c == '#') {
                return TPdfParsed::TOutcome::Malformed;
            } else {
                name += c;
            }
        }
        value = TPdfValue::Name(std::move(name));
        at = end;
        return TPdfParsed::TOutcome::Parsed;
    }

    TPdfParsed::TOutcome ParseLiteral(qsizetype& at, TPdfValue& value) {
        std::string bytes;
        // Unescaped parentheses may nest and stay in the string, so only the one that brings the
        // count to zero ends it: "(a(b)c)" yields "a(b)c".
        int open = 1;
        qsizetype i = at + 1;
        while (true) {
            if (i >= FSize) return TPdfParsed::TOutcome::NeedsMore;
            const char c = FText[i++];
            if (c == '(') {
                ++open;
            } else if (c == ')') {
                if (--open == 0) break;
            } else if (c == '\\') {
                if (i >= FSize) return TPdfParsed::TOutcome::NeedsMore;
                // Escaped bytes bypass the counting above, so "\(" adds a parenthesis without
                // opening a level.
                if (!Escape(i, bytes)) return TPdfParsed::TOutcome::NeedsMore;
                continue;
            } else if (c == '\r') {
                // An end of line inside a string reads as one line feed.
                if (i >= FSize) return TPdfParsed::TOutcome::NeedsMore;
                if (FText[i] == '\n') ++i;
                bytes += '\n';
                continue;
            }
            bytes += c;
        }
        value.Kind = TPdfValue::TKind::String;
        value.Text = std::move(bytes);
        at = i;
        return TPdfParsed::TOutcome::Parsed;
    }

    // The escape after a backslash; false when the text stops inside it.
    bool Escape(qsizetype& i, std::string& bytes) const {
        const char c = FText[i++];
        switch (c) {
        case 'n': bytes += '\n'; return true;
        case 'r': bytes += '\r'; return true;
        case 't': bytes += '\t'; return true;
        case 'b': bytes += '\b'; return true;
        case 'f': bytes += '\f'; return true;
        // A backslash before an end of line joins the two lines: nothing is added, and a carriage
        // return with its line feed goes as one.
        case '\r':
            if (i >= FSize) return false;
            if (FText[i] == '\n') ++i;
            return true;
        case '\n': return true;
        default: break;
        }
        if (c >= '0' && c <= '7') {
            int code = c - '0';
            // One to three octal digits make a byte: "\53" gives 5 * 8 + 3 = 43, a plus sign. With
            // fewer than three, the byte after them must be present to show that the number has
            // ended.
            for (int digits = 1; digits < 3; ++digits) {
                if (i >= FSize) return false;
                if (FText[i] < '0' || FText[i] > '7') break;
                code = code * 8 + (FText[i++] - '0');
            }
            // Three digits can reach 511; only the low eight bits are kept, so "\777" gives 255.
            bytes += char(code & 0xFF);
            return true;
        }
        // Before any other character the backslash is dropped and the character stands for itself,
        // which covers parentheses and the backslash.
        bytes += c;
        return true;
    }

    TPdfParsed::TOutcome ParseHex(qsizetype& at, TPdfValue& value) {
        std::string bytes;
        // The first digit of a pair waits here until the second arrives; -1 means none is waiting.
        // Blanks may stand between the two.
        int high = -1;
        qsizetype i = at + 1;
        while (true) {
            if (i >= FSize) return TPdfParsed::TOutcome::NeedsMore;
            const char c = FText[i++];
            if (c == '>') break;
            if (IsBlank(c)) continue;
            const int digit = HexDigit(c);
            if (digit < 0) return TPdfParsed::TOutcome::Malformed;
            if (high < 0) {
                high = digit;
            } else {
                bytes += char(high * 16 + digit);
                high = -1;
            }
        }
        // An odd last digit is read as if a zero followed: "<4A5>" gives the bytes 4A and 50.
        if (high >= 0) bytes += char(high * 16);
        value.Kind = TPdfValue::TKind::String;
        value.Text = std::move(bytes);
        at = i;
        return TPdfParsed::TOutcome::Parsed;
    }

    TPdfParsed::TOutcome ParseArray(qsizetype& at, TPdfValue& value, int depth) {
        value.Kind = TPdfValue::TKind::Array;
        qsizetype i = at + 1;
        while (true) {
            i = SkipPdfBlanks(FText, i);
            if (i >= FSize) return TPdfParsed::TOutcome::NeedsMore;
            if (FText[i] == ']') break;
            TPdfValue item;
            // The item moves the local position only. When it does not parse, its outcome becomes
            // that of the whole array, and the caller's position stays at the opening bracket.
            if (const auto outcome = Parse(i, item, depth + 1); outcome != TPdfParsed::TOutcome::Parsed) return outcome;
            value.Items.push_back(std::move(item));
        }
        at = i + 1;
        return TPdfParsed::TOutcome::Parsed;
    }

    TPdfParsed::TOutcome ParseDictionary(qsizetype& at, TPdfValue& value, int depth) {
        value.Kind = TPdfValue::TKind::Dictionary;
        qsizetype i = at + 2;
        while (true) {
            i = SkipPdfBlanks(FText, i);
            // Two bytes are needed to recognise the closing ">>"; a single ">" at the end of the
            // text may be half of it.
            if (i + 1 >= FSize) return TPdfParsed::TOutcome::NeedsMore;
            if (FText[i] == '>' && FText[i + 1] == '>') break;
            if (FText[i] != '/') return TPdfParsed::TOutcome::Malformed;
            TPdfValue key;
            // Keys are compared decoded, so "/A#42" and "/AB" are the same key. A key whose value
            // is null still gets an entry, which Find returns.
            if (const auto outcome = ParseName(i, key); outcome != TPdfParsed::TOutcome::Parsed) return outcome;
            TPdfValue item;
            if (const auto outcome = Parse(i, item, depth + 1); outcome != TPdfParsed::TOutcome::Parsed) return outcome;
            // A key given twice keeps its last value, as readers take it.
            value.Keys[key.Text] = std::move(item);
        }
        at = i + 2;
        return TPdfParsed::TOutcome::Parsed;
    }

    TPdfParsed::TOutcome ParseNumberOrReference(qsizetype& at, TPdfValue& value) {
        qsizetype end = 0;
        if (!TokenEnd(at, end)) return TPdfParsed::TOutcome::NeedsMore;
        const std::string token(FText.constData() + at, std::size_t(end - at));
        // Also keeps stoll below from throwing: the token has a digit, and an integer has at most
        // 18 characters.
        if (!IsNumberToken(token)) return TPdfParsed::TOutcome::Malformed;
        if (token.find('.') != std::string::npos) {
            value = TPdfValue::Real(token);
            at = end;
            return TPdfParsed::TOutcome::Parsed;
        }
        value = TPdfValue::Integer(std::stoll(token));
        // The position is set behind the integer before looking ahead, so each later return of
        // Parsed without a reference hands back the integer alone. In "[1 2 3]" the 1 is followed
        // by a number but then by no R, and parsing goes on at the 2.
        at = end;
        // "n g R": two unsigned integers and the keyword make a reference.
        if (token[0] == '+' || token[0] == '-') return TPdfParsed::TOutcome::Parsed;
        qsizetype next = SkipPdfBlanks(FText, end);
        qsizetype generationEnd = 0;
        // An integer before the end of the text stays open, because the rest of a reference may
        // follow. Before a delimiter, as in "1]", the second token is empty and the integer
        // stands.
        if (next >= FSize || !TokenEnd(next, generationEnd)) return TPdfParsed::TOutcome::NeedsMore;
        const std::string generation(FText.constData() + next, std::size_t(generationEnd - next));
        if (generation.empty() || generation.find_first_not_of("0123456789") != std::string::npos) return TPdfParsed::TOutcome::Parsed;
        next = SkipPdfBlanks(FText, generationEnd);
        qsizetype keywordEnd = 0;
        if (next >= FSize || !TokenEnd(next, keywordEnd)) return TPdfParsed::TOutcome::NeedsMore;
        if (keywordEnd - next != 1 || FText[next] != 'R') return TPdfParsed::TOutcome::Parsed;
        // Number already holds the object's number from the integer read above; only the kind and
        // the generation are added.
        value.Kind = TPdfValue::TKind::Reference;
        // Nine digits fit an int, so stoi cannot go out of range.
        value.Generation = std::stoi(generation.substr(0, 9));
        at = keywordEnd;
        return TPdfParsed::TOutcome::Parsed;
    }

    static bool IsNumberToken(const std::string& token) {
        // The caller has seen a first character, so the token is not empty. "4." and ".5" pass; a
        // lone sign or point, "1.2.3" and "1e5" do not.
        std::size_t i = (token[0] == '+' || token[0] == '-') ? 1 : 0;
        bool digits = false, point = false;
        for (; i < token.size(); ++i) {
            if (token[i] >= '0' && token[i] <= '9') {
                digits = true;
            } else if (token[i] == '.' && !point) {
                point = true;
            } else {
                return false;
            }
        }
        // Longer integers than a 64-bit number holds are not read.
        return digits && (point || token.size() <= 18);
    }

    TPdfParsed::TOutcome ParseKeyword(qsizetype& at, TPdfValue& value) {
        qsizetype end = 0;
        if (!TokenEnd(at, end)) return TPdfParsed::TOutcome::NeedsMore;
        // A stray closing delimiter such as "]" also arrives here; it gives an empty keyword and
        // so ends as malformed.
        const QByteArray keyword = FText.mid(at, end - at);
        if (keyword == "true" || keyword == "false") {
            value.Kind = TPdfValue::TKind::Boolean;
            value.Boolean = keyword == "true";
        } else if (keyword == "null") {
            value.Kind = TPdfValue::TKind::Null;
        } else {
            return TPdfParsed::TOutcome::Malformed;
        }
        at = end;
        return TPdfParsed::TOutcome::Parsed;
    }

    // Held by reference, not copied: the text must outlive the parser.
    const QByteArray& FText;
    const qsizetype FSize;
};

}  // namespace

TPdfValue TPdfValue::Integer(long long value) {
    TPdfValue integer;
    integer.Kind = TKind::Integer;
    integer.Number = value;
    return integer;
}

// A real keeps its digits as text, so nothing is rounded until AsNumber is asked for a double.
TPdfValue TPdfValue::Real(std::string digits) {
    TPdfValue real;
    real.Kind = TKind::Real;
    real.Text = std::move(digits);
    return real;
}

TPdfValue TPdfValue::Name(std::string name) {
    TPdfValue named;
    named.Kind = TKind::Name;
    named.Text = std::move(name);
    return named;
}

// Zero for a value that is no number, so callers that must tell the two apart check the kind
// first.
double TPdfValue::AsNumber() const {
    if (Kind == TKind::Integer) return double(Number);
    if (Kind != TKind::Real) return 0;
    std::istringstream digits(Text);
    // The classic locale reads "." as the decimal point whatever locale the program has set.
    digits.imbue(std::locale::classic());
    double value = 0;
    digits >> value;
    return value;
}

// The pointer leads into this value's own Keys and must not be used after that entry is erased.
const TPdfValue* TPdfValue::Find(const std::string& key) const {
    const auto found = Keys.find(key);
    return found == Keys.end() ? nullptr : &found->second;
}

qsizetype SkipPdfBlanks(const QByteArray& text, qsizetype from) {
    while (from < text.size()) {
        if (IsBlank(text[from])) {
            // A comment ends before its line end, which is then skipped here as a blank; several
            // comments and blanks in a row are passed in one call.
            ++from;
        } else if (text[from] == '%') {
            while (from < text.size() && text[from] != '\n' && text[from] != '\r') ++from;
        } else {
            break;
        }
    }
    return from;
}

TPdfParsed ParsePdfValue(const QByteArray& text, qsizetype from) {
    TPdfParsed parsed;
    qsizetype at = from;
    parsed.Outcome = TParser(text).Parse(at, parsed.Value, 0);
    // For "12 0 R" followed by a blank, parsed from 0, the value is a reference to object 12 and
    // End is 6. Without that blank the outcome is NeedsMore.
    parsed.End = at;
    return parsed;
}

std::string PdfNameText(const std::string& name) {
    if (name.empty()) return name;
    static constexpr char Hex[] = "0123456789abcdef";
    // The leading slash is copied as it is; a slash further on belongs to the name and has to be
    // escaped.
    std::string text(1, name[0]);
    for (std::size_t i = 1; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The inverse of ParseName: a space, 32, becomes "#20", and "#" itself is escaped so that
        // it is not read as the start of a code. The range test comes first and keeps a zero byte
        // away from strchr.
        if (c < 33 || c > 126 || std::strchr("#()<>[]{}/%", char(c)) != nullptr) {
            text += '#';
            text += Hex[c >> 4];
            text += Hex[c & 0x0F];
        } else {
            text += char(c);
        }
    }
    return text;
}

std::string PdfStringText(const std::string& bytes, bool forceHex) {
    bool controls = false;
    std::size_t pastAscii = 0;
    for (const char c : bytes) {
        const bool printable = (c >= 32 && c <= 126) || (c != '\0' && std::strchr("\n\r\t\b\f", c) != nullptr);
        if (printable) continue;
        if (c >= 0 && c < 24) controls = true;
        ++pastAscii;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    // Hex is chosen for any control byte below 24 without a short escape, or when more than a
    // fifth of the bytes are unprintable: of 10 bytes, 2 still give a literal (10 > 10 fails), 3
    // give hex.
    if (forceHex || controls || 5 * pastAscii > bytes.size()) {
        text += '<';
        for (const char c : bytes) {
            // Where char is signed, a byte from 128 up is negative; without the cast the shift
            // would give a negative index.
            text += Hex[static_cast<unsigned char>(c) >> 4];
            text += Hex[c & 0x0F];
        }
        text += '>';
        return text;
    }
    text += '(';
    for (const char c : bytes) {
        switch (c) {
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '(': text += "\\("; break;
        case ')': text += "\\)"; break;
        case '\\': text += "\\\\"; break;
        default:
            // Bytes from 160 up go in unchanged. The rest, 24 to 31 and 127 to 159, get octal
            // codes.
            if ((c >= 32 && c <= 126) || static_cast<unsigned char>(c) >= 160) {
                text += c;
            } else {
                const auto code = static_cast<unsigned char>(c);
                text += '\\';
                // Three digits are written even for small codes, so that a digit following in the
                // string is not read as part of the escape: 127 becomes "\177".
                text += char('0' + (code >> 6));
                text += char('0' + ((code >> 3) & 7));
                text += char('0' + (code & 7));
            }
        }
    }
    text += ')';
    return text;
}

std::string PdfDecimalText(double value, int decimals) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // Rounds to the fixed number of decimals, after which trailing zeros go: with four, 595.28
    // passes through "595.2800" and comes back as "595.28".
    text << std::setprecision(decimals) << std::fixed << value;
    std::string result = text.str();
    while (result.size() > 1 && result.back() == '0') result.pop_back();
    // A whole number has lost all its decimals by now, and its bare point goes too: "842.0000"
    // ends as "842".
    if (result.size() > 1 && result.back() == '.') result.pop_back();
    return result;
}

}  // namespace tavomir
