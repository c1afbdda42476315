// The XLS reader: the sheets' values, read by FreeXL. FreeXL gives no fonts or colours, so the
// cells carry the format's default font; formula cells come back empty.
//
// FreeXL is C code that walks the whole file, and damaged files have been seen to corrupt its
// memory. It therefore runs in a helper program of our own (tavomir-xls-reader), started with an
// argument vector under a memory, a CPU and a time limit, which hands the sheets back through a
// pipe as plain records; a helper that dies, or takes too long, costs only the read of that file.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "platform/DescriptorWrites.h"
#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

constexpr int ChildTimeoutMs = 20'000;

// The helper's records (see its own source): 'S' and a name, 'N' row, column and a double, 'T'
// or 'D' row, column and a text.
enum TRecordKind : char { RECORD_SHEET = 'S', RECORD_NUMBER = 'N', RECORD_TEXT = 'T', RECORD_DATE = 'D' };

// The helper's exit status when FreeXL refused the file.
constexpr int HelperRefused = 2;
// What the helper may take: a damaged file must not take the machine with it.
constexpr int HelperMemoryMiB = 1024;
constexpr int HelperCpuSeconds = ChildTimeoutMs / 1000;

// The helper beside the running program, else the one of the build tree (tests run from there).
QString XlsReaderProgram() {
    const QString beside = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath() +
                           QStringLiteral("/tavomir-xls-reader");
    if (QFileInfo(beside).isExecutable()) return beside;
    return QStringLiteral(TAVOMIR_XLS_READER_PATH);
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

// Reads the helper's pipe to its end, within the byte bound and the time; false past either.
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

// Starts the helper on the file with its output into the pipe and its errors discarded (what a
// failing FreeXL writes means nothing to the user); -1 when it could not be started.
pid_t StartHelper(const QByteArray& program, const QByteArray& path, int output) {
    const QByteArray sheets = QByteArray::number(TWorkbookLimits::MaxSheets);
    const QByteArray rows = QByteArray::number(TWorkbookLimits::MaxRows);
    const QByteArray memory = QByteArray::number(HelperMemoryMiB);
    const QByteArray cpu = QByteArray::number(HelperCpuSeconds);
    std::array<char*, 7> arguments{const_cast<char*>(program.constData()), const_cast<char*>(path.constData()),
                                   const_cast<char*>(sheets.constData()),  const_cast<char*>(rows.constData()),
                                   const_cast<char*>(memory.constData()),  const_cast<char*>(cpu.constData()),
                                   nullptr};
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (::posix_spawn(&child, program.constData(), &actions, nullptr, arguments.data(), environ) != 0) child = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    return child;
}

}  // namespace

TResult<void> ReadXlsWorkbook(const QString& fileName, TWorkbook& workbook) {
    const QByteArray program = QFile::encodeName(XlsReaderProgram());
    int descriptors[2];
    if (::pipe2(descriptors, O_CLOEXEC) != 0) return TResult<void>::Failed(SystemErrorText());
    const pid_t child = StartHelper(program, QFile::encodeName(fileName), descriptors[1]);
    ::close(descriptors[1]);
    QByteArray records;
    const bool complete = child > 0 && ReadPipe(descriptors[0], records);
    ::close(descriptors[0]);
    if (child <= 0)
        return TResult<void>::Failed(QStringLiteral("the XLS reader <%1> could not be started").arg(QFile::decodeName(program)));
    int status = 0;
    if (!complete) ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const bool refused = complete && WIFEXITED(status) && WEXITSTATUS(status) == HelperRefused;
        return TResult<void>::Failed(refused ? QStringLiteral("not a readable XLS workbook")
                                             : QStringLiteral("the XLS workbook is damaged"));
    }
    workbook.DefaultFont = XlsDefaultFont();
    return ParseRecords(records, workbook);
}

}  // namespace tavomir
