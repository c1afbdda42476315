// Fuzzes the ini layer with whole ini files as users copy and edit them: reads, a write and a
// section erase, for fixed names and for the first section and key the file itself names.
#include "FuzzInput.h"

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
    const QString fileName = fuzz::WriteFuzzFile(QStringLiteral("fuzz.ini"), data, size);
    if (fileName.isEmpty()) return 0;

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
