// TfrmSections: the sections window.
#include "ui/TfrmSections.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "deck/SectionScriptLines.h"
#include "output/TSectionCycle.h"
#include "output/TSectionSwitches.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/ISectionsWindowHost.h"

namespace tavomir {

namespace {

// Shows a deck script's sections as a check list and passes the user's clicks to a host that owns
// the script. The section list is the data, and the list widget is redrawn from it after each
// change, with its signals blocked. Calls from outside change only the list, while clicks also go
// to the script through TSectionSwitches. Clicks on an item look up its line in the current script
// text and move the caret there. Without a host the window still lists sections, but the clicks do
// nothing.
const QString SettingsSection = QStringLiteral("form_section");
const QString PlacementSection = QStringLiteral("form_sec");
constexpr int MinimumWidth = 200;
constexpr int MinimumHeight = 300;

}  // namespace

// BuildControls must come before the settings are read, because the check boxes are null until
// then. Uppercase is on and PDF merge off when nothing is stored.
TfrmSections::TfrmSections(ISectionsWindowHost* host, bool keepSettings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), FHost(host), FKeepSettings(keepSettings) {
    setObjectName(QStringLiteral("frmSections"));
    setWindowTitle(QStringLiteral("Sections"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    BuildControls();
    chkUppercase->setChecked(ReadIniBool(SettingsSection, QStringLiteral("section_uppercase"), true));
    chkPDFmerge->setChecked(ReadIniBool(SettingsSection, QStringLiteral("section_pdfmerge"), false));
    RestoreFormPlacement(*this, PlacementSection, MinimumWidth, MinimumHeight);
}

// Without keepSettings neither the options nor the placement are written, so the stored ones stay
// as they were.
TfrmSections::~TfrmSections() {
    if (!FKeepSettings) return;
    (void)WriteIniBool(SettingsSection, QStringLiteral("section_uppercase"), chkUppercase->isChecked());
    (void)WriteIniBool(SettingsSection, QStringLiteral("section_pdfmerge"), chkPDFmerge->isChecked());
    (void)SaveFormPlacement(*this, PlacementSection);
}

void TfrmSections::BuildControls() {
    const auto button = [this](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    btnValidate = button("btnValidate", QStringLiteral("Validate deck"));
    btnBuild = button("btnBuild", QStringLiteral("Build deck"));
    btnCycleBuild = button("btnCycleBuild", QStringLiteral("Cycle build"));
    btnCheckAll = button("btnCheckAll", QStringLiteral("Enable all"));
    btnUncheckAll = button("btnUncheckAll", QStringLiteral("Disable all"));
    chkUppercase = new QCheckBox(QStringLiteral("Uppercase"), this);
    chkUppercase->setObjectName(QStringLiteral("chkUppercase"));
    chkPDFmerge = new QCheckBox(QStringLiteral("PDF merge"), this);
    chkPDFmerge->setObjectName(QStringLiteral("chkPDFmerge"));
    clbSections = new QListWidget(this);
    clbSections->setObjectName(QStringLiteral("clbSections"));

    auto* top = new QGridLayout;
    top->addWidget(btnValidate, 0, 0);
    top->addWidget(btnBuild, 0, 1);
    top->addWidget(btnCycleBuild, 1, 0);
    top->addWidget(chkPDFmerge, 1, 1);
    auto* bottom = new QGridLayout;
    bottom->addWidget(btnCheckAll, 0, 0);
    bottom->addWidget(btnUncheckAll, 0, 1);
    bottom->addWidget(chkUppercase, 1, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(clbSections, 1);
    layout->addLayout(bottom);

    // The host is tested at the click and not here, because SetHost can supply or change it after
    // the window is built.
    connect(btnValidate, &QPushButton::clicked, this, [this] {
        if (FHost) FHost->Validate();
    });
    connect(btnBuild, &QPushButton::clicked, this, [this] {
        if (FHost) FHost->Build();
    });
    connect(btnCycleBuild, &QPushButton::clicked, this, &TfrmSections::CycleBuildSections);
    connect(btnCheckAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(btnUncheckAll, &QPushButton::clicked, this, [this] { CheckAll(false); });
    // Fires for a changed text as well as for a changed check mark, which is why ShowSections has
    // to block it.
    connect(clbSections, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        CheckSection(ItemIndex(item), item->checkState() == Qt::Checked);
    });
    connect(clbSections, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { GoToSection(ItemIndex(item)); });
    connect(clbSections, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { GoToSectionEnd(ItemIndex(item)); });
}

// The shown flag is cleared here as well as in closeEvent, because hide() sends no close event.
void TfrmSections::HideSections() {
    FSections.SetShown(false);
    hide();
}

// With onScreen false only the flag is set: IsShownToUser() then says true although no window is
// on the screen.
void TfrmSections::ShowSectionsWindow(bool onScreen) {
    FSections.SetShown(true);
    if (onScreen) show();
}

void TfrmSections::closeEvent(QCloseEvent* event) {
    FSections.SetShown(false);
    QWidget::closeEvent(event);
}

void TfrmSections::ClearSections() {
    FSections.Clear();
    ShowSections();
}

// The returned index is the one that SetSectionChecked and the other calls by index expect.
int TfrmSections::AddSection(const QString& name, bool noCycle, int loopCount, bool disableOthers) {
    const int index = FSections.Add(name, noCycle, loopCount, disableOthers);
    ShowSections();
    return index;
}

// Changes the list and its check box but leaves the script alone, unlike CheckSection.
void TfrmSections::SetSectionChecked(int index, bool checked) {
    FSections.SetChecked(index, checked);
    ShowSections();
}

// The check list mirrors the list; filling it is no click of the user's.
void TfrmSections::ShowSections() {
    // Without this block setText and setCheckState would raise itemChanged, which leads to
    // CheckSection, and that would switch sections in the script and call this method again.
    const QSignalBlocker quiet(clbSections);
    while (clbSections->count() > FSections.Count()) delete clbSections->takeItem(clbSections->count() - 1);
    // Items that are already there are reused and only missing ones are made. With 5 items and 3
    // sections, rows 4 and 3 are deleted first; takeItem hands over ownership, so the delete is
    // needed.
    for (int index = 0; index < FSections.Count(); ++index) {
        if (index >= clbSections->count()) {
            auto* item = new QListWidgetItem(clbSections);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
        QListWidgetItem* item = clbSections->item(index);
        item->setText(FSections.Item(index).Name);
        item->setCheckState(FSections.IsChecked(index) ? Qt::Checked : Qt::Unchecked);
    }
}

// A null item gives -1, which CheckSection and SectionLineOf both turn away.
int TfrmSections::ItemIndex(const QListWidgetItem* item) const {
    return item == nullptr ? -1 : clbSections->row(item);
}

void TfrmSections::CheckSection(int index, bool checked) {
    if (FHost == nullptr || index < 0) return;
    // The helper is made anew for each click, so it takes the present host and the present state
    // of the Uppercase box. The whole list is redrawn afterwards, since more than the clicked
    // entry may look different.
    TSectionSwitches(FSections, *FHost, chkUppercase->isChecked()).SetChecked(index, checked);
    ShowSections();
}

void TfrmSections::CheckAll(bool checked) {
    if (FHost == nullptr) return;
    TSectionSwitches(FSections, *FHost, chkUppercase->isChecked()).SetAll(checked);
    ShowSections();
}

// The script is searched afresh on each call, because its lines move as it is edited. Only the
// last line found counts: if that one has 4 parameters the result is -1, even when an earlier one
// has 2. A result of 0 or more also proves that there is a host, which the callers rely on.
int TfrmSections::SectionLineOf(int index) const {
    if (FHost == nullptr || index < 0 || index >= FSections.Count()) return -1;
    const QStringList lines = FHost->ScriptLines();
    const std::vector<int> found = FindSectionLines(lines, FSections.Item(index).Name, FHost->CommentStyle());
    if (found.empty()) return -1;
    const int count = SectionParameterCount(lines[found.back()]);
    return count == 2 || count == 3 ? found.back() : -1;
}

void TfrmSections::GoToSection(int index) {
    const int line = SectionLineOf(index);
    if (line >= 0) FHost->MoveCaretToLine(line);
}

void TfrmSections::GoToSectionEnd(int index) {
    // The caret must be on the SECTION line first, because the search for the end starts from the
    // caret's line. When the section has no usable line the method stops, as the caret would then
    // be at some unrelated place; when no end is found the caret stays on the SECTION line.
    GoToSection(index);
    if (SectionLineOf(index) < 0) return;
    const int end = MatchingEndSection(FHost->ScriptLines(), FHost->CaretLine(), FHost->CommentStyle());
    if (end >= 0) FHost->MoveCaretToLine(end);
}

void TfrmSections::CycleBuildSections() {
    if (FHost == nullptr) return;
    // The cycle gets the window's own list, not a copy made here, so the check boxes are drawn
    // again when it returns.
    FHost->CycleBuild(FSections, TSectionCycleOptions{chkUppercase->isChecked(), chkPDFmerge->isChecked()});
    ShowSections();
}

}  // namespace tavomir
