// TGeneratorCommands: the automatic layouts, Convert TEXT in HTMLTEXT, the inserts that write
// script, and the files dropped on the window.
#include "ui/TGeneratorCommands.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/AutomaticLayout.h"
#include "engine/TEngine.h"
#include "platform/Checksums.h"
#include "platform/FileOperations.h"
#include "platform/FileResult.h"
#include "ui/EditorLines.h"
#include "ui/HtmlTextConversion.h"
#include "ui/ScriptGenerators.h"
#include "ui/TCardPanel.h"
#include "ui/TEventHook.h"
#include "ui/TInsertCommands.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmExpression.h"
#include "ui/TfrmMain.h"
#include "visual/TNewDeckScript.h"

namespace tavomir {

namespace {

// The six layouts: name, caption, shortcut and the (colour, inverse, random) switches.
struct TAutoLayoutAction {
    const char* Name;
    const char* Caption;
    QKeyCombination Keys;
    TAutoLayout Layout;
};

// Shift added to a layout's keys gives its random twin: Ctrl+F1 is black/white and Shift+Ctrl+F1
// the same with random set. No entry joins colour with inverse.
const TAutoLayoutAction AutoLayoutActions[] = {
    {"actAutoLayoutMono", "Black/white", Qt::CTRL | Qt::Key_F1, {false, false, false}},
    {"actAutoLayoutColor", "Color", Qt::CTRL | Qt::Key_F2, {true, false, false}},
    {"actAutoLayoutMonoInv", "White/black", Qt::CTRL | Qt::Key_F3, {false, true, false}},
    {"actAutoLayoutMonoRandom", "Black/white (random)", Qt::SHIFT | Qt::CTRL | Qt::Key_F1, {false, false, true}},
    {"actAutoLayoutColorRandom", "Color (random)", Qt::SHIFT | Qt::CTRL | Qt::Key_F2, {true, false, true}},
    {"actAutoLayoutMonoInvRandom", "White/black (random)", Qt::SHIFT | Qt::CTRL | Qt::Key_F3, {false, true, true}},
};

// The files of a folder, without its folders, by full name.
QStringList FolderFiles(const QString& folder) {
    QStringList files;
    // Hidden files are listed as well. The folder's own sorting is switched off because the full
    // names are sorted below.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort))
        files.append(file.absoluteFilePath());
    // This is a plain, case-sensitive text order: "B.png" comes before "a.png", and "img10.png"
    // before "img2.png".
    files.sort();
    return files;
}

// The lines the new-deck wizard writes when confirmed as it opens, without a template.
QStringList WizardDefaultLines(const QString& visualOptions, IUserQuestions& user) {
    TNewDeckInputs inputs = TNewDeckInputs::FromSettings();
    const QStringList messages = TNewDeckScript::ValidateInputs(inputs);
    for (const QString& message : messages) user.ShowMessage(message);
    // One message is enough to give up the whole script. The caller then gets an empty list, which
    // DropFolder can still add its own lines to.
    if (!messages.isEmpty()) return {};
    return TNewDeckScript::BuildScript(inputs, visualOptions);
}

}  // namespace

TGeneratorCommands::TGeneratorCommands(TfrmMain& window) : FWindow(window) {}

// Links that are not local files, such as a picture dragged from a web page, are left out. An
// empty list therefore means there is nothing here to take, which the drag and drop handlers rely
// on.
QStringList TGeneratorCommands::DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

void TGeneratorCommands::CreateActions() {
    FWindow.setAcceptDrops(true);
    for (const TAutoLayoutAction& entry : AutoLayoutActions) {
        QAction* action =
            FWindow.MakeAction(QString::fromLatin1(entry.Name), QString::fromLatin1(entry.Caption), QKeySequence(entry.Keys));
        action->setProperty("category", QStringLiteral("Layout"));
        // The switches are copied so that the lambda holds its own values and not a reference to
        // the loop's entry.
        const TAutoLayout layout = entry.Layout;
        connect(action, &QAction::triggered, this, [this, layout] { RunAutoLayout(layout.Color, layout.Inverse, layout.Random); });
    }
    // The type of execute is left open so that both member functions and lambdas can be bound; the
    // lambdas serve the commands that need an argument. Without keys the action has no shortcut.
    const auto bind = [this](const char* name, const QString& caption, auto execute, const QKeySequence& keys = {}) {
        QAction* action = FWindow.MakeAction(QString::fromLatin1(name), caption, keys);
        action->setProperty("category", QStringLiteral("Insert"));
        connect(action, &QAction::triggered, this, execute);
    };
    bind("actConvertTEXT", QStringLiteral("Convert TEXT in HTMLTEXT"), [this] { ConvertTextToHtmlText(FWindow.CurrentEditor()); });
    bind("actLoremIpsum", QStringLiteral("\"Lorem ipsum\" text"), &TGeneratorCommands::actLoremIpsumExecute, QKeySequence(Qt::CTRL | Qt::Key_F6));
    bind("actMissingLabels", QStringLiteral("Missing labels"), &TGeneratorCommands::actMissingLabelsExecute);
    bind("actMissingFonts", QStringLiteral("Missing fonts"), &TGeneratorCommands::actMissingFontsExecute);
    bind("actImageEnc", QStringLiteral("Image as encoding"), &TGeneratorCommands::actImageEncExecute);
    bind("actPickFolder", QStringLiteral("Folder"), &TGeneratorCommands::actPickFolderExecute);
    bind("actReadPDFModY", QStringLiteral("With names in text"), [this] { actReadPDFModExecute(true); });
    bind("actReadPDFModN", QStringLiteral("Without names in text"), [this] { actReadPDFModExecute(false); });
    bind("actObjectFrames", QStringLiteral("List of object frames"), &TGeneratorCommands::actObjectFramesExecute);
    bind("actPickExpression", QStringLiteral("Expression"), &TGeneratorCommands::actPickExpressionExecute);
    bind("actIncludeCreate", QStringLiteral("Create script"), &TGeneratorCommands::actIncludeCreateExecute);
    bind("actIncludeOpenAll", QStringLiteral("Open all"), &TGeneratorCommands::actIncludeOpenAllExecute);
}

void TGeneratorCommands::RunAutoLayout(bool color, bool inverse, bool random) {
    TDeck* deck = FWindow.CurrentDeck();
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (deck == nullptr || editor == nullptr || editor->isReadOnly()) return;
    // A save that fails or is called off ends the command here, before the deck or the script is
    // touched.
    if (!FWindow.ScriptFiles().actSaveExecute()) return;
    deck->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*deck);
    // The layout is worked out from the deck and not from the editor's text, so the deck has to be
    // brought up to date with the script first.
    FWindow.actValidateExecute();
    const std::optional<QStringList> lines = AutoLayoutLines(*deck, FWindow.Module().GetVisualOptions(), {color, inverse, random});
    // Without a layout the script stays as it is.
    if (!lines) return;
    const int lastLine = std::max(editor->lines() - 1, 0);
    // The layout goes in at the caret, so the caret is first put at the very end. The last line
    // carries no line break, so its length is its end column: with 12 lines, this is the end of
    // line index 11.
    editor->setCursorPosition(lastLine, editor->text(lastLine).size());
    FWindow.Inserts().InsertText(editor, AppendedLinesText(editor->text(), *lines, EditorLineBreak(*editor)));
    // The second validation takes in the lines just added, which the first one could not know.
    FWindow.actValidateExecute();
}

void TGeneratorCommands::ConvertTextToHtmlText(TScriptEditor* editor) {
    if (editor == nullptr || editor->isReadOnly()) return;
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function that converts the lines.
    const QStringList lines = tavomir::ConvertTextToHtmlText(EditorLines(*editor));
    // With everything selected the converted lines take the place of the whole script; otherwise
    // they would be added to the old text.
    editor->selectAll();
    FWindow.Inserts().InsertText(editor, lines.join(EditorLineBreak(*editor)));
    editor->setFocus();
}

// The common end of the commands that write script. It takes its own copy of the text, because it
// changes it. An empty text inserts nothing but still gives the focus back to the editor, so
// callers need not check for it.
void TGeneratorCommands::InsertGenerated(QString text) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    // Generators may end their lines with either kind of break; bringing them to "\n" first gives
    // WithEditorLineBreaks one form to start from.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.isEmpty()) FWindow.Inserts().InsertText(editor, WithEditorLineBreaks(*editor, text));
    editor->setFocus();
}

void TGeneratorCommands::actLoremIpsumExecute() { InsertGenerated(LoremIpsumText()); }

void TGeneratorCommands::actMissingLabelsExecute() { InsertGenerated(MissingLabelLines(MissingLabelNames(FWindow.CurrentDeck()->Jobs().TodoItems()))); }

void TGeneratorCommands::actMissingFontsExecute() { InsertGenerated(MissingFontLines(FWindow.CurrentDeck()->UsedFonts())); }

void TGeneratorCommands::actImageEncExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    // The state is taken by reference, so the dialog's choice is read back from it and what the
    // dialog changes stays with the module.
    TFileDialogState& dialog = FWindow.Module().OpenPictureDialogState();
    if (!FWindow.Module().RunWindowFileDialog(TFileDialogKind::Open, dialog) || dialog.FileName.isEmpty()) return editor->setFocus();
    const QFileInfo picture(dialog.FileName);
    const QStringList encoded = EncodeFileBase64Lines(picture.absoluteFilePath());
    // No encoded lines is taken as a failed read: the user is told, and the script is not changed.
    if (encoded.isEmpty()) {
        FWindow.User().ShowMessage(QStringLiteral("I can't read the image <%1>").arg(dialog.FileName));
        return editor->setFocus();
    }
    // The full path served for reading only; the script gets the bare file name beside the encoded
    // lines.
    FWindow.Inserts().WritePickedText(*editor, WithEditorLineBreaks(*editor, ImageEncodingText(picture.fileName(), encoded)));
}

void TGeneratorCommands::actPickFolderExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    // The copy starts the prompt at the deck's work folder and then holds the choice, without
    // changing the deck's own setting.
    QString folder = FWindow.CurrentDeck()->Document().WorkFolder;
    if (!PromptForFolder(QStringLiteral("Select a folder"), folder)) return editor->setFocus();
    // The sequence is named after the last part of the path: "/cards/art" gives "art". The files
    // come from FolderFiles, sorted and without subfolders.
    FWindow.Inserts().WritePickedText(*editor, WithEditorLineBreaks(*editor, FolderSequenceText(QDir(folder).dirName(), FolderFiles(folder))));
}

void TGeneratorCommands::actReadPDFModExecute(bool withNames) {
    const TResult<QString> chosen = FWindow.Module().OpenPdfDialog(QString());
    // A failed dialog and an empty name are treated alike: nothing is inserted and the focus goes
    // back.
    if (!chosen || chosen.Value().isEmpty()) return FWindow.EditorView().FocusCurrentEditor();
    InsertGenerated(FWindow.CurrentDeck()->GenerateModulePdfLines(chosen.Value(), FWindow.Module().GetCommentMark(), withNames));
}

void TGeneratorCommands::actObjectFramesExecute() { InsertGenerated(FWindow.CurrentDeck()->GetObjectFramesText()); }

void TGeneratorCommands::actPickExpressionExecute() {
    TfrmExpression dialog(&FWindow);
    dialog.SetEngine(&FWindow.Engine());
    dialog.SetDeck(FWindow.CurrentDeck());
    dialog.SetCardNumber(FWindow.CardPanel().CurrentCardNumber());
    // The deck and card have to be set before the dialog runs. How it was closed is not looked at:
    // its result text alone decides, and an empty one inserts nothing.
    dialog.exec();
    InsertGenerated(dialog.ResultText());
}

void TGeneratorCommands::actIncludeCreateExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    if (!editor->hasSelectedText()) {
        FWindow.User().ShowMessage(QStringLiteral("Select the lines to transform into a separate script."));
        return;
    }
    const TResult<QString> chosen = FWindow.Module().SaveScriptDialog(QString(), FWindow.CurrentDeck()->Document().WorkFolder);
    if (!chosen || chosen.Value().isEmpty()) return editor->setFocus();
    // The file is written before the script is touched, so when writing fails the selected lines
    // are still in the editor.
    if (const TFileResult written = WriteFileReplacing(chosen.Value(), editor->selectedText().toUtf8()); !written) {
        FWindow.User().ShowMessage(written.Reason());
        return editor->setFocus();
    }
    // The selection still stands, so the include line takes the place of the lines that are now in
    // the file.
    FWindow.Inserts().InsertText(editor, IncludeLine(chosen.Value()));
    editor->setFocus();
}

void TGeneratorCommands::actIncludeOpenAllExecute() {
    // The list of used files comes from validation, so a deck not ready to build is validated
    // first; if it is still not valid, no tab is opened.
    if (!FWindow.IsBuildEnabled()) FWindow.actValidateExecute();
    const TDeck& deck = *FWindow.CurrentDeck();
    if (!deck.Document().Valid) return;
    // The names are gathered in full before the first tab is added, because adding tabs and
    // loading scripts changes which deck is current.
    QStringList includes;
    for (int index = 0; index < deck.GetUsedFileCount(); ++index) {
        if (deck.GetUsedFileDirective(index).compare(u"INCLUDE", Qt::CaseInsensitive) != 0) continue;
        const QString name = deck.GetUsedFile(index);
        // The folder and the name are joined without a separator, so WorkFolder has to end with
        // one: "/decks/" and "a.txt" give "/decks/a.txt". Absolute names are used as they are.
        includes.append(QFileInfo(name).isRelative() ? deck.Document().WorkFolder + name : name);
    }
    for (const QString& fileName : includes) {
        FWindow.actTabAddExecute();
        FWindow.ScriptFiles().LoadScript(fileName);
    }
}

void TGeneratorCommands::WatchDroppedFiles(TScriptEditor& editor) {
    TEventHook::Install(*editor.viewport(), *this, [this](QEvent& event) {
        switch (event.type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // In Qt the drag-enter event derives from the drag-move event, so one cast serves both
            // cases.
            auto& drag = static_cast<QDragMoveEvent&>(event);
            // A drag without local files, such as selected text, is left to the editor's own drag
            // and drop.
            if (DroppedFiles(drag.mimeData()).isEmpty()) return false;
            drag.acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto& drop = static_cast<QDropEvent&>(event);
            const QStringList files = DroppedFiles(drop.mimeData());
            if (files.isEmpty()) return false;
            // The drop is accepted before it is handled, as the handling may stop to ask the user
            // questions.
            drop.acceptProposedAction();
            WMDropFiles(files);
            return true;
        }
        default: return false;
        }
    });
}

void TGeneratorCommands::WMDropFiles(const QStringList& files) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (files.isEmpty() || editor == nullptr) return;
    // Of several dropped files only the last one is used; its kind decides what happens.
    const QString& fileName = files.last();
    switch (DroppedFileKind(fileName)) {
    case TDroppedKind::LinkedData: return DropLinkedData(*editor, fileName);
    case TDroppedKind::Picture:
        FWindow.Inserts().InsertText(editor, DroppedImageLine(fileName));
        editor->setFocus();
        // The picture's line is a change to the script, so the deck is marked and its actions are
        // refreshed right after.
        FWindow.CurrentDeck()->SetModified(true);
        FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
        return;
    case TDroppedKind::Folder: return DropFolder(*editor, fileName);
    case TDroppedKind::Script:
        // Opening a script replaces the current one, so it goes on only if the question about
        // unsaved changes lets it.
        if (FWindow.ScriptFiles().AskSaveChanges(true, true)) FWindow.ScriptFiles().OpenScriptFile(fileName);
        return;
    }
}

// The link line goes in first and stays whatever the answers are. The second question depends on a
// yes to the first, as building makes sense only with a layout.
void TGeneratorCommands::DropLinkedData(TScriptEditor& editor, const QString& fileName) {
    FWindow.Inserts().InsertText(&editor, DroppedLinkLine(fileName));
    FWindow.CurrentDeck()->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
    if (FWindow.User().AskYesNo(QStringLiteral("Do you want to create a layout based on this file?"), false)) {
        // With all three switches off this is the plain black/white layout, the same as Ctrl+F1.
        RunAutoLayout(false, false, false);
        if (FWindow.User().AskYesNo(QStringLiteral("Do you want to validate and build the deck?"), false)) {
            // Building needs both a false answer from ValidateCurrentDeck and the build being
            // enabled afterwards, so the validation has to run first.
            if (!FWindow.ValidateCurrentDeck() && FWindow.IsBuildEnabled()) FWindow.actBuildExecute();
        }
    }
    editor.setFocus();
}

void TGeneratorCommands::DropFolder(TScriptEditor& editor, const QString& folder) {
    // The wizard's lines come before the folder's, so the new deck's settings stand ahead of what
    // uses the files. If the wizard's inputs are refused, only the folder's lines are added.
    const QStringList lines = WizardDefaultLines(FWindow.Module().GetVisualOptions(), FWindow.User()) + DroppedFolderLines(folder);
    const int lastLine = std::max(editor.lines() - 1, 0);
    // As in RunAutoLayout, the caret goes to the end of the last line so that the new lines follow
    // the existing script.
    editor.setCursorPosition(lastLine, editor.text(lastLine).size());
    FWindow.Inserts().InsertText(&editor, AppendedLinesText(editor.text(), lines, EditorLineBreak(editor)));
    TDeck& deck = *FWindow.CurrentDeck();
    deck.SetModified(true);
    // Unlike RunAutoLayout, this path doesn't validate, so the deck is marked as neither valid nor
    // built. That must come before the actions are refreshed from its state.
    deck.SetValidAndBuilt(false, false);
    FWindow.Controls().UpdateDeckActions(deck);
}

}  // namespace tavomir
