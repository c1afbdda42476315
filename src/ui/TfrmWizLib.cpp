// TfrmWizLib: the script library dialog.
#include "ui/TfrmWizLib.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "deck/host/WindowRoles.h"
#include "platform/SettingsFile.h"
#include "ui/ScreenCentre.h"

namespace tavomir {

namespace {

// The constructor fixes the window at this size, so the layout shares out a constant area and the
// user cannot resize the dialog.
constexpr int DesignedWidth = 792;
constexpr int DesignedHeight = 566;
const QString DownloadFailed = QStringLiteral("Download failed");

QPushButton* MakeButton(QWidget& owner, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), &owner);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

// The controls come first because LoadLibrary fills lboList and memScript. It may also ask a
// question or show a message, and that happens before the dialog itself is visible. The reference
// to questions is kept, so that object must outlive the dialog.
TfrmWizLib::TfrmWizLib(IUserQuestions& questions, QWidget* parent) : QDialog(parent), FQuestions(questions) {
    setObjectName(QStringLiteral("frmWizLib"));
    setWindowTitle(QStringLiteral("Library"));
    CreateControls();
    setFixedSize(DesignedWidth, DesignedHeight);
    CentreOnScreen(*this);
    LoadLibrary(DataFolder() + LibraryFileName);
}

void TfrmWizLib::CreateControls() {
    lboList = new QListWidget(this);
    lboList->setObjectName(QStringLiteral("lboList"));
    // The selection, not the current row: a list that takes the focus gets a current row without a
    // selection, and a click on that row then changes only the selection.
    connect(lboList, &QListWidget::itemSelectionChanged, this, &TfrmWizLib::lboListClick);
    // A double click takes the same path as Confirm; the clicked item is not passed on, and the
    // handler reads the selection instead.
    connect(lboList, &QListWidget::itemDoubleClicked, this, &TfrmWizLib::btnConfirmClick);
    memScript = new QPlainTextEdit(this);
    memScript->setObjectName(QStringLiteral("memScript"));
    memScript->setReadOnly(true);
    memScript->setLineWrapMode(QPlainTextEdit::NoWrap);
    memScript->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memScript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPushButton* btnUpdate = MakeButton(*this, "btnUpdate", "Update");
    QPushButton* btnCancel = MakeButton(*this, "btnCancel", "Cancel");
    QPushButton* btnConfirm = MakeButton(*this, "btnConfirm", "Confirm");
    // Confirm answers the Enter key. Without the two calls below, Update or Cancel would take over
    // as the default button while it has the focus.
    btnConfirm->setDefault(true);
    btnUpdate->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    connect(btnUpdate, &QPushButton::clicked, this, &TfrmWizLib::btnUpdateClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmWizLib::btnCancelClick);
    connect(btnConfirm, &QPushButton::clicked, this, &TfrmWizLib::btnConfirmClick);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnUpdate);
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnConfirm);
    auto* layout = new QHBoxLayout(this);
    // Of the width the button column leaves, the list gets about one part and the script text
    // three.
    layout->addWidget(lboList, 1);
    layout->addWidget(memScript, 3);
    layout->addLayout(buttons);
}

// The dialog lives only for this call, so the lines are returned as a copy. A confirmed script
// without lines gives an empty list, which is not the same as nullopt.
std::optional<QStringList> TfrmWizLib::Execute(IUserQuestions& questions, QWidget* parent) {
    TfrmWizLib dialog(questions, parent);
    dialog.exec();
    // Escape and the window's close button do not pass through btnCancelClick; the flag is then
    // still false from its initial value.
    if (!dialog.Confirmed()) return std::nullopt;
    return dialog.ChosenLines();
}

// A missing library is fetched only when the user agrees.
void TfrmWizLib::LoadLibrary(const QString& fileName) {
    // The chain stops at the first false part: an existing file asks nothing, a refusal downloads
    // nothing, and the message appears only when an agreed download fails.
    if (!QFileInfo::exists(fileName) &&
        FQuestions.AskYesNo(QStringLiteral("Library not found, do you want to download it?"), false) &&
        !DownloadLibrary(fileName))
        FQuestions.ShowMessage(DownloadFailed);
    // Checked again because a refusal or a failed download leaves no file; the entries and the
    // list then stay as they were.
    if (!QFileInfo::exists(fileName)) return;
    FLibrary.LoadFile(fileName);
    FillList();
}

// Emptying the text as well keeps it from showing a script that is no longer listed.
void TfrmWizLib::FillList() {
    lboList->clear();
    memScript->clear();
    lboList->addItems(FLibrary.SortedNames());
}

// The row's text is the key into FLibrary. A row that is current but not selected counts as no
// choice, so null means either that or a name that was not found.
const TLibraryEntry* TfrmWizLib::SelectedEntry() const {
    const QListWidgetItem* item = lboList->currentItem();
    return item != nullptr && item->isSelected() ? FLibrary.Find(item->text()) : nullptr;
}

// Also runs when the selection is lost, and then empties the text.
void TfrmWizLib::lboListClick() {
    const TLibraryEntry* entry = SelectedEntry();
    memScript->setPlainText(entry != nullptr ? entry->Lines.join(u'\n') : QString());
}

void TfrmWizLib::btnConfirmClick() {
    const TLibraryEntry* entry = SelectedEntry();
    // Without a selection the dialog stays open and nothing chosen is recorded.
    if (entry == nullptr) {
        FQuestions.ShowMessage(QStringLiteral("You must select a script"));
        return;
    }
    // Both fields are set before the dialog closes, because Execute reads them as soon as exec
    // returns.
    FChosenLines = entry->Lines;
    FConfirmed = true;
    accept();
}

void TfrmWizLib::btnCancelClick() {
    FConfirmed = false;
    reject();
}

// After a failed download the entries already shown stay.
void TfrmWizLib::btnUpdateClick() {
    const QString folder = DataFolder();
    if (!UpdateLibrary(folder)) {
        FQuestions.ShowMessage(DownloadFailed);
        return;
    }
    // LoadLibrary leaves the list untouched when the file does not exist, so the old entries are
    // dropped first and cannot outlast the library they came from.
    FLibrary.Clear();
    FillList();
    LoadLibrary(folder + LibraryFileName);
}

}  // namespace tavomir
