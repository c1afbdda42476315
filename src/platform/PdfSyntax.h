// PDF objects as values: read from the text of a document and written back in the one canonical
// form the program's documents use (keys in byte order, one blank between the parts, strings in
// parentheses unless their bytes call for hexadecimal).
#pragma once

#include <QByteArray>

#include <map>
#include <string>
#include <vector>

namespace tavomir {

struct TPdfValue {
    enum class TKind { Null, Boolean, Integer, Real, Name, String, Array, Dictionary, Reference };

    TKind Kind = TKind::Null;
    bool Boolean = false;
    long long Number = 0;  // an integer, or the object a reference names
    int Generation = 0;    // of a reference
    std::string Text;      // a real as written, a name with its "/", a string's bytes
    std::vector<TPdfValue> Items;
    std::map<std::string, TPdfValue> Keys;

    static TPdfValue Integer(long long value);
    static TPdfValue Real(std::string digits);
    static TPdfValue Name(std::string name);

    bool IsDictionary() const { return Kind == TKind::Dictionary; }
    bool IsNameOf(const char* name) const { return Kind == TKind::Name && Text == name; }
    bool IsNumber() const { return Kind == TKind::Integer || Kind == TKind::Real; }
    double AsNumber() const;
    // The value of the key, or nullptr when the dictionary has none.
    const TPdfValue* Find(const std::string& key) const;
};

// How far the text holds one whole value: its end, or nothing when the text stops first or the
// value is no PDF syntax.
struct TPdfParsed {
    enum class TOutcome { Parsed, NeedsMore, Malformed };
    TOutcome Outcome = TOutcome::Malformed;
    TPdfValue Value;
    qsizetype End = 0;
};

// One value starting at from (blanks and comments before it skipped); "n g R" is a reference.
TPdfParsed ParsePdfValue(const QByteArray& text, qsizetype from);
// Where the next token starts at or after from: blanks and comments are skipped.
qsizetype SkipPdfBlanks(const QByteArray& text, qsizetype from);

// The value written out; references are written through renumber, which gives the number the
// object has in the document being written.
template <typename Renumber>
void AppendPdfValue(std::string& out, const TPdfValue& value, Renumber&& renumber);

// A name as written: bytes outside the printable range and delimiters as "#xx".
std::string PdfNameText(const std::string& name);
// A string as written: hexadecimal when it holds control bytes or many bytes past ASCII.
std::string PdfStringText(const std::string& bytes, bool forceHex = false);
// A number with at most this many decimals, trailing zeros (and a trailing point) dropped.
std::string PdfDecimalText(double value, int decimals);

template <typename Renumber>
void AppendPdfValue(std::string& out, const TPdfValue& value, Renumber&& renumber) {
    using K = TPdfValue::TKind;
    switch (value.Kind) {
    case K::Null: out += "null"; break;
    case K::Boolean: out += value.Boolean ? "true" : "false"; break;
    case K::Integer: out += std::to_string(value.Number); break;
    case K::Real: out += value.Text; break;
    case K::Name: out += PdfNameText(value.Text); break;
    case K::String: out += PdfStringText(value.Text); break;
    case K::Reference: out += std::to_string(renumber(value)) + " 0 R"; break;
    case K::Array:
        out += '[';
        for (const TPdfValue& item : value.Items) {
            out += ' ';
            AppendPdfValue(out, item, renumber);
        }
        out += " ]";
        break;
    case K::Dictionary:
        out += "<<";
        for (const auto& [key, item] : value.Keys) {
            if (item.Kind == K::Null) continue;
            out += ' ';
            out += PdfNameText(key);
            out += ' ';
            AppendPdfValue(out, item, renumber);
        }
        out += " >>";
        break;
    }
}

}  // namespace tavomir
