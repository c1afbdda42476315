// TfrmLabel: the list, the value memo, the selection modes and the ways of choosing.
#include "ui/TfrmLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/LabelDialogRules.h"
#include "ui/TfrmInsertHTMLimg.h"
#include "ui/TfrmInsertICONimg.h"

namespace tavomir {

namespace {

const QString PlacementSection = QStringLiteral("form_lab");
const QString ShowListSection = QStringLiteral("main");
const QString ShowListKey = QStringLiteral("label_show_list");

// Takes autoDefault off, because a QDialog otherwise lets Enter press whichever of its push
// buttons has the focus. CreateWindowParts then names btnInsert as the one default button.
QPushButton* FootButton(QWidget& owner, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), &owner);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The widgets come first, since the last line needs chkList. Setting the check box from code does
// not emit clicked, so chkListClick does not run here and the value is first shown by
// LoadLabelList.
TfrmLabel::TfrmLabel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLabel"));
    setWindowTitle(QStringLiteral("Insert label"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumSize(500, 300);
    CreateWindowParts();
    RestoreFormPlacement(*this, PlacementSection, 600, 400);
    chkList->setChecked(ReadIniBool(ShowListSection, ShowListKey, false));
}

// Both results are dropped on purpose: a settings file that cannot be written must not stop the
// dialog from closing.
TfrmLabel::~TfrmLabel() {
    (void)SaveFormPlacement(*this, PlacementSection);
    (void)WriteIniBool(ShowListSection, ShowListKey, chkList->isChecked());
}

// Makes the widgets as children of the dialog, which frees them, and connects them last, when each
// one a slot touches exists. Both insert buttons start disabled because nothing is in focus yet.
void TfrmLabel::CreateWindowParts() {
    lboLabels = new QListWidget(this);
    lboLabels->setObjectName(QStringLiteral("lboLabels"));
    lboLabels->setSortingEnabled(true);
    // Mouse events of a scrolling widget arrive at its viewport, so the filter has to sit there
    // and not on the list itself. The same holds for memValue below.
    lboLabels->viewport()->installEventFilter(this);
    memValue = new QPlainTextEdit(this);
    memValue->setObjectName(QStringLiteral("memValue"));
    memValue->setReadOnly(true);
    memValue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memValue->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #D3D3D3; }"));
    memValue->viewport()->installEventFilter(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(lboLabels);
    splitter->addWidget(memValue);

    bntCancel = FootButton(*this, "bntCancel", "Cancel");
    chkList = new QCheckBox(QStringLiteral("Show as list"), this);
    chkList->setObjectName(QStringLiteral("chkList"));
    chkConvSeq = new QCheckBox(QStringLiteral("Convert to SEQUENCE"), this);
    chkConvSeq->setObjectName(QStringLiteral("chkConvSeq"));
    btnInsertTags = FootButton(*this, "btnInsertTags", "Insert tags");
    btnInsertTags->setEnabled(false);
    btnInsert = FootButton(*this, "btnInsert", "Insert");
    btnInsert->setDefault(true);
    btnInsert->setEnabled(false);
    auto* foot = new QHBoxLayout;
    foot->addWidget(bntCancel);
    foot->addWidget(chkList);
    foot->addWidget(chkConvSeq);
    foot->addStretch(1);
    foot->addWidget(btnInsertTags);
    foot->addWidget(btnInsert);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(foot);

    pmTags = new QMenu(this);
    actICON = pmTags->addAction(QStringLiteral("ICON"));
    actICON->setObjectName(QStringLiteral("actICON"));
    actHTMLIMAGE = pmTags->addAction(QStringLiteral("HTMLIMAGE"));
    actHTMLIMAGE->setObjectName(QStringLiteral("actHTMLIMAGE"));

    connect(lboLabels, &QListWidget::currentItemChanged, this, &TfrmLabel::ShowFocusedValue);
    connect(lboLabels, &QListWidget::itemDoubleClicked, this, &TfrmLabel::lboLabelsDblClick);
    connect(bntCancel, &QPushButton::clicked, this, &TfrmLabel::bntCancelClick);
    connect(chkList, &QCheckBox::clicked, this, &TfrmLabel::chkListClick);
    connect(chkConvSeq, &QCheckBox::clicked, this, &TfrmLabel::chkConvSeqClick);
    connect(btnInsertTags, &QPushButton::clicked, this, &TfrmLabel::btnInsertTagsClick);
    connect(btnInsert, &QPushButton::clicked, this, &TfrmLabel::btnInsertClick);
    connect(actICON, &QAction::triggered, this, &TfrmLabel::actICONExecute);
    connect(actHTMLIMAGE, &QAction::triggered, this, &TfrmLabel::actHTMLIMAGEExecute);
}

// The list widget sorts its rows, while FNames and FValues keep the order given and stay parallel.
// A row number is therefore no index into them, and values are looked up by name. With names A, B,
// A and noDuplicates, the third is skipped together with its value. The comparison here heeds
// letter case, unlike SelectLabel.
void TfrmLabel::LoadLabelList(const QStringList& names, const QStringList& values, bool showInsertTags, bool noDuplicates) {
    lboLabels->clear();
    FNames.clear();
    FValues.clear();
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QString& name = names.at(index);
        if (noDuplicates && FNames.contains(name)) continue;
        lboLabels->addItem(name);
        FNames.append(name);
        // value(index) gives an empty string past the end, so a values list shorter than names is
        // allowed.
        FValues.append(values.value(index));
    }
    // Leaves no row in focus. The explicit ShowFocusedValue below then empties the memo and
    // disables the insert buttons even if the current item did not change and no signal came.
    lboLabels->setCurrentItem(nullptr);
    btnInsertTags->setVisible(showInsertTags);
    ShowFocusedValue();
}

void TfrmLabel::SelectLabel(const QString& name) {
    // Label names are the same whatever their letter case.
    const QList<QListWidgetItem*> found = lboLabels->findItems(name, Qt::MatchFixedString);
    // An unknown name leaves the focus and the value shown as they were.
    if (found.isEmpty()) return;
    lboLabels->setCurrentItem(found.front());
    lboLabels->scrollToItem(found.front());
    ShowFocusedValue();
}

QString TfrmLabel::FocusedName() const {
    const QListWidgetItem* item = lboLabels->currentItem();
    return item != nullptr ? item->text() : QString();
}

// Finds the value through the name's place in FNames and gives an empty string for a name that is
// not listed.
QString TfrmLabel::ValueOf(const QString& name) const {
    const qsizetype index = FNames.indexOf(name);
    return index >= 0 ? FValues.at(index) : QString();
}

// Brings the memo, the caption and the insert buttons in line with the item in focus. It runs on
// each change of the current item and is also called directly where the item may stay the same but
// its display must change, as when "Show as list" is clicked.
void TfrmLabel::ShowFocusedValue() {
    if (lboLabels->currentItem() == nullptr) {
        memValue->clear();
        btnInsert->setEnabled(false);
        btnInsertTags->setEnabled(false);
        return;
    }
    const QString value = ValueOf(FocusedName());
    if (chkList->isChecked()) setWindowTitle(CaptionWithItemCount(windowTitle(), value));
    memValue->setPlainText(ShownLabelValue(value, chkList->isChecked()));
    btnInsert->setEnabled(true);
    // Tags are written from one label's value, so the button stays off while several labels can be
    // picked.
    btnInsertTags->setEnabled(!chkConvSeq->isChecked());
}

void TfrmLabel::chkListClick() { ShowFocusedValue(); }

// With "Convert to SEQUENCE" several labels are picked at once; the one in focus is among them.
void TfrmLabel::chkConvSeqClick() {
    const bool sequence = chkConvSeq->isChecked();
    lboLabels->setSelectionMode(sequence ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    // The tags button needs a single label in focus, and a sequence has no single label.
    btnInsertTags->setEnabled(!sequence && lboLabels->currentItem() != nullptr);
    if (sequence && lboLabels->currentItem() != nullptr) lboLabels->currentItem()->setSelected(true);
}

// Does the work of chkConvSeqClick itself, because setChecked does not emit clicked. The selection
// mode must change before selectAll, since a single-selection list cannot hold all rows selected.
// Insert is enabled here even when no item has the focus.
void TfrmLabel::SelectAllForSequence() {
    chkConvSeq->setChecked(true);
    btnInsert->setEnabled(true);
    btnInsertTags->setEnabled(false);
    lboLabels->setSelectionMode(QAbstractItemView::MultiSelection);
    lboLabels->selectAll();
}

// Walks the rows from top to bottom, so the labels enter the block in the list's sorted order and
// not in the order they were clicked: picking C and then A gives A, C.
QString TfrmLabel::SelectedSequence() const {
    std::vector<TNamedValue> labels;
    for (int row = 0; row < lboLabels->count(); ++row) {
        const QListWidgetItem* item = lboLabels->item(row);
        if (item->isSelected()) labels.push_back({item->text(), ValueOf(item->text())});
    }
    return ComposeSequence(labels);
}

// Hands back the name double-clicked, whatever "Convert to SEQUENCE" says.
void TfrmLabel::lboLabelsDblClick(QListWidgetItem* item) {
    if (item == nullptr) return;
    FResultText = item->text();
    accept();
}

void TfrmLabel::btnInsertClick() {
    FResultText = chkConvSeq->isChecked() ? SelectedSequence() : FocusedName();
    FHtmlImageChosen = false;
    accept();
}

// Clears the result before closing, so a caller that reads ResultText after Cancel finds it empty.
void TfrmLabel::bntCancelClick() {
    FResultText.clear();
    FHtmlImageChosen = false;
    reject();
}

// popup returns at once. The choice arrives later through actICONExecute or actHTMLIMAGEExecute.
void TfrmLabel::btnInsertTagsClick() { pmTags->popup(btnInsertTags->mapToGlobal(btnInsertTags->rect().bottomLeft())); }

// A cancelled tag dialog leaves the label dialog open as it was.
void TfrmLabel::actICONExecute() {
    // The tag dialog lives on the stack and is modal, so its width must be copied out before this
    // method returns. Whether to go on is decided by Confirmed, not by the result of exec.
    TfrmInsertICONimg tags(this);
    tags.exec();
    if (!tags.Confirmed()) return;
    FIconWidth = tags.IconWidth();
    FResultText = FocusedName();
    FIconChosen = true;
    accept();
}

void TfrmLabel::actHTMLIMAGEExecute() {
    TfrmInsertHTMLimg tags(this);
    tags.exec();
    if (!tags.Confirmed()) return;
    // The tags are copied because the dialog holding them ends with this method. The name in
    // FResultText tells the caller which label they are for.
    FHtmlImageTags = tags.Tags();
    FResultText = FocusedName();
    FHtmlImageChosen = true;
    accept();
}

void TfrmLabel::FindUnderMouse(QPoint position) {
    QListWidgetItem* item = lboLabels->itemAt(position);
    if (item == nullptr) return;
    // NoUpdate moves the focus without touching the selection, so labels already picked for a
    // sequence stay picked.
    lboLabels->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    // The search is optional; without SetFindInScript the click just shows the value.
    if (FFindInScript) FFindInScript(item->text());
    ShowFocusedValue();
}

// The right button picks every label for a SEQUENCE, the middle one finds the label in the
// script; a double click on the value copies it.
bool TfrmLabel::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the press from the list. Otherwise the list would handle the same press
    // after the filter and could change the selection just made.
    if (watched == lboLabels->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            SelectAllForSequence();
            return true;
        }
        if (press->button() == Qt::MiddleButton) {
            FindUnderMouse(press->position().toPoint());
            return true;
        }
    }
    if (watched == memValue->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // Copies the text as shown, so with "Show as list" checked the clipboard gets that form.
        // Swallowing the event keeps the memo from selecting the word under the mouse.
        QApplication::clipboard()->setText(memValue->toPlainText());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavomir
