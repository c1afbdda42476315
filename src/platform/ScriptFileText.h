// A script file's text with the encoding it was read in, so that saving writes it back the same
// way: UTF-8 unless the file says otherwise by a byte-order mark or is no valid UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "platform/FileResult.h"

namespace tavomir {

enum class TScriptEncoding {
    Utf8,         // no byte-order mark: what new scripts get
    Utf8Bom,      // UTF-8 behind a byte-order mark
    Utf16LE,      // behind its byte-order mark
    Utf16BE,      // behind its byte-order mark
    SingleByte,   // bytes that are no valid UTF-8: one character per byte (Latin-1)
};

struct TScriptText {
    QString Text;
    TScriptEncoding Encoding = TScriptEncoding::Utf8;
};

// The text of the file's bytes and the encoding they were in.
TScriptText DecodeScriptBytes(const QByteArray& bytes);
// The text as bytes of the encoding; a character a single-byte file cannot hold makes the whole
// text UTF-8 instead, so that nothing is lost (the encoding is updated).
QByteArray EncodeScriptText(const QString& text, TScriptEncoding& encoding);

// Reads the whole file; why not when it is missing, no regular file, too large or unreadable.
TResult<TScriptText> ReadScriptFile(const QString& fileName);
// Writes through a temporary file that replaces the target once complete.
TFileResult WriteScriptFile(const QString& fileName, const QString& text, TScriptEncoding& encoding);
// The folder of a script file with its trailing slash: a deck's working folder after the script
// was opened or saved under that name.
QString ScriptFolderOf(const QString& fileName);

}  // namespace tavomir
