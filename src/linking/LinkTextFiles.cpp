// Linked text files read and written by their editor, in the format they came with.
#include "linking/LinkTextFiles.h"

#include <QStringConverter>

#include "platform/FileReads.h"
#include "platform/TextLines.h"

namespace tavomir {

namespace {

// Turns a file's bytes into lines plus a description of their format, and turns lines and that
// description back into bytes. Reading settles the encoding by the byte-order mark, else by trying
// UTF-8. The format travels with the lines from reading to writing, as the writer has no other
// knowledge of the old file.
constexpr char Utf8Name[] = "UTF-8";
constexpr char WesternCodePage[] = "windows-1252";

// The length of the byte-order mark the bytes begin with, 0 for none.
qsizetype ByteOrderMarkLength(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    switch (encoding) {
    case QStringConverter::Utf8: return 3;
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE: return 2;
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE: return 4;
    default: return bytes.size() >= 2 ? 2 : 0;
    }
}

QString Decode(const char* encodingName, const QByteArray& bytes, bool& failed) {
    QStringDecoder decoder(encodingName);
    const QString text = decoder.decode(bytes);
    // The decoder converts only when the QString is made, so the error state means something only
    // after that.
    failed = decoder.hasError();
    return text;
}

}  // namespace

TLinkFileText LinkFileLinesOfBytes(const QByteArray& bytes) {
    TLinkFileText file;
    QString text;
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        const qsizetype markLength = ByteOrderMarkLength(bytes, *marked);
        // The mark is kept as raw bytes and cut off before decoding, so it never shows up in the
        // first line and can be put back unchanged.
        file.Format.ByteOrderMark = bytes.left(markLength);
        file.Format.EncodingName = QString::fromLatin1(QStringConverter::nameForEncoding(*marked));
        text = QStringDecoder(*marked).decode(bytes.mid(markLength));
    } else {
        bool failed = false;
        text = Decode(Utf8Name, bytes, failed);
        // A lone byte 0xE9, for example, is no valid UTF-8 and sends the whole file to the code
        // page.
        if (failed) {
            text = Decode(WesternCodePage, bytes, failed);
            file.Format.EncodingName = QString::fromLatin1(WesternCodePage);
        }
    }
    // A file without any line end is written back with CR LF, as new linked files are.
    file.Format.CrLf = text.contains(QStringLiteral("\r\n")) || !text.contains(u'\n');
    file.Lines = SplitScriptLines(text);
    return file;
}

TResult<TLinkFileText> ReadLinkFileLines(const QString& fileName) {
    const TFileBytes read = ReadFileBounded(fileName);
    if (read.Check != TFileCheck::Readable)
        return TResult<TLinkFileText>::Failed(UnableToRead(fileName, RefusedFileReason(read.Check)));
    return LinkFileLinesOfBytes(read.Bytes);
}

QByteArray LinkFileBytes(const QStringList& lines, const TLinkFileFormat& format) {
    // One line end serves the whole file, so a file with mixed ends comes out uniform. The last
    // line is ended too, even if it was not before.
    const QString lineEnd = format.CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString& line : lines) text += line + lineEnd;
    QStringEncoder encoder(format.EncodingName.toLatin1().constData());
    if (encoder.isValid()) {
        const QByteArray encoded = encoder.encode(text);
        if (!encoder.hasError()) return format.ByteOrderMark + encoded;
    }
    // The old mark would contradict the new encoding, so a marked file gets the UTF-8 mark
    // instead. An unmarked file stays unmarked and is recognised as UTF-8 by its bytes when read
    // again.
    const bool unicodeMark = !format.ByteOrderMark.isEmpty();
    return (unicodeMark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

TFileResult WriteLinkFileLines(const QString& fileName, const QStringList& lines, const TLinkFileFormat& format) {
    return WriteFileReplacing(fileName, LinkFileBytes(lines, format));
}

}  // namespace tavomir
