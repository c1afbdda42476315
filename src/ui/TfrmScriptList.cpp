// TfrmScriptList: the script list window.
#include "ui/TfrmScriptList.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

#include "platform/SettingsFile.h"
#include "ui/IScriptListHost.h"

namespace tavomir {

namespace {

// Shows an editable list of scripts and runs it through a host that asks the questions, opens the
// scripts and processes each one. The list object holds the data; the list box is only a copy that
// is refilled after a change, and its row numbers are used as indexes into the list. Steps that
// would discard the list first go through one common question about unsaved changes, and so does
// closing the window. The two radio groups decide how a run names and writes its output, and their
// choices can be kept in the settings.
const QString MainSection = QStringLiteral("main");
constexpr int MinimumWidth = 370;
constexpr int MinimumHeight = 325;

// The position of a caption is its radio button's id, and that id is what goes to the settings and
// is turned into a TScriptListOutput and back. Moving a caption therefore changes the meaning of
// stored choices and must go together with the enum.
const QStringList OutputCaptions{"Default printer", "PDF file",  "PDF/A file", "BMP file",           "JPEG file",
                                 "PNG file",        "GIF file",  "TIFF file",  "TIFF file (CMYK)", "No output"};
const QStringList CountCaptions{"Use card number", "Use card count"};

// The button ids are the caption indexes. The group belongs to the returned group's parent box,
// which BuildControls uses to find the box again for the layout.
QButtonGroup* RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& captions,
                         int columns) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    // Rounds up so that the captions fill the grid column by column: 10 captions in 2 columns give
    // (10 + 1) / 2 = 5 rows, and index 7 lands in row 2 of column 1.
    const int rows = (static_cast<int>(captions.size()) + columns - 1) / columns;
    for (int index = 0; index < captions.size(); ++index) {
        auto* radio = new QRadioButton(captions[index], box);
        group->addButton(radio, index);
        grid->addWidget(radio, index % rows, index / rows);
    }
    return group;
}

// An index without a button, such as an odd number from the settings, falls back to the first one,
// so a choice is always made and checkedId() does not stay at -1.
void CheckRadio(QButtonGroup* group, int index) {
    if (QAbstractButton* radio = group->button(index)) radio->setChecked(true);
    else if (QAbstractButton* first = group->button(0)) first->setChecked(true);
}

}  // namespace

TfrmScriptList::TfrmScriptList(IScriptListHost* host, bool keepSettings, QWidget* parent)
    : QWidget(parent, Qt::Window), FHost(host), FKeepSettings(keepSettings) {
    setObjectName(QStringLiteral("frmScriptList"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    // The radio groups and the list box are null until this call, so the stored choices and the
    // list can only be shown after it.
    BuildControls();
    CheckRadio(rgOutput, ReadIniInteger(MainSection, QStringLiteral("output_scriptlist"), 0));
    CheckRadio(rgCount, ReadIniInteger(MainSection, QStringLiteral("output_scriptcount"), 0));
    ShowList();
}

// The radio groups can still be read here, because the child widgets are deleted later, by the
// QWidget destructor.
TfrmScriptList::~TfrmScriptList() {
    if (!FKeepSettings) return;
    (void)WriteIniInteger(MainSection, QStringLiteral("output_scriptlist"), rgOutput->checkedId());
    (void)WriteIniInteger(MainSection, QStringLiteral("output_scriptcount"), rgCount->checkedId());
}

// The window owns the action, and the object name is what Action() searches for.
QAction* TfrmScriptList::MakeAction(const char* name, const QString& caption, std::function<void()> slot) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, std::move(slot));
    addAction(action);
    return action;
}

void TfrmScriptList::BuildControls() {
    lbScript = new QListWidget(this);
    lbScript->setObjectName(QStringLiteral("lbScript"));
    // The clicked item is not passed on; the slot works on the current row.
    connect(lbScript, &QListWidget::itemDoubleClicked, this, &TfrmScriptList::actOpenScriptExecute);

    // Each entry gives both an action and a button. The button only triggers the action, so a
    // click and a call through Action() take the same path.
    const struct {
        const char* Name;
        QString Caption;
        std::function<void()> Slot;
    } actions[] = {
        {"actNewList", QStringLiteral("New list"), [this] { actNewListExecute(); }},
        {"actOpenList", QStringLiteral("Open list"), [this] { actOpenListExecute(); }},
        {"actSaveList", QStringLiteral("Save list"), [this] { actSaveListExecute(); }},
        {"actSaveListAs", QStringLiteral("Save list as"), [this] { actSaveListAsExecute(); }},
        {"actAddScript", QStringLiteral("Add script"), [this] { actAddScriptExecute(); }},
        {"actRemoveScript", QStringLiteral("Remove script"), [this] { actRemoveScriptExecute(); }},
        {"actSort", QStringLiteral("Sort list"), [this] { actSortExecute(); }},
        {"actOpenScript", QStringLiteral("Open script"), [this] { actOpenScriptExecute(); }},
        {"actOpenScriptAll", QStringLiteral("Open all scripts"), [this] { actOpenScriptAllExecute(); }},
        {"actCreateList", QStringLiteral("Create list editor"), [this] { actCreateListExecute(); }},
        {"actEraseScript", QStringLiteral("Erase script"), [this] { actEraseScriptExecute(); }},
        {"actClose", QStringLiteral("Close"), [this] { close(); }},
        {"actRun", QStringLiteral("Run list"), [this] { actRunExecute(); }},
    };
    auto* buttons = new QGridLayout;
    int place = 0;
    for (const auto& entry : actions) {
        QAction* action = MakeAction(entry.Name, entry.Caption, entry.Slot);
        auto* button = new QPushButton(entry.Caption, this);
        // Swaps the prefix "act" for "btn": "actRun" gives "btnRun". Each name in the table must
        // therefore start with a prefix of three letters.
        button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(entry.Name).mid(3));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // Two buttons to a row: place 5 goes to row 2, column 1.
        buttons->addWidget(button, place / 2, place % 2);
        ++place;
    }

    rgOutput = RadioGroup(this, "rgOutput", QStringLiteral("Output"), OutputCaptions, 2);
    rgCount = RadioGroup(this, "rgCount", QStringLiteral("Filename number"), CountCaptions, 1);
    auto* side = new QVBoxLayout;
    side->addLayout(buttons);
    side->addWidget(qobject_cast<QWidget*>(rgOutput->parent()));
    side->addWidget(qobject_cast<QWidget*>(rgCount->parent()));
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lbScript, 1);
    layout->addLayout(side);
}

QAction* TfrmScriptList::Action(const QString& name) const { return findChild<QAction*>(name); }

TScriptListOutput TfrmScriptList::Output() const { return ScriptListOutputAt(rgOutput->checkedId()); }

void TfrmScriptList::SetOutput(TScriptListOutput output) { CheckRadio(rgOutput, static_cast<int>(output)); }

bool TfrmScriptList::NumberedByCount() const { return rgCount->checkedId() == 1; }

void TfrmScriptList::ShowList() {
    // The selection is kept by row, not by script, and must be read before clear() drops it. After
    // a removal the script that moved up into the row is selected; if the last row went, no row is
    // set again.
    const int selected = lbScript->currentRow();
    lbScript->clear();
    lbScript->addItems(FList.Scripts());
    if (selected >= 0 && selected < lbScript->count()) lbScript->setCurrentRow(selected);
    setWindowTitle(FList.FileName().isEmpty() ? QStringLiteral("Script list") : FList.FileName());
}

// Gives the resolved path of the current row, or an empty string without a selection. The callers
// treat empty as nothing to do.
QString TfrmScriptList::SelectedScript() const {
    const int row = lbScript->currentRow();
    return row < 0 || row >= FList.Scripts().size() ? QString() : FList.ResolveScript(FList.Scripts()[row]);
}

// True means that the caller may go on and replace or leave the list. Yes counts only if the save
// succeeds, so cancelling the file dialog of an unnamed list also stops the caller. Without a host
// no one can be asked and the answer is true.
bool TfrmScriptList::KeepChanges() {
    if (!FList.IsModified() || FHost == nullptr) return true;
    switch (FHost->AskYesNoCancel(QStringLiteral("Do you want to save changes?"))) {
        case TAnswer::Yes: return actSaveListExecute();
        case TAnswer::No: return true;
        case TAnswer::Cancel: break;
    }
    return false;
}

void TfrmScriptList::actNewListExecute() {
    if (!KeepChanges()) return;
    FList.Clear();
    ShowList();
}

void TfrmScriptList::actOpenListExecute() {
    if (FHost == nullptr || !KeepChanges()) return;
    const TResult<QString> chosen = FHost->AskListToOpen();
    if (!chosen) return;
    if (const TFileResult loaded = FList.Load(chosen.Value()); !loaded) FHost->ShowMessage(loaded.Reason());
    // Runs after a failed load as well, so that the box and the title match whatever the list
    // holds then.
    ShowList();
}

// A list without a file name is sent on to "Save list as". The result tells KeepChanges whether
// the changes really reached a file.
bool TfrmScriptList::actSaveListExecute() {
    if (FList.FileName().isEmpty()) return actSaveListAsExecute();
    const TFileResult saved = FList.Save(FList.FileName());
    if (!saved && FHost != nullptr) FHost->ShowMessage(saved.Reason());
    ShowList();
    return static_cast<bool>(saved);
}

// A missing host, a cancelled dialog and a failed write all give false, which keeps KeepChanges
// from letting the list go.
bool TfrmScriptList::actSaveListAsExecute() {
    if (FHost == nullptr) return false;
    const TResult<QString> chosen = FHost->AskListToSave();
    if (!chosen) return false;
    const TFileResult saved = FList.Save(chosen.Value());
    if (!saved) FHost->ShowMessage(saved.Reason());
    ShowList();
    return static_cast<bool>(saved);
}

void TfrmScriptList::actAddScriptExecute() {
    if (FHost == nullptr) return;
    const TResult<QStringList> chosen = FHost->AskScriptsToAdd();
    if (!chosen || chosen.Value().isEmpty()) return;
    FList.AddScripts(chosen.Value());
    ShowList();
}

void TfrmScriptList::actRemoveScriptExecute() {
    FList.RemoveScript(lbScript->currentRow());
    ShowList();
}

void TfrmScriptList::actSortExecute() {
    FList.Sort();
    ShowList();
}

void TfrmScriptList::actOpenScriptExecute() {
    const QString script = SelectedScript();
    // A script that is no existing file is passed over without a message, and the window stays
    // open.
    if (FHost == nullptr || script.isEmpty() || !QFileInfo(script).isFile()) return;
    FHost->OpenScript(script, false);
    // Closing passes through closeEvent, so a modified list still brings up the question, and
    // Cancel there leaves the window open beside the opened script.
    close();
}

// Opens each listed script that is a file and skips the others. The window closes only if at least
// one was opened.
void TfrmScriptList::actOpenScriptAllExecute() {
    if (FHost == nullptr) return;
    bool opened = false;
    for (const QString& listed : FList.Scripts()) {
        const QString script = FList.ResolveScript(listed);
        if (!QFileInfo(script).isFile()) continue;
        FHost->OpenScript(script, true);
        opened = true;
    }
    if (opened) close();
}

void TfrmScriptList::actCreateListExecute() {
    if (FHost == nullptr || !KeepChanges()) return;
    // The question comes first, because this replaces the scripts of the present list.
    FList.ReplaceScripts(FHost->OpenTabFileNames());
    ShowList();
}

// The file goes only after the user said yes; a missing one is named.
void TfrmScriptList::actEraseScriptExecute() {
    const QString script = SelectedScript();
    if (FHost == nullptr || script.isEmpty()) return;
    if (!QFileInfo::exists(script)) {
        FHost->ShowMessage(QStringLiteral("File not found <%1>").arg(script));
        return;
    }
    if (!FHost->AskYesNo(QStringLiteral("Do you want to erase <%1>?").arg(script))) return;
    // Checked again after the question, since the file may have gone in the meantime. A folder
    // passes the exists() test above but fails isFile() here, so it is reported and not removed.
    if (!QFileInfo(script).isFile() || !QFile::remove(script)) {
        FHost->ShowMessage(QStringLiteral("Unable to erase <%1>").arg(script));
        return;
    }
    // Reached only once the file is gone, so a refused removal keeps the entry in the list.
    FList.RemoveScript(lbScript->currentRow());
    ShowList();
}

void TfrmScriptList::actRunExecute() {
    if (!KeepChanges()) return;
    RunList();
}

// The output choices are read once before the run, so every script gets the same ones. The window
// is hidden while the scripts run and comes back only if it was visible, which keeps a batch run
// off the screen.
void TfrmScriptList::RunList() {
    if (FHost == nullptr) return;
    const bool wasVisible = isVisible();
    hide();
    const TScriptListOutput output = Output();
    const bool byCount = NumberedByCount();
    const TScriptListRunResult result =
        FList.Run([&](const QString& script) { return FHost->RunListedScript(script, output, byCount); });
    if (wasVisible) show();
    FHost->ShowMessage(result.CompletedMessage);
}

void TfrmScriptList::OpenListForRun(const QString& listFile, int outputCode) {
    if (!QFileInfo(listFile).isFile()) return;
    if (const TFileResult loaded = FList.Load(listFile); !loaded) return;
    // These codes are not the radio indexes: code 8 means the default printer, which is index 0 in
    // the group. The choice must be set before RunList, which reads it from the radio buttons.
    SetOutput(ScriptListOutputForCode(outputCode));
    ShowList();
    // Calls RunList directly, so the question about changes that actRunExecute asks first is left
    // out.
    RunList();
    close();
}

// Every close() in this class ends here, and so does the user closing the window; an ignored event
// keeps it open.
void TfrmScriptList::closeEvent(QCloseEvent* event) {
    if (KeepChanges()) event->accept();
    else event->ignore();
}

}  // namespace tavomir
