// TLinkedRows: the rows of a linked file prepared and turned into cards, row by row and copy by
// copy.
#include "linking/TLinkedRows.h"

#include <algorithm>

#include "deck/ScriptLimits.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/ILinkWindow.h"
#include "linking/LinkFilters.h"
#include "linking/LinkedValues.h"
#include "linking/TLinkCallOptions.h"
#include "linking/TValidationRun.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

TLinkedRows::TLinkedRows(TValidationRun& run, const TLinkCallOptions& options, int lineIndex)
    : FRun(run), FDeck(run.Deck()), FOptions(options), FLineIndex(lineIndex) {}

QStringList TLinkedRows::Convert(TLinkedSource source, const QStringList& givenFields, int& cardCount) {
    FSource = std::move(source);
    FLinkDisabledTest = FRun.LinkWindow && FRun.LinkWindow->IsTestLinkDisabled();
    PrepareRows();
    if (FSource.Rows.isEmpty()) return ExecLines();
    ReadFieldNames(givenFields);
    SortRows();
    FLastRow = static_cast<int>(FSource.Rows.size()) - 1;
    if (FRun.LinkWindow && (FRun.LinkWindow->IsTestLinkFirst() || FLinkDisabledTest)) FLastRow = FFirstDataRow;
    ResolveMultiplier();
    const int cardsBefore = cardCount;
    if (!MakeCards(cardCount)) return {};
    int fileCards = cardCount - cardsBefore;
    if (FOptions.SplitOn) {
        SplitFieldValues();
        fileCards *= 2;
    }
    NumberDuplicateNames();
    QStringList lines = LabelLines(fileCards);
    cardCount = cardsBefore + fileCards;
    lines.append(ExecLines());
    return lines;
}

// LINKFILL, LINKTRIM and LINKRANDOM, in this order.
void TLinkedRows::PrepareRows() {
    const TDeckLink& link = FDeck.Link();
    if (link.LinkFill) {
        ReflowTabRows(FSource.Rows, link.LinkFillColumns);
        for (QStringList& list : FSource.CellLists) ReflowTabRows(list, link.LinkFillColumns);
    }
    if (link.LinkTrim && !FSource.Rows.isEmpty()) FColorRowLimit = TrimSeparatorRows(FSource.Rows, FSource.Separator);
    if (link.LinkRandom) ShuffleLinkedRows(FSource.Rows, FDeck.Run().Random);
}

// Field names given on the LINK line pick their columns from row 0 when it names at least one of
// them; otherwise row 0 is data and the names take the columns in order.
void TLinkedRows::ReadFieldNames(const QStringList& givenFields) {
    const QStringList header = SplitLinkedRow(FSource.Rows.first(), FSource.Separator);
    const bool headerNamesAField = std::any_of(givenFields.cbegin(), givenFields.cend(), [&header](const QString& name) {
        return IndexIgnoringCase(header, name) >= 0;
    });
    FFields = givenFields.isEmpty() ? header : givenFields;
    FColumns.clear();
    for (int field = 0; field < FFields.size(); ++field) {
        if (givenFields.isEmpty() || !headerNamesAField) {
            FColumns.push_back(field);
            continue;
        }
        int column = -1;
        for (int cell = 0; cell < header.size(); ++cell)
            if (header[cell].compare(FFields[field], Qt::CaseInsensitive) == 0) column = cell;
        FColumns.push_back(column);
    }
    FFirstDataRow = givenFields.isEmpty() || headerNamesAField ? 1 : 0;
    FRowWidth = static_cast<int>(givenFields.isEmpty() || headerNamesAField ? header.size() : givenFields.size());
    for (QString& name : FFields) {
        name = name.trimmed();
        if (name.contains(u':'))
            FRun.ReportValidationError(QStringLiteral("Character invalid <:> in field name: <%1>").arg(name), FLineIndex);
    }
    FValues = QStringList(FFields.size());
}

void TLinkedRows::SortRows() {
    if (FOptions.SortField.isEmpty()) return;
    const int column = FindLinkedField(FOptions.SortField);
    if (column < 0) {
        FRun.Engine().Log().AddMessage(QStringLiteral("LINKSORT field not found: ") + FOptions.SortField);
        return;
    }
    SortLinkedRows(FSource.Rows, column, FOptions.SortDescending, FOptions.SortNumeric, FSource.Separator);
}

// The last field of that name, letter case ignored.
int TLinkedRows::FindLinkedField(const QString& name) const {
    for (qsizetype field = FFields.size() - 1; field >= 0; --field)
        if (FFields[field].compare(name, Qt::CaseInsensitive) == 0) return FColumns[static_cast<std::size_t>(field)];
    return -1;
}

// The first LINKMULTI entry that is a field of the file ends the search; before it, an integer
// sets a fixed count and a "|" list a count per row, which win over the field.
void TLinkedRows::ResolveMultiplier() {
    const QStringList& entries = FDeck.LinkFields().MultiFields();
    if (entries.isEmpty()) return;
    for (const QString& entry : entries) {
        if (const int column = FindLinkedField(entry); column >= 0) {
            FMultiplier.FieldColumn = column;
            break;
        }
        if (const std::optional<int> fixed = ParseInteger(entry)) FMultiplier.Fixed = fixed;
        else if (entry.contains(u'|')) FMultiplier.Sequence = SplitSequence(entry).Items();
    }
    if (!FMultiplier.IsSet()) {
        FRun.Engine().Log().AddMessage(QStringLiteral("LINKMULTI field(s) not used: \r\n") +
                                       FDeck.LinkFields().GetMultiFieldsText());
        return;
    }
    FDeck.Link().LinkMultiUsed = true;
    for (const QString& field : FDeck.LinkFields().MulDisFields())
        if (const int column = FindLinkedField(field); column >= 0)
            FDistributedColumns.push_back(column);
}

// Comment rows are skipped; a row that fails a filter leaves its cell-list entries; each other
// row makes its copies. False when the linked data passed a bound (logged).
bool TLinkedRows::MakeCards(int& cardCount) {
    for (int rowIndex = FFirstDataRow; rowIndex <= FLastRow; ++rowIndex) {
        const QString& row = FSource.Rows[rowIndex];
        if (StartsWithSemicolon(row)) continue;
        QStringList cells = RowCells(row);
        if (!RowPasses(cells)) {
            RemoveListRow(rowIndex);
            continue;
        }
        const int copies = CopiesOfRow(rowIndex, cells);
        if (!WithinBounds(cardCount, copies)) return false;
        const int firstCardIndex = cardCount;
        for (int copy = 1; copy <= copies; ++copy) {
            AddCopy(cells, copy, copies, firstCardIndex);
            ++cardCount;
            if (!WithinBounds(cardCount, 0)) return false;
        }
        if (copies > 1) DuplicateListRow(rowIndex, copies);
    }
    return true;
}

// Blanks of a row that holds "| " or begins with a blank are kept as codes, so the splitting
// leaves them in the cells.
QStringList TLinkedRows::RowCells(const QString& row) const {
    QString text = row;
    if (text.contains(QStringLiteral("| ")) || text.startsWith(u' ')) text.replace(u' ', QStringLiteral("\\32\\"));
    QStringList cells = SplitLinkedRow(text, FSource.Separator);
    while (cells.size() < FRowWidth) cells.append(QString());
    return cells;
}

bool TLinkedRows::RowPasses(const QStringList& cells) const {
    const auto column = [this](const QString& name) { return FindLinkedField(name); };
    const QStringList& filters = FDeck.LinkFields().Filters();
    return std::all_of(filters.cbegin(), filters.cend(),
                       [&](const QString& condition) { return MatchLinkFilter(cells, condition, column); });
}

int TLinkedRows::CopiesOfRow(int rowIndex, QStringList& cells) {
    if (!FMultiplier.Sequence.isEmpty()) return std::max(0, IntItemCyclic(FMultiplier.Sequence, rowIndex));
    if (FMultiplier.Fixed) return std::max(0, *FMultiplier.Fixed);
    if (FMultiplier.FieldColumn >= 0) return CopiesOfCell(cells.value(FMultiplier.FieldColumn), cells);
    return 1;
}

// cell -> "" | integer | field ["/" n | "\" n ["\" c]]
// A cut field's cell becomes its segments (of n characters, or with "\" of at most n characters
// ending before a word separator, a blank unless c names another), one card each.
int TLinkedRows::CopiesOfCell(QString cell, QStringList& cells) {
    cell = StripInlineTags(cell);
    if (IsInBraces(cell)) cell = ExpandBraces(cell, FDeck.Run().Counters, &FDeck.Labels(), false, FDeck.Run());
    if (cell.isEmpty()) return 0;
    if (const std::optional<int> copies = ParseInteger(cell)) return std::max(0, *copies);
    const qsizetype cut = std::min<qsizetype>(cell.indexOf(u'/') < 0 ? cell.size() : cell.indexOf(u'/'),
                                              cell.indexOf(u'\\') < 0 ? cell.size() : cell.indexOf(u'\\'));
    const int column = FindLinkedField(cell.left(cut).trimmed());
    if (column < 0) return 1;
    const bool byWords = cut < cell.size() && cell[cut] == u'\\';
    const QStringList parts = cell.mid(cut + 1).split(u'\\');
    const int length = cut < cell.size() ? ParseInteger(parts.value(0).trimmed()).value_or(0) : 0;
    const QString wordSeparator = parts.value(1).isEmpty() ? QStringLiteral(" ") : parts.value(1);
    QString& cutCell = cells[column];
    if (length != 0) cutCell = WrapToSequence(cutCell, wordSeparator, FDeck.Link().LinkEncodeChars, length, byWords);
    return CountSequenceItems(cutCell);
}

// A distributed field gives all its copies' values with the first copy; a rich-text cell keeps
// its commas and quotes, every other cell has them as codes.
void TLinkedRows::AddCopy(const QStringList& cells, int copy, int copies, int firstCardIndex) {
    for (qsizetype field = 0; field < FFields.size(); ++field) {
        const int column = FColumns[static_cast<std::size_t>(field)];
        QString cell = column < 0 ? QString() : cells.value(column);
        if (column >= 0 && std::find(FDistributedColumns.begin(), FDistributedColumns.end(), column) !=
                               FDistributedColumns.end()) {
            if (copy != 1) continue;
            cell = ExpandCounterSequence(cell, copies);
        }
        if (!cell.toUpper().contains(QStringLiteral("{\\RTF1")))
            cell = EncodeSeparatorCodes(cell, QString(), true, false);
        FValues[field] += u'|' + cell;
        FValueCharacters += cell.size() + 1;
    }
    if (!FDeck.Link().LinkMulCopy || FDeck.Flow().FirstPassSaveSeen) return;
    FDeck.Run().CardCopyMap.append(copy == 1 ? QStringLiteral("-1") : QString::number(firstCardIndex));
}

void TLinkedRows::RemoveListRow(int rowIndex) {
    for (QStringList& list : FSource.CellLists)
        if (const qsizetype index = rowIndex + FListShift; index >= 0 && index < list.size()) list.removeAt(index);
    --FListShift;
}

void TLinkedRows::DuplicateListRow(int rowIndex, int copies) {
    for (QStringList& list : FSource.CellLists)
        if (!list.isEmpty()) DuplicateLine(list, rowIndex + FListShift, copies - 1);
    if (FColorRowLimit >= 0) FColorRowLimit += copies - 1;
    FListShift += copies - 1;
}

bool TLinkedRows::WithinBounds(int cardCount, int copies) {
    if (copies > MaxLinkedCards - cardCount) {
        FRun.ReportValidationError(QStringLiteral("Linked data makes more than %1 cards").arg(MaxLinkedCards), FLineIndex);
        return false;
    }
    if (FValueCharacters > ScriptLimits::MaxCharacters) {
        FRun.ReportValidationError(
            QStringLiteral("Linked data makes the script longer than %1 characters").arg(ScriptLimits::MaxCharacters),
            FLineIndex);
        return false;
    }
    return true;
}

}  // namespace tavomir
