// Linked text files as their editor reads and writes them: the lines, and the byte-order mark,
// encoding and line ends the file came with, so that a saved file keeps them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

namespace tavomir {

struct TLinkFileFormat {
    QByteArray ByteOrderMark;             // as the file began; empty for none
    QString EncodingName = QStringLiteral("UTF-8");
    bool CrLf = true;                     // lines end with CR LF, else with LF
};

struct TLinkFileText {
    QStringList Lines;
    TLinkFileFormat Format;
};

// The file's lines as the link pass reads them (a byte-order mark chooses the encoding; without
// one UTF-8 where the bytes are valid UTF-8, else the Western code page); why the file cannot be
// read.
TResult<TLinkFileText> ReadLinkFileLines(const QString& fileName);
TLinkFileText LinkFileLinesOfBytes(const QByteArray& bytes);

// The lines in the file's format, each ended; text the encoding cannot hold makes the file UTF-8,
// so that nothing typed is lost.
QByteArray LinkFileBytes(const QStringList& lines, const TLinkFileFormat& format);
// Written through a temporary file that replaces the target only when complete.
TFileResult WriteLinkFileLines(const QString& fileName, const QStringList& lines, const TLinkFileFormat& format);

}  // namespace tavomir
