// Fuzzes the ini layer with whole ini files as users copy and edit them: reads, a write and a
// section erase, for fixed names and for the first section and key the file itself names.
#include "FuzzInput.h"

#include <QFile>
#include <QTemporaryDir>

#include "platform/TIniFile.h"

using namespace tavomir;

namespace {

// The text between the first "[" and the next "]", and the text before the first "=".
QStringList NamesInFile(const QString& text) {
    QStringList names;
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = open >= 0 ? text.indexOf(u']', open) : -1;
    if (close > open) names.append(text.sliced(open + 1, close - open - 1));
    const qsizetype equals = text.indexOf(u'=');
    if (equals >= 0) names.append(text.first(equals).section(u'\n', -1).trimmed());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("fuzz.ini"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const QStringList found = NamesInFile(fuzz::FuzzText(data, size));
    const QString section = found.value(0, QStringLiteral("main"));
    const QString key = found.value(1, QStringLiteral("key"));
    const TIniFile ini(fileName);
    ini.ReadValue(section, key);
    ini.ReadValue(QStringLiteral("main"), QStringLiteral("auto_counters"));
    ini.WriteValue(section, QStringLiteral("added"), QStringLiteral("1"));
    ini.WriteValue(section, key, QStringLiteral("changed value"));
    ini.EraseSection(QStringLiteral("main"));
    ini.ReadValue(section, key);
    return 0;
}
