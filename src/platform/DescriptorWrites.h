// Writes through a file descriptor, for the files the program opens itself (O_EXCL, O_APPEND,
// fdatasync), and the system's words for why a call failed.
#pragma once

#include <QString>

namespace tavomir {

// Every byte written, or false with errno set: interrupted and short writes go on, and a write
// that takes nothing counts as an input/output error.
bool WriteAllToDescriptor(int descriptor, const char* data, qsizetype size);

// The system's text for errno, as the last failed call left it.
QString SystemErrorText();

}  // namespace tavomir
