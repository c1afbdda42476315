// TSetupSettings: the dialog's value filled from and given back to the settings' keepers.
#include "ui/TSetupSettings.h"

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "platform/TIniFile.h"
#include "ui/SetupFields.h"

namespace tavomir {

namespace {

const QString MainSection = QStringLiteral("main");

// The module's values by key: its getter and setter.
struct TModuleBool {
    // Has to be a key that FindSetupField knows, because Field dereferences the result without a
    // check.
    const char16_t* Key;
    bool (TDMBase::*Get)() const;
    void (TDMBase::*Set)(bool);
};

struct TModuleInteger {
    const char16_t* Key;
    int (TDMBase::*Get)() const;
    void (TDMBase::*Set)(int);
};

// Read and ApplyToModule both loop over this table, so one row moves a value in both directions.
// The getter and setter of a row must belong to the same value, or a value read into the dialog
// would go back to another place.
constexpr TModuleBool ModuleBools[] = {
    {u"img_buttons", &TDMBase::ImageButtons, &TDMBase::SetImageButtons},
    {u"fast_rotate", &TDMBase::FastRotate, &TDMBase::SetFastRotate},
    {u"flag_n_png", &TDMBase::FlagNPng, &TDMBase::SetFlagNPng},
    {u"flag_n_html", &TDMBase::FlagNHtml, &TDMBase::SetFlagNHtml},
    {u"baserange_on", &TDMBase::BaseRangeOn, &TDMBase::SetBaseRangeOn},
    {u"html_shadow_old", &TDMBase::HtmlShadowOld, &TDMBase::SetHtmlShadowOld},
    {u"html_imgmar_old", &TDMBase::HtmlImageMarginOld, &TDMBase::SetHtmlImageMarginOld},
    {u"reset_htmlx", &TDMBase::ResetHtmlKeys, &TDMBase::SetResetHtmlKeys},
    {u"html_exp_single", &TDMBase::HtmlExpSingle, &TDMBase::SetHtmlExpSingle},
    {u"html_no_2_font", &TDMBase::HtmlNoSecondFont, &TDMBase::SetHtmlNoSecondFont},
    {u"factorize_disp", &TDMBase::FactorizeDisplay, &TDMBase::SetFactorizeDisplay},
    {u"validate_if", &TDMBase::ValidateIf, &TDMBase::SetValidateIf},
    {u"area_card_old", &TDMBase::AreaCardOld, &TDMBase::SetAreaCardOld},
    {u"icon_rounding_old", &TDMBase::IconRoundingOld, &TDMBase::SetIconRoundingOld},
    {u"checkver", &TDMBase::CheckVersion, &TDMBase::SetCheckVersion},
    {u"checkmatchpare", &TDMBase::CheckParentheses, &TDMBase::SetCheckParentheses},
    {u"autosave", &TDMBase::AutoSave, &TDMBase::SetAutoSave},
    {u"autosavetabs", &TDMBase::AutoSaveTabs, &TDMBase::SetAutoSaveTabs},
    {u"no_show_script", &TDMBase::NoShowScript, &TDMBase::SetNoShowScript},
    {u"writelog", &TDMBase::WriteLog, &TDMBase::SetWriteLog},
    {u"pdf_open", &TDMBase::PdfOpen, &TDMBase::SetPdfOpen},
    {u"use_placeholders", &TDMBase::UsePlaceholders, &TDMBase::SetUsePlaceholders},
    {u"use_labelholders", &TDMBase::UseLabelPlaceholders, &TDMBase::SetUseLabelPlaceholders},
    {u"stop_errors", &TDMBase::StopErrors, &TDMBase::SetStopErrors},
    {u"show_hint", &TDMBase::ShowHint, &TDMBase::SetShowHint},
    {u"cache_img", &TDMBase::CacheImages, &TDMBase::SetCacheImages},
    {u"store_adjust", &TDMBase::StoreAdjust, &TDMBase::SetStoreAdjust},
    {u"save_intermediate", &TDMBase::SaveIntermediate, &TDMBase::SetSaveIntermediate},
    {u"light_build", &TDMBase::LightBuild, &TDMBase::SetLightBuild},
};

// The same two-way table for whole numbers. The accessor differs by type: these keys are reached
// through the field's Integer, the ones above through its Bool.
constexpr TModuleInteger ModuleIntegers[] = {
    {u"handle_size_vs", &TDMBase::HandleSizeVisual, &TDMBase::SetHandleSizeVisual},
    {u"handle_size_tb", &TDMBase::HandleSizeTable, &TDMBase::SetHandleSizeTable},
    {u"enable_batch", &TDMBase::EnableBatch, &TDMBase::SetEnableBatch},
    {u"html_engine", &TDMBase::HtmlEngine, &TDMBase::SetHtmlEngine},
    {u"html_engine_a", &TDMBase::HtmlGraphicsLibrary, &TDMBase::SetHtmlGraphicsLibrary},
    {u"font_multi_step", &TDMBase::FontMultiStep, &TDMBase::SetFontMultiStep},
    {u"frame_inception", &TDMBase::FrameInception, &TDMBase::SetFrameInception},
    {u"random_seed", &TDMBase::RandomSeed, &TDMBase::SetRandomSeed},
};

// Precondition: the key names a known setup field. The keys passed here come from the two tables
// above.
const TSetupField& Field(const char16_t* key) { return *FindSetupField(key); }

// Read as the other readers of the key read it, with the value's default.
void ReadFileKey(const TSetupField& field, TSetupValues& values) {
    // The accessor is tested before it is called, so a field is read only as the type it has. It
    // returns a reference into the values, which serves twice: its present content, still the
    // initial value of TSetupValues, is the default handed to the reader, and the result is stored
    // over it.
    if (field.Bool) field.Bool(values) = ReadIniBool(MainSection, field.Name(), field.Bool(values));
    if (field.Integer) field.Integer(values) = ReadIniInteger(MainSection, field.Name(), field.Integer(values));
    if (field.Text) field.Text(values) = ReadIniString(MainSection, field.Name(), field.Text(values));
}

// The four engines are items 0 to 3 of the dialog's list.
constexpr int HtmlEngineCount = 4;

}  // namespace

// Gathers the value from three keepers: the window's settings are copied whole, the file's fields
// are read key by key, and the module's values come through its getters. Fields kept by the window
// need no step of their own, as they arrive with the copy.
TSetupValues TSetupSettings::Read(const TMainSettings& window, const TDMBase& module) {
    TSetupValues values;
    values.Window = window;
    for (const TSetupField& field : SetupFields())
        if (field.Keeper == TSetupKeeper::File) ReadFileKey(field, values);
    for (const TModuleBool& entry : ModuleBools) Field(entry.Key).Bool(values) = (module.*entry.Get)();
    for (const TModuleInteger& entry : ModuleIntegers) Field(entry.Key).Integer(values) = (module.*entry.Get)();
    // Has to follow the module loop, which fills HtmlEngine. Engine 3 stays, while 4 or -1 becomes
    // 0, so the dialog's list gets an item it has.
    if (values.HtmlEngine < 0 || values.HtmlEngine >= HtmlEngineCount) values.HtmlEngine = 0;
    return values;
}

// Collects the text form of each field kept by the file and hands them over together. Values of
// the module and the window are not written here; the caller gets the write's result and has to
// look at it.
TFileResult TSetupSettings::WriteFileKeys(const TSetupValues& values) {
    std::vector<TIniEntry> entries;
    for (const TSetupField& field : SetupFields())
        if (field.Keeper == TSetupKeeper::File) entries.push_back({field.Name(), field.StoredText(values)});
    return TIniFile(SettingsFileName()).WriteValues(MainSection, entries);
}

void TSetupSettings::ApplyToModule(const TSetupValues& values, TDMBase& module) {
    // The field accessors take a value they may change and return a reference into it, so the
    // constant input is copied first.
    TSetupValues copy = values;
    for (const TModuleBool& entry : ModuleBools) (module.*entry.Set)(Field(entry.Key).Bool(copy));
    for (const TModuleInteger& entry : ModuleIntegers) (module.*entry.Set)(Field(entry.Key).Integer(copy));
    // These three belong to the file's keys and have no row in the module tables, so the loops
    // above do not pass them on.
    module.SetCommentStyle(values.DefRem);
    module.SetCustomCommentMark(values.CustRem);
    module.SetInlineComments(values.InlineComment);
}

void TSetupSettings::ApplyToWindow(const TSetupValues& values, TMainSettings& window) {
    // Only the Window part of this value matters. It starts as the window's present settings, so
    // whatever the loop does not copy keeps its content; the other members hold defaults and are
    // dropped at the end.
    TSetupValues changed;
    changed.Window = window;
    for (const TSetupField& field : SetupFields())
        if (field.Keeper == TSetupKeeper::Window) field.Copy(values, changed);
    // These two lie outside the Window part and are kept by the file, so the loop over the
    // window's fields does not bring them into the window's copy.
    changed.Window.VbButtons = values.VbButtons;
    changed.Window.LastWork = values.LastWork;
    window = changed.Window;
}

}  // namespace tavomir
