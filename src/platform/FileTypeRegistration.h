// Making the desktop open a kind of file with a program: a MIME type for the extension, a
// desktop entry that opens such files with the program, and that entry as the type's default,
// all in the user's own data and configuration folders.
#pragma once

#include <QString>

namespace tavomir {

struct TFileTypeRegistration {
    QString Extension;    // with the dot, as ".tvm"
    QString TypeName;     // names the desktop entry and the MIME description file
    QString Description;  // shown for files of the type
    QString Program;      // full path of the program that opens them
};

// Empty on success, else the reason.
QString RegisterFileType(const TFileTypeRegistration& registration);

// The MIME type given to files of the extension: "application/x-" and the type name in lower case.
QString RegisteredMimeType(const TFileTypeRegistration& registration);

}  // namespace tavomir
