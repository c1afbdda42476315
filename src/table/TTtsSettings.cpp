// The Tabletop Simulator export's settings file.
#include "table/TTtsSettings.h"

#include <vector>

#include "platform/SettingsFile.h"
#include "platform/TIniFile.h"
#include "table/ModuleSettingsFiles.h"

namespace tavomir {

namespace {

// Read and Write share this one name; with different sections, saved values would never be found
// again.
const QString Section = QStringLiteral("main");

}  // namespace

TTtsSettings TTtsSettings::Read(const QString& iniFile) {
    // The object starts with the defaults of the struct, and each field's current value is passed
    // as the fallback for its key. A default is therefore changed in the header alone.
    TTtsSettings settings;
    const auto text = [&iniFile](const char* key, const QString& fallback) {
        return ReadIniFileString(iniFile, Section, QString::fromLatin1(key), fallback);
    };
    const auto number = [&iniFile](const char* key, int fallback) {
        return ReadIniFileInteger(iniFile, Section, QString::fromLatin1(key), fallback);
    };
    settings.TtsFile = text("ttsfile", settings.TtsFile);
    settings.TtsFolder = text("ttsfolder", settings.TtsFolder);
    settings.Scale = text("scale", settings.Scale);
    settings.PositionScale = text("pscale", settings.PositionScale);
    settings.ImageFormat = number("expformat", settings.ImageFormat);
    settings.Positions = number("expposition", settings.Positions);
    settings.ImageFile = text("imagefile", settings.ImageFile);
    settings.CurrentNumber = text("currnumber", settings.CurrentNumber);
    settings.MaxNumber = text("maxnumber", settings.MaxNumber);
    // The flag travels as a number: any value but 0 reads as true, and Write stores 1 or 0.
    settings.RandomPosition = number("randompos", settings.RandomPosition ? 1 : 0) != 0;
    settings.ObjectKind = number("object", settings.ObjectKind);
    return settings;
}

TFileResult TTtsSettings::Write(const QString& iniFile) const {
    // Each key here must be spelled as in Read. A mismatch raises no error: the value is written,
    // but Read falls back to the default. A new field needs a line in both methods.
    const std::vector<TIniEntry> entries{
        {QStringLiteral("ttsfile"), TtsFile},
        {QStringLiteral("ttsfolder"), TtsFolder},
        {QStringLiteral("scale"), Scale},
        {QStringLiteral("pscale"), PositionScale},
        {QStringLiteral("expformat"), QString::number(ImageFormat)},
        {QStringLiteral("expposition"), QString::number(Positions)},
        {QStringLiteral("imagefile"), ImageFile},
        {QStringLiteral("currnumber"), CurrentNumber},
        {QStringLiteral("maxnumber"), MaxNumber},
        {QStringLiteral("randompos"), RandomPosition ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("object"), QString::number(ObjectKind)},
    };
    // All entries go to the file in one call, whose result tells the caller whether saving worked.
    return TIniFile(iniFile).WriteValues(Section, entries);
}

QString GetTtsIniFileName(const QString& scriptFileName) {
    return ModuleSettingsFileName(scriptFileName, QStringLiteral("_tabletop"), QStringLiteral("mod_TTS.ini"));
}

}  // namespace tavomir
