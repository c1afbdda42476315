// The settings file of the upload to The Game Crafter.
#include "table/TTgcSettings.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

#include "platform/SettingsFile.h"
#include "platform/TIniFile.h"

namespace tavomir {

namespace {

// Read and Write both use this one section; a different name on one side would make saved values
// go unseen.
const QString Section = QStringLiteral("main");
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The counterpart of ReadBool: true is written as 1, and every integer other than 0 reads back as
// true.
QString BoolText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

bool ReadBool(const QString& iniFile, const char* key, bool defaultValue) {
    return ReadIniFileInteger(iniFile, Section, QString::fromLatin1(key), defaultValue ? 1 : 0) != 0;
}

QString ReadText(const QString& iniFile, const char* key, const QString& defaultValue) {
    return ReadIniFileString(iniFile, Section, QString::fromLatin1(key), defaultValue);
}

// A new file is made owner-only before the API key is written into it, so that it is never
// readable by others, not even for a moment.
TFileResult CreateOwnerOnly(const QString& iniFile) {
    // An existing file is narrowed to its owner before anything new is written, and a failure here
    // stops Write.
    if (QFileInfo::exists(iniFile)) return QFile::setPermissions(iniFile, OwnerOnly) ? TFileResult() : TFileResult::Failed(QStringLiteral("Unable to protect <%1>").arg(iniFile));
    QFile file(iniFile);
    // The permissions are given in the call that creates the file, not set afterwards. NewOnly
    // makes the call fail if a file of that name has appeared since the check above. The file is
    // closed empty on return, and WriteValues fills it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        return TFileResult::Failed(QStringLiteral("Unable to create <%1>: %2").arg(iniFile, file.errorString()));
    return TFileResult();
}

}  // namespace

// Each field hands its own initial value over as the fallback, so the defaults live in the class
// alone and a missing key leaves the field as it was. The key names must stay the same as in
// Write, or a saved setting would not come back.
TTgcSettings TTgcSettings::Read(const QString& iniFile) {
    TTgcSettings settings;
    settings.UserName = ReadText(iniFile, "username", settings.UserName);
    settings.ApiKey = ReadText(iniFile, "apikey", settings.ApiKey);
    settings.CreateDeck = ReadBool(iniFile, "createdeck", settings.CreateDeck);
    settings.Proofed = ReadBool(iniFile, "proofed", settings.Proofed);
    settings.CardType = ReadIniFileInteger(iniFile, Section, QStringLiteral("cardtype"), settings.CardType);
    settings.Border = ReadText(iniFile, "border", settings.Border);
    settings.BorderColor = ReadText(iniFile, "bordercolor", settings.BorderColor);
    settings.BorderColorFromDecks = ReadBool(iniFile, "bordercolordeck", settings.BorderColorFromDecks);
    settings.Bleed = ReadBool(iniFile, "borderbleed", settings.Bleed);
    settings.Prefix = ReadText(iniFile, "prefix", settings.Prefix);
    settings.Format = ReadIniFileInteger(iniFile, Section, QStringLiteral("ttsformat"), settings.Format);
    settings.ApiBase = ReadText(iniFile, "apibase", settings.ApiBase);
    settings.Site = ReadText(iniFile, "site", settings.Site);
    return settings;
}

TFileResult TTgcSettings::Write(const QString& iniFile) const {
    // Returning here keeps the API key out of a file whose permissions could not be set.
    if (TFileResult created = CreateOwnerOnly(iniFile); !created) return created;
    // A new setting needs an entry here and a matching line in Read. Booleans and numbers are
    // turned into the texts that the readers there understand.
    const std::vector<TIniEntry> entries{
        {QStringLiteral("username"), UserName},
        {QStringLiteral("apikey"), ApiKey},
        {QStringLiteral("createdeck"), BoolText(CreateDeck)},
        {QStringLiteral("proofed"), BoolText(Proofed)},
        {QStringLiteral("cardtype"), QString::number(CardType)},
        {QStringLiteral("border"), Border},
        {QStringLiteral("bordercolor"), BorderColor},
        {QStringLiteral("bordercolordeck"), BoolText(BorderColorFromDecks)},
        {QStringLiteral("borderbleed"), BoolText(Bleed)},
        {QStringLiteral("prefix"), Prefix},
        {QStringLiteral("ttsformat"), QString::number(Format)},
        // Written only where missing, so that the file shows where they can be changed.
        {QStringLiteral("apibase"), ApiBase, false},
        {QStringLiteral("site"), Site, false},
    };
    // The result is kept instead of returned at once, because the permissions have to be set again
    // whether or not the write worked.
    TFileResult written = TIniFile(iniFile).WriteValues(Section, entries);
    // The replacing write may have made a file of default permissions.
    if (!QFile::setPermissions(iniFile, OwnerOnly) && written)
        return TFileResult::Failed(QStringLiteral("Unable to protect <%1>").arg(iniFile));
    return written;
}

// The name is joined on without a separator, so DataFolder has to end with one.
QString TgcSettingsFileName() { return DataFolder() + QStringLiteral("mod_TGC.ini"); }

}  // namespace tavomir
