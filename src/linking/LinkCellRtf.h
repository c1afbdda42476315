// A linked cell's text handed to the RTF editor and taken back: the file the editor is run on,
// the command that runs it, and the text it leaves.
#pragma once

#include <QString>

#include "platform/ProcessRunner.h"

namespace tavomir {

// The cell's text as an RTF document: as it is when it already is one ("{\rtf" at the start and
// "}" at the end, any case), else wrapped in "{\rtf1{" and "}}".
QString RtfFileText(const QString& cellText);
// What the editor left, as one cell: without its line breaks.
QString CellTextOfRtf(const QString& fileText);

// "Editor RTF not found <path>" when the program is missing, else empty.
QString MissingRtfEditorMessage(const QString& editorPath);
// The editor run on the file: the program and the file as two arguments, no shell between.
TProcessCommand RtfEditorCommand(const QString& editorPath, const QString& rtfFile);

// The run's "temp.rtf" (after the instance tag) in the private temporary folder.
QString CellRtfFileName();

}  // namespace tavomir
