// The label functions that record PDF jobs for the end of the build, count a PDF's pages and write
// the values of labels as columns of a CSV file or a workbook.
#include <QDir>
#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/LabelFunctions.h"
#include "labels/TFunctionEvaluator.h"
#include "platform/FileResult.h"
#include "platform/PdfPageRendering.h"
#include "platform/ScreenResolution.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr double CmPerInch = 2.54;

// The PDF functions expand every argument now, whether or not it waits for a card, with the
// character codes decoded.
QString ExpandPdfArgument(const TCardContext& card, const QString& argument, bool decodeCodes) {
    return ExpandBracesForCard(card, argument, decodeCodes);
}

// The arguments split and expanded once, and whether their count is accepted (reported when not).
TCheckedArguments PdfArguments(TFunctionEvaluator& evaluator, const TCardContext& card, int number,
                               QStringView acceptedCounts, const QString& argumentText) {
    TCheckedArguments checked;
    checked.Arguments.SetCommaText(argumentText);
    for (QString& argument : checked.Arguments.Items()) argument = ExpandPdfArgument(card, argument, true);
    checked.Accepted = evaluator.CheckLabelFnArgumentCount(number, checked.Arguments, acceptedCounts, argumentText);
    return checked;
}

// PDFMERGE(pdf_result, pdf_source{, pdf_range, pdf_rotation}): a merge job for the end of the
// build; the result file names the label's value.
QString LabelFnPdfMerge(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = PdfArguments(evaluator, card, LABELFN_PDFMERGE, u"2-4", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const auto twice = [&](int index, bool decodeCodes) {
        return ExpandPdfArgument(card, ArgumentOrEmpty(checked.Arguments, index), decodeCodes);
    };
    const QString result = twice(0, true);
    card.State.Carried.OutputTables.AddPdfMerge(result, twice(1, true), twice(2, true), twice(3, false));
    return QuoteIfNeeded(result);
}

// A length in the deck's unit as screen pixels; a text that is no number counts as 0.
double ScreenPixelsOf(const TCardContext& card, const QString& text) {
    double value = 0;
    if (!TextToReal(text.trimmed(), value)) return 0;
    return UnitToCm(card.Deck.Geometry().Unit, value) / CmPerInch * ScreenPixelsPerInch;
}

// The keyword the argument holds (upper-cased), or the default: for an absent argument silently,
// for any other value with the message naming it and the accepted words. The message leaves the
// ok flag alone.
QString PdfKeyword(TFunctionEvaluator& evaluator, const TStringListD& arguments, int index, const QString& what,
                   const QStringList& accepted, const QString& absent) {
    const QString value = ArgumentOrEmpty(arguments, index).trimmed().toUpper();
    if (value.isEmpty()) return absent;
    if (accepted.contains(value)) return value;
    evaluator.Log().AddLineMessage(QStringLiteral("Invalid ") + what + QStringLiteral(" <") + value +
                                       QStringLiteral(">, only ") + accepted.join(u'/') +
                                       QStringLiteral(" are accepted"),
                                   evaluator.LineReference());
    return absent;
}

// PDFMODULE(pdf_result, pdf_source, page, pos x, pos y, width, height{, text, alignment, multiline,
// transparent, type}): a form field for the end of the build, in the deck's current PDF font.
QString LabelFnPdfModule(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = PdfArguments(evaluator, card, LABELFN_PDFMODULE, u"7-12", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    TStringListD arguments = checked.Arguments;
    for (const int index : {0, 1, 2, 7})
        if (index < arguments.Count()) arguments.Put(index, ExpandPdfArgument(card, arguments[index], true));
    TModulePDF field;
    field.ResultFile = arguments[0];
    field.SourceFile = arguments[1];
    field.Page = LabelFnIntegerOr(arguments[2], 1);
    field.X = ScreenPixelsOf(card, arguments[3]);
    field.Y = ScreenPixelsOf(card, arguments[4]);
    field.Width = ScreenPixelsOf(card, arguments[5]);
    field.Height = ScreenPixelsOf(card, arguments[6]);
    field.DefaultText = ArgumentOrEmpty(arguments, 7);
    const QString left = QStringLiteral("LEFT"), off = QStringLiteral("OFF"), text = QStringLiteral("TEXT");
    field.Alignment = PdfKeyword(evaluator, arguments, 8, QStringLiteral("alignment"),
                                 {left, QStringLiteral("CENTER"), QStringLiteral("RIGHT")}, left);
    const QStringList onOff{QStringLiteral("ON"), off};
    const QString switchValue = QStringLiteral("MODULEPDF switch value");
    field.Multiline = PdfKeyword(evaluator, arguments, 9, switchValue, onOff, off) == u"ON";
    field.Transparent = PdfKeyword(evaluator, arguments, 10, switchValue, onOff, off) == u"ON";
    field.Type = PdfKeyword(evaluator, arguments, 11, QStringLiteral("type"), {text, QStringLiteral("CHECKBOX")},
                            text) == u"CHECKBOX";
    card.Deck.Output().ApplyPdfFont(field);
    card.Result.PdfModules.push_back(field);
    return QuoteIfNeeded(field.ResultFile);
}

// PDFPAGES(pdf_file): the number of pages, 0 for a file that is missing or does not open.
QString LabelFnPdfPages(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_PDFPAGES, u"1", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const QString fileName = ResolveDeckPath(card.Deck, CleanFilePath(checked.Arguments[0]));
    return QString::number(PdfPageCount(fileName));
}

// How SAVELABEL writes: the marks of its file name ("*" a header row, "?" tabs in a text file)
// taken out.
struct TSaveLabelTarget {
    QString FileName;
    bool Workbook = false;
    bool Header = false;
    bool Tabs = false;
};

TSaveLabelTarget ReadSaveLabelTarget(const TCardContext& card, const QString& written) {
    TSaveLabelTarget target;
    QString name = written.trimmed();
    const QString extension = QFileInfo(QString(name).remove(u'*').remove(u'?')).suffix().toLower();
    target.Workbook = extension == u"xls" || extension == u"xlsx";
    target.Header = name.contains(u'*');
    target.Tabs = !target.Workbook && name.contains(u'?');
    name.remove(u'*').remove(u'?');
    target.FileName = ResolveDeckPath(card.Deck, QString(name).replace(u'\\', u'/'));
    return target;
}

// The i-th value of a column filling more rows than it has values: after the last value the
// values begin again, past the header when there is one.
qsizetype CyclingIndex(qsizetype index, qsizetype count, bool header) {
    if (index < count) return index;
    const qsizetype first = header && count > 1 ? 1 : 0;
    return first + (index - count) % (count - first);
}

// One more column: each row gets a separator and a value; when the column has more values than
// there are rows, the rows as they stood are taken again (past the header) for the new ones.
void AddSaveLabelColumn(QStringList& rows, const TStringListD& values, const TSaveLabelTarget& target) {
    const QString separator = target.Tabs ? QStringLiteral("\t") : QStringLiteral(",");
    const auto cell = [&target](const QString& value) { return target.Tabs ? value : QuoteIfNeeded(value); };
    const qsizetype valueCount = values.Count();
    if (rows.isEmpty()) {
        for (const QString& value : values) rows.append(QuoteIfNeeded(value));
    } else if (rows.size() >= valueCount) {
        for (qsizetype row = 0; row < rows.size(); ++row)
            rows[row] += separator + cell(values[int(CyclingIndex(row, valueCount, target.Header))]);
    } else {
        const QStringList before = rows;
        for (qsizetype index = 0; index < valueCount; ++index) {
            const QString combined =
                before[CyclingIndex(index, before.size(), target.Header)] + separator + cell(values[int(index)]);
            if (index < rows.size()) rows[index] = combined;
            else rows.append(combined);
        }
    }
}

// The rows of the named labels, one column each; an argument that names no label adds nothing.
QStringList SaveLabelRows(const TCardContext& card, const TStringListD& arguments, const TSaveLabelTarget& target) {
    QStringList rows;
    for (int index = 1; index < arguments.Count(); ++index) {
        const QString written = arguments[index].trimmed();
        QString name = written;
        if (name.startsWith(u'[')) name.remove(0, 1);
        if (name.endsWith(u']')) name.chop(1);
        const int label = card.State.Carried.Labels.Find(u'[' + name + u']');
        if (label < 0) continue;
        TStringListD values = SplitSequence(card.State.Carried.Labels.List()[label].Value);
        if (target.Header) values.Insert(0, written);
        if (values.Count() > 0) AddSaveLabelColumn(rows, values, target);
    }
    return rows;
}

TFileResult WriteTextRows(const QString& fileName, const QStringList& rows) {
    QString text;
    for (const QString& row : rows) text += row + u'\n';
    return WriteFileReplacing(fileName, text.toUtf8());
}

// SAVELABEL("filename", label1{, label2, ...labelN}): the labels' values as columns of a CSV text
// (tabs with "?" in the name, a header row of the names with "*") or of the sheet "SAVELABEL" of
// a new workbook; the file name as written.
QString LabelFnSaveLabel(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked =
        CheckedArguments(evaluator, card, LABELFN_SAVELABEL, TwoOrMoreArguments, argumentText);
    if (!checked.Accepted) return QString();
    const QString written = checked.Arguments[0].trimmed();
    const TSaveLabelTarget target = ReadSaveLabelTarget(card, written);
    const QStringList rows = SaveLabelRows(card, checked.Arguments, target);
    if (!QDir().mkpath(QFileInfo(target.FileName).absolutePath())) return QString();
    const TFileResult saved = target.Workbook
                                  ? evaluator.WriteWorkbookRows(rows, target.FileName, QStringLiteral("SAVELABEL"))
                                  : WriteTextRows(target.FileName, rows);
    if (!saved) {
        evaluator.ReportLabelFnError(QStringLiteral("SAVELABEL <") + target.FileName +
                                     QStringLiteral("> not saved: ") + saved.Reason());
        return QString();
    }
    return QuoteIfNeeded(written);
}

constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_PDFMERGE, &LabelFnPdfMerge},
    {LABELFN_PDFMODULE, &LabelFnPdfModule},
    {LABELFN_PDFPAGES, &LabelFnPdfPages},
    {LABELFN_SAVELABEL, &LabelFnSaveLabel},
};

}  // namespace

std::span<const TLabelFunctionEntry> PdfAndFileLabelFunctions() { return Entries; }

}  // namespace tavomir
