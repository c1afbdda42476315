// The settings module: its settings table, comment style, marker characters, directive names,
// deck-level directives and command-line presets.
#include "deck/TDMBase.h"

#include <array>

#include "deck/BrowserEmulation.h"
#include "deck/IMainWindow.h"
#include "platform/Downloads.h"
#include "platform/SettingsFile.h"
#include "platform/TempFiles.h"
#include "vocabulary/CssTexts.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

TDMBase* Instance = nullptr;

// The markers and the comment style are read by the value parsers below this module, so they
// live there and the module changes them in place.
void SetMarkerChar(QChar TMarkerChars::*marker, QChar character) {
    TMarkerChars markers = CurrentMarkerChars();
    markers.*marker = character;
    SetCurrentMarkerChars(markers);
}

const QString MainSection = QStringLiteral("main");

THeadlessDialogs& HeadlessDialogs() {
    static THeadlessDialogs dialogs;
    return dialogs;
}

}  // namespace

TDMBase* DMBase() { return Instance; }

// Every key of section "main" the module owns, in the order it reads them. Each entry names one
// field; the defaults that depend on the running system are filled in when reading.
struct TDMBaseSettingsTable {
    enum class TDefault { Fixed, OnWindows, HtmlEngine };
    struct TEntry {
        const char16_t* Key;
        bool TDMBase::*Bool = nullptr;
        int TDMBase::*Integer = nullptr;
        QString TDMBase::*Text = nullptr;
        int Default = 0;
        TDefault Rule = TDefault::Fixed;
    };
    static const std::array<TEntry, 43>& Entries();
};

const std::array<TDMBaseSettingsTable::TEntry, 43>& TDMBaseSettingsTable::Entries() {
    using D = TDefault;
    static const std::array<TEntry, 43> entries = {{
        {u"checkver", &TDMBase::FCheckVersion, nullptr, nullptr, 0},
        {u"writelog", &TDMBase::FWriteLog, nullptr, nullptr, 0},
        {u"autosave", &TDMBase::FAutoSave, nullptr, nullptr, 1},
        {u"autosavetabs", &TDMBase::FAutoSaveTabs, nullptr, nullptr, 0},
        {u"checkmatchpare", &TDMBase::FCheckParentheses, nullptr, nullptr, 1},
        {u"pdf_jpeg", &TDMBase::FPdfJpeg, nullptr, nullptr, 1},
        {u"pdf_compress", &TDMBase::FPdfScaleImages, nullptr, nullptr, 0},
        {u"pdf_level", nullptr, &TDMBase::FPdfLevel, nullptr, 2},
        {u"pdf_open", &TDMBase::FPdfOpen, nullptr, nullptr, 1},
        {u"pdf_a", &TDMBase::FPdfA, nullptr, nullptr, 0},
        {u"pdf_author", nullptr, nullptr, &TDMBase::FPdfAuthor, 0},
        {u"no_show_script", &TDMBase::FNoShowScript, nullptr, nullptr, 1},
        {u"use_placeholders", &TDMBase::FUsePlaceholders, nullptr, nullptr, 1},
        {u"use_labelholders", &TDMBase::FUseLabelPlaceholders, nullptr, nullptr, 1},
        {u"stop_errors", &TDMBase::FStopErrors, nullptr, nullptr, 0},
        {u"show_hint", &TDMBase::FShowHint, nullptr, nullptr, 1},
        {u"fast_rotate", &TDMBase::FFastRotate, nullptr, nullptr, 0, D::OnWindows},
        {u"enable_batch", nullptr, &TDMBase::FEnableBatch, nullptr, 0},
        {u"card_count", nullptr, &TDMBase::FCardCount, nullptr, 0},
        {u"html_engine", nullptr, &TDMBase::FHtmlEngine, nullptr, 0, D::HtmlEngine},
        {u"html_engine_a", nullptr, &TDMBase::FHtmlGraphicsLibrary, nullptr, 0},
        {u"html_shadow_old", &TDMBase::FHtmlShadowOld, nullptr, nullptr, 0},
        {u"html_imgmar_old", &TDMBase::FHtmlImageMarginOld, nullptr, nullptr, 0},
        {u"cache_img", &TDMBase::FCacheImages, nullptr, nullptr, 0},
        {u"handle_size_vs", nullptr, &TDMBase::FHandleSizeVisual, nullptr, 3},
        {u"handle_size_tb", nullptr, &TDMBase::FHandleSizeTable, nullptr, 3},
        {u"img_buttons", &TDMBase::FImageButtons, nullptr, nullptr, 1},
        {u"flag_n_png", &TDMBase::FFlagNPng, nullptr, nullptr, 1},
        {u"flag_n_html", &TDMBase::FFlagNHtml, nullptr, nullptr, 1},
        {u"baserange_on", &TDMBase::FBaseRangeOn, nullptr, nullptr, 1},
        {u"random_seed", nullptr, &TDMBase::FRandomSeed, nullptr, 0},
        {u"reset_htmlx", &TDMBase::FResetHtmlKeys, nullptr, nullptr, 0},
        {u"store_adjust", &TDMBase::FStoreAdjust, nullptr, nullptr, 0},
        {u"save_intermediate", &TDMBase::FSaveIntermediate, nullptr, nullptr, 0},
        {u"light_build", &TDMBase::FLightBuild, nullptr, nullptr, 0},
        {u"html_exp_single", &TDMBase::FHtmlExpSingle, nullptr, nullptr, 1},
        {u"html_no_2_font", &TDMBase::FHtmlNoSecondFont, nullptr, nullptr, 1},
        {u"frame_inception", nullptr, &TDMBase::FFrameInception, nullptr, 2},
        {u"font_multi_step", nullptr, &TDMBase::FFontMultiStep, nullptr, 1},
        {u"factorize_disp", &TDMBase::FFactorizeDisplay, nullptr, nullptr, 0},
        {u"validate_if", &TDMBase::FValidateIf, nullptr, nullptr, 1},
        {u"area_card_old", &TDMBase::FAreaCardOld, nullptr, nullptr, 1},
        {u"icon_rounding_old", &TDMBase::FIconRoundingOld, nullptr, nullptr, 1},
    }};
    return entries;
}

TDMBase::TDMBase(IMainWindow* mainWindow, ISharedDialogs* dialogs) : FMainWindow(mainWindow) {
    SetDialogs(dialogs);
    FOnWindows = !IsRunningOnWine();
    ReadCommentSettings();
    ReadSettings();
    SetSavePictureFilter(true);
    FOpenPictureDialog.Filter = QStringLiteral(
        "All (*.bmp; *.gif; *.jpg; *.jpeg; *.png; *.tif; *.tiff; *.svg)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;"
        "*.tiff;*.svg|Bitmaps (*.bmp)|*.bmp|GIF Image File (*.gif)|*.gif|JPEG Image File (*.jpg; *.jpeg)|"
        "*.jpg;*.jpeg|PNG Image File (*.png)|*.png|TIFF Image File (*.tif; *.tiff)|*.tif;*.tiff|"
        "SVG Vector File (*.svg)|*.svg");
    for (int number = 1; number <= KeywordCount; ++number) FDirectiveNames.Add(KeywordName(number));
    ResetMarkerChars();
    FIE11Enabled = IsBrowserEmulationOn();
    FDeckLevelDirectives = {"BATCH",     "BOOKMARK", "BORDER",    "DECK",      "DISPLAY",  "DRAW",    "GAP",
                            "MARGINS",   "PAGE",     "PAGEBREAK", "PAGEFONT",  "PAGEIMAGE", "PAGESHAPE",
                            "PAGETEXT",  "SAVEGIFA", "SAVEPAGES", "SAVEPDF",   "TABLE",    "TAGF",    "TAGS",
                            "THREADS"};
    if (!Instance) Instance = this;
}

// Settings of a child copy or of a run given "/NOINISAVE" never reach the user's file.
TDMBase::~TDMBase() {
    if (!FNoIniSave) WriteSettings();
    if (Instance == this) Instance = nullptr;
}

void TDMBase::SetDialogs(ISharedDialogs* dialogs) { FDialogs = dialogs ? dialogs : &HeadlessDialogs(); }

void TDMBase::SetShowHint(bool value) {
    FShowHint = value;
    if (FHintPanelHandler) FHintPanelHandler(value);
}

int TDMBase::DefaultHtmlEngine() const {
    if (HasSettingsFile()) return 0;
    return FOnWindows ? 2 : 1;
}

void TDMBase::ReadSettings() {
    const int htmlEngineDefault = DefaultHtmlEngine();
    for (const TDMBaseSettingsTable::TEntry& entry : TDMBaseSettingsTable::Entries()) {
        const QString key = QString::fromUtf16(entry.Key);
        int fallback = entry.Default;
        if (entry.Rule == TDMBaseSettingsTable::TDefault::OnWindows) fallback = FOnWindows ? 1 : 0;
        if (entry.Rule == TDMBaseSettingsTable::TDefault::HtmlEngine) fallback = htmlEngineDefault;
        if (entry.Bool) this->*entry.Bool = ReadIniBool(MainSection, key, fallback != 0);
        if (entry.Integer) this->*entry.Integer = ReadIniInteger(MainSection, key, fallback);
        if (entry.Text) this->*entry.Text = ReadIniString(MainSection, key, QString());
    }
    FHtmlEngine = HtmlEngineFromCode(FHtmlEngine);
    FFrameInception = qMax(1, FFrameInception);
}

QString TDMBase::WriteSettings() const {
    QString firstFailure;
    for (const TDMBaseSettingsTable::TEntry& entry : TDMBaseSettingsTable::Entries()) {
        const QString key = QString::fromUtf16(entry.Key);
        TFileResult result;
        if (entry.Bool) result = WriteIniBool(MainSection, key, this->*entry.Bool);
        if (entry.Integer) result = WriteIniInteger(MainSection, key, this->*entry.Integer);
        if (entry.Text) result = WriteIniString(MainSection, key, this->*entry.Text);
        if (!result && firstFailure.isEmpty()) firstFailure = result.Reason;
    }
    return firstFailure;
}

void TDMBase::ReadCommentSettings() {
    SetCommentStyle(ReadIniInteger(MainSection, QStringLiteral("def_rem"), 1));
    SetCustomCommentMark(ReadIniString(MainSection, QStringLiteral("cust_rem"), QString()));
    FInlineComments = ReadIniBool(MainSection, QStringLiteral("inline_comment"), true);
}

int TDMBase::CommentStyle() const { return CurrentCommentStyle().Style; }

void TDMBase::SetCommentStyle(int style) {
    TCommentStyle comments = CurrentCommentStyle();
    comments.Style = style;
    SetCurrentCommentStyle(comments);
}

QString TDMBase::CustomCommentMark() const { return CurrentCommentStyle().CustomMark; }

void TDMBase::SetCustomCommentMark(const QString& mark) {
    TCommentStyle comments = CurrentCommentStyle();
    comments.CustomMark = mark;
    SetCurrentCommentStyle(comments);
}

bool TDMBase::IsCommentLine(QStringView line) const { return CurrentCommentStyle().IsCommentLine(line); }

// A style the program does not know keeps the mark last given.
QString TDMBase::GetCommentMark() {
    const TCommentStyle& style = CurrentCommentStyle();
    if (style.Style >= 0 && style.Style <= 2) FCommentMark = style.Mark();
    return FCommentMark;
}

QString TDMBase::GetInlineCommentMark() {
    const QString mark = GetCommentMark();
    return mark + mark;
}

QChar TDMBase::CardNumberChar() const { return CurrentMarkerChars().CardNumberChar; }
QChar TDMBase::FrameNumberChar() const { return CurrentMarkerChars().FrameNumberChar; }
QChar TDMBase::FrameNameChar() const { return CurrentMarkerChars().FrameNameChar; }
QChar TDMBase::LineSplitChar() const { return CurrentMarkerChars().LineSplitChar; }

void TDMBase::SetCardNumberChar(QChar character) { SetMarkerChar(&TMarkerChars::CardNumberChar, character); }
void TDMBase::SetFrameNumberChar(QChar character) { SetMarkerChar(&TMarkerChars::FrameNumberChar, character); }
void TDMBase::SetFrameNameChar(QChar character) { SetMarkerChar(&TMarkerChars::FrameNameChar, character); }
void TDMBase::SetLineSplitChar(QChar character) { SetMarkerChar(&TMarkerChars::LineSplitChar, character); }

void TDMBase::ResetMarkerChars() { ResetCurrentMarkerChars(); }

QString TDMBase::GetMarkerChars() const { return CurrentMarkerChars().Text(); }

void TDMBase::SetInstanceTag(const QString& tag) {
    FInstanceTag = tag;
    SetTempInstanceTag(tag);
}

int TDMBase::DirectiveNumber(QStringView name) const { return FDirectiveNames.IndexOf(name) + 1; }

bool TDMBase::IsDeckLevelDirective(QStringView name) const {
    return FDeckLevelDirectives.contains(name.toString(), Qt::CaseInsensitive);
}

void TDMBase::AddLabelPreset(const QString& name, const QString& value) {
    if (!name.startsWith(u'[') || !name.endsWith(u']')) return;
    FLabelPresetNames.append(name.toUpper());
    FLabelPresetValues.append(value);
}

// A section preset "(name)=value": the name without its brackets and the value, both upper-cased;
// the last value given for a name holds.
void TDMBase::AddSectionPreset(const QString& name, const QString& value) {
    if (name.size() < 2 || !name.startsWith(u'(') || !name.endsWith(u')')) return;
    const QString section = name.mid(1, name.size() - 2).toUpper();
    const qsizetype index = FSectionPresetNames.indexOf(section);
    if (index >= 0) {
        FSectionPresetValues[index] = value.toUpper();
        return;
    }
    FSectionPresetNames.append(section);
    FSectionPresetValues.append(value.toUpper());
}

bool TDMBase::HasSectionPreset(const QString& name) const { return FSectionPresetNames.contains(name.toUpper()); }

bool TDMBase::IsSectionPresetOn(const QString& name) const {
    const qsizetype index = FSectionPresetNames.indexOf(name.toUpper());
    return index >= 0 && FSectionPresetValues[index] == u"ON";
}

void TDMBase::ShowMessage(const QString& text) {
    if (FMainWindow) FMainWindow->ShowMessage(text);
}

QString TDMBase::PickColor(const QString& colorText, const TDeck* editorDeck) {
    return FDialogs->PickColor(colorText, editorDeck).value_or(QString());
}

}  // namespace tavomir
