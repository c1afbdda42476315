// The lines of a script file read the way the script editor opens a script.
#include "platform/ScriptFileLines.h"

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
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

}  // namespace

QStringList ScriptTextLines(const QByteArray& bytes) { return SplitScriptLines(DecodeScriptText(bytes)); }

}  // namespace tavomir
