// Where an export module keeps its settings: a file beside the script, named after it, or a
// shared file in the data folder for a script without a name.
#pragma once

#include <QString>

namespace tavomir {

// The script's path without its extension followed by the suffix and ".ini"; the fallback
// file of the data folder for a script without a name.
QString ModuleSettingsFileName(const QString& scriptFileName, const QString& suffix, const QString& fallbackName);

}  // namespace tavomir
