// The help documents composed in RTF from the vocabulary tables.
#include "ui/HelpDocuments.h"

#include <QStringList>

#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Builds a small RTF document for one directive or function from the vocabulary tables.
// HelpDocument looks the name up and hands the number to the document builder, which joins
// headings, syntax and parameter lines and wraps them in the RTF frame. Table texts may be null
// pointers and are read as empty strings here, and the sections for parameters, flags and counts
// are left out when they have nothing to show.
QString TableText(const char16_t* text) { return text != nullptr ? QString::fromUtf16(text) : QString(); }

// Text as RTF: the three special characters escaped, every character beyond ASCII by its code.
QByteArray RtfText(const QString& text) {
    QByteArray rtf;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(code);
        } else if (code < 0x80) {
            rtf += static_cast<char>(code);
        } else {
            // RTF wants a signed 16-bit decimal number, so codes from 0x8000 up come out negative:
            // U+FFFD is written as -3. The "?" is what a reader without Unicode support shows
            // instead.
            rtf += "\\u" + QByteArray::number(static_cast<short>(code)) + '?';
        }
    }
    return rtf;
}

QByteArray Heading(const QString& text) { return "{\\b\\fs28 " + RtfText(text) + "}\\par\\par\n"; }
// The title goes in unescaped, so it must not contain a backslash or a brace.
QByteArray SectionTitle(const char* text) { return QByteArray("{\\b ") + text + "}\\par\n"; }
QByteArray SyntaxLine(const QString& text) { return "{\\f1 " + RtfText(text) + "}\\par\\par\n"; }
QByteArray Line(const QString& text) { return RtfText(text) + "\\par\n"; }

// The body has to be finished RTF already. Font sizes count in half points, so fs20 is 10 points
// and the headings' fs28 is 14.
QByteArray Document(const QByteArray& body) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Sans Mono;}}\\fs20\n" + body + "}";
}

QString DefaultsText(const TParaDefault& parameter) {
    QStringList defaults;
    for (int value = 0; value < parameter.ValueCount && value < static_cast<int>(parameter.Defaults.size()); ++value)
        defaults.append(TableText(parameter.Defaults[value]));
    while (!defaults.isEmpty() && defaults.last().isEmpty()) defaults.removeLast();
    // Only empty defaults at the end are dropped; one in the middle keeps its place, so "1", "",
    // "3", "" gives "1, , 3".
    return defaults.join(QStringLiteral(", "));
}

// One line per used slot: its caption, whether it may be left out, and its default.
QByteArray ParameterLines(const TKeyword& keyword) {
    QByteArray lines;
    for (int slot = 0; slot < KeywordSlotCount; ++slot) {
        const int templateNumber = keyword.Templates[slot];
        // A skipped slot still counts in the numbering, so the lines may run 1, 2, 4.
        if (templateNumber == 0) continue;
        const TParaDefault& parameter = ParaDefault(templateNumber);
        QString line = QString::number(slot + 1) + QStringLiteral(". ") + TableText(parameter.Caption);
        // Slots count from 0: with a MandatoryCount of 2 the lines numbered 1 and 2 are required,
        // and later ones are optional.
        if (slot >= keyword.MandatoryCount) line += QStringLiteral(" (optional)");
        if (const QString defaults = DefaultsText(parameter); !defaults.isEmpty()) line += QStringLiteral(", default ") + defaults;
        lines += Line(line);
    }
    return lines;
}

QByteArray FlagLines(int directiveNumber) {
    const QString letters = TableText(KeywordFlags(directiveNumber).FlagLetters);
    if (letters.isEmpty()) return {};
    QByteArray lines = SectionTitle("Flags");
    for (const QString& flag : letters.split(u'|', Qt::SkipEmptyParts)) lines += Line(flag.trimmed());
    return lines + "\\par\n";
}

QByteArray DirectiveDocument(int directiveNumber) {
    const TKeyword& keyword = Keyword(directiveNumber);
    QByteArray body = Heading(TableText(keyword.Name)) + SectionTitle("Syntax") + SyntaxLine(DirectiveSyntaxText(directiveNumber));
    if (const QByteArray parameters = ParameterLines(keyword); !parameters.isEmpty())
        body += SectionTitle("Parameters") + parameters + "\\par\n";
    body += FlagLines(directiveNumber);
    if (const QString counts = TableText(keyword.AcceptedCounts); !counts.isEmpty())
        body += SectionTitle("Parameter counts accepted") + Line(counts);
    return Document(body);
}

QByteArray FunctionDocument(int functionNumber) {
    const TFunction& function = Function(functionNumber);
    // Functions are numbered from 1, with the label functions ahead of the frame functions.
    const QString kind = functionNumber <= LabelFunctionCount ? QStringLiteral("Label function") : QStringLiteral("Frame function");
    return Document(Heading(TableText(function.Name)) + Line(kind) + "\\par\n" + SectionTitle("Syntax") +
                    SyntaxLine(TableText(function.Syntax)));
}

}  // namespace

QString HelpResourceName(const QString& name) {
    const QString upper = name.trimmed().toUpper();
    if (upper == u"UNIT" || upper == u"END") return upper + u'X';
    return upper;
}

// The name is compared as it stands, so it must already have the form HelpResourceName gives:
// "UNITX", not "unit". Directives are tried first and win a name that a function shares.
std::optional<QByteArray> HelpDocument(const QString& resourceName) {
    for (int number = 1; number <= KeywordCount; ++number)
        if (HelpResourceName(KeywordName(number)) == resourceName) return DirectiveDocument(number);
    for (int number = 1; number <= FunctionCount; ++number)
        if (HelpResourceName(TableText(Function(number).Name)) == resourceName) return FunctionDocument(number);
    return std::nullopt;
}

}  // namespace tavomir
