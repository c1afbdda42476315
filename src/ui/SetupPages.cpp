// The rows of the configuration dialog's five tabs.
#include "ui/SetupPages.h"

#include <limits>

namespace tavomir {

namespace {

using C = TSetupControl;

// The braces fill TSetupRow in the order of its fields, so the unnamed ones keep their defaults:
// no choices, no hint, a range of 0 to 0 and a place on a new line. A field inserted in the middle
// of the struct would shift the values in each helper below.
TSetupRow Check(const char* key, const QString& caption) { return {C::Check, QLatin1String(key), caption}; }
// QLatin1String reads the key and caption one byte per character, so text passed as const char*
// should stay plain ASCII; a UTF-8 accent or dash would show as several wrong characters.
TSetupRow Number(const char* key, const char* caption, int minimum, int maximum) {
    // The empty braces stand for Choices, which has to be given because Minimum and Maximum come
    // after it in the struct.
    return {C::Number, QLatin1String(key), QLatin1String(caption), {}, minimum, maximum};
}
// The settings store the index of the chosen item, so the order of the items is part of the stored
// format: reordering them, or inserting one in the middle, gives existing settings another
// meaning, while adding at the end keeps them.
TSetupRow Choice(const char* key, const char* caption, const QStringList& items) {
    return {C::Choice, QLatin1String(key), QLatin1String(caption), items};
}
// Takes the same arguments as Choice and stores an index in the same way, so a key can move
// between radio buttons and a drop-down list without a change to its stored value.
TSetupRow List(const char* key, const char* caption, const QStringList& items) {
    return {C::List, QLatin1String(key), QLatin1String(caption), items};
}
// The name is no settings key but what the dialog finds the command by, so renaming a button here
// needs the same change there. Buttons sit beside the row before them unless sameLine is false,
// the reverse of the other helpers, whose rows start a new line.
TSetupRow Button(const char* name, const char* caption, bool sameLine = true) {
    return {C::Button, QLatin1String(name), QLatin1String(caption), {}, 0, 0, {}, sameLine};
}
// The key holds a colour number, so it has to be one whose setup field has the Color accessor.
TSetupRow Color(const char* key, const char* caption) { return {C::Color, QLatin1String(key), QLatin1String(caption)}; }

// The panel width boxes: a double click sets the panel's designed width.
TSetupRow Width(const char* key, int designed) {
    // The true puts the box beside the row before it, so a width row has to follow directly the
    // row it belongs to. The designed width lands in DoubleClickValue, where 0 would mean no
    // double click action, and it should lie within 10 to 2000: Width("panel_tag_width", 120)
    // gives a box of that range which a double click sets to 120.
    return {C::Number, QLatin1String(key), QStringLiteral("Width:"), {}, 10, 2000, {}, true, designed};
}

// The order of the rows is the layout. A row with SameLine attaches to whichever row precedes it,
// so such groups have to move together: "cust_rem" stands beside the "def_rem" choice, and
// "btnConvertToApostrophe" beside "btnConvertToSemicolon", which itself starts a new line.
std::vector<TSetupRow> MainRows() {
    // Shared by "tag_panel" and "custom_panel", so an index means the same place for both keys,
    // and a change to this list changes both.
    const QStringList panelPlaces = {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Hidden")};
    // Number takes no hint, so this row is built ahead of the list and completed here; the list
    // below copies it, and a change made to it after that point would be lost.
    TSetupRow fontMulti = Number("font_multi_step", "Font adjust multiple", 1, 1000);
    fontMulti.Hint = QStringLiteral("In HTMLFONTSTEP directive");
    return {
        Choice("dbtype", "Deck file location",
               {QStringLiteral("on disk (slow, for large decks)"), QStringLiteral("on RAM (fast, for small decks)")}),
        {C::Note, QStringLiteral("labRestart"), QStringLiteral("If you change this setting, you must restart the program")},
        Choice("vbbuttons", "Validate && Build buttons", {QStringLiteral("Two buttons"), QStringLiteral("One button")}),
        Choice("def_ext", "Default for deck file's extension", {QStringLiteral(".txt"), QStringLiteral(".tvm")}),
        Button("btnRegister", "Register extension"),
        Choice("def_rem", "Default comment char", {QStringLiteral("'"), QStringLiteral(";"), QStringLiteral("Custom")}),
        {C::Edit, QStringLiteral("cust_rem"), QString(), {}, 0, 0, {}, true},
        {C::Button, QStringLiteral("btnConvertToSemicolon"), QStringLiteral("Convert ' to ;"), {}, 0, 0,
         QStringLiteral("Using these characters the comments are color-coded")},
        {C::Button, QStringLiteral("btnConvertToApostrophe"), QStringLiteral("Convert ; to '"), {}, 0, 0,
         QStringLiteral("Using these characters the comments are color-coded"), true},
        Check("inline_comment", QStringLiteral("Use in-line comment marked by ;;")),
        Number("handle_size_vs", "Handle size (visual editor)", 0, 32),
        Number("handle_size_tb", "Handle size (table)", 0, 32),
        Check("img_buttons", QStringLiteral("Buttons/list images in visual editor")),
        Choice("enable_batch", "BATCH directive",
               {QStringLiteral("Disabled"), QStringLiteral("Enabled (with confirmation)"), QStringLiteral("Enabled")}),
        Button("btnEnableIE", "Enable Internet Explorer 11 for HTMLTEXT", false),
        Button("btnVerifyIE", "Verify"),
        List("html_engine", "HTML Engine default",
             {QStringLiteral("Internal (old) - flag I"), QStringLiteral("Internal (new) - flag A"),
              QStringLiteral("Explorer - flag E"), QStringLiteral("Chrome - flag K")}),
        List("html_engine_a", "HTML int. new graphics library",
             {QStringLiteral("GDI+"), QStringLiteral("GDI"), QStringLiteral("OpenGL")}),
        fontMulti,
        Number("frame_inception", "Frame recursion (min. 1)", 1, 1000),
        Number("random_seed", "Random seed (0 = none)", 0, std::numeric_limits<int>::max()),
        Choice("tag_panel", "Tag list panel", panelPlaces),
        Width("panel_tag_width", 120),
        Choice("custom_panel", "Custom button panel", panelPlaces),
        Width("panel_custom_width", 100),
    };
}

// Check boxes alone, each on its own line. The keys are plain strings that the compiler does not
// compare with the setup fields, so a new row needs a field of the same spelling with a Bool
// accessor.
std::vector<TSetupRow> LanguageRows() {
    return {
        Check("fast_rotate", QStringLiteral("Use fast rotation library (Windows only)")),
        Check("auto_counters", QStringLiteral("Enable auto increment/auto decrement of counters")),
        Check("flag_n_png", QStringLiteral("Use the N flag with png image files")),
        Check("flag_n_html", QStringLiteral("Use the N flag with HTMLTEXT")),
        Check("baserange_on", QStringLiteral("Default ON for BASERANGE")),
        Check("html_shadow_old", QStringLiteral("Use older factor for shadows and outlines in HTML")),
        Check("html_imgmar_old", QStringLiteral("Use older margins in HTMLIMAGE")),
        Check("reset_htmlx", QStringLiteral("Reset HTMLKEY/HTMLIMAGE on each card")),
        Check("html_exp_single", QStringLiteral("Use { and } as expression delimiters in HTMLTEXT")),
        Check("html_no_2_font", QStringLiteral("Do not use the 2nd font when it is the same as the 1st")),
        Check("factorize_disp", QStringLiteral("Factorize values in DISPLAY")),
        Check("validate_if", QStringLiteral("Perform validation inside condition structures")),
        Check("area_card_old", QStringLiteral("Positioning of cards on page, old method")),
        Check("icon_rounding_old", QStringLiteral("Rounding in icon placement, old method")),
    };
}

// Check cannot place a row beside another or give it a hint, so the rows that need this are
// written out in full: "autosavetabs" beside "autosave", "spaces_tab" with its range of 1 to 99
// beside "editor_tab", and "btnPreviewDefault" beside "data_preview". "btnResetHints" gets its
// place beside "hints_enabled" from Button's default.
std::vector<TSetupRow> InterfaceRows() {
    return {
        Check("last_work", QStringLiteral("Reload last working session on startup")),
        Check("checkver", QStringLiteral("Check at startup for a new program version (online)")),
        Check("checkmatchpare", QStringLiteral("Check for matching parenthesis on \"Validate deck\"")),
        Check("autosave", QStringLiteral("Auto-save script on \"Build deck\"")),
        {C::Check, QStringLiteral("autosavetabs"), QStringLiteral("all tabs"), {}, 0, 0, {}, true},
        Check("no_show_script", QStringLiteral("Do not show script after validation")),
        Check("writelog", QStringLiteral("Write log to file <Tavomir.log>")),
        Check("pdf_open", QStringLiteral("Open PDF after creation")),
        Check("usetemp", QStringLiteral("Use %TEMP% folder for HTML/RTF work files")),
        Check("dpi_low", QStringLiteral("DPI = 75 for \"Auto build\" feature")),
        Check("use_placeholders", QStringLiteral("Use placeholders for missing image files")),
        Check("use_labelholders", QStringLiteral("Use placeholders for missing labels")),
        Check("stop_errors", QStringLiteral("Stop build when errors are found in the script")),
        Check("show_hint", QStringLiteral("Always shows syntax/log panel")),
        Check("editor_tab", QStringLiteral("Use tabs in editor")),
        {C::Number, QStringLiteral("spaces_tab"), QStringLiteral("Spaces:"), {}, 1, 99, {}, true},
        Check("data_preview", QStringLiteral("Show label/color/image preview")),
        {C::Button, QStringLiteral("btnPreviewDefault"), QStringLiteral("Default"), {}, 0, 0,
         QStringLiteral("Set the default width for label/color/image preview"), true},
        Check("font_autoload", QStringLiteral("Load font files in program's folder at start")),
        Check("cache_img", QStringLiteral("Cache images")),
        Check("new_tab_new_open", QStringLiteral("Create a new tab for New and Open commands")),
        Check("auto_complete", QStringLiteral("Editor auto complete (based on previous lines)")),
        Check("auto_closing", QStringLiteral("Automatic addition of closing parenthesis")),
        Check("paste_mode_alt", QStringLiteral("Use alternative paste mode")),
        Check("right_click_alt", QStringLiteral("Use alternative right-click menu")),
        Check("save_link_states", QStringLiteral("Keep the states of 'link first' and 'link dis.' checkboxes")),
        Check("beep_build", QStringLiteral("Play a sound when build is done")),
        Check("just_one", QStringLiteral("Run only one instance")),
        Check("keep_imagecreate", QStringLiteral("Keep images made with IMAGECREATE")),
        Check("hints_enabled", QStringLiteral("Enable hints")),
        Button("btnResetHints", "Reset"),
        Check("store_adjust", QStringLiteral("Store results for FJ flags in HTMLTEXT")),
        Check("save_intermediate", QStringLiteral("During validation save all intermediate files to disk")),
        Check("light_build", QStringLiteral("Enable light build option")),
    };
}

// Each edit or memo starts a line, and the buttons after it join that line until the next row that
// is not a button. The "chrome_exe" line thus holds four controls: the text and its Set Default,
// Download and Browse buttons. A button moved past another edit would appear to belong to that
// path.
std::vector<TSetupRow> PathsRows() {
    // The type is spelled out because a lambda cannot deduce its return type from a bare brace
    // list, as the functions above can from their declared one.
    const auto edit = [](const char* key, const char* caption) { return TSetupRow{C::Edit, QLatin1String(key), QLatin1String(caption)}; };
    const auto memo = [](const char* key, const char* caption) { return TSetupRow{C::Memo, QLatin1String(key), QLatin1String(caption)}; };
    return {
        edit("editor_rtf", "Editor RTF"), Button("btnRtfDefault", "Set Default"), Button("btnRtfBrowse", "Browse..."),
        edit("inkscape_exe", "Inkscape exe"), Button("btnInkscapeBrowse", "Browse..."),
        Check("inkscape_old", QStringLiteral("Use old version of Inkscape")),
        edit("pdf_convert_exe", "Gswin32c.exe"), Button("btnGhostscriptBrowse", "Browse..."),
        memo("gscript_cmd", "GScript cmd"), Button("btnGhostscriptCmdDefault", "Set Default"),
        edit("chrome_exe", "Chrome exe"), Button("btnChromeDefault", "Set Default"),
        Button("btnChromeDownload", "Download headless Chrome"), Button("btnChromeBrowse", "Browse..."),
        memo("chrome_cmd", "Chrome cmd"), Button("btnChromeCmdDefault", "Set Default"),
    };
}

// Two buttons here share the caption "Default", so only their names tell them apart and these have
// to stay distinct. "btnReverse" and "btnSizesDefault" pass false to start a line below the rows
// they follow, while "btnColorsDefault" stays beside "btnReverse".
std::vector<TSetupRow> EditorRows() {
    return {
        Color("color_front", "Editor text color"),
        Color("color_back", "Editor background color"),
        Color("color_high", "Editor highlighter color"),
        Color("color_structure", "Editor structures color"),
        Color("color_err_front", "Editor text error"),
        Color("color_err_back", "Editor background error"),
        Color("color_text", "Editor string color"),
        Color("color_number", "Editor number color"),
        Color("color_keyword", "Editor keyword color"),
        Color("color_comment", "Editor comment color"),
        Color("color_bracket_front", "Brackets text"),
        Color("color_bracket_back", "Brackets match"),
        Color("color_gutter_text", "Gutter text color"),
        Color("color_gutter_start", "Gutter color start"),
        Color("color_gutter_end", "Gutter color end"),
        Color("color_copy_bgg", "Copy to BGG"),
        Button("btnReverse", "Reverse", false),
        Button("btnColorsDefault", "Default"),
        Number("font_size", "Editor text size", 1, 99),
        Number("button_size", "Button text size", 1, 99),
        Button("btnSizesDefault", "Default", false),
    };
}

}  // namespace

const std::vector<TSetupPage>& SetupPages() {
    // Built once, on the first call, so no QString is made during static initialization; C++ also
    // makes that first call safe from several threads. The order of the entries is the order of
    // the tabs.
    static const std::vector<TSetupPage> pages = {
        {QStringLiteral("Main"), MainRows()},         {QStringLiteral("Language"), LanguageRows()},
        {QStringLiteral("Interface"), InterfaceRows()}, {QStringLiteral("Paths"), PathsRows()},
        {QStringLiteral("Editor"), EditorRows()},
    };
    // The table is const and lives until the program ends, so callers may keep references to its
    // pages and rows.
    return pages;
}

}  // namespace tavomir
