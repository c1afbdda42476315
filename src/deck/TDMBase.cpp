// The settings module: its settings table, comment style, directive names,
// deck-level directives and command-line presets.
#include "deck/TDMBase.h"

#include <array>
#include <atomic>

#include "deck/BrowserEmulation.h"
#include "deck/LightBuild.h"
#include "deck/host/WindowRoles.h"
#include "platform/Downloads.h"
#include "platform/FileReads.h"
#include "platform/PathEntries.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsFile.h"
#include "platform/TempFiles.h"
#include "vocabulary/CssTexts.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The one settings module of the program, made first and freed last; the runs read it only when
// they start (their snapshot), so a lock-free pointer is enough across threads.
std::atomic<TDMBase*> Instance = nullptr;

const QString MainSection = QStringLiteral("main");

// A data folder that cannot be made for want of search permission on a folder above it may be
// there all the same, with a settings file in it: that file is refused as one that cannot be
// read, never taken for a first start.
bool DataFolderMayHoldSettings() { return !DataFolder().isEmpty() || IsOutOfSight(SettingsFileName()); }

// Without a data folder nothing is read: the defaults hold for the run, and the user is told why.
QString MissingDataFolderNotice() {
    if (DataFolderMayHoldSettings()) return {};
    return QStringLiteral("Data folder <%1> cannot be created: default settings used, none saved").arg(IntendedDataFolder());
}

// A settings file that is no regular file (a FIFO would block the start for ever), is too large
// or cannot be read (no permission to read it, or a data folder or a folder above it that may not
// be searched) is refused: the defaults hold for the run, and the user is told why. Empty when
// the file is readable or truly missing. The look is the read the settings then come from.
QString RefusedSettingsFileNotice() {
    if (!DataFolderMayHoldSettings()) return {};
    const QString fileName = SettingsFileName();
    const QString reason = RefusedFileReason(TIniFile(fileName).ReadCheck(), MaxIniFileSize);
    return reason.isEmpty() ? QString()
                            : QStringLiteral("Settings file <%1> not read, %2: default settings used").arg(fileName, reason);
}

// Holds no state: every dialog is cancelled.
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

TDMBase::TDMBase(IUserQuestions* messages, IBuildProgress* zipProgress, ISharedDialogs* dialogs)
    : FMessages(messages), FZipProgress(zipProgress) {
    SetDialogs(dialogs);
    FOnWindows = !IsRunningOnWine();
    if (const QString notice = MissingDataFolderNotice(); !notice.isEmpty()) ShowMessage(notice);
    if (const QString notice = RefusedSettingsFileNotice(); !notice.isEmpty()) {
        FSettingsFileRefused = true;
        ShowMessage(notice);
    }
    ReadCommentSettings();
    ReadSettings();
    SetSavePictureFilter(true);
    FOpenPictureDialog.Filter = QStringLiteral(
        "All (*.bmp; *.gif; *.jpg; *.jpeg; *.png; *.tif; *.tiff; *.svg)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;"
        "*.tiff;*.svg|Bitmaps (*.bmp)|*.bmp|GIF Image File (*.gif)|*.gif|JPEG Image File (*.jpg; *.jpeg)|"
        "*.jpg;*.jpeg|PNG Image File (*.png)|*.png|TIFF Image File (*.tif; *.tiff)|*.tif;*.tiff|"
        "SVG Vector File (*.svg)|*.svg");
    for (int number = 1; number <= KeywordCount; ++number) FDirectiveNames.Add(KeywordName(number));
    FIE11Enabled = IsIE11EmulationOn();
    FDeckLevelDirectives = tavomir::DeckLevelDirectives();
    TDMBase* none = nullptr;
    Instance.compare_exchange_strong(none, this);
}

TDMBase::~TDMBase() {
    // The program is ending: a refused write has nobody left to tell.
    static_cast<void>(SaveSettingsAtEnd());
    TDMBase* self = this;
    Instance.compare_exchange_strong(self, nullptr);
}

// Settings of a child copy or of a run given "/NOINISAVE" never reach the user's file.
TFileResult TDMBase::SaveSettingsAtEnd() {
    if (FNoIniSave || FSettingsFileRefused || FSavedAtEnd) return {};
    FSavedAtEnd = true;
    return WriteSettings();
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

namespace {

// A value of the settings table in the form the settings file stores it.
QString StoredSettingsValue(const TDMBase& base, const TDMBaseSettingsTable::TEntry& entry) {
    if (entry.Bool) return (base.*entry.Bool) ? QStringLiteral("1") : QStringLiteral("0");
    if (entry.Integer) return QString::number(base.*entry.Integer);
    return base.*entry.Text;
}

}  // namespace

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
    const TIniFile file(SettingsFileName());
    FSettingsAsRead.clear();
    for (const TDMBaseSettingsTable::TEntry& entry : TDMBaseSettingsTable::Entries())
        FSettingsAsRead.push_back(file.ReadValue(MainSection, QString::fromUtf16(entry.Key)));
}

TFileResult TDMBase::WriteSettings() const {
    std::vector<TIniEntry> entries;
    const auto& table = TDMBaseSettingsTable::Entries();
    for (std::size_t index = 0; index < table.size(); ++index) {
        // A value that differs from the file's at the start was changed or mended in this run; a
        // key the file lacked is added unless another program has written it meanwhile.
        const QString value = StoredSettingsValue(*this, table[index]);
        const std::optional<QString> asRead = index < FSettingsAsRead.size() ? FSettingsAsRead[index] : std::nullopt;
        entries.push_back({QString::fromUtf16(table[index].Key), value, asRead && *asRead != value});
    }
    return TIniFile(SettingsFileName()).WriteValues(MainSection, entries);
}

QString TDMBase::InkscapeExe() const { return ReadIniString(MainSection, QStringLiteral("inkscape_exe"), QString()); }

bool TDMBase::InkscapeOld() const { return ReadIniBool(MainSection, QStringLiteral("inkscape_old"), false); }

bool TDMBase::AutoCounters() const { return ReadIniBool(MainSection, QStringLiteral("auto_counters"), false); }

QString TDMBase::PdfConvertExe() const { return ReadIniString(MainSection, QStringLiteral("pdf_convert_exe"), QString()); }

QString TDMBase::ChromeExe() const { return ReadIniString(MainSection, QStringLiteral("chrome_exe"), ChromeExePath()); }

QString TDMBase::ChromeCommand() const {
    return UnescapeCommandTemplate(
        ReadIniString(MainSection, QStringLiteral("chrome_cmd"), EscapeCommandTemplate(DefaultChromeCommand())));
}

void TDMBase::ReadCommentSettings() {
    SetCommentStyle(ReadIniInteger(MainSection, QStringLiteral("def_rem"), 1));
    SetCustomCommentMark(ReadIniString(MainSection, QStringLiteral("cust_rem"), QString()));
    FComments.InlineComments = ReadIniBool(MainSection, QStringLiteral("inline_comment"), true);
}

bool TDMBase::IsCommentLine(QStringView line) const { return FComments.IsCommentLine(line); }

// A style the program does not know keeps the mark last given.
QString TDMBase::GetCommentMark() {
    if (FComments.Style >= 0 && FComments.Style <= 2) FCommentMark = FComments.Mark();
    return FCommentMark;
}

QString TDMBase::GetInlineCommentMark() {
    const QString mark = GetCommentMark();
    return mark + mark;
}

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
    FLabelPresets.append({name.toUpper(), value});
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

void TDMBase::ShowMessage(const QString& text) {
    if (FMessages) FMessages->ShowMessage(text);
}

TResult<QString> TDMBase::PickColor(const QString& colorText, const TDeck* editorDeck) {
    std::optional<QString> picked = FDialogs->PickColor(colorText, editorDeck);
    if (!picked) return TResult<QString>::Cancelled();
    return *std::move(picked);
}

}  // namespace tavomir
