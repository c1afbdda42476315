// TfrmSetup: the rules that follow a change in the dialog, and its buttons.
#include "ui/TfrmSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QPushButton>

#include "deck/BrowserEmulation.h"
#include "deck/host/WindowRoles.h"
#include "platform/Downloads.h"
#include "platform/ProcessRunner.h"
#include "platform/Processes.h"
#include "ui/SetupFields.h"
#include "ui/TfrmTestKeys.h"

namespace tavomir {

namespace {

// The choices of "Default comment char".
constexpr int CustomCommentItem = 2;
// ".tvm" among the default extensions.
constexpr int TvmExtensionItem = 1;

// "#RRGGBB" of a packed colour (red in the lowest byte), and back; nothing for a text that is no
// colour.
QString ColorText(std::uint32_t packed) {
    // Each byte is written as exactly two hex digits, so the text has seven characters for every
    // colour. Packed 0x00080C10 has red 0x10, green 0x0C and blue 0x08 and gives "#100C08";
    // without the zero padding the blue part would shrink to one digit.
    return QStringLiteral("#%1%2%3")
        .arg(packed & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((packed >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((packed >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<std::uint32_t> PackedOfText(const QString& text) {
    const QColor color(text.trimmed());
    // QColor also takes colour names such as "red", so those pass as well. An invalid colour has
    // to stop here, because its channels would otherwise read as black.
    if (!color.isValid()) return std::nullopt;
    // The inverse of ColorText: "#100C08" packs to 0x00080C10. An alpha value is dropped, so the
    // top byte stays 0.
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8) | (std::uint32_t(color.blue()) << 16);
}

// The colour keys of the "Editor" tab; all but the last are the editor's own.
std::vector<const TSetupField*> ColorFields() {
    std::vector<const TSetupField*> colors;
    // A field counts as a colour when its Color member is set. The order of the table is kept, and
    // ReverseColors depends on it: it leaves out the last entry.
    for (const TSetupField& field : SetupFields())
        if (field.Color) colors.push_back(&field);
    return colors;
}

}  // namespace

void TfrmSetup::ConnectRules() {
    // The controls must exist before this runs: at() throws for a missing group. A switch between
    // two choices toggles two buttons and so runs the update twice, which is harmless because it
    // works from the current state alone.
    connect(FChoices.at(QStringLiteral("def_rem")), &QButtonGroup::idToggled, this, [this] { UpdateCommentControls(); });
    // textChanged also fires when code sets the text, so the caption follows the shortening in
    // btnOKClick as well as typing.
    connect(static_cast<QLineEdit*>(Control(QStringLiteral("cust_rem"))), &QLineEdit::textChanged, this,
            [this] { UpdateCommentControls(); });
    connect(FChoices.at(QStringLiteral("def_ext")), &QButtonGroup::idToggled, this, [this] { UpdateExtensionButton(); });
    connect(static_cast<QCheckBox*>(Control(QStringLiteral("autosave"))), &QCheckBox::toggled, this,
            [this] { UpdateAutoSaveTabs(); });
    // No other control affects this one, so it is set once here instead of by a rule.
    Control(QStringLiteral("fast_rotate"))->setEnabled(!IsRunningOnWine());
}

void TfrmSetup::ConnectButtons() {
    // Buttons are found by key in the same way as the value controls. Control gives nullptr for an
    // unknown name, and Qt then only logs a warning and makes no connection, so a name here must
    // match its row in the page tables exactly.
    const auto onClick = [this](const char* name, auto handler) {
        connect(static_cast<QPushButton*>(Control(QLatin1String(name))), &QPushButton::clicked, this, handler);
    };
    onClick("btnOK", [this] { btnOKClick(); });
    onClick("btnCancel", [this] { reject(); });
    // The commands are optional: each is tested before its call, and a button whose command is
    // unset does nothing.
    onClick("btnRegister", [this] {
        if (FCommands.RegisterExtension) FCommands.RegisterExtension();
    });
    onClick("btnConvertToSemicolon", [this] { ConvertComments(u'\'', u';'); });
    onClick("btnConvertToApostrophe", [this] { ConvertComments(u';', u'\''); });
    onClick("btnEnableIE", [this] { EnableIE11(); });
    onClick("btnVerifyIE", [this] { VerifyIE11(); });
    onClick("btnPreviewDefault", [this] {
        // A default-constructed TMainSettings supplies the designed widths. They go straight into
        // FValues instead of into a control, and the command is called at once, without waiting
        // for OK.
        const TMainSettings designed;
        FValues.Window.WidthMemoPreview = designed.WidthMemoPreview;
        FValues.Window.WidthImagePreview = designed.WidthImagePreview;
        FValues.Window.WidthColorPreview = designed.WidthColorPreview;
        if (FCommands.ResetPreviewWidths) FCommands.ResetPreviewWidths();
    });
    onClick("btnResetHints", [this] { ResetHints(); });
    onClick("btnRtfDefault", [this] { SetPathText(QStringLiteral("editor_rtf"), AssociatedProgramForExt(QStringLiteral(".rtf"))); });
    onClick("btnRtfBrowse", [this] { BrowseProgram(QStringLiteral("editor_rtf")); });
    onClick("btnInkscapeBrowse", [this] { BrowseProgram(QStringLiteral("inkscape_exe")); });
    onClick("btnGhostscriptBrowse", [this] { BrowseProgram(QStringLiteral("pdf_convert_exe")); });
    onClick("btnGhostscriptCmdDefault", [this] { SetPathText(QStringLiteral("gscript_cmd"), DefaultGhostscriptCommand()); });
    onClick("btnChromeDefault", [this] { SetPathText(QStringLiteral("chrome_exe"), ChromeExePath()); });
    onClick("btnChromeDownload", [this] { FindHeadlessChrome(); });
    onClick("btnChromeBrowse", [this] { BrowseProgram(QStringLiteral("chrome_exe")); });
    onClick("btnChromeCmdDefault", [this] { SetPathText(QStringLiteral("chrome_cmd"), DefaultChromeCommand()); });
    onClick("btnReverse", [this] { ReverseColors(); });
    onClick("btnColorsDefault", [this] { SetDefaultColors(); });
    onClick("btnSizesDefault", [this] { SetDefaultSizes(); });
    onClick("btnSaveKeys", [this] {
        if (FCommands.SaveKeys) FCommands.SaveKeys();
    });
    onClick("btnTestKeys", [this] { TestKeys(); });
}

// "Use in-line comment marked by " and the comment character twice; "?" while none is chosen.
QString TfrmSetup::InlineCommentCaption() const {
    QString mark;
    switch (ChosenItem(QStringLiteral("def_rem"))) {
    case 0: mark = QStringLiteral("'"); break;
    case 1: mark = QStringLiteral(";"); break;
    // Only the first character counts, so "##" still gives a caption ending in "##", one mark
    // written twice. While the custom text is empty the caption ends after "by ".
    case CustomCommentItem: mark = PathText(QStringLiteral("cust_rem")).left(1); break;
    default: mark = QStringLiteral("?"); break;
    }
    return QStringLiteral("Use in-line comment marked by ") + mark + mark;
}

void TfrmSetup::UpdateCommentControls() {
    // Disabling leaves the text in place, so a custom character is there again when the choice
    // returns to it.
    Control(QStringLiteral("cust_rem"))->setEnabled(ChosenItem(QStringLiteral("def_rem")) == CustomCommentItem);
    static_cast<QCheckBox*>(Control(QStringLiteral("inline_comment")))->setText(InlineCommentCaption());
}

void TfrmSetup::UpdateExtensionButton() {
    Control(QStringLiteral("btnRegister"))->setVisible(ChosenItem(QStringLiteral("def_ext")) == TvmExtensionItem);
}

void TfrmSetup::UpdateAutoSaveTabs() {
    Control(QStringLiteral("autosavetabs"))->setEnabled(static_cast<QCheckBox*>(Control(QStringLiteral("autosave")))->isChecked());
}

// A custom comment mark is one character.
void TfrmSetup::btnOKClick() {
    auto* custom = static_cast<QLineEdit*>(Control(QStringLiteral("cust_rem")));
    // Only an empty text is refused, and only while the custom choice is active. The return leaves
    // the dialog open with FConfirmed still off.
    if (ChosenItem(QStringLiteral("def_rem")) == CustomCommentItem && custom->text().isEmpty()) {
        ShowMessage(QStringLiteral("You must choose a character for custom comment char"));
        return;
    }
    // The cut applies whichever choice is active, so "//" becomes "/". It comes before accept() so
    // that the shortened text is what the caller reads.
    if (custom->text().size() > 1) custom->setText(custom->text().left(1));
    // Set before accept(), which ends the modal loop and emits its signals, so that whoever reacts
    // to them already sees the confirmation.
    FConfirmed = true;
    accept();
}

void TfrmSetup::ChooseColor(const QString& key) {
    if (!FCommands.PickColor) return;
    const std::optional<QString> chosen = FCommands.PickColor(ColorText(SwatchColor(key)));
    if (!chosen) return;
    // A text that PackedOfText cannot read leaves the swatch as it was, just like a cancelled
    // choice.
    if (const std::optional<std::uint32_t> packed = PackedOfText(*chosen)) SetSwatchColor(key, *packed);
}

void TfrmSetup::BrowseProgram(const QString& key) {
    if (!FCommands.BrowseProgram) return;
    if (const std::optional<QString> chosen = FCommands.BrowseProgram(PathText(key))) SetPathText(key, *chosen);
}

// Every channel c of the editor's fifteen colours becomes 255 - c; the forum copy's keeps its own.
void TfrmSetup::ReverseColors() {
    const std::vector<const TSetupField*> colors = ColorFields();
    // Writing index + 1 < size() instead of index < size() - 1 keeps the loop from running when
    // the list is empty, as the unsigned subtraction would wrap round.
    for (std::size_t index = 0; index + 1 < colors.size(); ++index) {
        const QString key = colors[index]->Name();
        // For one byte, c ^ 0xFF equals 255 - c, so a single XOR turns all three channels and
        // leaves the top byte alone: 0x00201008 becomes 0x00DFEFF7. A second click restores the
        // first colours.
        SetSwatchColor(key, SwatchColor(key) ^ 0x00FFFFFFu);
    }
}

void TfrmSetup::SetDefaultColors() {
    TSetupValues designed;
    // Unlike ReverseColors, this covers the last colour too. Only the swatches change; FValues is
    // not touched here.
    for (const TSetupField* field : ColorFields()) SetSwatchColor(field->Name(), field->Color(designed));
}

void TfrmSetup::SetDefaultSizes() {
    TSetupValues designed;
    // The result of FindSetupField is used without a test, so both names must stay in the field
    // table.
    for (const char* key : {"font_size", "button_size"})
        SetControlText(QLatin1String(key), TSetupControl::Number, FindSetupField(QString::fromLatin1(key))->StoredText(designed));
}

// The conversion acts on the script at once: Cancel does not take it back.
void TfrmSetup::ConvertComments(QChar from, QChar to) {
    if (FCommands.ConvertComments) FCommands.ConvertComments(from, to);
}

void TfrmSetup::EnableIE11() { EnableIE11Emulation(FCommands.User); }

void TfrmSetup::VerifyIE11() {
    ShowMessage(IsIE11EmulationOn() ? QStringLiteral("IE11 enabled.") : QStringLiteral("IE11 not enabled."));
}

// Programs are never downloaded to be run: the installed Chromium is the headless Chrome.
void TfrmSetup::FindHeadlessChrome() {
    const QString installed = ChromeExePath();
    // The test comes first so that a path already entered survives when no browser is found;
    // btnChromeDefault passes the result on without it.
    if (installed.isEmpty()) {
        ShowMessage(QStringLiteral("Headless version of Chrome not found: install the package chromium"));
        return;
    }
    SetPathText(QStringLiteral("chrome_exe"), installed);
    ShowMessage(QStringLiteral("Headless version of Chrome already present"));
}

void TfrmSetup::ResetHints() {
    // With no User there is nobody to ask, which counts as a "no": the hints are cleared only
    // after a yes.
    if (FCommands.User == nullptr ||
        !FCommands.User->AskYesNo(QStringLiteral("Do you want to set all the hints as not viewed?"), false))
        return;
    // The flags are cleared in the dialog's own copy as well as through the command, so the values
    // given back later do not carry the old ones.
    FValues.Window.HintsViewed.fill(false);
    if (FCommands.ResetHints) FCommands.ResetHints();
}

void TfrmSetup::TestKeys() {
    // The window lives on the stack and is gone before its parent, so the parent never deletes it.
    // exec() holds this method until it closes.
    TfrmTestKeys window(this);
    window.exec();
}

void TfrmSetup::ShowMessage(const QString& text) const {
    // Without a User the text is dropped; btnOKClick then simply leaves the dialog open.
    if (FCommands.User != nullptr) FCommands.User->ShowMessage(text);
}

}  // namespace tavomir
