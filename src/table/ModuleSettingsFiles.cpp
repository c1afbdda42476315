// Where an export module keeps its settings.
#include "table/ModuleSettingsFiles.h"

#include <QFileInfo>

#include "platform/SettingsFile.h"

namespace tavomir {

// Builds the settings path from the script's: "decks/a.b.txt" with suffix "_x" gives
// "decks/a.b_x.ini". The fallback name is appended to the data folder unchanged.
QString ModuleSettingsFileName(const QString& scriptFileName, const QString& suffix, const QString& fallbackName) {
    if (scriptFileName.isEmpty()) return DataFolder() + fallbackName;
    const QFileInfo script(scriptFileName);
    return script.path() + u'/' + script.completeBaseName() + suffix + QStringLiteral(".ini");
}

}  // namespace tavomir
