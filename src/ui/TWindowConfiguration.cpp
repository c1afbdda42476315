// TWindowConfiguration: the configuration dialog and the settings it applies to the window.
#include "ui/TWindowConfiguration.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/TCaretContext.h"
#include "ui/TCustomPanel.h"
#include "ui/TEditorKeys.h"
#include "ui/TLeftBar.h"
#include "ui/TLineCommands.h"
#include "ui/TLogMemo.h"
#include "ui/TMainHintPanel.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TSetupSettings.h"
#include "ui/TSidePanels.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmSetup.h"

namespace tavomir {


// Runs the setup dialog and carries its confirmed values into the open window. The action prepared
// by CreateActions() opens the dialog with values read from the window's settings and its module;
// on confirmation ApplySetupValues() stores them and refreshes panels, editors, log, buttons and
// previews. Those refreshing steps mostly read the stored settings, not the dialog's values, so
// storing has to come first. The window and the log are held by reference and must stay alive
// while this object is used.
TWindowConfiguration::TWindowConfiguration(TfrmMain& window, TLogMemo& log) : FWindow(window), meLog(log) {}

void TWindowConfiguration::CreateActions() {
    QAction* setup = FWindow.Action(QStringLiteral("actSetup"));
    setup->setText(QStringLiteral("Config"));
    setup->setEnabled(true);
    connect(setup, &QAction::triggered, this, &TWindowConfiguration::actSetupExecute);
}

void TWindowConfiguration::actSetupExecute() {
    TfrmSetup dialog(&FWindow, SetupCommands());
    dialog.SetValues(TSetupSettings::Read(FWindow.Settings(), FWindow.Module()));
    dialog.exec();
    // An unconfirmed dialog changes nothing here, but what its callbacks did while it was open,
    // such as resetting the preview widths, stays done.
    if (dialog.IsConfirmed()) ApplySetupValues(dialog.Values());
}

// The callbacks capture this object and User points at the window's own object, so the returned
// set must not be used after either is gone.
TSetupCommands TWindowConfiguration::SetupCommands() {
    TSetupCommands commands;
    commands.User = &FWindow.User();
    commands.ConvertComments = [this](QChar from, QChar to) { FWindow.LineCommands().ConvertCommentChars(from, to); };
    commands.RegisterExtension = [this] { FWindow.Module().RegisterScriptExtension(); };
    commands.PickColor = [this](const QString& colorText) -> std::optional<QString> {
        TResult<QString> picked = FWindow.Module().PickColor(colorText, FWindow.CurrentDeck());
        // A result without a value becomes an empty optional; its reason is not passed on to the
        // dialog.
        if (!picked) return std::nullopt;
        return picked.Value();
    };
    commands.BrowseProgram = [this](const QString& path) -> std::optional<QString> {
        TResult<QString> chosen = FWindow.Module().OpenExeDialog(path);
        if (!chosen) return std::nullopt;
        return chosen.Value();
    };
    commands.ResetHints = [this] { FWindow.Hints().ResetHints(); };
    commands.SaveKeys = [this] { FWindow.EditorKeys().SaveKeysFile(); };
    commands.ResetPreviewWidths = [this] {
        // A freshly constructed settings object supplies the designed widths, so the numbers are
        // not repeated here. Only the three widths are copied; the other settings keep their
        // values.
        const TMainSettings designed;
        TMainSettings& settings = FWindow.Settings();
        settings.WidthMemoPreview = designed.WidthMemoPreview;
        settings.WidthImagePreview = designed.WidthImagePreview;
        settings.WidthColorPreview = designed.WidthColorPreview;
        FWindow.Caret().ResizePreviewPanes();
    };
    return commands;
}

void TWindowConfiguration::ApplySetupValues(const TSetupValues& values) {
    if (const TFileResult written = TSetupSettings::WriteFileKeys(values); !written) FWindow.User().ShowMessage(written.Reason());
    FWindow.LeftBar().SetValidateBuildButtons(values.VbButtons);
    // The module must have its values before ApplyEditorColors() below, because
    // ApplyEditorSettings() reads the comment style from it.
    TSetupSettings::ApplyToModule(values, FWindow.Module());
    TMainSettings& settings = FWindow.Settings();
    // Fills the settings from which the following calls take widths, places, colours and sizes.
    // Run later, it would leave the window showing the previous values.
    TSetupSettings::ApplyToWindow(values, settings);
    FWindow.CustomPanel().Place();
    FWindow.SidePanels().SetTagPanelWidth(settings.PanelTagWidth);
    FWindow.SidePanels().SetTagPanelPlace(settings.TagPanel);
    ApplyEditorColors();
    SetButtonFontSize(settings.ButtonSize);
    // The preview switches, widths and colours show at once on the caret line.
    FWindow.Caret().ResizePreviewPanes();
    FWindow.Caret().UpdateCaretContext();
}

void TWindowConfiguration::ApplyEditorColors() {
    for (int index = 0; index < FWindow.DeckCount(); ++index) ApplyEditorSettings(*FWindow.Editor(index));
    // Changing a copy of the log's own palette keeps its other colour roles as they are.
    QPalette palette = meLog.palette();
    palette.setColor(QPalette::Base, PackedColor(FWindow.Settings().Colors.Back));
    palette.setColor(QPalette::Text, PackedColor(FWindow.Settings().Colors.Front));
    meLog.setPalette(palette);
}

void TWindowConfiguration::SetButtonFontSize(int size) {
    FWindow.Settings().ButtonSize = size;
    for (QAbstractButton* button : FWindow.findChildren<QAbstractButton*>()) {
        if (size == 8) {
            // A default-constructed QFont sets no attributes, so the button inherits its font
            // again instead of being fixed at 8 points.
            button->setFont(QFont());
            continue;
        }
        QFont font = button->font();
        font.setPointSize(size);
        button->setFont(font);
    }
}

void TWindowConfiguration::ApplyEditorSettings(TScriptEditor& editor) const {
    const TMainSettings& settings = FWindow.Settings();
    editor.ApplyColors(settings.Colors, settings.FontSize);
    editor.ApplyTabs(settings.EditorTab, settings.SpacesTab);
    editor.SetCommentStyle(FWindow.Module().CommentStyle());
}

void TWindowConfiguration::ApplyButtonFontSize() {
    const int size = FWindow.Settings().ButtonSize;
    // The overload called below sets any size literally, 8 included, so this return is what keeps
    // the buttons' original fonts.
    if (size == 8) return;
    SetButtonFontSize(static_cast<QWidget&>(FWindow), size);
}

// Unlike the overload with a size alone, this one neither stores the size in the settings nor
// treats 8 specially. The search covers the component's descendants, not the component itself, and
// changes only the size in each button's font.
void TWindowConfiguration::SetButtonFontSize(QWidget& component, int size) {
    for (QAbstractButton* button : component.findChildren<QAbstractButton*>()) {
        QFont font = button->font();
        font.setPointSize(size);
        button->setFont(font);
    }
}

}  // namespace tavomir
