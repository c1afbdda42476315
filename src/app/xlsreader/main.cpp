// tavomir-xls-reader: reads one XLS workbook with FreeXL and writes its sheets to standard output
// as plain records, for the program's workbook reader.
//
// FreeXL is C code that walks the whole file, and damaged files have been seen to make it write
// past its buffers. It therefore runs in this process of its own, started with an argument vector
// and under a memory and a CPU-time limit: a file that breaks it costs only its own read. The
// program is deliberately plain C++ and FreeXL, with no sanitizer and no Qt, so that a file
// reads the same way in every build of the program.
//
// Usage: tavomir-xls-reader <file> <max sheets> <max rows> <memory limit MiB> <cpu seconds>
// Exit status: 0 every sheet written, 1 the output failed, 2 FreeXL refused the file, 3 bad usage.
//
// Records: 'S' and a name (a new sheet); 'N' row, column and a double (a number); 'T' or 'D' row,
// column and a text (a text, or a date or time as FreeXL writes it). Lengths and positions are
// native 32-bit integers, texts UTF-8.
#include <freexl.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

enum TExitStatus { EXIT_WRITTEN = 0, EXIT_OUTPUT_FAILED = 1, EXIT_REFUSED = 2, EXIT_USAGE = 3 };

class TRecordWriter {
public:
    bool Sheet(const char* name) { return Kind('S') && Text(name); }
    bool Cell(char kind, std::uint32_t row, std::uint32_t column) {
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
            const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes += written;
            size -= std::size_t(written);
        }
        return true;
    }
};

bool WriteCell(const FreeXL_CellValue& value, std::uint32_t row, std::uint32_t column, TRecordWriter& writer) {
    switch (value.type) {
    case FREEXL_CELL_INT: return writer.Cell('N', row, column) && writer.Number(value.value.int_value);
    case FREEXL_CELL_DOUBLE: return writer.Cell('N', row, column) && writer.Number(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return writer.Cell('T', row, column) && writer.Text(value.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return writer.Cell('D', row, column) && writer.Text(value.value.text_value);
    default: return true;
    }
}

// A sheet FreeXL cannot open is left out; false only when the output failed.
bool WriteSheet(const void* handle, unsigned short sheetIndex, unsigned maxRows, TRecordWriter& writer) {
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_get_worksheet_name(handle, sheetIndex, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, sheetIndex) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return true;
    if (!writer.Sheet(name)) return false;
    rows = std::min(rows, maxRows);
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) continue;
            if (!WriteCell(value, row, column, writer)) return false;
        }
    }
    return true;
}

bool ParseCount(const char* text, unsigned long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoul(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

void LimitResources(unsigned long memoryMiB, unsigned long cpuSeconds) {
    const rlimit memory{memoryMiB << 20, memoryMiB << 20};
    ::setrlimit(RLIMIT_AS, &memory);
    const rlimit cpu{cpuSeconds, cpuSeconds};
    ::setrlimit(RLIMIT_CPU, &cpu);
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long maxSheets = 0, maxRows = 0, memoryMiB = 0, cpuSeconds = 0;
    if (argc != 6 || !ParseCount(argv[2], maxSheets) || !ParseCount(argv[3], maxRows) ||
        !ParseCount(argv[4], memoryMiB) || !ParseCount(argv[5], cpuSeconds))
        return EXIT_USAGE;
    LimitResources(memoryMiB, cpuSeconds);
    const void* handle = nullptr;
    unsigned int sheetCount = 0;
    if (freexl_open(argv[1], &handle) != FREEXL_OK ||
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK)
        return EXIT_REFUSED;
    TRecordWriter writer;
    sheetCount = std::min<unsigned long>(sheetCount, maxSheets);
    for (unsigned int sheet = 0; sheet < sheetCount; ++sheet)
        if (!WriteSheet(handle, static_cast<unsigned short>(sheet), unsigned(std::min(maxRows, 0xFFFFFFFFul)), writer))
            return EXIT_OUTPUT_FAILED;
    freexl_close(handle);
    return EXIT_WRITTEN;
}
