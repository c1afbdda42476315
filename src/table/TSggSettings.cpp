// The Screentop export's settings file.
#include "table/TSggSettings.h"

#include <utility>
#include <vector>

#include "platform/SettingsFile.h"
#include "platform/TIniFile.h"
#include "table/ModuleSettingsFiles.h"

namespace tavomir {

namespace {

const QString Section = QStringLiteral("main");

// Every key but "relative_anc", with the field it keeps.
std::vector<std::pair<const char*, QString*>> TextFields(TSggSettings& settings) {
    // The list holds pointers into the settings passed in, so it must not outlive them. Read and
    // Write both go through it, which keeps each key tied to the same field in both directions.
    TSggVariantFields& v = settings.Variants;
    TSggAnchorFields& a = settings.Anchors;
    return {{"kind_var", &v.Kind},        {"name_var", &v.Name},        {"front_asset", &v.FrontAsset},
            {"front_range", &v.FrontRange}, {"front_offset", &v.FrontOffset}, {"back_asset", &v.BackAsset},
            {"back_range", &v.BackRange},  {"back_offset", &v.BackOffset}, {"kind_anc", &a.Kind},
            {"name_anc", &a.Name},         {"cap_anc", &a.Capacity},     {"rot_anc", &a.AutoRotate},
            {"con_anc", &a.SetContainer},  {"til_anc", &a.SetTile},      {"frames_anc", &a.Frames},
            {"cont_w", &a.ContainerWidth}, {"cont_h", &a.ContainerHeight}, {"off_x", &a.OffsetX},
            {"off_y", &a.OffsetY}};
}

// This key stands apart because its field is a bool, while the list above can only point to
// strings.
const QString RelativeKey = QStringLiteral("relative_anc");

}  // namespace

TSggSettings TSggSettings::Read(const QString& iniFile) {
    TSggSettings settings;
    // Each field's present value is passed as the fallback, so the defaults set by the member
    // initialisers survive where the file has no such key.
    for (const auto& [key, field] : TextFields(settings))
        *field = ReadIniFileString(iniFile, Section, QString::fromLatin1(key), *field);
    // The fallback 0 matches the field's default of false. Any number other than 0 reads as true,
    // while Write puts down only 1 or 0.
    settings.Anchors.Relative = ReadIniFileInteger(iniFile, Section, RelativeKey, 0) != 0;
    return settings;
}

TFileResult TSggSettings::Write(const QString& iniFile) const {
    // TextFields needs settings it may change, which a const method cannot hand over, so the
    // pointers go into a copy that lives until the entries are built.
    TSggSettings copy = *this;
    std::vector<TIniEntry> entries;
    for (const auto& [key, field] : TextFields(copy)) entries.push_back({QString::fromLatin1(key), *field});
    entries.push_back({RelativeKey, Anchors.Relative ? QStringLiteral("1") : QStringLiteral("0")});
    return TIniFile(iniFile).WriteValues(Section, entries);
}

QString GetSggIniFileName(const QString& scriptFileName) {
    return ModuleSettingsFileName(scriptFileName, QStringLiteral("_screentop"), QStringLiteral("mod_SGG.ini"));
}

}  // namespace tavomir
