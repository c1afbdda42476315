// The main window's keys of section "main", read and written through one table.
#include "ui/TMainSettings.h"

#include <QFileInfo>

#include "platform/Downloads.h"
#include "platform/Processes.h"
#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

// Loads the main window's settings from the settings file and writes them back, driven by one
// table that ties each key to a field and a write rule. Read fills in the programs found on the
// system, lets the table's keys replace them, then handles the command templates and the hint log,
// and mends the editor colours last. Write goes through the same table, keeps the entries whose
// rule allows it and hands them over in a single call. A plain new setting therefore needs only
// its field and one table entry.
const QString MainSection = QStringLiteral("main");

// One key: the field it fills and whether the window writes it back.
struct TSettingEntry {
    // Never is for keys that are read but not written back. Always is written even when noIniSave
    // is set, Normally is held back by it, and WithLinkStates also needs SaveLinkStates to be on.
    enum class TWrite { Never, Always, Normally, WithLinkStates };
    const char16_t* Key;
    // One of the four member pointers is set in each entry, and the one that is not null tells the
    // value's type. ReadEntry and StoredValue both rely on this.
    bool TMainSettings::*Bool = nullptr;
    int TMainSettings::*Integer = nullptr;
    QString TMainSettings::*Text = nullptr;
    std::uint32_t TEditorColors::*Color = nullptr;
    TWrite Write = TWrite::Normally;
};

using W = TSettingEntry::TWrite;
using S = TMainSettings;
using C = TEditorColors;

// The four helpers fill the entry by position, so their nulls have to follow the order of the
// fields in TSettingEntry. A new kind of value means changing all of them.
TSettingEntry B(const char16_t* key, bool S::*field, W write = W::Normally) { return {key, field, nullptr, nullptr, nullptr, write}; }
TSettingEntry I(const char16_t* key, int S::*field, W write = W::Normally) { return {key, nullptr, field, nullptr, nullptr, write}; }
TSettingEntry T(const char16_t* key, QString S::*field) { return {key, nullptr, nullptr, field, nullptr, W::Normally}; }
TSettingEntry K(const char16_t* key, std::uint32_t C::*field) { return {key, nullptr, nullptr, nullptr, field, W::Normally}; }

// In the order the window reads them. The command templates and "hints_log" are handled apart.
const std::vector<TSettingEntry>& SettingEntries() {
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const std::vector<TSettingEntry> entries = {
        I(u"vbbuttons", &S::VbButtons, W::Never), T(u"symbol_font", &S::SymbolFont), I(u"symbol_type", &S::SymbolType),
        B(u"testlink", &S::TestLink, W::WithLinkStates), B(u"testlinkdis", &S::TestLinkDis, W::WithLinkStates),
        T(u"editor_rtf", &S::EditorRtf), T(u"inkscape_exe", &S::InkscapeExe), B(u"inkscape_old", &S::InkscapeOld),
        T(u"pdf_convert_exe", &S::PdfConvertExe), T(u"chrome_exe", &S::ChromeExe),
        B(u"autobuild", &S::AutoBuild), B(u"partial", &S::Partial, W::Never), B(u"highlight", &S::Highlight, W::Never),
        I(u"run_global", &S::RunGlobal), I(u"log_height", &S::LogHeight), I(u"panright_width", &S::PanelRightWidth),
        B(u"show_preview", &S::ShowPreview), B(u"show_canvas", &S::ShowCanvas), B(u"log_visible", &S::LogVisible),
        K(u"color_front", &C::Front), K(u"color_back", &C::Back), K(u"color_high", &C::High),
        K(u"color_structure", &C::Structure), K(u"color_err_front", &C::ErrFront), K(u"color_err_back", &C::ErrBack),
        K(u"color_text", &C::Text), K(u"color_number", &C::Number), K(u"color_keyword", &C::Keyword),
        K(u"color_comment", &C::Comment), K(u"color_bracket_front", &C::BracketFront),
        K(u"color_bracket_back", &C::BracketBack), K(u"color_gutter_text", &C::GutterText),
        K(u"color_gutter_start", &C::GutterStart), K(u"color_gutter_end", &C::GutterEnd),
        K(u"color_copy_bgg", &C::CopyBackground),
        I(u"font_size", &S::FontSize), I(u"button_size", &S::ButtonSize), B(u"editor_tab", &S::EditorTab),
        I(u"spaces_tab", &S::SpacesTab), B(u"new_tab_new_open", &S::NewTabNewOpen),
        B(u"auto_counters", &S::AutoCounters), B(u"auto_complete", &S::AutoComplete),
        B(u"auto_closing", &S::AutoClosing), B(u"data_preview", &S::DataPreview),
        B(u"font_autoload", &S::FontAutoload), B(u"paste_mode_alt", &S::PasteModeAlt),
        B(u"right_click_alt", &S::RightClickAlt), B(u"save_link_states", &S::SaveLinkStates),
        B(u"beep_build", &S::BeepBuild), B(u"just_one", &S::JustOne), B(u"keep_imagecreate", &S::KeepImageCreate),
        B(u"hints_enabled", &S::HintsEnabled), I(u"custom_panel", &S::CustomPanel), I(u"tag_panel", &S::TagPanel),
        I(u"wid_mem_preview", &S::WidthMemoPreview), I(u"wid_img_preview", &S::WidthImagePreview),
        I(u"wid_clb_preview", &S::WidthColorPreview),
        I(u"panel_custom_width", &S::PanelCustomWidth, W::Always), I(u"panel_tag_width", &S::PanelTagWidth, W::Always),
        B(u"last_work", &S::LastWork, W::Never),
    };
    return entries;
}

void ReadEntry(TMainSettings& settings, const TSettingEntry& entry) {
    const QString key = QString::fromUtf16(entry.Key);
    // The field's present value goes along as the fallback, so a key that is not in the file
    // leaves the field at its default.
    if (entry.Bool) settings.*entry.Bool = ReadIniBool(MainSection, key, settings.*entry.Bool);
    if (entry.Integer) settings.*entry.Integer = ReadIniInteger(MainSection, key, settings.*entry.Integer);
    if (entry.Text) settings.*entry.Text = ReadIniString(MainSection, key, settings.*entry.Text);
    if (entry.Color) {
        std::uint32_t& color = settings.Colors.*entry.Color;
        // The reader works with int while colours are unsigned, hence a cast in each direction.
        color = static_cast<std::uint32_t>(ReadIniInteger(MainSection, key, static_cast<int>(color)));
    }
}

QString StoredValue(const TMainSettings& settings, const TSettingEntry& entry) {
    if (entry.Bool) return (settings.*entry.Bool) ? QStringLiteral("1") : QStringLiteral("0");
    if (entry.Integer) return QString::number(settings.*entry.Integer);
    if (entry.Color) return QString::number(settings.Colors.*entry.Color);
    // Text is what remains when the other three pointers are null, so a new kind of value has to
    // be tested above this line.
    return settings.*entry.Text;
}

// With noIniSave set, only the entries marked Always pass, which are panel_custom_width and
// panel_tag_width. Without it, testlink and testlinkdis still depend on SaveLinkStates.
bool IsWritten(const TMainSettings& settings, const TSettingEntry& entry, bool noIniSave) {
    switch (entry.Write) {
    case W::Never: return false;
    case W::Always: return true;
    case W::Normally: return !noIniSave;
    case W::WithLinkStates: return !noIniSave && settings.SaveLinkStates;
    }
    return false;
}

}  // namespace

TMainSettings TMainSettings::Read() {
    TMainSettings settings;
    // These two are looked up before the table is read, so the found paths serve as fallbacks and
    // a stored path wins.
    settings.EditorRtf = AssociatedProgramForExt(QStringLiteral(".rtf"));
    settings.ChromeExe = ChromeExePath();
    for (const TSettingEntry& entry : SettingEntries()) ReadEntry(settings, entry);
    // The file holds the templates escaped, and whatever comes back is unescaped. The default is
    // escaped first so that it passes through the same step and comes out unchanged.
    settings.GhostscriptCommand = UnescapeCommandTemplate(
        ReadIniString(MainSection, QStringLiteral("gscript_cmd"), EscapeCommandTemplate(DefaultGhostscriptCommand())));
    settings.ChromeCommand = UnescapeCommandTemplate(
        ReadIniString(MainSection, QStringLiteral("chrome_cmd"), EscapeCommandTemplate(DefaultChromeCommand())));
    // Without a stored log the text is empty, which marks all hints as not yet viewed.
    settings.SetHintsLogText(ReadIniString(MainSection, QStringLiteral("hints_log"), QString()));
    // Comes after the table, because front and back can be compared only once both have been read.
    settings.MendEqualEditorColors();
    return settings;
}

TFileResult TMainSettings::Write(bool noIniSave) const {
    std::vector<TIniEntry> values;
    for (const TSettingEntry& entry : SettingEntries())
        if (IsWritten(*this, entry, noIniSave)) values.push_back({QString::fromUtf16(entry.Key), StoredValue(*this, entry)});
    // The command templates and the hint log are not in the table, so the rule the Normally
    // entries follow is applied to them here.
    if (!noIniSave) {
        values.push_back({QStringLiteral("gscript_cmd"), EscapeCommandTemplate(GhostscriptCommand)});
        values.push_back({QStringLiteral("chrome_cmd"), EscapeCommandTemplate(ChromeCommand)});
        values.push_back({QStringLiteral("hints_log"), HintsLogText()});
    }
    return TIniFile(SettingsFileName()).WriteValues(MainSection, values);
}

// Writes one digit per hint in order, so with only hints 1 and 3 viewed the text begins "101" and
// goes on with zeros. SetHintsLogText reads the same form.
QString TMainSettings::HintsLogText() const {
    QString text;
    for (const bool viewed : HintsViewed) text.append(viewed ? u'1' : u'0');
    return text;
}

void TMainSettings::SetHintsLogText(const QString& text) {
    // Each entry is set, so earlier marks do not survive. A short text leaves the remaining hints
    // unviewed, extra characters are ignored, and anything but "1" counts as not viewed: "01"
    // marks hint 2 alone.
    for (int hint = 0; hint < HintCount; ++hint) HintsViewed[std::size_t(hint)] = hint < text.size() && text.at(hint) == u'1';
}

void TMainSettings::MendEqualEditorColors() {
    // Text in the colour of its background could not be read. If both are 255, say, they become 0
    // and 16777215; a pair that differs at all is kept, however close the two are.
    if (Colors.Front != Colors.Back) return;
    Colors.Front = 0;
    Colors.Back = 16777215;
}

}  // namespace tavomir
