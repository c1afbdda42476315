// TInsertCommands: the insertion routines, the editor's directive and function menus, the
// "Insert >" menu's pickers and the game icons.
#include "ui/TInsertCommands.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <map>
#include <optional>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/LabelDialogRules.h"
#include "ui/MenuPlaces.h"
#include "ui/ScriptInsertLines.h"
#include "ui/TCaretContext.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainGameIconWindow.h"
#include "ui/TPrivateFonts.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGameIcons.h"
#include "ui/TfrmMain.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// One item of the "Insert >" menu: its action and the submenu that holds it (none: the menu).
struct TInsertMenuItem {
    // Looked up by name in the window when the menu is filled, so it must match the name the
    // action was made with.
    const char* Action;
    // Items that give the same text share one submenu, which stands where the first of them is
    // listed.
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
    {"actLoremIpsum"}, {"actMissingLabels", "Validation check"}, {"actMissingFonts", "Validation check"}, {"actImageEnc"},
    {"actReadPDFModY", "PDF module as script"}, {"actReadPDFModN", "PDF module as script"}, {"actObjectFrames"},
};

// The editor's selection as line and index pairs; without one, the caret twice.
struct TEditorSelection {
    int LineFrom = 0;
    int IndexFrom = 0;
    int LineTo = 0;
    int IndexTo = 0;
};

// QScintilla reports -1 for every position when nothing is selected; the caret then stands for
// both ends, so that callers can reselect without a special case.
TEditorSelection SelectionOf(const TScriptEditor& editor) {
    TEditorSelection selection;
    editor.getSelection(&selection.LineFrom, &selection.IndexFrom, &selection.LineTo, &selection.IndexTo);
    if (selection.LineFrom < 0) {
        editor.getCursorPosition(&selection.LineFrom, &selection.IndexFrom);
        selection.LineTo = selection.LineFrom;
        selection.IndexTo = selection.IndexFrom;
    }
    return selection;
}

// The positions are those taken before the text was replaced and are not adjusted to its new
// length. With the caret alone at index 4, a colour inserted there ends up to the right of the
// restored caret.
void Reselect(TScriptEditor& editor, const TEditorSelection& selection) {
    editor.setSelection(selection.LineFrom, selection.IndexFrom, selection.LineTo, selection.IndexTo);
}

// Generated lines end in CR LF; a script that keeps LF line ends gets LF, so that no file mixes
// the two.
QString WithEditorLineEnds(const TScriptEditor& editor, QString text) {
    if (editor.eolMode() == QsciScintilla::EolWindows) return text;
    // Just the CR LF pairs are changed; a lone "\n" in the text passes through as it is.
    text.replace(QStringLiteral("\r\n"), editor.eolMode() == QsciScintilla::EolMac ? QStringLiteral("\r") : QStringLiteral("\n"));
    return text;
}

// Names are compared with their brackets and without regard to case, so "cost" is looked up as
// "[cost]" and finds "[Cost]". The first match wins, and null means that no label has the name.
const TLabel* FindLabel(const TLabelList& labels, QString name) {
    if (!name.startsWith(u'[')) name = u'[' + name + u']';
    for (const TLabel& label : labels)
        if (label.Name.compare(name, Qt::CaseInsensitive) == 0) return &label;
    return nullptr;
}

// The edit items in the order the editor's menus show them; "-" is a separator.
constexpr const char* EditActionItems[] = {"actEditUndo", "actEditRedo",      "-", "actEditCut", "actEditCopy",
                                           "actEditPaste", "actEditDelete", "-", "actEditSelectAll", "-"};

}  // namespace

TInsertCommands::TInsertCommands(TfrmMain& window) : FWindow(window) {}

// actInsert is looked up rather than made here, so the window must have it before this runs. The
// menu made at the end is needed by actInsertExecute, which opens it without a null check.
void TInsertCommands::CreateActions() {
    QAction* insert = FWindow.Action(QStringLiteral("actInsert"));
    insert->setText(QStringLiteral("Insert >"));
    insert->setEnabled(true);
    connect(insert, &QAction::triggered, this, &TInsertCommands::actInsertExecute);
    // Joins a new action to a method without arguments; leaving out the keys gives an action
    // without a shortcut.
    const auto bind = [this](const char* name, const char* caption, void (TInsertCommands::*execute)(), const QKeySequence& keys = {}) {
        connect(FWindow.MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption), keys), &QAction::triggered, this, execute);
    };
    bind("actPickLabel", "Label", &TInsertCommands::actPickLabelExecute, QKeySequence(Qt::Key_F8));
    bind("actPickFrame", "Frame", &TInsertCommands::actPickFrameExecute, QKeySequence(Qt::CTRL | Qt::Key_F8));
    bind("actPickColor", "Color", &TInsertCommands::actPickColorExecute, QKeySequence(Qt::Key_F9));
    bind("actPickGradient", "Gradient", &TInsertCommands::actPickGradientExecute, QKeySequence(Qt::CTRL | Qt::Key_F9));
    bind("actPickImage", "Image", &TInsertCommands::actPickImageExecute);
    // The two font actions share WriteFontLine and differ in its flag, so they are connected by
    // lambdas instead of bind.
    connect(FWindow.MakeAction(QStringLiteral("actPickFont"), QStringLiteral("Font")), &QAction::triggered, this,
            [this] { WriteFontLine(false); });
    connect(FWindow.MakeAction(QStringLiteral("actPickHTMLfont"), QStringLiteral("HTMLfont")), &QAction::triggered, this,
            [this] { WriteFontLine(true); });
    bind("actPickSymbol", "Symbol", &TInsertCommands::actPickSymbolExecute);
    // The dialog is an argument of the call, so it has closed before WriteFileLine looks up the
    // editor and checks the chosen name.
    connect(FWindow.MakeAction(QStringLiteral("actPickLink"), QStringLiteral("Link")), &QAction::triggered, this,
            [this] { WriteFileLine(QStringLiteral("LINK"), FWindow.Module().OpenLinkFileDialog()); });
    connect(FWindow.MakeAction(QStringLiteral("actPickInclude"), QStringLiteral("Include script")), &QAction::triggered, this,
            [this] { WriteFileLine(QStringLiteral("INCLUDE"), FWindow.Module().OpenScriptDialog(false, QString())); });
    // Left empty here, because actions that other classes create may not exist yet.
    popInsert = new QMenu(QStringLiteral("Insert >"), &FWindow);
    popInsert->setObjectName(QStringLiteral("popInsert"));
    connect(popInsert, &QMenu::aboutToShow, this, &TInsertCommands::FillInsertMenu);
}

// Filled when first shown, once every action of the window exists.
void TInsertCommands::FillInsertMenu() {
    // Filling happens once: an action created after the first showing would not appear in the
    // menu.
    if (!popInsert->isEmpty()) return;
    std::map<QString, QMenu*> submenus;
    for (const TInsertMenuItem& item : InsertMenuItems) {
        QAction* action = FWindow.Action(QString::fromLatin1(item.Action));
        if (action == nullptr) continue;
        if (item.Submenu == nullptr) {
            popInsert->addAction(action);
            continue;
        }
        // A reference into the map: a submenu name seen for the first time gives a null entry, and
        // the assignment below stores the new menu in it for later items.
        QMenu*& submenu = submenus[QString::fromLatin1(item.Submenu)];
        if (submenu == nullptr) submenu = popInsert->addMenu(QString::fromLatin1(item.Submenu));
        submenu->addAction(action);
    }
}

void TInsertCommands::actInsertExecute() {
    const auto* button = FWindow.findChild<QPushButton*>(QStringLiteral("btnInsert"));
    PopupBesideButton(button, *popInsert);
}

// The paste goes into the editor's undo as the user's own paste would.
void TInsertCommands::InsertText(TScriptEditor* editor, const QString& text) {
    // A missing or read-only editor ends the call before the clipboard is touched.
    if (editor == nullptr || editor->isReadOnly()) return;
    // The alternative mode writes straight over the selection and leaves the clipboard alone.
    if (FWindow.Settings().PasteModeAlt) {
        editor->replaceSelectedText(text);
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* held = clipboard->mimeData();
    // The text is copied out now, because setText below replaces the data that held points to.
    const std::optional<QString> earlierText = held != nullptr && held->hasText() ? std::optional(held->text()) : std::nullopt;
    clipboard->setText(text);
    editor->paste();
    // Earlier text is put back; if there was none, the clipboard is cleared so that the inserted
    // text does not stay on it.
    if (earlierText) clipboard->setText(*earlierText);
    else clipboard->clear();
}

// The caret stands behind the first text once it is in, so the second follows it directly. Each
// part passes through InsertText and its checks.
void TInsertCommands::InsertText2(TScriptEditor* editor, const QString& first, const QString& second) {
    InsertText(editor, first);
    InsertText(editor, second);
}

void TInsertCommands::InsertText3(TScriptEditor* editor, const QString& first, const QString& second, const QString& third) {
    InsertText2(editor, first, second);
    InsertText(editor, third);
}

// Zero means no directive. An empty line from the wizard leaves the text, the focus and the caret
// context as they were.
void TInsertCommands::DirectiveMenuClick(int number) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (number == 0 || editor == nullptr || FWindow.CurrentDeck() == nullptr) return;
    const QString line = FWindow.Wizards().WizardDirectiveLine(number, *FWindow.CurrentDeck());
    if (line.isEmpty()) return;
    InsertText(editor, line);
    AfterMenuInsert(*editor);
}

void TInsertCommands::FunctionMenuClick(int number) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    // The range is checked before Function is asked for the entry, as the numbers run from 1 to
    // FunctionCount.
    if (number < 1 || number > FunctionCount || editor == nullptr) return;
    // The bracket is left open, so that the caret stands where the first argument goes.
    InsertText(editor, QString::fromUtf16(Function(number).Name) + u'(');
    AfterMenuInsert(*editor);
}

// Run after the text is in: the editor gets the focus back from the menu, and the caret context is
// worked out again for the caret's new place.
void TInsertCommands::AfterMenuInsert(TScriptEditor& editor) {
    editor.setFocus();
    FWindow.Caret().UpdateCaretContext();
}

// Writes over the selection without using the clipboard, unlike InsertText in its usual mode. A
// read-only editor keeps its text but still gets the focus, so callers need no check of their own.
void TInsertCommands::WritePickedText(TScriptEditor& editor, const QString& text) {
    if (!editor.isReadOnly()) editor.replaceSelectedText(WithEditorLineEnds(editor, text));
    editor.setFocus();
}

void TInsertCommands::actPickColorExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    // Position and text are both taken before the dialog opens: the text is the picker's starting
    // point and the fallback, the position is for Reselect.
    const TEditorSelection selection = SelectionOf(*editor);
    const QString selected = editor->selectedText();
    // The picker is given the deck just while automatic building is switched on; otherwise it gets
    // null.
    const TResult<QString> picked =
        FWindow.Module().PickColor(ColorPickerStartText(selected), FWindow.Switches().IsAutoBuild() ? FWindow.CurrentDeck() : nullptr);
    const bool chosen = picked && !picked.Value().isEmpty();
    // Without a choice the text held from before the dialog is written back, so that the selection
    // reads as it did when the command began.
    editor->replaceSelectedText(chosen ? picked.Value() : selected);
    Reselect(*editor, selection);
    editor->setFocus();
}

void TInsertCommands::actPickGradientExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const TEditorSelection selection = SelectionOf(*editor);
    const std::optional<QString> gradient = FPickers->PickGradient(&FWindow, FWindow.CurrentDeck(), editor->selectedText());
    // Unlike the colour command, a cancelled or empty gradient leaves the editor's text untouched.
    if (gradient && !gradient->isEmpty()) {
        editor->replaceSelectedText(*gradient);
        Reselect(*editor, selection);
    }
    editor->setFocus();
}

void TInsertCommands::WriteFontLine(bool htmlFont) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    const std::optional<TFontChoice> font = FPickers->ChooseFont(&FWindow);
    if (!font) return editor->setFocus();
    // The counter moves on when an HTML font line is written; a cancelled dialog or a plain FONT
    // line uses up no number.
    WritePickedText(*editor, htmlFont ? HtmlFontLine(FHtmlFontCounter++, *font) : FontLine(*font));
}

void TInsertCommands::actPickImageExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    TDMBase& module = FWindow.Module();
    // A reference to the module's own state, not a copy: the dialog puts the chosen name into it,
    // and it is read from there.
    TFileDialogState& dialog = module.OpenPictureDialogState();
    if (!module.RunWindowFileDialog(TFileDialogKind::Open, dialog) || dialog.FileName.isEmpty()) return editor->setFocus();
    // This needs a current deck whenever there is a current editor, as do the label, frame and
    // file commands.
    WritePickedText(*editor, PictureNameText(dialog.FileName, FWindow.CurrentDeck()->Document().WorkFolder));
}

void TInsertCommands::WriteFileLine(const QString& directive, const TResult<QString>& chosen) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    // A failed or cancelled dialog, a folder and a name that does not exist all end here, so that
    // no line is written for a file that is not there.
    if (!chosen || chosen.Value().isEmpty() || !QFileInfo(chosen.Value()).isFile()) return editor->setFocus();
    WritePickedText(*editor, FileDirectiveLine(directive, chosen.Value(), FWindow.CurrentDeck()->Document().WorkFolder));
}

void TInsertCommands::actPickSymbolExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    const std::optional<TSymbolChoice> symbol =
        FPickers->PickSymbol(&FWindow, QStringLiteral("Insert symbol"), FWindow.Settings().SymbolFont, FWindow.Settings().SymbolType);
    if (!symbol) return editor->setFocus();
    // The settings are updated before the text is tested, so closing the dialog with a font or
    // type but no symbol still keeps them for next time. An empty font name leaves the stored one.
    if (!symbol->FontName.isEmpty()) FWindow.Settings().SymbolFont = symbol->FontName;
    FWindow.Settings().SymbolType = symbol->Mode;
    if (symbol->Text.isEmpty()) return editor->setFocus();
    WritePickedText(*editor, symbol->Text);
}

void TInsertCommands::actPickFrameExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    const TListFrame& frames = FWindow.CurrentDeck()->Frames();
    TLabelPickRequest request{QStringLiteral("Insert frame"), frames.GetFrameRefs(), frames.GetFrameDefs(), true};
    request.KeepDuplicates = false;
    // Lets the dialog show a frame's place in the script by calling back while PickLabel is still
    // running.
    request.FindInScript = [this](const QString& name) { FindTextInEditor(name); };
    const std::optional<TLabelPick> frame = FPickers->PickLabel(&FWindow, request);
    if (!frame || frame->Text.isEmpty()) return editor->setFocus();
    WritePickedText(*editor, frame->Text);
}

void TInsertCommands::actPickLabelExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    TLabelPickRequest request{QStringLiteral("Insert label"), {}, {}, false};
    request.InsertTagsHidden = false;
    request.FindInScript = [this](const QString& name) { FindTextInEditor(name); };
    // Names and Values grow together, so one index gives a label and its value in both lists.
    for (const TLabel& label : FWindow.CurrentDeck()->Labels()) {
        request.Names.append(label.Name);
        request.Values.append(label.Value);
    }
    const std::optional<TLabelPick> pick = FPickers->PickLabel(&FWindow, request);
    // An empty text stands for a cancelled dialog as well as for a label that LabelPickText could
    // not find; neither writes anything.
    const QString text = pick ? LabelPickText(*pick) : QString();
    if (text.isEmpty()) return editor->setFocus();
    WritePickedText(*editor, text);
}

// A plain pick is inserted as the dialog made it. The other kinds are built from the label's
// value, so the label is looked up in the deck by name, and an unknown one gives an empty text.
QString TInsertCommands::LabelPickText(const TLabelPick& pick) const {
    if (pick.Kind == TLabelPickKind::Plain) return pick.Text;
    const TLabel* label = FindLabel(FWindow.CurrentDeck()->Labels(), pick.LabelName);
    if (label == nullptr) return {};
    if (pick.Kind == TLabelPickKind::IconLines) return IconLines(label->Value, IconKeyWidth(pick.KeyWidth));
    return HtmlImageLines(label->Value, pick.Tags);
}

// The edit items, then one item per name with its number as data. Qt menus have no explicit
// column break: Qt makes columns by the screen's height, so the break is kept as the item's
// "columnBreak" property. The 84 functions fit a 1024 x 768 screen that way; the 190 directives
// in columns of the edit items' width do not (the menu ran past the screen's right edge), so
// they sit in one submenu per initial letter, each a single column.
void TInsertCommands::CreateEditorMenus() {
    // The edit actions must exist by now, because CreateEditorMenu adds them to both menus by
    // name.
    popEditDir = CreateEditorMenu(QStringLiteral("popEditDir"), DirectiveMenuNames(), &TInsertCommands::DirectiveMenuClick, true);
    popEditFun = CreateEditorMenu(QStringLiteral("popEditFun"), FunctionMenuNames(), &TInsertCommands::FunctionMenuClick, false);
}

QMenu* TInsertCommands::CreateEditorMenu(const QString& name, const std::vector<TInsertMenuName>& names,
                                         void (TInsertCommands::*click)(int), bool byLetter) {
    auto* menu = new QMenu(&FWindow);
    menu->setObjectName(name);
    for (const char* item : EditActionItems) {
        if (QLatin1String(item) == QLatin1String("-")) menu->addSeparator();
        else menu->addAction(FWindow.Action(QString::fromLatin1(item)));
    }
    QMenu* letterMenu = nullptr;
    for (const TInsertMenuName& entry : names) {
        QMenu* target = menu;
        if (byLetter) {
            const QString letter = entry.Name.left(1).toUpper();
            // A new submenu starts whenever the initial differs from the one before, so the names
            // must come sorted by letter: with A, B, A the menu would show two submenus titled
            // "A".
            if (letterMenu == nullptr || letterMenu->title() != letter) letterMenu = menu->addMenu(letter);
            target = letterMenu;
        }
        QAction* action = target->addAction(entry.Name);
        action->setData(entry.Number);
        if (!byLetter) action->setProperty("columnBreak", entry.ColumnBreak);
        // The number is captured by value, since the loop's entry is gone by the time the item is
        // clicked; click chooses the directive or the function handler.
        connect(action, &QAction::triggered, this, [this, click, number = entry.Number] { (this->*click)(number); });
    }
    // Undo, Cut, Paste and the others are brought up to date each time the menu opens.
    connect(menu, &QMenu::aboutToShow, &FWindow, &TfrmMain::UpdateEditActions);
    return menu;
}

// No status text and no change of focus: the label dialog stays in front while the editor shows
// where the name is used.
void TInsertCommands::FindTextInEditor(const QString& text) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    const TTextPoint selectionStart = EditorSelectionStart(*editor);
    const std::optional<TTextSpan> found = FindNextOccurrence(EditorLines(*editor), text, selectionStart);
    // When the name is not found, the selection shrinks to its start, so no earlier match stays
    // marked and a further search begins at the same point.
    if (!found) return SelectEditorRange(*editor, selectionStart, selectionStart);
    SelectEditorRange(*editor, found->Start, found->End);
    // Selecting alone may leave the match inside a folded or hidden part, so its line is made
    // visible.
    editor->ensureLineVisible(found->Start.Line);
}

// The "Insert >" menu lists this action too, so it must be made before that menu is first shown,
// or the item is left out.
void TInsertCommands::CreateGameIconAction() {
    connect(FWindow.MakeAction(QStringLiteral("actGameIcons"), QStringLiteral("Game icons"), QKeySequence(Qt::CTRL | Qt::Key_F5)),
            &QAction::triggered, this, &TInsertCommands::actGameIconsExecute);
}

void TInsertCommands::actGameIconsExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    TfrmGameIcons* icons = FWindow.GameIcons().Window();
    if (editor == nullptr || icons == nullptr) return;
    // Without a usable icon font the dialog is not opened, and the editor just gets the focus.
    if (!icons->PrepareIconFont(FWindow.Fonts().GameIconFontAlias(), true)) return editor->setFocus();
    icons->exec();
    // Read after exec returns, when the dialog has closed; an empty result leaves the deck's
    // modified mark as it was.
    const QString lines = icons->InsertResult();
    if (lines.isEmpty()) return editor->setFocus();
    FWindow.CurrentDeck()->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
    // Goes through InsertText rather than WritePickedText, so the PasteModeAlt setting decides
    // whether the clipboard is used.
    InsertText(editor, lines);
    editor->setFocus();
}

}  // namespace tavomir
