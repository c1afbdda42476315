// The XLSX writer through libxlsxwriter: every sheet with its cells' values, number places,
// fonts, backgrounds and rich-text runs. The workbook is made in a private folder and then
// replaces the target in one step.
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/WorkbookFiles.h"

namespace tavomir {

namespace {

// Carries no alpha bits, so a background has to be masked with 0xFFFFFF before it is compared:
// opaque white, 0xFFFFFFFF, would otherwise count as a fill.
constexpr QRgb White = 0xFFFFFF;

// Holds all that FormatOf reads to build a format. Cells with equal keys share one format, so a
// new attribute must go into Tied as well, or cells differing in it alone would get the same
// format.
struct TFormatKey {
    TCellFont Font;
    QRgb Background;
    QString NumberFormat;
    int BuiltInFormat = 0;

    // The tuple refers into this key and is valid only while the key lives.
    auto Tied() const {
        return std::tie(Font.Name, Font.Size, Font.Color, Font.Bold, Font.Italic, Font.Underline, Font.StrikeOut,
                        Font.Script, Background, NumberFormat, BuiltInFormat);
    }
    bool operator<(const TFormatKey& other) const { return Tied() < other.Tied(); }
};

// Good for one Write: cells are handed to the open workbook, and closing it writes the file and
// frees what belongs to it.
class TXlsxWriter {
public:
    explicit TXlsxWriter(const QString& path) : FWorkbook(workbook_new(QFile::encodeName(path).constData())) {}
    ~TXlsxWriter() {
        // Needed only when Write never closed the workbook; closing is also what frees it.
        if (FWorkbook) workbook_close(FWorkbook);
    }
    // A copy would close the same workbook a second time.
    TXlsxWriter(const TXlsxWriter&) = delete;
    TXlsxWriter& operator=(const TXlsxWriter&) = delete;

    // Empty on success, else the cause.
    QString Write(const TWorkbook& workbook);

private:
    void WriteSheet(const TWorksheet& sheet, const TCellFont& defaultFont);
    void WriteCell(lxw_worksheet* worksheet, int row, int column, const TWorkbookCell& cell, const TCellFont& defaultFont);
    bool WriteRichText(lxw_worksheet* worksheet, int row, int column, const TWorkbookCell& cell, lxw_format* format);
    // A cell's format; none for a cell in the writer's own default font, unfilled, unformatted.
    lxw_format* CellFormat(const TWorkbookCell& cell, const TCellFont& defaultFont);
    lxw_format* FormatOf(const TFormatKey& key);

    // Null when the creation failed, and again once Write has closed it.
    lxw_workbook* FWorkbook;
    // The formats belong to the workbook, so these pointers are dead once it is closed.
    std::map<TFormatKey, lxw_format*> FFormats;
};

lxw_format* TXlsxWriter::CellFormat(const TWorkbookCell& cell, const TCellFont& defaultFont) {
    // Number formats count for numbers and dates only; the key of a text or boolean cell leaves
    // them out.
    const bool numeric = cell.Kind == TCellKind::Number || cell.Kind == TCellKind::Date;
    const TFormatKey key{cell.Font, cell.Background & 0xFFFFFF, numeric ? WrittenNumberFormat(cell) : QString(),
                         numeric ? cell.BuiltInFormat : 0};
    // Both comparisons are needed: a cell without a format appears in the library's own default
    // font, so a workbook whose default font differs from TCellFont() must have its font written
    // out, even for plain cells.
    const bool writersDefault = cell.Font == defaultFont && cell.Font == TCellFont();
    if (writersDefault && key.Background == White && key.NumberFormat.isEmpty() && key.BuiltInFormat == 0) return nullptr;
    return FormatOf(key);
}

lxw_format* TXlsxWriter::FormatOf(const TFormatKey& key) {
    if (const auto known = FFormats.find(key); known != FFormats.end()) return known->second;
    lxw_format* format = workbook_add_format(FWorkbook);
    const TCellFont& font = key.Font;
    format_set_font_name(format, font.Name.toUtf8().constData());
    format_set_font_size(format, font.Size);
    // QRgb keeps alpha in its top byte and the library takes RRGGBB: 0xFFFF0000 becomes 0xFF0000.
    format_set_font_color(format, font.Color & 0xFFFFFF);
    if (font.Bold) format_set_bold(format);
    if (font.Italic) format_set_italic(format);
    if (font.Underline) format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (font.StrikeOut) format_set_font_strikeout(format);
    if (font.Script != TCellFont::SCRIPT_NONE)
        format_set_font_script(format, font.Script == TCellFont::SCRIPT_SUPER ? LXW_FONT_SUPERSCRIPT : LXW_FONT_SUBSCRIPT);
    if (key.Background != White) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, key.Background);
    }
    // A format text wins over a built-in index. Index 0 is the general format and needs no call;
    // 256 and above would wrap in the uint8_t, 256 turning into 0.
    if (!key.NumberFormat.isEmpty()) format_set_num_format(format, key.NumberFormat.toUtf8().constData());
    else if (key.BuiltInFormat > 0 && key.BuiltInFormat < 256) format_set_num_format_index(format, uint8_t(key.BuiltInFormat));
    FFormats.emplace(key, format);
    return format;
}

QString TXlsxWriter::Write(const TWorkbook& workbook) {
    if (!FWorkbook) return QStringLiteral("the workbook cannot be created");
    for (const TWorksheet& sheet : workbook.Sheets) WriteSheet(sheet, workbook.DefaultFont);
    // An XLSX file needs at least one sheet, so an empty workbook gets a blank one.
    if (workbook.Sheets.isEmpty()) workbook_add_worksheet(FWorkbook, nullptr);
    // The member is cleared before the close, which frees the workbook even when it fails; the
    // destructor then finds null and does not close again.
    const lxw_error error = workbook_close(std::exchange(FWorkbook, nullptr));
    return error == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(error));
}

void TXlsxWriter::WriteSheet(const TWorksheet& sheet, const TCellFont& defaultFont) {
    // A name the format refuses (too long, or with []:*?/\) gets the writer's own.
    const QByteArray name = sheet.Name.toUtf8();
    lxw_worksheet* worksheet = workbook_add_worksheet(FWorkbook, name.isEmpty() ? nullptr : name.constData());
    if (!worksheet) worksheet = workbook_add_worksheet(FWorkbook, nullptr);
    if (!worksheet) return;
    for (const auto& [row, cells] : sheet.Cells)
        for (const auto& [column, cell] : cells) WriteCell(worksheet, row, column, cell, defaultFont);
}

void TXlsxWriter::WriteCell(lxw_worksheet* worksheet, int row, int column, const TWorkbookCell& cell,
                            const TCellFont& defaultFont) {
    lxw_format* format = CellFormat(cell, defaultFont);
    const auto rowIndex = lxw_row_t(row);
    const auto columnIndex = lxw_col_t(column);
    switch (cell.Kind) {
    case TCellKind::Empty: break;
    case TCellKind::Number:
    // XLSX stores a date as a plain number; only the number format in the cell's format makes it
    // show as a date.
    case TCellKind::Date: worksheet_write_number(worksheet, rowIndex, columnIndex, cell.Number, format); break;
    case TCellKind::Boolean: worksheet_write_boolean(worksheet, rowIndex, columnIndex, cell.Number != 0, format); break;
    case TCellKind::Text:
        // The plain string is also the fallback when the library refuses the rich one, so the text
        // is kept and only the run fonts are lost.
        if (!WriteRichText(worksheet, row, column, cell, format))
            worksheet_write_string(worksheet, rowIndex, columnIndex, cell.Text.toUtf8().constData(), format);
        break;
    }
}

// The runs as fragments, each in its font; false when the text has fewer than two of them.
bool TXlsxWriter::WriteRichText(lxw_worksheet* worksheet, int row, int column, const TWorkbookCell& cell,
                                lxw_format* format) {
    std::vector<QByteArray> texts;
    std::vector<lxw_rich_string_tuple> fragments;
    QList<TTextRun> runs = cell.Runs;
    // Text before the first run takes the cell's font: "abcdef" with one run starting at 3 becomes
    // "abc" in the cell's font and "def" in the run's.
    if (runs.isEmpty() || runs.first().Start > 0) runs.prepend({0, cell.Font});
    for (qsizetype index = 0; index < runs.size(); ++index) {
        // A run reaches to the start of the next, the last one to the end of the text, so the runs
        // must be in ascending order of Start.
        const qsizetype end = index + 1 < runs.size() ? runs[index + 1].Start : cell.Text.size();
        const QString part = cell.Text.mid(runs[index].Start, end - runs[index].Start);
        // Of two runs with the same Start the earlier is empty and is dropped.
        if (part.isEmpty()) continue;
        texts.push_back(part.toUtf8());
        // A fragment without a format of its own would take the default font, not the cell's.
        fragments.push_back({FormatOf(TFormatKey{runs[index].Font, White, {}, 0}), nullptr});
    }
    if (fragments.size() < 2) return false;
    std::vector<lxw_rich_string_tuple*> pointers;
    for (std::size_t index = 0; index < fragments.size(); ++index) {
        // Pointers are taken only now that both vectors are full; growing them further would move
        // the fragments and leave the pointers dangling.
        fragments[index].string = texts[index].data();
        pointers.push_back(&fragments[index]);
    }
    // The library finds the end of the list by this null.
    pointers.push_back(nullptr);
    return worksheet_write_rich_string(worksheet, lxw_row_t(row), lxw_col_t(column), pointers.data(), format) ==
           LXW_NO_ERROR;
}

}  // namespace

TFileResult WriteWorkbookFile(const QString& fileName, const TWorkbook& workbook) {
    const QTemporaryDir folder;
    if (!folder.isValid()) return TFileResult::Failed(UnableToWrite(fileName, folder.errorString()));
    const QString workName = folder.filePath(QStringLiteral("workbook.xlsx"));
    // Write has closed the workbook by the time it returns, so the file is complete before it is
    // read back below.
    const QString cause = TXlsxWriter(workName).Write(workbook);
    if (!cause.isEmpty()) return TFileResult::Failed(UnableToWrite(fileName, cause));
    QFile written(workName);
    if (!written.open(QIODevice::ReadOnly)) return TFileResult::Failed(UnableToWrite(fileName, written.errorString()));
    // The target is touched only here, after each earlier step has succeeded; the folder and the
    // work file go when the function returns.
    return WriteFileReplacing(fileName, written.readAll());
}

}  // namespace tavomir
