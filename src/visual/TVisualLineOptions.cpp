// The VISUAL line's switches and grid steps, and their keys in section "form_vis".
#include "visual/TVisualLineOptions.h"

#include <array>
#include <utility>

#include "platform/SettingsFile.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// Moves the editor's switches and grid steps between three forms: the fields of the struct, the
// text of a VISUAL line and the settings keys. One table ties a letter, a key and a field
// together, so parsing, writing, loading and saving all loop over the same rows. StoreLineParams
// loads the settings, lays the line over them and saves the result; LineParamsFromSettings loads
// them and writes the text. No options are cached here, so each of these calls starts from what
// the settings hold.
const QString VisualSection = QStringLiteral("form_vis");
const QString StepsHKey = QStringLiteral("vis_steph_grid");
const QString StepsVKey = QStringLiteral("vis_stepv_grid");
constexpr double DefaultSteps = 10;

struct TSwitchKey {
    QChar Letter;
    const char* Key;
    bool TVisualLineOptions::*Switch;
};

// In the order the letters are written.
const std::array<TSwitchKey, 7> SwitchKeys = {{
    {u'H', "vis_show_hruler", &TVisualLineOptions::ShowHRuler},
    {u'V', "vis_show_vruler", &TVisualLineOptions::ShowVRuler},
    {u'G', "vis_show_grid", &TVisualLineOptions::ShowGrid},
    {u'P', "vis_snap_posi", &TVisualLineOptions::SnapPosition},
    {u'S', "vis_snap_size", &TVisualLineOptions::SnapSize},
    {u'X', "vis_snap_posi_all", &TVisualLineOptions::SnapPositionAll},
    {u'Y', "vis_snap_size_all", &TVisualLineOptions::SnapSizeAll},
}};

}  // namespace

void TVisualLineOptions::ApplyLineParams(const QString& params) {
    TStringListD items;
    items.SetCommaText(params);
    const QString letters = items.Count() > 0 ? items[0].toUpper() : QString();
    // Each switch is assigned, not just turned on: "gp" sets G and P and clears the other five,
    // and an empty text clears all seven.
    for (const TSwitchKey& key : SwitchKeys) this->*key.Switch = letters.contains(key.Letter);
    // The count guards the index, so a line with flags alone leaves both steps untouched.
    if (items.Count() > 1) StepsH = ParsePointFloat(items[1].trimmed()).value_or(StepsH);
    if (items.Count() > 2) StepsV = ParsePointFloat(items[2].trimmed()).value_or(StepsV);
}

QString TVisualLineOptions::ToLineParams() const {
    QString letters;
    for (const TSwitchKey& key : SwitchKeys)
        if (this->*key.Switch) letters += key.Letter;
    // With no switch on, the text still begins with the comma, which holds the flags' place before
    // the two steps.
    return letters + QStringLiteral(", ") + FloatToPointText(StepsH) + QStringLiteral(", ") + FloatToPointText(StepsV);
}

TVisualLineOptions TVisualLineOptions::FromSettings() {
    TVisualLineOptions options;
    for (const TSwitchKey& key : SwitchKeys)
        options.*key.Switch = ReadIniBool(VisualSection, QLatin1String(key.Key), false);
    options.StepsH = ReadIniFloat(VisualSection, StepsHKey, DefaultSteps);
    options.StepsV = ReadIniFloat(VisualSection, StepsVKey, DefaultSteps);
    return options;
}

void TVisualLineOptions::WriteToSettings() const {
    // The editor's options are a convenience: a refused write keeps the ones the file holds.
    for (const TSwitchKey& key : SwitchKeys)
        static_cast<void>(WriteIniBool(VisualSection, QLatin1String(key.Key), this->*key.Switch));
    static_cast<void>(WriteIniFloat(VisualSection, StepsHKey, StepsH));
    static_cast<void>(WriteIniFloat(VisualSection, StepsVKey, StepsV));
}

void TVisualLineOptions::StoreLineParams(const QString& params) {
    // The stored options must be loaded first: a step that the line leaves out is then written
    // back with its stored value, not with the struct's default.
    TVisualLineOptions options = FromSettings();
    options.ApplyLineParams(params);
    options.WriteToSettings();
}

QString TVisualLineOptions::LineParamsFromSettings() { return FromSettings().ToLineParams(); }

}  // namespace tavomir
