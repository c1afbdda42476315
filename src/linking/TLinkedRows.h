// TLinkedRows: the rows of one linked file turned into label lines: field names and columns,
// comment rows, LINKFILL, LINKTRIM, LINKRANDOM, LINKSORT, LINKFILTER, LINKMULTI copies with
// LINKMULDIS and cut fields, LINKSPLIT, duplicate names; then the LINKCOLOR and LINKEXEC lines,
// the card copy map and the versions of the linked data.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tavomir {

class TDeck;
class TValidationRun;
struct TLinkCallOptions;

// The kinds of the cell lists that workbooks give beside their rows.
enum TLinkCellList : int { CELLS_FONT_COLOR = 0, CELLS_BACK_COLOR, CELLS_FONT_NAME, CELLS_FONT_SIZE, CELL_LIST_COUNT };

// What a reader gave for one file.
struct TLinkedSource {
    QStringList Rows;  // row 0 is the header, or the first data row when the LINK names no field of it
    QChar Separator = u',';
    // Workbooks only: per row, the cells' font colours, back colours, font names and sizes,
    // tab-separated; empty for other files.
    std::array<QStringList, CELL_LIST_COUNT> CellLists;
    // What the reader could not give, and why; empty when it gave everything.
    QString Notice;
};

class TLinkedRows {
public:
    // Far beyond any real deck, yet a multiplier of a billion stops here with a message.
    static constexpr int MaxLinkedCards = 1'000'000;

    TLinkedRows(TValidationRun& run, const TLinkCallOptions& options, int lineIndex);

    // The label lines of the file, then its LINKCOLOR and LINKEXEC lines. cardCount holds the
    // cards the LINK line made so far (over all its files) and grows by this file's cards.
    QStringList Convert(TLinkedSource source, const QStringList& givenFields, int& cardCount);

private:
    struct TMultiplier {
        int FieldColumn = -1;
        std::optional<int> Fixed;
        QStringList Sequence;
        bool IsSet() const { return FieldColumn >= 0 || Fixed || !Sequence.isEmpty(); }
    };

    // Preparing (TLinkedRows.cpp).
    void PrepareRows();
    void ReadFieldNames(const QStringList& givenFields);
    void SortRows();
    int FindLinkedField(const QString& name) const;
    void ResolveMultiplier();
    // The rows to cards.
    bool MakeCards(int& cardCount);
    QStringList RowCells(const QString& row) const;
    bool RowPasses(const QStringList& cells) const;
    int CopiesOfRow(int rowIndex, QStringList& cells);
    int CopiesOfCell(QString cell, QStringList& cells);
    void AddCopy(const QStringList& cells, int copy, int copies, int firstCardIndex);
    void RemoveListRow(int rowIndex);
    void DuplicateListRow(int rowIndex, int copies);
    bool WithinBounds(int cardCount, int copies);

    // Label lines (TLinkedRows_Labels.cpp).
    void SplitFieldValues();
    void NumberDuplicateNames();
    QStringList LabelLines(int& fileCards);
    QStringList FieldLabelLines();
    QStringList CellListLines(int fieldIndex) const;
    QStringList CheckedVersionLines(int& fileCards) const;
    void AddVersion(const QString& text);
    QStringList ExecLines() const;
    QStringList ExecFieldLines(int fieldIndex) const;
    QStringList ExecPartLines(const QString& entry) const;
    QStringList FieldElements(int fieldIndex) const;

    TValidationRun& FRun;
    TDeck& FDeck;
    const TLinkCallOptions& FOptions;
    int FLineIndex;
    TLinkedSource FSource;
    QStringList FFields;
    std::vector<int> FColumns;
    QStringList FValues;  // per field: "|" and the card's value, card after card
    int FRowWidth = 0;
    int FFirstDataRow = 1;
    int FLastRow = -1;
    TMultiplier FMultiplier;
    std::vector<int> FDistributedColumns;
    int FColorRowLimit = -1;  // -1: no limit (no LINKTRIM)
    int FListShift = 0;
    qsizetype FValueCharacters = 0;
    bool FLinkDisabledTest = false;
};

}  // namespace tavomir
