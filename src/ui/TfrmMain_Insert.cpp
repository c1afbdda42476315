// TfrmMain: inserting into the script: the insertion routines every generated text goes through,
// the directive and function menus, and the pickers of the "Insert >" menu.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <map>
#include <optional>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/ScriptInsertLines.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// One item of the "Insert >" menu: its action and the submenu that holds it (none: the menu).
struct TInsertMenuItem {
    // Has to equal the action's key in FActions. FillInsertMenu looks it up by this text and skips
    // the item without a message when nothing is found.
    const char* Action;
    // Items with the same text share one submenu, which takes its place in the menu where the
    // first of them that has an action stands.
    const char* Submenu = nullptr;
};

// The designed order. Generators whose actions the window does not have are left out.
constexpr TInsertMenuItem InsertMenuItems[] = {
    {"actPickLabel"}, {"actPickFrame"}, {"actPickColor"}, {"actPickGradient"}, {"actPickExpression"},
    {"actPickImage"}, {"actPickFont", "Font"}, {"actPickHTMLfont", "Font"}, {"actPickSymbol"}, {"actGameIcons"},
    {"actPickLink"}, {"actPickFolder"}, {"actPickInclude", "Include"}, {"actIncludeCreate", "Include"},
    {"actIncludeOpenAll", "Include"}, {"actAutoLayoutMono", "Auto layout"}, {"actAutoLayoutColor", "Auto layout"},
    {"actAutoLayoutMonoInv", "Auto layout"}, {"actAutoLayoutMonoRandom", "Auto layout"},
    {"actAutoLayoutColorRandom", "Auto layout"}, {"actAutoLayoutMonoInvRandom", "Auto layout"}, {"actConvertTEXT"},
    {"actLoremIpsum"}, {"actMissingLabels"}, {"actMissingFonts"}, {"actImageEnc"},
    {"actReadPDFModY", "PDF module as script"}, {"actReadPDFModN", "PDF module as script"}, {"actObjectFrames"},
};

// The editor's selection as line and index pairs; without one, the caret twice.
struct TEditorSelection {
    int LineFrom = 0;
    int IndexFrom = 0;
    int LineTo = 0;
    int IndexTo = 0;
};

// The result is read before a picker changes the text, so that Reselect can restore the same range
// afterwards.
TEditorSelection SelectionOf(const TScriptEditor& editor) {
    TEditorSelection selection;
    editor.getSelection(&selection.LineFrom, &selection.IndexFrom, &selection.LineTo, &selection.IndexTo);
    // QScintilla reports -1 in all four values when nothing is selected. The caret then serves as
    // both ends, and Reselect puts the caret back there.
    if (selection.LineFrom < 0) {
        editor.getCursorPosition(&selection.LineFrom, &selection.IndexFrom);
        selection.LineTo = selection.LineFrom;
        selection.IndexTo = selection.IndexFrom;
    }
    return selection;
}

// The positions are those taken before the edit. With a caret at column 4 and no selection, the
// caret is back at column 4 after the insert, in front of the new text.
void Reselect(TScriptEditor& editor, const TEditorSelection& selection) {
    editor.setSelection(selection.LineFrom, selection.IndexFrom, selection.LineTo, selection.IndexTo);
}

// Generated lines end in CR LF; a script that keeps LF line ends gets LF, so that no file mixes
// the two.
QString WithEditorLineEnds(const TScriptEditor& editor, QString text) {
    // Windows line ends are what the generated text already has, so it passes unchanged. Below,
    // just the pair CR LF is replaced, by CR in Mac mode and by LF in Unix mode; a single LF in
    // the text stays as it is.
    if (editor.eolMode() == QsciScintilla::EolWindows) return text;
    text.replace(QStringLiteral("\r\n"), editor.eolMode() == QsciScintilla::EolMac ? QStringLiteral("\r") : QStringLiteral("\n"));
    return text;
}

// The name may come with or without its brackets: "logo" is searched as "[logo]", and case does
// not matter. The first match wins when a name occurs twice. The pointer leads into the given
// list, so it must not be kept beyond the list's life or past a change to it.
const TLabel* FindLabel(const TLabelList& labels, QString name) {
    if (!name.startsWith(u'[')) name = u'[' + name + u']';
    for (const TLabel& label : labels)
        if (label.Name.compare(name, Qt::CaseInsensitive) == 0) return &label;
    return nullptr;
}

}  // namespace

// actInsert must already be in FActions when this runs, because at() throws for a missing key. The
// other actions are made here, and the menu itself stays empty until it is first opened.
void TfrmMain::CreateInsertActions() {
    QAction* insert = FActions.at(QStringLiteral("actInsert"));
    insert->setText(QStringLiteral("Insert >"));
    insert->setEnabled(true);
    connect(insert, &QAction::triggered, this, &TfrmMain::actInsertExecute);
    // Makes one action and connects it to its method in a single step. The names passed below are
    // those InsertMenuItems uses, so a renamed action has to be changed in both places or its menu
    // item disappears.
    const auto bind = [this](const char* name, const char* caption, void (TfrmMain::*execute)(), const QKeySequence& keys = {}) {
        connect(MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption), keys), &QAction::triggered, this, execute);
    };
    bind("actPickLabel", "Label", &TfrmMain::actPickLabelExecute, QKeySequence(Qt::Key_F8));
    bind("actPickFrame", "Frame", &TfrmMain::actPickFrameExecute, QKeySequence(Qt::CTRL | Qt::Key_F8));
    bind("actPickColor", "Color", &TfrmMain::actPickColorExecute, QKeySequence(Qt::Key_F9));
    bind("actPickGradient", "Gradient", &TfrmMain::actPickGradientExecute, QKeySequence(Qt::CTRL | Qt::Key_F9));
    bind("actPickImage", "Image", &TfrmMain::actPickImageExecute);
    bind("actPickFont", "Font", &TfrmMain::actPickFontExecute);
    bind("actPickHTMLfont", "HTMLfont", &TfrmMain::actPickHTMLfontExecute);
    bind("actPickSymbol", "Symbol", &TfrmMain::actPickSymbolExecute);
    bind("actPickLink", "Link", &TfrmMain::actPickLinkExecute);
    bind("actPickInclude", "Include script", &TfrmMain::actPickIncludeExecute);
    popInsert = new QMenu(QStringLiteral("Insert >"), this);
    popInsert->setObjectName(QStringLiteral("popInsert"));
    // The signal comes before each opening, and FillInsertMenu returns at once when the menu has
    // entries.
    connect(popInsert, &QMenu::aboutToShow, this, &TfrmMain::FillInsertMenu);
}

// Filled when first shown, once every action of the window exists.
void TfrmMain::FillInsertMenu() {
    // Actions created after the first filling do not appear any more, since a menu with entries is
    // left as it is.
    if (!popInsert->isEmpty()) return;
    std::map<QString, QMenu*> submenus;
    for (const TInsertMenuItem& item : InsertMenuItems) {
        const auto action = FActions.find(QString::fromLatin1(item.Action));
        if (action == FActions.end()) continue;
        if (item.Submenu == nullptr) {
            popInsert->addAction(action->second);
            continue;
        }
        // The reference is to the map's own slot, which starts as null for a new text, so the menu
        // created on the next line is remembered. actPickFont creates "Font" this way and
        // actPickHTMLfont finds it. Because the action was looked up first, a submenu without any
        // action is never created.
        QMenu*& submenu = submenus[QString::fromLatin1(item.Submenu)];
        if (submenu == nullptr) submenu = popInsert->addMenu(QString::fromLatin1(item.Submenu));
        submenu->addAction(action->second);
    }
}

void TfrmMain::actInsertExecute() {
    const auto* button = findChild<QPushButton*>(QStringLiteral("btnInsert"));
    // The menu opens at the button's top right corner. If the window has no such button, it opens
    // at the mouse pointer.
    popInsert->popup(button != nullptr ? button->mapToGlobal(QPoint(button->width(), 0)) : QCursor::pos());
}

// The paste goes into the editor's undo as the user's own paste would.
void TfrmMain::InsertText(TScriptEditor* editor, const QString& text) {
    if (editor == nullptr || editor->isReadOnly()) return;
    // The alternative mode writes straight into the editor and leaves the clipboard alone. The
    // normal mode below borrows the clipboard for one paste.
    if (FSettings.PasteModeAlt) {
        editor->replaceSelectedText(text);
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* held = clipboard->mimeData();
    // The text must be copied out now, because the clipboard's mime data may no longer be used
    // once setText has replaced it. The optional keeps "no text held" apart from an empty text.
    const std::optional<QString> earlierText = held != nullptr && held->hasText() ? std::optional(held->text()) : std::nullopt;
    clipboard->setText(text);
    editor->paste();
    // Puts the user's text back after the paste. If there was none, the clipboard is cleared so
    // that the inserted script text does not stay in it.
    if (earlierText) clipboard->setText(*earlierText);
    else clipboard->clear();
}

// The first part replaces a selection, and the second goes in at the caret that the first leaves
// behind. Both pass through InsertText separately, so the read-only check and the clipboard
// exchange are repeated for each.
void TfrmMain::InsertText2(TScriptEditor* editor, const QString& first, const QString& second) {
    InsertText(editor, first);
    InsertText(editor, second);
}

void TfrmMain::InsertText3(TScriptEditor* editor, const QString& first, const QString& second, const QString& third) {
    InsertText2(editor, first, second);
    InsertText(editor, third);
}

// Number 0 stands for no directive. The deck is needed as well as the editor, because the line is
// worked out from it, and an empty line ends the command before editor or focus is touched.
void TfrmMain::DirectiveMenuClick(int number) {
    TScriptEditor* editor = CurrentEditor();
    if (number == 0 || editor == nullptr || CurrentDeck() == nullptr) return;
    const QString line = WizardDirectiveLine(number, *CurrentDeck());
    if (line.isEmpty()) return;
    InsertText(editor, line);
    AfterMenuInsert(*editor);
}

// Functions are numbered from 1 to FunctionCount, and the range is checked before the table is
// read. The opening bracket goes in with the name, so that the caret is ready for the first
// argument.
void TfrmMain::FunctionMenuClick(int number) {
    TScriptEditor* editor = CurrentEditor();
    if (number < 1 || number > FunctionCount || editor == nullptr) return;
    InsertText(editor, QString::fromUtf16(Function(number).Name) + u'(');
    AfterMenuInsert(*editor);
}

// The focus goes back to the editor so that typing can continue there. The caret context is
// refreshed after the insert because the caret now stands behind new text.
void TfrmMain::AfterMenuInsert(TScriptEditor& editor) {
    editor.setFocus();
    UpdateCaretContext();
}

// The common end of most pickers. Line ends are adapted here, so callers pass their text as
// generated. A read-only editor gets no text, but still gets the focus back from the dialog.
void TfrmMain::WritePickedText(TScriptEditor& editor, const QString& text) {
    if (!editor.isReadOnly()) editor.replaceSelectedText(WithEditorLineEnds(editor, text));
    editor.setFocus();
}

// A cancelled picker writes the selected text back as it was; the selection keeps its place.
void TfrmMain::actPickColorExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const TEditorSelection selection = SelectionOf(*editor);
    const QString selected = editor->selectedText();
    // The selected text gives the picker its starting colour. The deck is handed over only while
    // automatic building is on; otherwise the picker gets a null pointer.
    const TResult<QString> picked = FModule->PickColor(ColorPickerStartText(selected), FSwitches->IsAutoBuild() ? CurrentDeck() : nullptr);
    // A failed result and an empty one both count as not chosen. The order matters: Value() is
    // read only after the result has proved good.
    const bool chosen = picked && !picked.Value().isEmpty();
    editor->replaceSelectedText(chosen ? picked.Value() : selected);
    Reselect(*editor, selection);
    editor->setFocus();
}

// Unlike the colour picker, a cancelled gradient picker leaves the text untouched, so nothing is
// written and the selection needs no restoring.
void TfrmMain::actPickGradientExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const TEditorSelection selection = SelectionOf(*editor);
    const std::optional<QString> gradient = FPickers->PickGradient(this, CurrentDeck(), editor->selectedText());
    if (gradient && !gradient->isEmpty()) {
        editor->replaceSelectedText(*gradient);
        Reselect(*editor, selection);
    }
    editor->setFocus();
}

void TfrmMain::actPickFontExecute() { WriteFontLine(false); }

void TfrmMain::actPickHTMLfontExecute() { WriteFontLine(true); }

void TfrmMain::WriteFontLine(bool htmlFont) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    const std::optional<TFontChoice> font = FPickers->ChooseFont(this);
    if (!font) return editor->setFocus();
    // The counter moves on only when an HTMLFONT line is made: a cancelled dialog has already
    // returned, and the conditional does not evaluate the branch for the plain font.
    WritePickedText(*editor, htmlFont ? HtmlFontLine(FHtmlFontCounter++, *font) : FontLine(*font));
}

void TfrmMain::actPickImageExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    // This is a reference to the state kept by the module, not a copy. The dialog writes its
    // answer into it, and the file name is read from the same object afterwards.
    TFileDialogState& dialog = FModule->OpenPictureDialogState();
    if (!FModule->RunWindowFileDialog(TFileDialogKind::Open, dialog) || dialog.FileName.isEmpty()) return editor->setFocus();
    WritePickedText(*editor, PictureNameText(dialog.FileName, CurrentDeck()->Document().WorkFolder));
}

// The dialog runs while the argument is worked out, so it is already closed when WriteFileLine
// looks for the editor.
void TfrmMain::actPickIncludeExecute() { WriteFileLine(QStringLiteral("INCLUDE"), FModule->OpenScriptDialog(false, QString())); }

void TfrmMain::actPickLinkExecute() { WriteFileLine(QStringLiteral("LINK"), FModule->OpenLinkFileDialog()); }

// Only a file that exists is written.
void TfrmMain::WriteFileLine(const QString& directive, const TResult<QString>& chosen) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    // A failed dialog, an empty name and a name that is no existing file, such as a folder, all
    // end here with just the focus returned.
    if (!chosen || chosen.Value().isEmpty() || !QFileInfo(chosen.Value()).isFile()) return editor->setFocus();
    WritePickedText(*editor, FileDirectiveLine(directive, chosen.Value(), CurrentDeck()->Document().WorkFolder));
}

void TfrmMain::actPickSymbolExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    const std::optional<TSymbolChoice> symbol =
        FPickers->PickSymbol(this, QStringLiteral("Insert symbol"), FSettings.SymbolFont, FSettings.SymbolType);
    if (!symbol) return editor->setFocus();
    // Font and mode are stored before the text is checked, so a choice made in the dialog is
    // remembered even when no symbol comes back. An empty font name keeps the stored one.
    if (!symbol->FontName.isEmpty()) FSettings.SymbolFont = symbol->FontName;
    FSettings.SymbolType = symbol->Mode;
    if (symbol->Text.isEmpty()) return editor->setFocus();
    WritePickedText(*editor, symbol->Text);
}

void TfrmMain::actPickFrameExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    const TListFrame& frames = CurrentDeck()->Frames();
    TLabelPickRequest request{QStringLiteral("Insert frame"), frames.GetFrameRefs(), frames.GetFrameDefs(), true};
    request.KeepDuplicates = false;
    request.FindInScript = [this](const QString& name) { FindTextInEditor(name); };
    const std::optional<TLabelPick> frame = FPickers->PickLabel(this, request);
    if (!frame || frame->Text.isEmpty()) return editor->setFocus();
    WritePickedText(*editor, frame->Text);
}

void TfrmMain::actPickLabelExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    TLabelPickRequest request{QStringLiteral("Insert label"), {}, {}, false};
    request.InsertTagsHidden = false;
    request.FindInScript = [this](const QString& name) { FindTextInEditor(name); };
    // Names and Values grow together, one entry each per label, so that the same index in both
    // lists belongs to the same label.
    for (const TLabel& label : CurrentDeck()->Labels()) {
        request.Names.append(label.Name);
        request.Values.append(label.Value);
    }
    const std::optional<TLabelPick> pick = FPickers->PickLabel(this, request);
    // A cancelled dialog and a label that LabelPickText cannot find both give an empty text, so
    // one check below covers the two cases.
    const QString text = pick ? LabelPickText(*pick) : QString();
    if (text.isEmpty()) return editor->setFocus();
    WritePickedText(*editor, text);
}

// The ICON and HTMLIMAGE lines read the chosen label's value; a label the deck does not have
// gives nothing.
QString TfrmMain::LabelPickText(const TLabelPick& pick) const {
    // A plain pick already carries its finished text and needs no label. The other kinds are built
    // from the label's value in the current deck.
    if (pick.Kind == TLabelPickKind::Plain) return pick.Text;
    const TLabel* label = FindLabel(CurrentDeck()->Labels(), pick.LabelName);
    if (label == nullptr) return {};
    if (pick.Kind == TLabelPickKind::IconLines) return IconLines(label->Value, IconKeyWidth(pick.KeyWidth));
    return HtmlImageLines(label->Value, pick.Tags);
}

}  // namespace tavomir
