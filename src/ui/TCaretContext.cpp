// TCaretContext: the caret line's syntax hint, the value and flag previews, F1 help and line
// completion.
#include "ui/TCaretContext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "deck/DeckFileLookup.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "linking/LinkedValues.h"
#include "platform/ImageReaders.h"
#include "ui/CaretLineRules.h"
#include "ui/DirectiveFlags.h"
#include "ui/EditorLines.h"
#include "ui/IHelpWindow.h"
#include "ui/SyntaxHintRuns.h"
#include "ui/TEditorAssists.h"
#include "ui/TEditorKeys.h"
#include "ui/TEventHook.h"
#include "ui/TLogMemo.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainRunFlags.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Links the caret's line to the panes around the log. A key let go in a watched editor leads to
// UpdateCaretContext, which looks up the line's directive and from it drives the hint strip, the
// value preview and the flag list. The flag list works both ways: it is filled from the line, and
// a tick in it is written back into the script for the directive kept in FFlagsDirective, where 0
// means that nothing may be written. CreatePanes has to run before ConnectHintStrip, which uses
// the strip unchecked; UpdateCaretContext does nothing until the panes exist.
bool IsCaretMovingKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

// The modifiers have to be exactly Ctrl: Ctrl+Shift+F1 leaves two bits after the mask and fails,
// and plain F1 leaves none, so it stays with the window's help action. Modifiers outside the mask,
// such as the keypad's, are ignored.
bool IsContextHelpKey(const QKeyEvent& key) {
    constexpr auto Held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key.key() == Qt::Key_F1 && (key.modifiers() & Held) == Qt::ControlModifier;
}

// Two lines of hint text.
constexpr int HintStripHeight = 42;

// The upper-cased, trimmed text before "=": lines of one directive share it.
QString DirectiveNameOfLine(const QString& line) {
    // Without an equals sign the whole line is the name, so " end " gives "END", while "Font = 1"
    // gives "FONT".
    const qsizetype equals = line.indexOf(u'=');
    return (equals < 0 ? line : line.left(equals)).trimmed().toUpper();
}

// Works on a copy of the palette, so the roles other than text and base keep their colours.
void SetPaneColors(QWidget& pane, std::uint32_t front, std::uint32_t back) {
    QPalette palette = pane.palette();
    palette.setColor(QPalette::Text, PackedColor(front));
    palette.setColor(QPalette::Base, PackedColor(back));
    pane.setPalette(palette);
}

}  // namespace

TCaretContext::TCaretContext(TfrmMain& window) : FWindow(window) {}

void TCaretContext::CreateActions() {
    QAction* help = FWindow.Action(QStringLiteral("actHelp"));
    help->setText(QStringLiteral("Help (F1)"));
    help->setShortcut(Qt::Key_F1);
    help->setEnabled(true);
    connect(help, &QAction::triggered, this, &TCaretContext::actHelpExecute);
}

// The comment test comes first, so a directive that is commented out gives 0 and brings up no flag
// list.
int TCaretContext::DirectiveNumberOfLine(const QString& upperLine) const {
    if (FWindow.Module().IsCommentLine(upperLine)) return 0;
    return DirectiveNumberOfText(upperLine);
}

int TCaretContext::FunctionNumberOfLine(const QString& line) const {
    if (FWindow.Module().IsCommentLine(line)) return 0;
    return FunctionNumberOfText(line);
}

// The editor's context help key is its own: it goes before the window's shortcut of that key.
void TCaretContext::WatchEditor(TScriptEditor& editor) {
    TEventHook::Install(editor, *this, [this, &editor](QEvent& event) {
        // Qt asks with ShortcutOverride before it tries shortcuts; accepting that event makes the
        // key arrive as an ordinary KeyPress. Both events are taken here, but help opens on the
        // KeyPress alone, otherwise one stroke would open it twice.
        if (event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress) {
            auto& key = static_cast<QKeyEvent&>(event);
            if (!IsContextHelpKey(key)) return false;
            key.accept();
            if (event.type() == QEvent::KeyPress) ContextHelp(editor);
            return true;
        }
        if (event.type() != QEvent::KeyRelease) return false;
        const auto& key = static_cast<QKeyEvent&>(event);
        // A held key also sends repeated releases; these are skipped, so the context is worked out
        // once, when the key is really let go. The event itself is passed on to the editor.
        if (!key.isAutoRepeat()) meEditBaseKeyUp(editor, key.key());
        return false;
    });
}

// The context is brought up to date for each key first. After that a caret-moving key may start a
// partial build and a different key may complete the line, but never both: the early return keeps
// completion from typing text when the user only moves about.
void TCaretContext::meEditBaseKeyUp(TScriptEditor& editor, int key) {
    UpdateCaretContext();
    if (IsCaretMovingKey(key)) {
        if (FWindow.Switches().IsPartialBuild() && FWindow.Switches().IsAutoBuild() && !FWindow.RunFlags().IsQuiet())
            FWindow.actBuildCardExecute();
        return;
    }
    if (!FWindow.Settings().AutoComplete || !FWindow.EditorKeys().IsCompletionPending() || editor.isReadOnly()) return;
    CompleteLineFromAbove(editor);
}

void TCaretContext::CompleteLineFromAbove(TScriptEditor& editor) {
    int lineIndex = 0;
    int column = 0;
    editor.getCursorPosition(&lineIndex, &column);
    const QStringList lines = EditorLines(editor);
    const int earlier = EarlierLineCompleting(lines, lineIndex);
    if (earlier < 0) {
        if (IsInOpenReference(lines.value(lineIndex), column)) FWindow.EditorAssists().actAutocompleteExecute();
        return;
    }
    // The earlier line is cut at the caret's column. With the caret at column 5 after "FONT=" and
    // an earlier line "FONT=Arial", the rest is "Arial" and columns 5 to 10 end up selected.
    const QString rest = lines[earlier].mid(column);
    // Deletes from the caret to the end of the line, so that the old tail does not remain behind
    // the inserted text. This happens before the test for an empty rest, so the tail goes even
    // when there is nothing to insert.
    editor.SendScintilla(QsciScintillaBase::SCI_DELLINERIGHT);
    if (rest.isEmpty()) return;
    // The insert does not move the caret, so the selection can be counted from the old column.
    editor.insert(rest);
    editor.setSelection(lineIndex, column, lineIndex, column + static_cast<int>(rest.size()));
}

void TCaretContext::UpdateCaretContext() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    TDeck* deck = FWindow.CurrentDeck();
    // A null rieHint means that CreatePanes has not run yet; key releases before that are ignored.
    if (editor == nullptr || deck == nullptr || rieHint == nullptr) return;
    int lineIndex = 0;
    int column = 0;
    editor->getCursorPosition(&lineIndex, &column);
    const QString line = EditorLine(*editor, lineIndex);
    // Only the directive lookup gets the upper-cased line. The syntax, token and flag steps below
    // work on the line as typed.
    const int directive = DirectiveNumberOfLine(line.toUpper());
    ShowCaretSyntax(*deck, line, column, directive);
    if (!FWindow.Settings().DataPreview) {
        // Switched off in the configuration: the previews that were showing go as well.
        ShowLabelPreview(false);
        ShowImagePreview(false);
        ShowFlagsPreview(false);
        return;
    }
    ShowValuePreview(*deck, ValueTokenAtCaret(line, column));
    ShowFlagsOfLine(directive, line);
}

void TCaretContext::ShowCaretSyntax(const TDeck& deck, const QString& line, int column, int directiveNumber) {
    // Macros are looked up only when the line holds no directive, so a directive wins over a
    // macro. The result counts from 1, with 0 for none, hence the "macro - 1" when the head is
    // fetched.
    const int macro = directiveNumber == 0 ? deck.FindMacro(line, deck.CardState().Carried.Run.Comments) : 0;
    if (directiveNumber > 0 || macro > 0) {
        const TSyntaxEmphasis emphasis = SyntaxEmphasisAtCaret(line, column);
        const QString syntax =
            directiveNumber > 0 ? FWindow.EditorAssists().DirectiveSyntax(directiveNumber) : deck.GetMacroHead(macro - 1);
        WriteSyntaxHint(rieHint, syntax, emphasis.First, emphasis.Last);
        ShowHintStrip(true);
        return;
    }
    // Functions come last, after directives and macros. Their syntax is shown without a bold item,
    // as no item at the caret is worked out for them.
    if (const int function = FunctionNumberOfLine(line); function > 0) {
        WriteSyntaxHint(rieHint, QString::fromUtf16(Function(function).Syntax), -1, -1);
        ShowHintStrip(true);
        return;
    }
    rieHint->clear();
    ShowHintStrip(false);
}

void TCaretContext::ShowHintStrip(bool shown) {
    if (FWindow.Module().ShowHint()) return;
    pnHint->setVisible(shown);
}

void TCaretContext::ConnectHintStrip() {
    // The handler covers later changes of the setting; the line after it applies the present value
    // once. The handler reads pnHint when it runs, so the strip has to live as long as the handler
    // can be called.
    FWindow.Module().SetHintPanelHandler([this](bool shown) { pnHint->setVisible(shown); });
    pnHint->setVisible(FWindow.Module().ShowHint());
}

void TCaretContext::ShowValuePreview(const TDeck& deck, const QString& token) {
    // The first match wins. A token that looks like a label reference but has no value in the deck
    // falls through to the colour and image tests. The panes are cleared only when all three fail,
    // so moving from an image to a label or colour keeps the loaded picture for the way back.
    if (IsLabelReferenceToken(token) && deck.CardState().Carried.Labels.Has(token)) ShowLabelValue(deck, token);
    else if (IsColorToken(token)) ShowColorSwatch(token);
    else if (!ShowImageFile(deck, token)) ClearValuePreview();
}

void TCaretContext::ShowFlagsOfLine(int directiveNumber, const QString& line) {
    const bool isDirective = directiveNumber >= 1 && directiveNumber <= KeywordCount;
    // The range is tested first, so KeywordFlags is not asked about 0 or a number past the table.
    // A FlagsSlot of 0 marks a directive without flags.
    if (!isDirective || KeywordFlags(directiveNumber).FlagsSlot == 0) {
        ShowFlagsPreview(false);
        // With 0 here a click in the list writes nothing, and the next directive with flags fills
        // the list anew.
        SetFlagsDirective(0);
        return;
    }
    ShowFlagsPreview(true);
    // The entries are refilled only when the directive changes; on another line of the same
    // directive just the ticks are set again. FFlagsDirective must therefore be updated after this
    // test, not before it.
    if (directiveNumber != FFlagsDirective)
        FillFlagsPreview(QString::fromUtf16(KeywordFlags(directiveNumber).FlagLetters));
    CheckFlagsPreview(FlagsOfLine(directiveNumber, line));
    SetFlagsDirective(directiveNumber);
    SetCaretDirective(directiveNumber);
}

void TCaretContext::actHelpExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    if (FHelpWindow != nullptr) FHelpWindow->ShowDirectiveHelp(CaretLineHelpTopic(*editor));
}

QString TCaretContext::CaretLineHelpTopic(TScriptEditor& editor) const {
    int lineIndex = 0;
    int column = 0;
    editor.getCursorPosition(&lineIndex, &column);
    const QString line = EditorLine(editor, lineIndex).toUpper();
    return HelpTopicOfLine(line, DirectiveNumberOfLine(line), FunctionNumberOfLine(line));
}

void TCaretContext::ContextHelp(TScriptEditor& editor) {
    if (FHelpWindow == nullptr) return;
    int lineIndex = 0;
    int column = 0;
    editor.getCursorPosition(&lineIndex, &column);
    // A word that names no directive or function gives an empty topic, and the caret line decides
    // instead.
    const QString topic = HelpTopicOfWord(editor.wordAtLineIndex(lineIndex, column));
    FHelpWindow->ShowDirectiveHelp(topic.isEmpty() ? CaretLineHelpTopic(editor) : topic);
}

// The layouts are created without a parent widget: the caller has to install the returned one,
// after which Qt looks after them. The panes themselves are children of the log panel.
QBoxLayout* TCaretContext::CreatePanes(QWidget& logPanelWidget, TLogMemo& log) {
    QWidget* logPanel = &logPanelWidget;
    meLog = &log;
    pnHint = new QWidget(logPanel);
    pnHint->setObjectName(QStringLiteral("pnHint"));
    auto* hintLayout = new QVBoxLayout(pnHint);
    hintLayout->setContentsMargins(0, 0, 0, 0);
    rieHint = new QTextEdit(pnHint);
    rieHint->setObjectName(QStringLiteral("rieHint"));
    rieHint->setReadOnly(true);
    rieHint->setFixedHeight(HintStripHeight);
    hintLayout->addWidget(rieHint);

    clbPreview = new QListWidget(logPanel);
    clbPreview->setObjectName(QStringLiteral("clbPreview"));
    imgPreview = new QLabel(logPanel);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setAlignment(Qt::AlignCenter);
    memPreview = new QPlainTextEdit(logPanel);
    memPreview->setObjectName(QStringLiteral("memPreview"));
    memPreview->setReadOnly(true);
    memPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    clbPreview->hide();
    imgPreview->hide();
    memPreview->hide();
    // itemChanged comes for changes made by code as well as by the user, which is why the methods
    // that alter entries block the list's signals.
    connect(clbPreview, &QListWidget::itemChanged, this, [this] { clbPreviewClickCheck(); });
    connect(clbPreview, &QListWidget::itemDoubleClicked, this, [this] { clbPreviewDblClick(); });
    auto* clicks = new TEventHook(this, [this](QObject* watched, QEvent* event) {
        // A list widget gets its mouse events on its viewport, so the hook watches and compares
        // that instead of the list itself.
        if (event->type() == QEvent::MouseButtonPress && watched == clbPreview->viewport())
            clbPreviewMouseDown(static_cast<QMouseEvent*>(event)->button());
        if (event->type() == QEvent::MouseButtonRelease && watched == imgPreview) imgPreviewClick();
        // The log's parent is compared at the time of the event. The preview widths are shares of
        // its width and have to be worked out again whenever it changes.
        if (event->type() == QEvent::Resize && watched == meLog->parentWidget()) ResizePreviewPanes();
    });
    clicks->Watch(clbPreview->viewport());
    clicks->Watch(imgPreview);
    clicks->Watch(logPanel);

    auto* panes = new QHBoxLayout;
    // Only the log stretches; it takes the width that the fixed-width previews leave.
    panes->addWidget(meLog, 1);
    panes->addWidget(clbPreview);
    panes->addWidget(imgPreview);
    panes->addWidget(memPreview);
    auto* column = new QVBoxLayout;
    column->addWidget(pnHint);
    column->addLayout(panes, 1);
    return column;
}

void TCaretContext::WriteSyntaxHint(QTextEdit* edit, const QString& syntax, int firstBold, int lastBold) {
    edit->clear();
    QTextCursor cursor(edit->document());
    for (const TSyntaxHintRun& run : SyntaxHintRuns(syntax, firstBold, lastBold)) {
        // Each run starts from a fresh format, so bold or italics do not carry over into the next
        // one.
        QTextCharFormat format;
        format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.Italic);
        cursor.insertText(run.Text, format);
    }
}

void TCaretContext::ShowLabelPreview(bool shown) {
    // An empty memo is a colour swatch whose base colour ShowColorSwatch has just set; putting
    // back the normal colours would wipe it out. With text in the memo the normal colours return,
    // as a swatch may have been shown before.
    if (shown && !memPreview->toPlainText().isEmpty())
        SetPaneColors(*memPreview, FWindow.Settings().Colors.Front, FWindow.Settings().Colors.Back);
    memPreview->setVisible(shown);
}

void TCaretContext::ShowImagePreview(bool shown) { imgPreview->setVisible(shown); }

void TCaretContext::ShowFlagsPreview(bool shown) {
    // The colours are read from the settings at each showing, so a changed colour takes effect the
    // next time the list is shown.
    if (shown) SetPaneColors(*clbPreview, FWindow.Settings().Colors.Front, FWindow.Settings().Colors.Back);
    clbPreview->setVisible(shown);
}

void TCaretContext::ResizePreviewPanes() {
    const int width = meLog->parentWidget()->width();
    // Multiplies before dividing, as these are whole numbers: a width of 800 at 25 percent gives
    // 200, whereas 25 / 100 alone would give 0.
    memPreview->setFixedWidth(width * FWindow.Settings().WidthMemoPreview / 100);
    imgPreview->setFixedWidth(width * FWindow.Settings().WidthImagePreview / 100);
    clbPreview->setFixedWidth(width * FWindow.Settings().WidthColorPreview / 100);
    // Comes after the widths are set, because the picture is fitted to the label's size.
    ShowPreviewImageScaled();
}

void TCaretContext::ShowLabelValue(const TDeck& deck, const QString& labelName) {
    TStringListD items(u'|');
    // The value is split at "|" and shown one item to a line, so "A|B" fills two lines.
    items.SetDelimitedText(deck.CardState().Carried.Labels.ValueOf(labelName));
    // The text has to be in place before ShowLabelPreview, which restores the normal colours only
    // for a memo with text.
    memPreview->setPlainText(items.Items().join(u'\n'));
    FPreviewedLabel = labelName.toUpper();
    ShowLabelPreview(true);
    ShowImagePreview(false);
}

void TCaretContext::ShowColorSwatch(const QString& colorText) {
    // The memo must be empty before it is shown, since that is how ShowLabelPreview knows to leave
    // the swatch's colour alone.
    memPreview->clear();
    SetPaneColors(*memPreview, FWindow.Settings().Colors.Front, HexToColor(colorText.toUpper()));
    ShowLabelPreview(true);
    ShowImagePreview(false);
}

bool TCaretContext::ShowImageFile(const TDeck& deck, const QString& token) {
    if (token.isEmpty() || !IsImageFileName(token, false)) return false;
    const QString fileName = ResolveDeckPath(deck, token);
    if (!QFileInfo(fileName).isFile()) return false;
    // The resolved path is the key of the one-picture cache. Moving the caret within the same file
    // name does not read the file again.
    if (fileName != FPreviewedImage || FPreviewImage.isNull()) {
        FPreviewImage = LoadImageFile(fileName).Picture;
        // The name is stored only after a successful load. A file that cannot be read returns
        // false, which makes the caller clear the preview, and it is tried again at the next
        // update.
        if (FPreviewImage.isNull()) return false;
        FPreviewedImage = fileName;
    }
    ShowPreviewImageScaled();
    ShowImagePreview(true);
    ShowLabelPreview(false);
    return true;
}

void TCaretContext::ShowPreviewImageScaled() {
    if (FPreviewImage.isNull()) return;
    // The picture is shrunk to fit but never enlarged, and the size never falls below 1 by 1. A
    // 400x100 picture in a 200x150 label gets a room of 200x100 and, keeping its proportions,
    // becomes 200x50; a 50x50 picture stays as it is.
    const QSize room = imgPreview->size().boundedTo(FPreviewImage.size()).expandedTo(QSize(1, 1));
    // Scales from the full picture each time, so repeated resizing does not blur it further.
    const QImage scaled = FPreviewImage.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgPreview->setPixmap(QPixmap::fromImage(scaled));
}

void TCaretContext::ClearValuePreview() {
    ShowLabelPreview(false);
    ShowImagePreview(false);
    imgPreview->clear();
    // Dropping the picture also turns off copying by click and makes the next image token load its
    // file again.
    FPreviewImage = QImage();
    memPreview->clear();
    FPreviewedImage.clear();
    FPreviewedLabel.clear();
}

void TCaretContext::FillFlagsPreview(const QString& captions) { SetFlagItems(FlagListItems(captions)); }

void TCaretContext::CheckFlagsPreview(const QString& flags) {
    // The entries are read from the list, ticked in the copy and written back, then sorted in a
    // second pass. The widget itself is the only store of the flags.
    std::vector<TCheckListItem> items = FlagItems();
    CheckFlagItems(items, flags);
    SetFlagItems(items);
    SortFlagsPreview();
}

QString TCaretContext::CheckedFlags() const { return CheckedFlagLetters(FlagItems()); }

void TCaretContext::SetFlagItems(const std::vector<TCheckListItem>& items) {
    // Without the blocker each changed text or tick would raise itemChanged and write the flags
    // into the script while the list is only being filled.
    const QSignalBlocker blocker(clbPreview);
    // Rebuilding deletes the entries, which must not happen while one of them is still reporting
    // its change. Sorting keeps the count and so takes the in-place path. After this step the list
    // and the items have equal length, which the loop below relies on.
    if (clbPreview->count() != static_cast<int>(items.size())) {
        clbPreview->clear();
        for (std::size_t index = 0; index < items.size(); ++index) {
            auto* entry = new QListWidgetItem(clbPreview);
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (int index = 0; index < clbPreview->count(); ++index) {
        QListWidgetItem* entry = clbPreview->item(index);
        entry->setText(items[std::size_t(index)].Text);
        entry->setCheckState(items[std::size_t(index)].Checked ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<TCheckListItem> TCaretContext::FlagItems() const {
    std::vector<TCheckListItem> items;
    for (int index = 0; index < clbPreview->count(); ++index)
        items.push_back({clbPreview->item(index)->text(), clbPreview->item(index)->checkState() == Qt::Checked});
    return items;
}

void TCaretContext::SortFlagsPreview() {
    std::vector<TCheckListItem> items = FlagItems();
    // Sorting moves texts and ticks between entries that stay where they are, so the current row
    // has to be set again afterwards. The signals are blocked for that too.
    int selected = clbPreview->currentRow();
    SortCheckListBox(items, selected);
    SetFlagItems(items);
    const QSignalBlocker blocker(clbPreview);
    clbPreview->setCurrentRow(selected);
}

void TCaretContext::clbPreviewClickCheck() {
    // Runs inside itemChanged for a tick by the user, and directly after a double click. With no
    // directive behind the list there is nothing to write.
    if (FFlagsDirective == 0) return;
    WriteFlagsIntoCaretLine();
    SortFlagsPreview();
}

void TCaretContext::clbPreviewDblClick() {
    QListWidgetItem* selected = clbPreview->currentItem();
    if (selected == nullptr) return;
    {
        // The blocker ends with this inner block. The toggle therefore does not raise itemChanged,
        // and the call below does the writing exactly once.
        const QSignalBlocker blocker(clbPreview);
        selected->setCheckState(selected->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    clbPreviewClickCheck();
}

void TCaretContext::clbPreviewMouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton && FFlagsDirective != 0) WriteFlagsIntoDirectiveLines();
}

void TCaretContext::imgPreviewClick() {
    // Copies the picture at its full size, not the scaled one in the label.
    if (!FPreviewImage.isNull()) QApplication::clipboard()->setImage(FPreviewImage);
}

void TCaretContext::WriteFlagsIntoCaretLine() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    int lineIndex = 0;
    int column = 0;
    editor->getCursorPosition(&lineIndex, &column);
    const QString line = EditorLine(*editor, lineIndex);
    const QString written = LineWithFlags(line, FFlagsDirective, CheckedFlags(), TBareNameRule::AddEquals);
    // An unchanged line leaves the undo history and the deck's modified mark alone.
    if (written == line) return;
    ReplaceEditorLine(*editor, lineIndex, written);
    // The new line may be shorter than the old caret column: column 12 on a line now 9 characters
    // long becomes 9.
    editor->setCursorPosition(lineIndex, std::min(column, static_cast<int>(written.size())));
    FWindow.CurrentDeck()->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
}

void TCaretContext::WriteFlagsIntoDirectiveLines() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    int caretLine = 0;
    int column = 0;
    editor->getCursorPosition(&caretLine, &column);
    // The lines to change are found by the name on the caret line, while the flags and their
    // placement come from FFlagsDirective and the list's ticks, read once before the loop.
    const QString name = DirectiveNameOfLine(EditorLine(*editor, caretLine));
    const QString flags = CheckedFlags();
    bool changed = false;
    // Groups the replacements so that one undo takes them all back. The loop must not return
    // early, or the group would stay open.
    editor->beginUndoAction();
    for (int lineIndex = 0; lineIndex < editor->lines(); ++lineIndex) {
        const QString line = EditorLine(*editor, lineIndex);
        if (DirectiveNameOfLine(line) != name) continue;
        const QString written = LineWithFlags(line, FFlagsDirective, flags, TBareNameRule::KeepLine);
        if (written == line) continue;
        ReplaceEditorLine(*editor, lineIndex, written);
        changed = true;
    }
    editor->endUndoAction();
    // The caret is put back even when nothing changed, and its line is read again because the loop
    // may have shortened it.
    editor->setCursorPosition(caretLine, std::min(column, static_cast<int>(EditorLine(*editor, caretLine).size())));
    if (!changed) return;
    FWindow.CurrentDeck()->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
}

}  // namespace tavomir
