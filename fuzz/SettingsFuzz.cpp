// Fuzzes the settings file "Tavomir.ini" in the data folder as the program reads it at start:
// integers (decimal and hexadecimal), switches, reals with "." or "," and texts.
//
// The input is the value text of one key; the whole settings file holds it under several keys.
#include "HeadlessFuzzApp.h"

#include <QFile>

#include "platform/SettingsFile.h"

using namespace tavomir;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UsePrivateDataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray value(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(SettingsFileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write("[main]\nint=" + value + "\nfloat=" + value + "\n[Main]\ntext=" + value + "\n");
    file.close();

    const QString main = QStringLiteral("main");
    ReadIniInteger(main, QStringLiteral("int"), 7);
    ReadIniBool(main, QStringLiteral("int"), true);
    ReadIniFloat(main, QStringLiteral("float"), 2.5);
    const QString text = ReadIniString(main, QStringLiteral("text"), QString());
    WriteIniString(QStringLiteral("copy"), QStringLiteral("text"), text);
    WriteIniFloat(main, QStringLiteral("float"), ReadIniFloat(main, QStringLiteral("float"), 0));
    return 0;
}
