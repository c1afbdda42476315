// The configuration dialog's keys, one table row each.
#include "ui/SetupFields.h"

namespace tavomir {

namespace {

using V = TSetupValues;
using K = TSetupKeeper;

// The accessors are captureless lambdas, so a row is plain data.
TSetupField B(const char16_t* key, K keeper, bool& (*field)(V&)) { return {key, keeper, field}; }
// The place of the accessor in the braces decides the row's type. The null before it leaves the
// Bool accessor empty, so StoredText and SetStoredText pass on to Integer.
TSetupField I(const char16_t* key, K keeper, int& (*field)(V&)) { return {key, keeper, nullptr, field}; }
// Text is the type left over when Bool, Integer and Color are all empty, so this row depends on
// the other accessors staying null.
TSetupField T(const char16_t* key, K keeper, QString& (*field)(V&)) { return {key, keeper, nullptr, nullptr, field}; }
// No keeper is passed because every colour row belongs to K::Window. The value is an unsigned
// 32-bit number and is stored in decimal, not as "#RRGGBB".
TSetupField C(const char16_t* key, std::uint32_t& (*field)(V&)) { return {key, K::Window, nullptr, nullptr, nullptr, field}; }

// In this table and the ones below, a row kept by K::Window reaches into v.Window, and a row kept
// by K::File or K::Module names a member of v itself. A new row must keep the two in step. Rows
// such as enable_batch and tag_panel are integers although they read like switches, so a value of
// 2 survives storing, where a B row could only give back 0 or 1.
std::vector<TSetupField> MainTabFields() {
    return {
        I(u"dbtype", K::File, [](V& v) -> int& { return v.DbType; }),
        I(u"vbbuttons", K::File, [](V& v) -> int& { return v.VbButtons; }),
        I(u"def_ext", K::File, [](V& v) -> int& { return v.DefExt; }),
        I(u"def_rem", K::File, [](V& v) -> int& { return v.DefRem; }),
        T(u"cust_rem", K::File, [](V& v) -> QString& { return v.CustRem; }),
        B(u"inline_comment", K::File, [](V& v) -> bool& { return v.InlineComment; }),
        I(u"handle_size_vs", K::Module, [](V& v) -> int& { return v.HandleSizeVisual; }),
        I(u"handle_size_tb", K::Module, [](V& v) -> int& { return v.HandleSizeTable; }),
        B(u"img_buttons", K::Module, [](V& v) -> bool& { return v.ImageButtons; }),
        I(u"enable_batch", K::Module, [](V& v) -> int& { return v.EnableBatch; }),
        I(u"html_engine", K::Module, [](V& v) -> int& { return v.HtmlEngine; }),
        I(u"html_engine_a", K::Module, [](V& v) -> int& { return v.HtmlGraphicsLibrary; }),
        I(u"font_multi_step", K::Module, [](V& v) -> int& { return v.FontMultiStep; }),
        I(u"frame_inception", K::Module, [](V& v) -> int& { return v.FrameInception; }),
        I(u"random_seed", K::Module, [](V& v) -> int& { return v.RandomSeed; }),
        I(u"tag_panel", K::Window, [](V& v) -> int& { return v.Window.TagPanel; }),
        I(u"panel_tag_width", K::Window, [](V& v) -> int& { return v.Window.PanelTagWidth; }),
        I(u"custom_panel", K::Window, [](V& v) -> int& { return v.Window.CustomPanel; }),
        I(u"panel_custom_width", K::Window, [](V& v) -> int& { return v.Window.PanelCustomWidth; }),
    };
}

// These rows are all switches. A key cannot be worked out from its member's name, as reset_htmlx
// with ResetHtmlKeys shows, so both have to be written out in the row.
std::vector<TSetupField> LanguageTabFields() {
    return {
        B(u"fast_rotate", K::Module, [](V& v) -> bool& { return v.FastRotate; }),
        B(u"auto_counters", K::Window, [](V& v) -> bool& { return v.Window.AutoCounters; }),
        B(u"flag_n_png", K::Module, [](V& v) -> bool& { return v.FlagNPng; }),
        B(u"flag_n_html", K::Module, [](V& v) -> bool& { return v.FlagNHtml; }),
        B(u"baserange_on", K::Module, [](V& v) -> bool& { return v.BaseRangeOn; }),
        B(u"html_shadow_old", K::Module, [](V& v) -> bool& { return v.HtmlShadowOld; }),
        B(u"html_imgmar_old", K::Module, [](V& v) -> bool& { return v.HtmlImageMarginOld; }),
        B(u"reset_htmlx", K::Module, [](V& v) -> bool& { return v.ResetHtmlKeys; }),
        B(u"html_exp_single", K::Module, [](V& v) -> bool& { return v.HtmlExpSingle; }),
        B(u"html_no_2_font", K::Module, [](V& v) -> bool& { return v.HtmlNoSecondFont; }),
        B(u"factorize_disp", K::Module, [](V& v) -> bool& { return v.FactorizeDisplay; }),
        B(u"validate_if", K::Module, [](V& v) -> bool& { return v.ValidateIf; }),
        B(u"area_card_old", K::Module, [](V& v) -> bool& { return v.AreaCardOld; }),
        B(u"icon_rounding_old", K::Module, [](V& v) -> bool& { return v.IconRoundingOld; }),
    };
}

// All three keepers are mixed here, so the keeper has to be chosen row by row and not by the tab.
// The one integer among the switches is spaces_tab.
std::vector<TSetupField> InterfaceTabFields() {
    return {
        B(u"last_work", K::File, [](V& v) -> bool& { return v.LastWork; }),
        B(u"checkver", K::Module, [](V& v) -> bool& { return v.CheckVersion; }),
        B(u"checkmatchpare", K::Module, [](V& v) -> bool& { return v.CheckParentheses; }),
        B(u"autosave", K::Module, [](V& v) -> bool& { return v.AutoSave; }),
        B(u"autosavetabs", K::Module, [](V& v) -> bool& { return v.AutoSaveTabs; }),
        B(u"no_show_script", K::Module, [](V& v) -> bool& { return v.NoShowScript; }),
        B(u"writelog", K::Module, [](V& v) -> bool& { return v.WriteLog; }),
        B(u"pdf_open", K::Module, [](V& v) -> bool& { return v.PdfOpen; }),
        B(u"usetemp", K::File, [](V& v) -> bool& { return v.UseTemp; }),
        B(u"dpi_low", K::File, [](V& v) -> bool& { return v.DpiLow; }),
        B(u"use_placeholders", K::Module, [](V& v) -> bool& { return v.UsePlaceholders; }),
        B(u"use_labelholders", K::Module, [](V& v) -> bool& { return v.UseLabelPlaceholders; }),
        B(u"stop_errors", K::Module, [](V& v) -> bool& { return v.StopErrors; }),
        B(u"show_hint", K::Module, [](V& v) -> bool& { return v.ShowHint; }),
        B(u"editor_tab", K::Window, [](V& v) -> bool& { return v.Window.EditorTab; }),
        I(u"spaces_tab", K::Window, [](V& v) -> int& { return v.Window.SpacesTab; }),
        B(u"data_preview", K::Window, [](V& v) -> bool& { return v.Window.DataPreview; }),
        B(u"font_autoload", K::Window, [](V& v) -> bool& { return v.Window.FontAutoload; }),
        B(u"cache_img", K::Module, [](V& v) -> bool& { return v.CacheImages; }),
        B(u"new_tab_new_open", K::Window, [](V& v) -> bool& { return v.Window.NewTabNewOpen; }),
        B(u"auto_complete", K::Window, [](V& v) -> bool& { return v.Window.AutoComplete; }),
        B(u"auto_closing", K::Window, [](V& v) -> bool& { return v.Window.AutoClosing; }),
        B(u"paste_mode_alt", K::Window, [](V& v) -> bool& { return v.Window.PasteModeAlt; }),
        B(u"right_click_alt", K::Window, [](V& v) -> bool& { return v.Window.RightClickAlt; }),
        B(u"save_link_states", K::Window, [](V& v) -> bool& { return v.Window.SaveLinkStates; }),
        B(u"beep_build", K::Window, [](V& v) -> bool& { return v.Window.BeepBuild; }),
        B(u"just_one", K::Window, [](V& v) -> bool& { return v.Window.JustOne; }),
        B(u"keep_imagecreate", K::Window, [](V& v) -> bool& { return v.Window.KeepImageCreate; }),
        B(u"hints_enabled", K::Window, [](V& v) -> bool& { return v.Window.HintsEnabled; }),
        B(u"store_adjust", K::Module, [](V& v) -> bool& { return v.StoreAdjust; }),
        B(u"save_intermediate", K::Module, [](V& v) -> bool& { return v.SaveIntermediate; }),
        B(u"light_build", K::Module, [](V& v) -> bool& { return v.LightBuild; }),
    };
}

// Apart from the switch inkscape_old these are text rows, which take any text, the empty one
// included, without a check.
std::vector<TSetupField> PathsTabFields() {
    return {
        T(u"editor_rtf", K::Window, [](V& v) -> QString& { return v.Window.EditorRtf; }),
        T(u"inkscape_exe", K::Window, [](V& v) -> QString& { return v.Window.InkscapeExe; }),
        B(u"inkscape_old", K::Window, [](V& v) -> bool& { return v.Window.InkscapeOld; }),
        T(u"pdf_convert_exe", K::Window, [](V& v) -> QString& { return v.Window.PdfConvertExe; }),
        T(u"gscript_cmd", K::Window, [](V& v) -> QString& { return v.Window.GhostscriptCommand; }),
        T(u"chrome_exe", K::Window, [](V& v) -> QString& { return v.Window.ChromeExe; }),
        T(u"chrome_cmd", K::Window, [](V& v) -> QString& { return v.Window.ChromeCommand; }),
    };
}

// The colours go through C and the two sizes through I, so a negative number is refused for a
// colour but accepted for a size; no range is checked here.
std::vector<TSetupField> EditorTabFields() {
    return {
        C(u"color_front", [](V& v) -> std::uint32_t& { return v.Window.Colors.Front; }),
        C(u"color_back", [](V& v) -> std::uint32_t& { return v.Window.Colors.Back; }),
        C(u"color_high", [](V& v) -> std::uint32_t& { return v.Window.Colors.High; }),
        C(u"color_structure", [](V& v) -> std::uint32_t& { return v.Window.Colors.Structure; }),
        C(u"color_err_front", [](V& v) -> std::uint32_t& { return v.Window.Colors.ErrFront; }),
        C(u"color_err_back", [](V& v) -> std::uint32_t& { return v.Window.Colors.ErrBack; }),
        C(u"color_text", [](V& v) -> std::uint32_t& { return v.Window.Colors.Text; }),
        C(u"color_number", [](V& v) -> std::uint32_t& { return v.Window.Colors.Number; }),
        C(u"color_keyword", [](V& v) -> std::uint32_t& { return v.Window.Colors.Keyword; }),
        C(u"color_comment", [](V& v) -> std::uint32_t& { return v.Window.Colors.Comment; }),
        C(u"color_bracket_front", [](V& v) -> std::uint32_t& { return v.Window.Colors.BracketFront; }),
        C(u"color_bracket_back", [](V& v) -> std::uint32_t& { return v.Window.Colors.BracketBack; }),
        C(u"color_gutter_text", [](V& v) -> std::uint32_t& { return v.Window.Colors.GutterText; }),
        C(u"color_gutter_start", [](V& v) -> std::uint32_t& { return v.Window.Colors.GutterStart; }),
        C(u"color_gutter_end", [](V& v) -> std::uint32_t& { return v.Window.Colors.GutterEnd; }),
        C(u"color_copy_bgg", [](V& v) -> std::uint32_t& { return v.Window.Colors.CopyBackground; }),
        I(u"font_size", K::Window, [](V& v) -> int& { return v.Window.FontSize; }),
        I(u"button_size", K::Window, [](V& v) -> int& { return v.Window.ButtonSize; }),
    };
}

}  // namespace

// The accessors hand out references into a value they may change; reading one from a const
// value goes through a copy.
QString TSetupField::StoredText(const TSetupValues& values) const {
    // The whole value is copied for each call, which is the price of having one accessor for both
    // reading and writing.
    TSetupValues copy = values;
    // The first accessor that is set decides the form. A switch is written as "1" or "0", the
    // texts that SetStoredText reads back to the same state.
    if (Bool) return Bool(copy) ? QStringLiteral("1") : QStringLiteral("0");
    if (Integer) return QString::number(Integer(copy));
    // Decimal digits: a colour of 0xFF0000 is written as "16711680".
    if (Color) return QString::number(Color(copy));
    return Text(copy);
}

// Gives false when the text is no number of the row's type, and the value then keeps what it had,
// so a caller can load defaults first and lay the stored texts over them. Only the row's own
// member is changed.
bool TSetupField::SetStoredText(TSetupValues& values, const QString& text) const {
    bool ok = true;
    if (Bool) {
        const int number = text.toInt(&ok);
        // Any number but 0 switches on: "2" and "-1" both set true and are written back as "1".
        // Words such as "true" and an empty text are no numbers and are refused.
        if (ok) Bool(values) = number != 0;
    } else if (Integer) {
        const int number = text.toInt(&ok);
        if (ok) Integer(values) = number;
    } else if (Color) {
        // The unsigned reading is needed for values above 2147483647, which toInt would refuse.
        // "-1" and "#FF0000" fail here and leave the colour as it was.
        const std::uint32_t number = text.toUInt(&ok);
        if (ok) Color(values) = number;
    } else {
        // Text has no form to check, so ok keeps its starting value and the result is true.
        Text(values) = text;
    }
    return ok;
}

// The value travels as text, so one line serves all four types and the rest of the target stays
// untouched. The result can be dropped because StoredText writes numbers in a form that
// SetStoredText accepts.
void TSetupField::Copy(const TSetupValues& from, TSetupValues& to) const {
    static_cast<void>(SetStoredText(to, StoredText(from)));
}

// The table is put together at the first call and stays unchanged until the program ends, so
// references to it and pointers to its rows can be kept. Its rows follow the order of the tabs in
// the list below, and within a tab the order of its function.
const std::vector<TSetupField>& SetupFields() {
    static const std::vector<TSetupField> fields = [] {
        std::vector<TSetupField> all;
        for (auto tab : {MainTabFields, LanguageTabFields, InterfaceTabFields, PathsTabFields, EditorTabFields}) {
            // The rows need a name of their own: begin and end must come from the same vector, and
            // two calls of tab() would give two different ones.
            const std::vector<TSetupField> rows = tab();
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }();
    return fields;
}

// Keys are compared exactly, letter case included, row by row from the start, so of two rows with
// the same key only the first would be found. An unknown key gives null, which the caller has to
// test. The row belongs to the shared table and must not be deleted.
const TSetupField* FindSetupField(QStringView key) {
    for (const TSetupField& field : SetupFields())
        if (QStringView(field.Key) == key) return &field;
    return nullptr;
}

}  // namespace tavomir
