// Script files read and written in the encoding they came in.
#include "platform/ScriptFileText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#include "platform/FileOperations.h"
#include "platform/FileReads.h"

namespace tavomir {

namespace {

// Decodes a script's bytes into text and the encoding they were in, and encodes the text the same
// way for saving. ReadScriptFile gives both to the caller, who keeps the encoding and passes it to
// WriteScriptFile, which may change it to UTF-8. A byte-order mark is cut off on reading and put
// back on writing.
const QByteArray Utf8Mark("\xEF\xBB\xBF");
const QByteArray Utf16LEMark("\xFF\xFE");
const QByteArray Utf16BEMark("\xFE\xFF");

QString DecodeStrict(QStringDecoder::Encoding encoding, QByteArrayView bytes, bool& failed) {
    // Stateless, so that a sequence cut off at the end of the bytes counts as an error instead of
    // waiting for a next call.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    failed = decoder.hasError();
    return text;
}

bool FitsSingleBytes(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() <= 0xFF; });
}

}  // namespace

TScriptText DecodeScriptBytes(const QByteArray& bytes) {
    bool failed = false;
    // A mark settles the encoding alone: invalid sequences behind it do not lead to the
    // single-byte reading below.
    if (bytes.startsWith(Utf8Mark))
        return {DecodeStrict(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(3), failed), TScriptEncoding::Utf8Bom};
    if (bytes.startsWith(Utf16LEMark))
        return {DecodeStrict(QStringDecoder::Utf16LE, QByteArrayView(bytes).sliced(2), failed), TScriptEncoding::Utf16LE};
    if (bytes.startsWith(Utf16BEMark))
        return {DecodeStrict(QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(2), failed), TScriptEncoding::Utf16BE};
    QString text = DecodeStrict(QStringDecoder::Utf8, bytes, failed);
    if (!failed) return {text, TScriptEncoding::Utf8};
    return {QString::fromLatin1(bytes), TScriptEncoding::SingleByte};
}

QByteArray EncodeScriptText(const QString& text, TScriptEncoding& encoding) {
    switch (encoding) {
    case TScriptEncoding::Utf8Bom: return Utf8Mark + text.toUtf8();
    case TScriptEncoding::Utf16LE: return Utf16LEMark + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    case TScriptEncoding::Utf16BE: return Utf16BEMark + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    case TScriptEncoding::SingleByte:
        if (FitsSingleBytes(text)) return text.toLatin1();
        // One character above U+00FF is enough, such as the euro sign (U+20AC).
        encoding = TScriptEncoding::Utf8;
        return text.toUtf8();
    case TScriptEncoding::Utf8: break;
    }
    return text.toUtf8();
}

TResult<TScriptText> ReadScriptFile(const QString& fileName) {
    const TFileBytes read = ReadFileBounded(fileName);
    if (read.Check != TFileCheck::Readable) return TResult<TScriptText>::Failed(RefusedFileReason(read.Check));
    return DecodeScriptBytes(read.Bytes);
}

TFileResult WriteScriptFile(const QString& fileName, const QString& text, TScriptEncoding& encoding) {
    // The change goes into a copy first, so a failed write leaves the caller's encoding as it was.
    TScriptEncoding written = encoding;
    const TFileResult result = WriteFileReplacing(fileName, EncodeScriptText(text, written));
    if (result) encoding = written;
    return result;
}

QString ScriptFolderOf(const QString& fileName) { return WithTrailingSlash(QFileInfo(fileName).absolutePath()); }

}  // namespace tavomir
