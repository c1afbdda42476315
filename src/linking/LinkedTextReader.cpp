// The reader of linked CSV and text files and of inline data.
#include "linking/LinkedTextReader.h"

#include <QStringConverter>
#include <QStringDecoder>

#include "deck/TDeckDrawingProperties.h"
#include "linking/LinkLimits.h"
#include "linking/LinkedValues.h"
#include "platform/TextLines.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/LinkTexts.h"

namespace tavomir {

namespace {

// Turns bytes or text into rows, in one of two ways. The ANSI way splits lines and leaves their
// separators and quotes for later, coding just the code characters. The CSV way scans already
// decoded text record by record, checks each record against the bounds, converts its cells and
// joins them with tabs. Both kinds of input share the decoding helpers, in which a byte-order mark
// outranks the encoding asked for.
const char* DecoderName(int encoding) {
    switch (encoding) {
    case CSV_UTF7: return "UTF-7";
    case CSV_UTF8: return "UTF-8";
    case CSV_UTF16: return "UTF-16LE";
    case CSV_UTF16BE: return "UTF-16BE";
    default: return "UTF-8";
    }
}

QString DecodeWith(const char* name, const QByteArray& bytes) {
    QStringDecoder decoder(name);
    // A name for which Qt has no converter leaves the decoder invalid. Latin-1 then maps each byte
    // to one character, so the text still arrives.
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString decoded = utf8.decode(bytes);  // the decoding happens only when a text is made
    return !utf8.hasError();
}

// An ANSI file is UTF-8 in most cases today; older files come in the Western code page.
QString DecodeAnsi(const QByteArray& bytes) {
    return IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeWith("windows-1252", bytes);
}

// Splits at CR LF, LF or CR while the text is still bytes. That works for UTF-8 and the code page,
// where these byte values stand for nothing else, but not for UTF-16 or UTF-32. A line end at the
// very end adds no empty line: "a\r\nb\r" gives "a" and "b".
QList<QByteArray> SplitByteLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        if (bytes[index] != '\r' && bytes[index] != '\n') continue;
        lines.append(bytes.mid(start, index - start));
        if (bytes[index] == '\r' && index + 1 < bytes.size() && bytes[index + 1] == '\n') ++index;
        start = index + 1;
    }
    if (start < bytes.size()) lines.append(bytes.mid(start));
    return lines;
}

// The order matters: the replacement pairs see the references and the tab text, not the original
// characters, and each pair works on the result of the one before. An empty search text is
// skipped, as it would match between all characters.
QString ConvertCell(QString cell, const TCsvCellRules& rules) {
    if (rules.Unicode) cell = WideToHexEntities(cell);
    cell.replace(u'\t', rules.TabText);
    for (const auto& [from, to] : rules.Replacements)
        if (!from.isEmpty()) cell.replace(from, to);
    return ConvertLinkedValue(cell, rules.LineBreakText, rules.CodeChars, rules.RestoreGreater, rules.RestoreLess);
}

// record -> cell {separator cell} (CR LF | LF | CR | end)
// cell -> '"' {character | '""'} '"' {character} | {character}
class TCsvScanner {
public:
    TCsvScanner(QStringView text, QChar separator) : FText(text), FSeparator(separator) {}

    bool AtEnd() const { return FPosition >= FText.size(); }

    // Reads one record and leaves the position behind its line end. A separator as the last
    // character still yields an empty cell, so "a," gives two cells, while "a" with a line end
    // gives one cell and no further record.
    QStringList NextRecord() {
        QStringList cells;
        while (true) {
            cells.append(NextCell());
            if (AtEnd()) return cells;
            const QChar ending = FText[FPosition++];
            if (ending == FSeparator) continue;
            if (ending == u'\r' && !AtEnd() && FText[FPosition] == u'\n') ++FPosition;
            return cells;
        }
    }

private:
    // Reads the current character unchecked, so AtEnd must be tested first.
    bool AtCellEnd() const {
        const QChar character = FText[FPosition];
        return character == FSeparator || character == u'\r' || character == u'\n';
    }

    QString NextCell() {
        QString cell;
        // A quote opens a quoted part only as the cell's first character; later ones are plain
        // text. What follows the closing quote is added to the cell, so "ab"c reads as abc.
        if (!AtEnd() && FText[FPosition] == u'"') ReadQuoted(cell);
        while (!AtEnd() && !AtCellEnd()) cell += FText[FPosition++];
        return cell;
    }

    // Starts on the opening quote and stops just behind the closing one. Separators and line
    // breaks in between are taken as text. Without a closing quote the cell runs to the end of the
    // whole text.
    void ReadQuoted(QString& cell) {
        ++FPosition;
        while (!AtEnd()) {
            const QChar character = FText[FPosition++];
            if (character != u'"') {
                cell += character;
                continue;
            }
            // A quote followed by another stands for one quote character: "a""b" reads as a"b.
            if (AtEnd() || FText[FPosition] != u'"') return;
            cell += u'"';
            ++FPosition;
        }
    }

    // A view, not a copy: the scanned text must outlive the scanner.
    QStringView FText;
    QChar FSeparator;
    qsizetype FPosition = 0;
};

QString RecordProblem(const QStringList& cells, qsizetype rowNumber) {
    if (QString problem = LinkedColumnsProblem(cells.size(), rowNumber); !problem.isEmpty()) return problem;
    for (qsizetype index = 0; index < cells.size(); ++index)
        if (QString problem = LinkedFieldProblem(cells[index].size(), index + 1, rowNumber); !problem.isEmpty())
            return problem;
    return QString();
}

}  // namespace

TCsvCellRules CsvCellRulesOfLink(const TDeckLink& link) {
    TCsvCellRules rules;
    rules.Separator = QChar(link.LinkSeparator);
    rules.Unicode = link.LinkUnicode;
    rules.TabText = link.LinkTab;
    rules.LineBreakText = link.LinkNewLine;
    rules.CodeChars = link.LinkEncodeChars;
    return rules;
}

QString DecodeLinkedText(const QByteArray& bytes, int encoding) {
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        // The mark is still in the bytes here; the decoder drops it by itself.
        return decoder.decode(bytes);
    }
    if (encoding == CSV_ANSI) return DecodeAnsi(bytes);
    return DecodeWith(DecoderName(encoding), bytes);
}

QStringList AnsiRowsOfBytes(const QByteArray& bytes, const QString& codeChars) {
    QList<QByteArray> byteLines = SplitByteLines(bytes);
    if (HasUtf8Bom(bytes)) return AnsiRowsOfLines(Utf8LinesToEntities(byteLines), codeChars);
    // A file saved as UTF-16 or UTF-32 says so in its byte-order mark.
    // Its lines end in CR LF, LF or CR alone, as any other's.
    if (QStringConverter::encodingForData(bytes))
        return AnsiRowsOfLines(SplitScriptLines(DecodeLinkedText(bytes, CSV_ANSI)), codeChars);
    QStringList lines;
    lines.reserve(byteLines.size());
    // Judged on the whole file: one line alone may not tell UTF-8 from the code page.
    const bool validUtf8 = IsValidUtf8(bytes);
    for (const QByteArray& line : byteLines)
        lines.append(validUtf8 ? QString::fromUtf8(line) : DecodeWith("windows-1252", line));
    return AnsiRowsOfLines(lines, codeChars);
}

QStringList AnsiRowsOfLines(QStringList lines, const QString& codeChars) {
    for (QString& line : lines) {
        // Lines that were split at LF alone may still carry the CR of a CR LF.
        if (line.endsWith(u'\r')) line.chop(1);
        if (!codeChars.isEmpty()) line = EncodeSeparatorCodes(line, codeChars, false, true);
    }
    return lines;
}

TResult<QStringList> CsvRowsOfText(const QString& text, const TCsvCellRules& rules) {
    QStringList rows;
    TCsvScanner scanner(text, rules.Separator);
    // Empty text gives no rows. Row numbers in a refusal count records, so a quoted cell with line
    // breaks does not shift them.
    while (!scanner.AtEnd()) {
        QStringList cells = scanner.NextRecord();
        // Checked before the conversion, which may make a cell eight times longer.
        if (QString problem = RecordProblem(cells, rows.size() + 1); !problem.isEmpty())
            return TResult<QStringList>::Failed(std::move(problem));
        for (QString& cell : cells) cell = ConvertCell(std::move(cell), rules);
        // Tabs from the file were replaced in ConvertCell, so they cannot pass for the column
        // borders set here.
        rows.append(cells.join(u'\t'));
    }
    return rows;
}

}  // namespace tavomir
