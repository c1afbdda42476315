// TTgcSettings: the upload to The Game Crafter's settings, kept in section "main" of
// "mod_TGC.ini" in the data folder. The password is never among them; the file holds the API
// key, so it is kept readable by the user alone.
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// The service's own addresses, used unless the settings file names others (a test's server).
inline constexpr const char* TgcDefaultApiBase = "https://www.thegamecrafter.com/api";
inline constexpr const char* TgcDefaultSite = "https://www.thegamecrafter.com";

struct TTgcSettings {
    QString UserName;
    QString ApiKey;
    bool CreateDeck = true;
    bool Proofed = false;
    int CardType = 0;
    QString Border = QStringLiteral("0");
    QString BorderColor = QStringLiteral("#FFFFFF");
    bool BorderColorFromDecks = false;
    bool Bleed = false;
    QString Prefix = QStringLiteral("Card");
    int Format = 1;  // 0 ".png", 1 ".jpg"
    QString ApiBase = QString::fromLatin1(TgcDefaultApiBase);
    QString Site = QString::fromLatin1(TgcDefaultSite);

    // Missing keys keep their defaults.
    static TTgcSettings Read(const QString& iniFile);
    // Writes every key; the file ends up with owner-only permissions (0600).
    TFileResult Write(const QString& iniFile) const;
};

// "mod_TGC.ini" in the data folder.
QString TgcSettingsFileName();

}  // namespace tavomir
