// CRC-32 of files and texts, and base64 text of whole files held as lines.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/FileResult.h"

namespace tavomir {

// The standard CRC-32 (as in zip and PNG) of the file's bytes; 0 when it cannot be opened.
std::uint32_t FileCrc32(const QString& fileName);
// The CRC register after the text's UTF-8 bytes, without the final inversion; never 0.
std::uint32_t StringCrcKey(const QString& text);

// The base64 text of the file's bytes in lines of 100 characters; empty for a missing file.
QStringList EncodeFileBase64Lines(const QString& fileName);
// Writes the bytes decoded from each line in turn as the file, replacing an existing one only
// once all is written; the reason when the file was not written.
TFileResult DecodeBase64LinesToFile(const QString& fileName, const QStringList& lines);

}  // namespace tavomir
