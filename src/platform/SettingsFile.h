// The per-user data folder and the settings file "Tavomir.ini" in it: one-shot reads and writes
// of single keys, with the value encodings every part of the program shares.
#pragma once

#include <QString>

#include "platform/TIniFile.h"

namespace tavomir {

// The folder "Tavomir" under the user's application-data folder, with a trailing "/"; created
// with its parents when missing. Empty when it cannot be created: the settings then keep their
// defaults for the run and nothing is written in its place (never beside the executable).
// Computed anew on every call.
QString DataFolder();
// The same with the application-data root given (empty means the file-system root).
QString DataFolderIn(const QString& appDataRoot);
// The folder DataFolder makes, whether or not it can: for the message that says it cannot.
QString IntendedDataFolder();

// The full path of "Tavomir.ini" in the data folder. Without a data folder the path it would
// have, where nothing can be read and every write fails with "Unable to write to " and the path.
QString SettingsFileName();
bool HasSettingsFile();

// Missing keys and values that do not decode give the default.
// Integers are decimal, or hexadecimal after "0x", "0X" or "$".
int ReadIniInteger(const QString& section, const QString& key, int defaultValue);
// Read as an integer: anything but 0 is true.
bool ReadIniBool(const QString& section, const QString& key, bool defaultValue);
// Either "." or "," is accepted as the decimal separator; an empty value gives the default.
double ReadIniFloat(const QString& section, const QString& key, double defaultValue);
// An existing key with an empty value gives an empty text, not the default.
QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue);

// Each write creates the file, the section and the key as needed. A refused write comes back
// with the message "Unable to write to " and the file's path, for the caller to show.
TFileResult WriteIniInteger(const QString& section, const QString& key, int value);
TFileResult WriteIniBool(const QString& section, const QString& key, bool value);  // "1" or "0"
// Up to 15 significant digits, "." as the decimal separator whatever the locale.
TFileResult WriteIniFloat(const QString& section, const QString& key, double value);
TFileResult WriteIniString(const QString& section, const QString& key, const QString& value);

// Removes the section with all its keys.
TFileResult EraseIniSection(const QString& section);

// The same for any ini file named by its path (the per-script answers of INPUT, for example).
QString ReadIniFileString(const QString& fileName, const QString& section, const QString& key,
                          const QString& defaultValue);
int ReadIniFileInteger(const QString& fileName, const QString& section, const QString& key, int defaultValue);
TFileResult WriteIniFileString(const QString& fileName, const QString& section, const QString& key,
                                   const QString& value);

}  // namespace tavomir
