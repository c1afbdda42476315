// TTtsSettings: the Tabletop Simulator export's settings, kept in section "main" of a settings
// file of the script's own, which the export window and batch mode share.
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

struct TTtsSettings {
    QString TtsFile;
    QString TtsFolder;
    QString Scale = QStringLiteral("1");
    QString PositionScale = QStringLiteral("1");
    int ImageFormat = 0;  // 0 PNG, 1 JPEG, 2 JPEG through the standard writer
    int Positions = 0;    // 0 in a line, else in a grid
    // The duplicate tool.
    QString ImageFile;
    QString CurrentNumber;
    QString MaxNumber;
    bool RandomPosition = true;
    int ObjectKind = 0;  // 0 tiles and tokens, 1 cards

    // Missing keys keep their defaults.
    static TTtsSettings Read(const QString& iniFile);
    TFileResult Write(const QString& iniFile) const;
};

// The script's path without its extension followed by "_tabletop.ini"; "mod_TTS.ini" in the data
// folder for a script without a name.
QString GetTtsIniFileName(const QString& scriptFileName);

}  // namespace tavomir
