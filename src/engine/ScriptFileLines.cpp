// The lines of a script file read the way the script editor opens a script.
#include "engine/ScriptFileLines.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

namespace tavomir {

namespace {

QString DecodeScriptText(const QByteArray& bytes) {
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    // One sequence that is not valid UTF-8 sends the whole text to Latin-1, where each byte maps
    // to a character, so that last reading cannot fail.
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

}  // namespace

QStringList ScriptTextLines(const QByteArray& bytes) {
    QString text = DecodeScriptText(bytes);
    // CRLF is replaced first; after the lone CR step it would already have become two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Only one final line end goes: "a\n\n" gives "a" and an empty line, "\n" alone gives no
    // lines.
    if (text.endsWith(u'\n')) text.chop(1);
    if (text.isEmpty()) return {};
    return text.split(u'\n');
}

std::optional<QStringList> ReadScriptFileLines(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ScriptTextLines(file.readAll());
}

}  // namespace tavomir
