// The per-user data folder and the settings file "Tavomir.ini" in it: one-shot reads and writes
// of single keys, with the value encodings every part of the program shares.
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/FileOperations.h"
#include "platform/PathEntries.h"

namespace tavomir {

namespace {

// Keeps settings as texts in an INI file and converts them to and from numbers and truth values.
// Each call works out the path again and uses a TIniFile of its own, so no value is held here
// between calls. The typed readers give the default both for a missing key and for a text that
// does not decode, so a damaged value raises no error. Asking for the settings file's name also
// makes the data folder when it is absent, even for a read.
const QString DataFolderName = QStringLiteral("Tavomir");
const QString SettingsFileBaseName = QStringLiteral("Tavomir.ini");

// Qt's own conversion accepts a sign, so without this check DecodeInteger would take "--5" as
// minus -5, that is 5. An empty text is refused too, which rules out a lone "-" or "0x".
bool IsDigits(QStringView text, int base) {
    if (text.isEmpty()) return false;
    for (QChar character : text) {
        const bool digit = character >= QLatin1Char('0') && character <= QLatin1Char('9');
        const QChar lower = character.toLower();
        const bool hexLetter = lower >= QLatin1Char('a') && lower <= QLatin1Char('f');
        if (!digit && !(base == 16 && hexLetter)) return false;
    }
    return true;
}

// integer -> ["+" | "-"] ( digits | ("0x" | "0X" | "$") hexdigits ), blanks around allowed.
// Hexadecimal values take all 32 bits, so "$FFFFFFFF" is -1.
std::optional<int> DecodeInteger(const QString& stored) {
    QStringView text = QStringView(stored).trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+'))) text = text.mid(1);
    qint64 magnitude = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || text.startsWith(QLatin1Char('$'))) {
        text = text.mid(text.startsWith(QLatin1Char('$')) ? 1 : 2);
        bool ok = false;
        const qulonglong bits = IsDigits(text, 16) ? text.toULongLong(&ok, 16) : 0;
        // More than 32 bits is no value: "$100000000" is refused, not cut to 0.
        if (!ok || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        // The top bit becomes the sign: "$80000000" is -2147483648.
        magnitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    } else {
        bool ok = false;
        magnitude = IsDigits(text, 10) ? text.toLongLong(&ok, 10) : 0;
        if (!ok) return std::nullopt;
    }
    // The sign is applied in 64 bits and the range checked afterwards, so "-2147483648" is
    // accepted although 2147483648 alone is too large for an int. A minus also turns hexadecimal
    // values round: "-$FFFFFFFF" is 1.
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// real -> number with "." or "," as the decimal separator (files written under a locale with a
// decimal comma hold "2,5"); a text holding both is no number.
std::optional<double> DecodeFloat(const QString& stored) {
    QString text = stored.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // In "1.234,5" one of the two would have to be a thousands separator, which is not supported.
    if (text.contains(QLatin1Char('.')) && text.contains(QLatin1Char(','))) return std::nullopt;
    // A lone comma is always the decimal separator: "1,234" is 1.234, and "1,234,5" fails as it
    // becomes "1.234.5".
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<QString> ReadSetting(const QString& section, const QString& key) {
    return TIniFile(SettingsFileName()).ReadValue(section, key);
}

TFileResult WriteSetting(const QString& section, const QString& key, const QString& value) {
    return TIniFile(SettingsFileName()).WriteValue(section, key, value);
}

}  // namespace

namespace {

QString DataFolderUnder(const QString& appDataRoot) {
    // An empty root would make the path relative to the current folder; the file system's root is
    // used instead.
    const QString root = appDataRoot.isEmpty() ? QDir::rootPath() : appDataRoot;
    return WithTrailingSlash(QDir::cleanPath(QDir(root).filePath(DataFolderName)));
}

QString AppDataRoot() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

}  // namespace

QString DataFolderIn(const QString& appDataRoot) {
    const QString folder = DataFolderUnder(appDataRoot);
    // mkpath makes missing parents as well and succeeds when the folder exists already. An empty
    // result tells the caller that there is no folder to use.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir() ? folder : QString();
}

QString DataFolder() { return DataFolderIn(AppDataRoot()); }

QString IntendedDataFolder() { return DataFolderUnder(AppDataRoot()); }

QString SettingsFileName() {
    const QString folder = DataFolder();
    // When the folder can't be made, the name still points to where it belongs; a bare file name
    // would mean the current folder.
    return (folder.isEmpty() ? IntendedDataFolder() : folder) + SettingsFileBaseName;
}

// A settings file that a folder on the way keeps out of sight is there all the same.
bool HasSettingsFile() { return !IsMissingPath(SettingsFileName()); }

int ReadIniInteger(const QString& section, const QString& key, int defaultValue) {
    const auto stored = ReadSetting(section, key);
    if (!stored) return defaultValue;
    return DecodeInteger(*stored).value_or(defaultValue);
}

bool ReadIniBool(const QString& section, const QString& key, bool defaultValue) {
    const auto stored = ReadSetting(section, key);
    if (!stored) return defaultValue;
    const auto value = DecodeInteger(*stored);
    // Any number but 0 is true, so "-1" and "2" are as well. A word such as "true" does not decode
    // and gives the default.
    return value ? *value != 0 : defaultValue;
}

double ReadIniFloat(const QString& section, const QString& key, double defaultValue) {
    const auto stored = ReadSetting(section, key);
    if (!stored) return defaultValue;
    return DecodeFloat(*stored).value_or(defaultValue);
}

QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue) {
    return ReadSetting(section, key).value_or(defaultValue);
}

TFileResult WriteIniInteger(const QString& section, const QString& key, int value) {
    return WriteSetting(section, key, QString::number(value));
}

TFileResult WriteIniBool(const QString& section, const QString& key, bool value) {
    return WriteSetting(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

TFileResult WriteIniFloat(const QString& section, const QString& key, double value) {
    // Fifteen significant digits keep 0.1 as "0.1" rather than a long binary remainder. The
    // separator is "." in every locale, which DecodeFloat reads back.
    return WriteSetting(section, key, QString::number(value, 'g', 15));
}

TFileResult WriteIniString(const QString& section, const QString& key, const QString& value) {
    return WriteSetting(section, key, value);
}

TFileResult EraseIniSection(const QString& section) {
    return TIniFile(SettingsFileName()).EraseSection(section);
}

QString ReadIniFileString(const QString& fileName, const QString& section, const QString& key,
                          const QString& defaultValue) {
    return TIniFile(fileName).ReadValue(section, key).value_or(defaultValue);
}

int ReadIniFileInteger(const QString& fileName, const QString& section, const QString& key, int defaultValue) {
    const std::optional<QString> stored = TIniFile(fileName).ReadValue(section, key);
    if (!stored) return defaultValue;
    // The same number forms as in the program's own settings: "$10" is 16 here too.
    return DecodeInteger(*stored).value_or(defaultValue);
}

TFileResult WriteIniFileString(const QString& fileName, const QString& section, const QString& key,
                                   const QString& value) {
    return TIniFile(fileName).WriteValue(section, key, value);
}

}  // namespace tavomir
