// TfrmMain: the script generators: the six automatic layouts, Convert TEXT in HTMLTEXT, and the
// inserts that write script text from the deck, a file, a folder or a dialog.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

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
#include "ui/TMainEditorView.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TInsertCommands.h"
#include "ui/TfrmExpression.h"

namespace tavomir {

namespace {

// The six layouts: name, caption, shortcut and the (colour, inverse, random) switches.
struct TAutoLayoutAction {
    const char* Name;
    const char* Caption;
    QKeyCombination Keys;
    // The switches stand in the order RunAutoLayout takes them: colour, inverse, random.
    TAutoLayout Layout;
};

// Shift turns a layout into its random twin on the same key: Ctrl+F1 gives {false, false, false}
// and Shift+Ctrl+F1 gives {false, false, true}.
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
    // Hidden files are listed too. The folder's own order is skipped because the full names are
    // sorted below, with upper and lower case told apart, so "B.png" comes before "a.png".
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort))
        files.append(file.absoluteFilePath());
    files.sort();
    return files;
}

}  // namespace

void TfrmMain::CreateGeneratorActions() {
    setAcceptDrops(true);
    for (const TAutoLayoutAction& entry : AutoLayoutActions) {
        QAction* action = MakeAction(QString::fromLatin1(entry.Name), QString::fromLatin1(entry.Caption), QKeySequence(entry.Keys));
        action->setProperty("category", QStringLiteral("Layout"));
        const TAutoLayout layout = entry.Layout;
        // Each action keeps its own copy of the three switches, so one method serves all the
        // layouts.
        connect(action, &QAction::triggered, this, [this, layout] { RunAutoLayout(layout.Color, layout.Inverse, layout.Random); });
    }
    // The execute argument may be a method or a lambda, since connect takes both with this as the
    // receiver. Leaving out the keys gives an action without a shortcut.
    const auto bind = [this](const char* name, const QString& caption, auto execute, const QKeySequence& keys = {}) {
        QAction* action = MakeAction(QString::fromLatin1(name), caption, keys);
        action->setProperty("category", QStringLiteral("Insert"));
        connect(action, &QAction::triggered, this, execute);
    };
    // The editor is looked up when the command runs, not when it is bound, so it is that of the
    // tab current at that moment.
    bind("actConvertTEXT", QStringLiteral("Convert TEXT in HTMLTEXT"), [this] { ConvertTextToHtmlText(CurrentEditor()); });
    bind("actLoremIpsum", QStringLiteral("\"Lorem ipsum\" text"), &TfrmMain::actLoremIpsumExecute, QKeySequence(Qt::CTRL | Qt::Key_F6));
    bind("actMissingLabels", QStringLiteral("Missing labels"), &TfrmMain::actMissingLabelsExecute);
    bind("actMissingFonts", QStringLiteral("Missing fonts"), &TfrmMain::actMissingFontsExecute);
    bind("actImageEnc", QStringLiteral("Image as encoding"), &TfrmMain::actImageEncExecute);
    bind("actPickFolder", QStringLiteral("Folder"), &TfrmMain::actPickFolderExecute);
    // A lambda is needed here: connected directly, the method would get the checked flag of
    // triggered as its withNames argument.
    bind("actReadPDFModY", QStringLiteral("With names in text"), [this] { actReadPDFModExecute(true); });
    bind("actReadPDFModN", QStringLiteral("Without names in text"), [this] { actReadPDFModExecute(false); });
    bind("actObjectFrames", QStringLiteral("List of object frames"), &TfrmMain::actObjectFramesExecute);
    bind("actPickExpression", QStringLiteral("Expression"), &TfrmMain::actPickExpressionExecute);
    bind("actIncludeCreate", QStringLiteral("Create script"), &TfrmMain::actIncludeCreateExecute);
    bind("actIncludeOpenAll", QStringLiteral("Open all"), &TfrmMain::actIncludeOpenAllExecute);
}

// The script is saved first, so that the layout can be taken back by reopening it.
void TfrmMain::RunAutoLayout(bool color, bool inverse, bool random) {
    TDeck* deck = CurrentDeck();
    TScriptEditor* editor = CurrentEditor();
    if (deck == nullptr || editor == nullptr || editor->isReadOnly()) return;
    // A save that fails or is cancelled ends the command before anything in the script changes.
    if (!actSaveExecute()) return;
    deck->SetModified(true);
    actValidateExecute();
    // The layout is worked out from the deck and not from the editor's text, hence the validation
    // just before. No value means there is nothing to append.
    const std::optional<QStringList> lines = AutoLayoutLines(*deck, FModule->GetVisualOptions(), {color, inverse, random});
    if (!lines) return;
    const int lastLine = std::max(editor->lines() - 1, 0);
    editor->setCursorPosition(lastLine, editor->text(lastLine).size());
    FInserts->InsertText(editor, AppendedLinesText(editor->text(), *lines, EditorLineBreak(*editor)));
    // The text has grown since the first validation, so the deck is validated again with the
    // layout lines in it.
    actValidateExecute();
}

// One paste over the whole text, so that one Undo gives the TEXT lines back.
void TfrmMain::ConvertTextToHtmlText(TScriptEditor* editor) {
    if (editor == nullptr || editor->isReadOnly()) return;
    // The free function does the conversion. Without the namespace the name would mean this
    // method, which takes an editor and returns nothing.
    const QStringList lines = tavomir::ConvertTextToHtmlText(EditorLines(*editor));
    editor->selectAll();
    FInserts->InsertText(editor, lines.join(EditorLineBreak(*editor)));
    editor->setFocus();
}

// The deck's own texts end their lines in CR LF, the generators' in "\n": both get the editor's.
void TfrmMain::InsertGenerated(QString text) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    // CR LF becomes a single line feed first, so WithEditorLineBreaks gets one kind of line end
    // even when a text mixes both.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An empty text inserts nothing and only returns the focus, so callers can pass on a
    // generator's or dialog's result without checking it.
    if (!text.isEmpty()) FInserts->InsertText(editor, WithEditorLineBreaks(*editor, text));
    editor->setFocus();
}

void TfrmMain::actLoremIpsumExecute() { InsertGenerated(LoremIpsumText()); }

void TfrmMain::actMissingLabelsExecute() { InsertGenerated(MissingLabelLines(MissingLabelNames(CurrentDeck()->Jobs().TodoItems()))); }

void TfrmMain::actMissingFontsExecute() { InsertGenerated(MissingFontLines(CurrentDeck()->UsedFonts())); }

void TfrmMain::actImageEncExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    // This is a reference to the state FModule holds, not a copy, so the name chosen in the dialog
    // is read from it afterwards.
    TFileDialogState& dialog = FModule->OpenPictureDialogState();
    if (!FModule->RunWindowFileDialog(TFileDialogKind::Open, dialog) || dialog.FileName.isEmpty()) return editor->setFocus();
    const QFileInfo picture(dialog.FileName);
    const QStringList encoded = EncodeFileBase64Lines(picture.absoluteFilePath());
    // An empty result counts as an unreadable picture; the message is shown and the script is left
    // alone.
    if (encoded.isEmpty()) {
        FUser->ShowMessage(QStringLiteral("I can't read the image <%1>").arg(dialog.FileName));
        return editor->setFocus();
    }
    // The picture is read by its full path, but only its bare file name goes into the script text.
    FInserts->WritePickedText(*editor, WithEditorLineBreaks(*editor, ImageEncodingText(picture.fileName(), encoded)));
}

void TfrmMain::actPickFolderExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    // The variable works both ways: it starts the prompt in the deck's work folder and then holds
    // the folder chosen.
    QString folder = CurrentDeck()->Document().WorkFolder;
    if (!PromptForFolder(QStringLiteral("Select a folder"), folder)) return editor->setFocus();
    // Only the last part of the path is passed as the name, so "decks/birds" gives "birds", while
    // the files keep their full paths.
    FInserts->WritePickedText(*editor, WithEditorLineBreaks(*editor, FolderSequenceText(QDir(folder).dirName(), FolderFiles(folder))));
}

void TfrmMain::actReadPDFModExecute(bool withNames) {
    const TResult<QString> chosen = FModule->OpenPdfDialog(QString());
    // A cancelled dialog and an empty name are treated alike: nothing is generated and the editor
    // gets the focus.
    if (!chosen || chosen.Value().isEmpty()) return FEditorView->FocusCurrentEditor();
    InsertGenerated(CurrentDeck()->GenerateModulePdfLines(chosen.Value(), FModule->GetCommentMark(), withNames));
}

void TfrmMain::actObjectFramesExecute() { InsertGenerated(CurrentDeck()->GetObjectFramesText()); }

void TfrmMain::actPickExpressionExecute() {
    TfrmExpression dialog(this);
    dialog.SetEngine(FEngine.get());
    dialog.SetDeck(CurrentDeck());
    dialog.SetCardNumber(FCardPanel->CurrentCardNumber());
    dialog.exec();
    // How the dialog was closed is not looked at; the result text alone decides whether something
    // is inserted.
    InsertGenerated(dialog.ResultText());
}

// The selected lines become a script of their own, which the selection then includes.
void TfrmMain::actIncludeCreateExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    if (!editor->hasSelectedText()) {
        FUser->ShowMessage(QStringLiteral("Select the lines to transform into a separate script."));
        return;
    }
    const TResult<QString> chosen = FModule->SaveScriptDialog(QString(), CurrentDeck()->Document().WorkFolder);
    if (!chosen || chosen.Value().isEmpty()) return editor->setFocus();
    // The file is written before the editor is touched, so a failed write leaves the selected
    // lines in place. The new script is UTF-8, whatever encoding the current one has.
    if (const TFileResult written = WriteFileReplacing(chosen.Value(), editor->selectedText().toUtf8()); !written) {
        FUser->ShowMessage(written.Reason());
        return editor->setFocus();
    }
    FInserts->InsertText(editor, IncludeLine(chosen.Value()));
    editor->setFocus();
}

// The files are listed before the first new tab, which takes the deck they came from away.
void TfrmMain::actIncludeOpenAllExecute() {
    // The list of used files is read from the deck, so a script not ready to build is validated
    // first; if it is still not valid, no tab is opened.
    if (!IsBuildEnabled()) actValidateExecute();
    const TDeck& deck = *CurrentDeck();
    if (!deck.Document().Valid) return;
    QStringList includes;
    for (int index = 0; index < deck.GetUsedFileCount(); ++index) {
        if (deck.GetUsedFileDirective(index).compare(u"INCLUDE", Qt::CaseInsensitive) != 0) continue;
        const QString name = deck.GetUsedFile(index);
        // The folder and name are joined as they are, so a relative include relies on WorkFolder
        // ending in a separator.
        includes.append(QFileInfo(name).isRelative() ? deck.Document().WorkFolder + name : name);
    }
    for (const QString& fileName : includes) {
        // LoadScript replaces what the current tab holds, so each include, the first one too, gets
        // a new tab and the including script stays open.
        actTabAddExecute();
        LoadScript(fileName);
    }
}

}  // namespace tavomir
