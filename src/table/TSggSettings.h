// TSggSettings: the Screentop export's settings, kept in section "main" of a settings file of
// the script's own.
#pragma once

#include <QString>

#include "platform/FileResult.h"
#include "table/ScreentopJson.h"

namespace tavomir {

struct TSggSettings {
    TSggVariantFields Variants{QStringLiteral("TILE"), QStringLiteral("Variant §"), {}, QStringLiteral("0"), {}, {},
                               QStringLiteral("0"), {}};
    TSggAnchorFields Anchors{QStringLiteral("POINT"), QStringLiteral("Anchor §"), QStringLiteral("null"),
                             QStringLiteral("null"),  QStringLiteral("null"),     QStringLiteral("null"),
                             {},                      QStringLiteral("1000"),     QStringLiteral("1000"),
                             QStringLiteral("0"),     QStringLiteral("0"),        false};

    // Missing keys keep their defaults.
    static TSggSettings Read(const QString& iniFile);
    TFileResult Write(const QString& iniFile) const;
};

// The script's path without its extension followed by "_screentop.ini"; "mod_SGG.ini" in the
// data folder for a script without a name.
QString GetSggIniFileName(const QString& scriptFileName);

}  // namespace tavomir
