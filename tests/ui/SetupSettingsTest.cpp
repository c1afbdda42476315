// The configuration dialog's values: every key from its keeper through the dialog's value and
// back, the defaults of a first start, and the comment conversion.
#include <gtest/gtest.h>

#include <QFile>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/CommentConversion.h"
#include "ui/SetupFields.h"
#include "ui/TSetupSettings.h"
#include "ui/TfrmSetup.h"

namespace tavomir {
namespace {

// Each test starts without a settings file, so the values read first are the defaults, and the
// file is removed again afterwards. The helpers give those defaults and a set that differs from
// them in each field.
class SetupSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }

    // What the dialog shows on a first start, read from its three keepers.
    static TSetupValues ReadFromKeepers() {
        // The module lives for this call alone, so each call reads the settings afresh, as a new
        // start would.
        const TDMBase module;
        return TSetupSettings::Read(TMainSettings::Read(), module);
    }

    // A value unlike the default for every key, one the dialog can show.
    static TSetupValues ChangedValues(const TSetupValues& defaults) {
        TSetupValues changed = defaults;
        // A field has an accessor for its own kind of value, and the others test as false, so one
        // loop can change fields of every kind.
        for (const TSetupField& field : SetupFields()) {
            const QString key = field.Name();
            if (field.Bool) field.Bool(changed) = !field.Bool(changed);
            // XOR with a number other than zero always gives a different colour, and this one
            // stays within 24 bits.
            if (field.Color) field.Color(changed) ^= 0x123456u;
            // The key is part of the text, so two text settings stored under each other's key
            // would be noticed.
            if (field.Text) field.Text(changed) = QStringLiteral("/opt/tools/") + key;
            if (!field.Integer) continue;
            int& number = field.Integer(changed);
            // A plain step would turn its default of 1 into 0, which the dialog does not keep.
            // Elsewhere 0 and 1 change places, so on/off numbers stay in range, and larger ones
            // grow by one: spaces_tab goes from 4 to 5.
            if (key == QLatin1String("font_multi_step")) number = 3;  // at least 1
            else number = number == 0 ? 1 : number == 1 ? 0 : number + 1;
        }
        // The loop put a whole path here, but this field holds a single character.
        changed.CustRem = QStringLiteral("#");
        return changed;
    }
};

// Each key goes to its keeper, through the settings file to a new start, and back.
TEST_F(SetupSettingsTest, EveryKeyComesBackFromItsKeeperAfterARestart) {
    const TSetupValues changed = ChangedValues(ReadFromKeepers());
    {
        // The three keepers are the file keys, the module and the window's settings. The first and
        // last are written explicitly; the module has to leave the block before the values are
        // read again.
        TDMBase module;
        TMainSettings window = TMainSettings::Read();
        ASSERT_TRUE(TSetupSettings::WriteFileKeys(changed));
        TSetupSettings::ApplyToModule(changed, module);
        TSetupSettings::ApplyToWindow(changed, window);
        ASSERT_TRUE(window.Write(false));
    }  // the module writes its keys when it is freed
    const TSetupValues restarted = ReadFromKeepers();
    for (const TSetupField& field : SetupFields()) {
        SCOPED_TRACE(field.Name().toStdString());
        // A value equal to the default would pass the next check even if it had never been stored.
        EXPECT_NE(field.StoredText(changed), field.StoredText(TSetupValues{})) << "the test value must differ";
        EXPECT_EQ(field.StoredText(restarted), field.StoredText(changed));
    }
}

// Each key has a control, and the control shows and gives back the key's value.
TEST_F(SetupSettingsTest, EveryKeyGoesThroughItsControlUnchanged) {
    const TSetupValues changed = ChangedValues(ReadFromKeepers());
    // Made without commands, since the test sets and reads values and clicks no button.
    TfrmSetup dialog(nullptr, {});
    dialog.SetValues(changed);
    const TSetupValues shown = dialog.Values();
    for (const TSetupField& field : SetupFields()) {
        SCOPED_TRACE(field.Name().toStdString());
        EXPECT_NE(dialog.Control(field.Name()), nullptr);
        EXPECT_EQ(field.StoredText(shown), field.StoredText(changed));
    }
}

TEST_F(SetupSettingsTest, AFirstStartShowsTheDesignedDefaults) {
    const TSetupValues values = ReadFromKeepers();
    // Each entry is a key and its value as stored: switches as 0 or 1, colours as decimal numbers,
    // so color_high=15790320 is 0xF0F0F0. Entries are split at spaces, so a value in this list
    // cannot contain one.
    const QStringList expected = QStringLiteral(
        "dbtype=1 vbbuttons=0 def_ext=0 def_rem=1 cust_rem= inline_comment=1 handle_size_vs=3 handle_size_tb=3 "
        "img_buttons=1 enable_batch=0 html_engine=2 html_engine_a=0 font_multi_step=1 frame_inception=2 random_seed=0 "
        "tag_panel=1 panel_tag_width=120 custom_panel=0 panel_custom_width=100 fast_rotate=1 auto_counters=0 "
        "flag_n_png=1 flag_n_html=1 baserange_on=1 html_shadow_old=0 html_imgmar_old=0 reset_htmlx=0 "
        "html_exp_single=1 html_no_2_font=1 factorize_disp=0 validate_if=1 area_card_old=1 icon_rounding_old=1 "
        "last_work=1 checkver=0 checkmatchpare=1 autosave=1 autosavetabs=0 no_show_script=1 writelog=0 pdf_open=1 "
        "usetemp=0 dpi_low=0 use_placeholders=1 use_labelholders=1 stop_errors=0 show_hint=1 editor_tab=1 "
        "spaces_tab=4 data_preview=1 font_autoload=1 cache_img=0 new_tab_new_open=0 auto_complete=1 auto_closing=1 "
        "paste_mode_alt=0 right_click_alt=0 save_link_states=0 beep_build=0 just_one=0 keep_imagecreate=0 "
        "hints_enabled=1 store_adjust=0 save_intermediate=0 light_build=0 inkscape_exe= inkscape_old=0 "
        "pdf_convert_exe= color_front=0 color_back=16777215 color_high=15790320 color_structure=16711680 "
        "color_err_front=16777215 color_err_back=0 color_text=32768 color_number=16711680 color_keyword=255 "
        "color_comment=16711680 color_bracket_front=255 color_bracket_back=16777215 color_gutter_text=0 "
        "color_gutter_start=16777215 color_gutter_end=15790320 color_copy_bgg=16711680 font_size=10 button_size=8")
                                   .split(u' ');
    for (const QString& entry : expected) {
        const QString key = entry.section(u'=', 0, 0);
        SCOPED_TRACE(key.toStdString());
        const TSetupField* field = FindSetupField(key);
        ASSERT_NE(field, nullptr);
        // Takes everything after the first equals sign, so "cust_rem=" expects an empty text.
        EXPECT_EQ(field->StoredText(values), entry.section(u'=', 1));
    }
    EXPECT_EQ(values.Window.GhostscriptCommand, DefaultGhostscriptCommand());
}

// An engine the list does not hold opens on the first one.
TEST_F(SetupSettingsTest, AnUnknownHtmlEngineReadsAsTheFirst) {
    // A missing key reads as the default 2, as the table above shows, but a number outside the
    // list reads as 0.
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("html_engine"), 7));
    EXPECT_EQ(ReadFromKeepers().HtmlEngine, 0);
}

TEST_F(SetupSettingsTest, OnlyTheDialogsFieldsReachTheWindowsSettings) {
    TMainSettings window;
    // The log height and the viewed hints belong to the window. The 1 put into the dialog's copy
    // below must not replace 321, while the font size and the button mode must arrive.
    window.LogHeight = 321;
    window.HintsViewed[3] = true;
    TSetupValues values;
    values.Window.LogHeight = 1;
    values.Window.FontSize = 14;
    values.VbButtons = 1;
    TSetupSettings::ApplyToWindow(values, window);
    EXPECT_EQ(window.LogHeight, 321);
    EXPECT_TRUE(window.HintsViewed[3]);
    EXPECT_EQ(window.FontSize, 14);
    EXPECT_EQ(window.VbButtons, 1);
}

TEST(CommentConversionTest, OnlyTheMarkThatStartsALineChanges) {
    struct TCase {
        const char* Text;
        const char* Converted;
        int Changed;
    };
    // Spaces and tabs before the mark are skipped and line ends are kept, "\r\n" included. In
    // 'two' the closing apostrophe stays, since it does not start the line. A line already
    // starting with the target mark is not counted, and a last line without a line end is still
    // converted.
    const TCase cases[] = {
        {"'one\n", ";one\n", 1},
        {"  \t'indented\r\n'two'", "  \t;indented\r\n;two'", 2},
        {"TEXT=\"1\", 'x'\n;kept\n", "TEXT=\"1\", 'x'\n;kept\n", 0},
        {"", "", 0},
        {"\n\n'", "\n\n;", 1},
    };
    for (const TCase& entry : cases) {
        SCOPED_TRACE(entry.Text);
        const TCommentConversion conversion = ConvertCommentLines(QString::fromUtf8(entry.Text), u'\'', u';');
        EXPECT_EQ(conversion.Text, QString::fromUtf8(entry.Converted));
        EXPECT_EQ(conversion.ChangedLines, entry.Changed);
    }
    // The marks are parameters, so the same function converts back.
    EXPECT_EQ(ConvertCommentLines(QStringLiteral(";a\n;b"), u';', u'\'').Text, QStringLiteral("'a\n'b"));
}

}  // namespace
}  // namespace tavomir
