// The XLS reader through FreeXL: the sheets' values. FreeXL gives no fonts or colours, so the
// cells carry the format's default font; formula cells come back empty.
//
// FreeXL is C code that walks the whole file, and damaged files have been seen to corrupt its
// stack. It therefore runs in a child process of its own, which hands the sheets back through a
// pipe as plain records; a child that dies, or takes too long, costs only the read of that file.
#include <freexl.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

constexpr int ChildTimeoutMs = 20'000;

// Records from the child: 'S' and a name (a new sheet); 'N' row, column and a double (a number);
// 'T' or 'D' row, column and a text (a text, or a date or time as FreeXL writes it). Lengths and
// positions are native 32-bit integers, texts UTF-8.
enum TRecordKind : char { RECORD_SHEET = 'S', RECORD_NUMBER = 'N', RECORD_TEXT = 'T', RECORD_DATE = 'D' };

// The child's side: writes with write() only, so that nothing of the parent's state is touched.
class TRecordWriter {
public:
    explicit TRecordWriter(int descriptor) : FDescriptor(descriptor) {}

    bool Sheet(const char* name) { return Kind(RECORD_SHEET) && Text(name); }
    bool Cell(TRecordKind kind, std::uint32_t row, std::uint32_t column) {
        return Kind(kind) && Raw(&row, sizeof row) && Raw(&column, sizeof column);
    }
    bool Number(double value) { return Raw(&value, sizeof value); }
    bool Text(const char* text) {
        const std::uint32_t length = text ? std::uint32_t(std::strlen(text)) : 0;
        return Raw(&length, sizeof length) && Raw(text, length);
    }

private:
    bool Kind(char kind) { return Raw(&kind, 1); }
    bool Raw(const void* data, std::size_t size) {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t written = ::write(FDescriptor, bytes, size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes += written;
            size -= std::size_t(written);
        }
        return true;
    }

    int FDescriptor;
};

bool WriteSheetRecords(const void* handle, unsigned short sheetIndex, TRecordWriter& writer) {
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_get_worksheet_name(handle, sheetIndex, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, sheetIndex) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return true;  // a sheet FreeXL cannot open is left out
    if (!writer.Sheet(name)) return false;
    rows = std::min(rows, unsigned(TWorkbookLimits::MaxRows));
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) continue;
            bool ok = true;
            switch (value.type) {
            case FREEXL_CELL_INT:
                ok = writer.Cell(RECORD_NUMBER, row, column) && writer.Number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                ok = writer.Cell(RECORD_NUMBER, row, column) && writer.Number(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                ok = writer.Cell(RECORD_TEXT, row, column) && writer.Text(value.value.text_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                ok = writer.Cell(RECORD_DATE, row, column) && writer.Text(value.value.text_value);
                break;
            default: break;
            }
            if (!ok) return false;
        }
    }
    return true;
}

// The child: exit status 0 when every sheet was written, 2 when FreeXL refused the file.
[[noreturn]] void RunChild(const char* path, int descriptor) {
    // What a failing FreeXL writes means nothing to the user; the parent reports the failure.
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing >= 0) ::dup2(nothing, STDERR_FILENO);
    const void* handle = nullptr;
    unsigned int sheetCount = 0;
    if (freexl_open(path, &handle) != FREEXL_OK || freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK)
        ::_exit(2);
    TRecordWriter writer(descriptor);
    sheetCount = std::min(sheetCount, unsigned(TWorkbookLimits::MaxSheets));
    for (unsigned int sheet = 0; sheet < sheetCount; ++sheet)
        if (!WriteSheetRecords(handle, static_cast<unsigned short>(sheet), writer)) ::_exit(1);
    freexl_close(handle);
    ::_exit(0);
}

// The parent's side: the records, as far as they go.
class TRecordReader {
public:
    explicit TRecordReader(const QByteArray& bytes) : FBytes(bytes) {}

    bool AtEnd() const { return FPosition >= FBytes.size(); }
    bool Kind(char& kind) { return Raw(&kind, 1); }
    bool Position(std::uint32_t& row, std::uint32_t& column) { return Raw(&row, sizeof row) && Raw(&column, sizeof column); }
    bool Number(double& value) { return Raw(&value, sizeof value); }
    bool Text(QString& text) {
        std::uint32_t length = 0;
        if (!Raw(&length, sizeof length) || length > FBytes.size() - FPosition) return false;
        text = QString::fromUtf8(FBytes.constData() + FPosition, qsizetype(length));
        FPosition += length;
        return true;
    }

private:
    bool Raw(void* data, std::size_t size) {
        if (qsizetype(size) > FBytes.size() - FPosition) return false;
        std::memcpy(data, FBytes.constData() + FPosition, size);
        FPosition += qsizetype(size);
        return true;
    }

    const QByteArray& FBytes;
    qsizetype FPosition = 0;
};

TCellFont XlsDefaultFont() {
    TCellFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    return font;
}

TWorkbookCell CellOfRecord(char kind, TRecordReader& reader, const TCellFont& font, bool& ok) {
    TWorkbookCell cell;
    cell.Font = font;
    if (kind == RECORD_NUMBER) {
        ok = reader.Number(cell.Number);
        cell.Kind = TCellKind::Number;
        cell.Text = GeneralNumberText(cell.Number);
        return cell;
    }
    QString text;
    ok = reader.Text(text);
    if (kind == RECORD_TEXT && !text.isEmpty()) {
        cell.Kind = TCellKind::Text;
        cell.Text = text;
    } else if (const std::optional<double> dayNumber = kind == RECORD_DATE ? DayNumberOfIsoText(text) : std::nullopt) {
        cell.Kind = TCellKind::Date;
        cell.Number = *dayNumber;
        cell.Text = DayNumberText(*dayNumber);
    }
    return cell;
}

TResult<void> ParseRecords(const QByteArray& bytes, TWorkbook& workbook) {
    TRecordReader reader(bytes);
    TCellBudget budget;
    while (!reader.AtEnd()) {
        char kind = 0;
        if (!reader.Kind(kind)) break;
        if (kind == RECORD_SHEET) {
            QString name;
            if (!reader.Text(name)) break;
            workbook.Sheets.emplace_back().Name = name;
            continue;
        }
        std::uint32_t row = 0;
        std::uint32_t column = 0;
        bool ok = reader.Position(row, column);
        const TWorkbookCell cell = ok ? CellOfRecord(kind, reader, workbook.DefaultFont, ok) : TWorkbookCell();
        if (!ok || workbook.Sheets.isEmpty() || row >= unsigned(TWorkbookLimits::MaxRows) ||
            column >= unsigned(TWorkbookLimits::MaxColumns))
            break;
        if (cell.Kind == TCellKind::Empty) continue;
        if (!budget.Take()) return TResult<void>::Failed(QStringLiteral("more than %1 cells").arg(TWorkbookLimits::MaxCells));
        workbook.Sheets.last().SetCell(int(row), int(column), cell);
    }
    return {};
}

// Reads the child's pipe to its end, within the byte bound and the time; false past either.
bool ReadPipe(int descriptor, QByteArray& bytes) {
    QElapsedTimer clock;
    clock.start();
    char buffer[65536];
    while (true) {
        const qint64 left = ChildTimeoutMs - clock.elapsed();
        if (left <= 0) return false;
        pollfd waiting{descriptor, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        if (bytes.size() + count > TWorkbookLimits::MaxEntryBytes) return false;
        bytes.append(buffer, qsizetype(count));
    }
}

}  // namespace

TResult<void> ReadXlsWorkbook(const QString& fileName, TWorkbook& workbook) {
    const QByteArray path = QFile::encodeName(fileName);
    int descriptors[2];
    if (::pipe2(descriptors, O_CLOEXEC) != 0) return TResult<void>::Failed(QString::fromLocal8Bit(std::strerror(errno)));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(descriptors[0]);
        RunChild(path.constData(), descriptors[1]);
    }
    ::close(descriptors[1]);
    QByteArray records;
    const bool complete = child > 0 && ReadPipe(descriptors[0], records);
    ::close(descriptors[0]);
    int status = 0;
    if (child > 0) {
        if (!complete) ::kill(child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (child < 0 || !complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const bool refused = complete && WIFEXITED(status) && WEXITSTATUS(status) == 2;
        return TResult<void>::Failed(refused ? QStringLiteral("not a readable XLS workbook")
                                             : QStringLiteral("the XLS workbook is damaged"));
    }
    workbook.DefaultFont = XlsDefaultFont();
    return ParseRecords(records, workbook);
}

}  // namespace tavomir
