// TfrmMain: the hint strip above the log and the preview panes at its right: the label value or
// colour swatch, the image, and the flag list that writes a directive's flags into the script.
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "linking/LinkedValues.h"
#include "platform/ImageReaders.h"
#include "ui/DirectiveFlags.h"
#include "ui/EditorLines.h"
#include "ui/SyntaxHintRuns.h"
#include "ui/TEventHook.h"
#include "ui/TLogMemo.h"
#include "ui/TScriptEditor.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// Two lines of hint text.
constexpr int HintStripHeight = 42;

// The upper-cased, trimmed text before "=": lines of one directive share it.
QString DirectiveNameOfLine(const QString& line) {
    // Without an "=" the whole line counts as the name, because indexOf then gives -1. So "size =
    // 3" and "SIZE=5" both yield "SIZE", and a bare "Size" yields it too.
    const qsizetype equals = line.indexOf(u'=');
    return (equals < 0 ? line : line.left(equals)).trimmed().toUpper();
}

// The change is made on a copy of the pane's palette and set back, so the other colour roles stay
// as they were. Text and Base are the roles with which Qt's text edits and item views paint their
// content and background.
void SetPaneColors(QWidget& pane, std::uint32_t front, std::uint32_t back) {
    QPalette palette = pane.palette();
    palette.setColor(QPalette::Text, PackedColor(front));
    palette.setColor(QPalette::Base, PackedColor(back));
    pane.setPalette(palette);
}

}  // namespace

// The hint strip above the log; the flag list, the image and the value preview right of it.
QBoxLayout* TfrmMain::CreateCaretPanes(QWidget* logPanel) {
    // The widgets are children of logPanel, which deletes them. The returned layout belongs to no
    // widget yet, so the caller has to install it. meLog must exist before this runs, because it
    // is placed in the row and used by the event handler.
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
    // Layouts skip hidden widgets, so the log fills the whole row until a pane is shown.
    clbPreview->hide();
    imgPreview->hide();
    memPreview->hide();
    // Qt emits itemChanged for changes made by code as well as by the user, which is why code that
    // fills or toggles entries blocks the list's signals first.
    connect(clbPreview, &QListWidget::itemChanged, this, [this] { clbPreviewClickCheck(); });
    connect(clbPreview, &QListWidget::itemDoubleClicked, this, [this] { clbPreviewDblClick(); });
    // One hook serves three watched objects, so the handler tells them apart by the watched
    // pointer. Mouse presses on a list arrive at its viewport, not at the list widget itself.
    auto* clicks = new TEventHook(this, [this](QObject* watched, QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress && watched == clbPreview->viewport())
            clbPreviewMouseDown(static_cast<QMouseEvent*>(event)->button());
        if (event->type() == QEvent::MouseButtonRelease && watched == imgPreview) imgPreviewClick();
        if (event->type() == QEvent::Resize && watched == meLog->parentWidget()) ResizePreviewPanes();
    });
    clicks->Watch(clbPreview->viewport());
    clicks->Watch(imgPreview);
    clicks->Watch(logPanel);

    auto* panes = new QHBoxLayout;
    // The stretch of 1 gives the log whatever width the fixed-width panes leave over.
    panes->addWidget(meLog, 1);
    panes->addWidget(clbPreview);
    panes->addWidget(imgPreview);
    panes->addWidget(memPreview);
    auto* column = new QVBoxLayout;
    column->addWidget(pnHint);
    column->addLayout(panes, 1);
    return column;
}

void TfrmMain::WriteSyntaxHint(QTextEdit* edit, const QString& syntax, int firstBold, int lastBold) {
    edit->clear();
    QTextCursor cursor(edit->document());
    for (const TSyntaxHintRun& run : SyntaxHintRuns(syntax, firstBold, lastBold)) {
        QTextCharFormat format;
        format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.Italic);
        cursor.insertText(run.Text, format);
    }
}

void TfrmMain::ShowLabelPreview(bool shown) {
    // A swatch leaves its colour in the palette, so a pane with text gets the configured colours
    // back here. An empty pane keeps its palette; otherwise the swatch would be painted over as it
    // is shown.
    if (shown && !memPreview->toPlainText().isEmpty())
        SetPaneColors(*memPreview, FSettings.Colors.Front, FSettings.Colors.Back);
    memPreview->setVisible(shown);
}

void TfrmMain::ShowImagePreview(bool shown) { imgPreview->setVisible(shown); }

void TfrmMain::ShowFlagsPreview(bool shown) {
    if (shown) SetPaneColors(*clbPreview, FSettings.Colors.Front, FSettings.Colors.Back);
    clbPreview->setVisible(shown);
}

// Each pane takes its share of the log panel's width, in percent.
void TfrmMain::ResizePreviewPanes() {
    const int width = meLog->parentWidget()->width();
    // Multiplying before dividing matters in whole numbers: 25 percent of 840 is 21000 / 100 =
    // 210, whereas 25 / 100 first would give 0.
    memPreview->setFixedWidth(width * FSettings.WidthMemoPreview / 100);
    imgPreview->setFixedWidth(width * FSettings.WidthImagePreview / 100);
    clbPreview->setFixedWidth(width * FSettings.WidthColorPreview / 100);
    ShowPreviewImageScaled();
}

void TfrmMain::ShowLabelValue(const TDeck& deck, const QString& labelName) {
    TStringListD items(u'|');
    // The value's parts are separated by "|", and each gets its own line: "A|B|C" shows as three
    // lines.
    items.SetDelimitedText(deck.GetLabelValue(labelName));
    memPreview->setPlainText(items.Items().join(u'\n'));
    SetPreviewedLabel(labelName.toUpper());
    ShowLabelPreview(true);
    ShowImagePreview(false);
}

// The value preview without text is a swatch of the colour.
void TfrmMain::ShowColorSwatch(const QString& colorText) {
    // The text has to go before ShowLabelPreview is called, since that method resets the colours
    // of a pane that still holds text.
    memPreview->clear();
    SetPaneColors(*memPreview, FSettings.Colors.Front, HexToColor(colorText.toUpper()));
    ShowLabelPreview(true);
    ShowImagePreview(false);
}

// A file is read again only when another one is named.
bool TfrmMain::ShowImageFile(const TDeck& deck, const QString& token) {
    // A false result from any of these checks leaves the visible panes as they are, so the caller
    // can try another kind of preview.
    if (token.isEmpty() || !IsImageFileName(token, false)) return false;
    const QString fileName = ResolveDeckPath(deck, token);
    if (!QFileInfo(fileName).isFile()) return false;
    // The null test covers a failed load: the picture is then null while the recorded name may
    // still be that of an earlier file, which must be read again when it is named next.
    if (fileName != FPreviewedImage || FPreviewImage.isNull()) {
        FPreviewImage = LoadImageFile(fileName).Picture;
        if (FPreviewImage.isNull()) return false;
        SetPreviewedImage(fileName);
    }
    ShowPreviewImageScaled();
    ShowImagePreview(true);
    ShowLabelPreview(false);
    return true;
}

void TfrmMain::ShowPreviewImageScaled() {
    if (FPreviewImage.isNull()) return;
    // The picture is shrunk to fit but not enlarged: 600x300 in a 300x200 label becomes 300x150,
    // while 100x50 stays 100x50. The lower bound of 1x1 keeps the target size from being empty.
    const QSize room = imgPreview->size().boundedTo(FPreviewImage.size()).expandedTo(QSize(1, 1));
    // Scaling starts from the full picture each time, so repeated resizing does not add up losses.
    const QImage scaled = FPreviewImage.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgPreview->setPixmap(QPixmap::fromImage(scaled));
}

void TfrmMain::ClearValuePreview() {
    ShowLabelPreview(false);
    ShowImagePreview(false);
    imgPreview->clear();
    // Dropping the picture makes the next ShowImageFile read its file afresh and turns a click on
    // the pane into a no-op.
    FPreviewImage = QImage();
    memPreview->clear();
    SetPreviewedImage({});
    SetPreviewedLabel({});
}

void TfrmMain::FillFlagsPreview(const QString& captions) { SetFlagItems(FlagListItems(captions)); }

// The entries must already have been filled by FillFlagsPreview, because the flags are matched
// against what the list holds. Nothing is written to the script here, as SetFlagItems works with
// signals blocked.
void TfrmMain::CheckFlagsPreview(const QString& flags) {
    std::vector<TCheckListItem> items = FlagItems();
    CheckFlagItems(items, flags);
    SetFlagItems(items);
    SortFlagsPreview();
}

QString TfrmMain::CheckedFlags() const { return CheckedFlagLetters(FlagItems()); }

// The list's entries are changed in place when their count stays, so that a handler of one of
// them may sort the list.
void TfrmMain::SetFlagItems(const std::vector<TCheckListItem>& items) {
    // Unblocked, each setText or setCheckState could emit itemChanged and so run
    // clbPreviewClickCheck, which writes to the script and sorts the half-filled list.
    const QSignalBlocker blocker(clbPreview);
    // Calling clear() deletes the entries, which would be unsafe while one of them is still being
    // handled by itemChanged.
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

// The list widget is the only store of the check states; callers work on this copy and hand it
// back through SetFlagItems.
std::vector<TCheckListItem> TfrmMain::FlagItems() const {
    std::vector<TCheckListItem> items;
    for (int index = 0; index < clbPreview->count(); ++index)
        items.push_back({clbPreview->item(index)->text(), clbPreview->item(index)->checkState() == Qt::Checked});
    return items;
}

void TfrmMain::SortFlagsPreview() {
    std::vector<TCheckListItem> items = FlagItems();
    // Sorting moves texts and checks between fixed entries, so the current row does not follow its
    // flag by itself and is set again afterwards.
    int selected = clbPreview->currentRow();
    SortCheckListBox(items, selected);
    SetFlagItems(items);
    const QSignalBlocker blocker(clbPreview);
    clbPreview->setCurrentRow(selected);
}

void TfrmMain::clbPreviewClickCheck() {
    // Zero means that no directive is bound to the list, so there is nothing to write.
    if (FFlagsDirective == 0) return;
    WriteFlagsIntoCaretLine();
    SortFlagsPreview();
}

void TfrmMain::clbPreviewDblClick() {
    QListWidgetItem* selected = clbPreview->currentItem();
    if (selected == nullptr) return;
    {
        // With signals live, the toggle would already run clbPreviewClickCheck through
        // itemChanged, and the call below would run it a second time. The inner scope lifts the
        // block before that call.
        const QSignalBlocker blocker(clbPreview);
        selected->setCheckState(selected->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    clbPreviewClickCheck();
}

void TfrmMain::clbPreviewMouseDown(Qt::MouseButton button) {
    // A right click spreads the current checks over all lines of the directive, whereas checking
    // an entry changes the caret line alone.
    if (button == Qt::RightButton && FFlagsDirective != 0) WriteFlagsIntoDirectiveLines();
}

void TfrmMain::imgPreviewClick() {
    // The clipboard gets the picture at full size, not the scaled copy on the label.
    if (!FPreviewImage.isNull()) QApplication::clipboard()->setImage(FPreviewImage);
}

void TfrmMain::WriteFlagsIntoCaretLine() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    int lineIndex = 0;
    int column = 0;
    editor->getCursorPosition(&lineIndex, &column);
    const QString line = EditorLine(*editor, lineIndex);
    const QString written = LineWithFlags(line, FFlagsDirective, CheckedFlags(), TBareNameRule::AddEquals);
    // An unchanged line leaves the deck's modified state and the undo history alone.
    if (written == line) return;
    ReplaceEditorLine(*editor, lineIndex, written);
    // The new text may be shorter than the old: a caret at column 18 moves to 12 when the line now
    // has 12 characters.
    editor->setCursorPosition(lineIndex, std::min(column, static_cast<int>(written.size())));
    CurrentDeck()->SetModified(true);
    UpdateDeckActions(*CurrentDeck());
}

// Every line of the caret line's directive gets the same flags, each by its own placement.
void TfrmMain::WriteFlagsIntoDirectiveLines() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    int caretLine = 0;
    int column = 0;
    editor->getCursorPosition(&caretLine, &column);
    const QString name = DirectiveNameOfLine(EditorLine(*editor, caretLine));
    const QString flags = CheckedFlags();
    bool changed = false;
    // The grouping makes all replaced lines a single undo step. The loop must not return early, or
    // the group would stay open.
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
    // The caret line may itself have been rewritten, so its length is read again before the column
    // is limited to it.
    editor->setCursorPosition(caretLine, std::min(column, static_cast<int>(EditorLine(*editor, caretLine).size())));
    if (!changed) return;
    CurrentDeck()->SetModified(true);
    UpdateDeckActions(*CurrentDeck());
}

}  // namespace tavomir
