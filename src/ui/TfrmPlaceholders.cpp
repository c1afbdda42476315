// TfrmPlaceholders: the placeholders window.
#include "ui/TfrmPlaceholders.h"

#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "deck/host/ISharedDialogs.h"
#include "deck/host/WindowRoles.h"
#include "platform/FormPlacement.h"

namespace tavomir {

namespace {

// Shows the names held by a TPlaceholderList and lets the user give each a picture. The list
// object holds the deck and does the file work, while the list box is only a copy of its names.
// Each action therefore works on the list object first, then calls ShowNames, and only then
// reports failures, so the message appears over an up-to-date list. The actions do nothing while
// no deck is set.
const QString PlacementSection = QStringLiteral("form_hol");
constexpr int DesignedWidth = 200;
constexpr int DesignedHeight = 300;

}  // namespace

TfrmPlaceholders::TfrmPlaceholders(TDMBase* module, IUserQuestions* user, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), FModule(module), FUser(user) {
    setObjectName(QStringLiteral("frmPlaceholders"));
    setWindowTitle(QStringLiteral("Placeholders"));
    setMinimumSize(100, 150);
    setFont(QFont(QStringLiteral("Tahoma")));
    BuildControls();
    // Follows BuildControls so that the placement is applied to a window that already has its
    // layout and controls.
    RestoreFormPlacement(*this, PlacementSection, DesignedWidth, DesignedHeight);
}

// "/NOINISAVE" keeps the window's placement out of the file as it keeps the main window's.
TfrmPlaceholders::~TfrmPlaceholders() {
    // Without a settings module there is no switch to ask, and the placement is saved.
    if (FModule != nullptr && FModule->NoIniSave()) return;
    (void)SaveFormPlacement(*this, PlacementSection);
}

void TfrmPlaceholders::BuildControls() {
    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    btnCreateEmpty = new QPushButton(QStringLiteral("Create empty image"), pnlTop);
    btnCreateEmpty->setObjectName(QStringLiteral("btnCreateEmpty"));
    btnCreateAll = new QPushButton(QStringLiteral("All"), pnlTop);
    btnCreateAll->setObjectName(QStringLiteral("btnCreateAll"));
    auto* topRow = new QHBoxLayout(pnlTop);
    topRow->setContentsMargins(2, 2, 2, 2);
    topRow->addWidget(btnCreateEmpty, 1);
    topRow->addWidget(btnCreateAll);

    lboPlaceholders = new QListWidget(this);
    lboPlaceholders->setObjectName(QStringLiteral("lboPlaceholders"));

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    btnSelectImage = new QPushButton(QStringLiteral("Select image..."), pnlBottom);
    btnSelectImage->setObjectName(QStringLiteral("btnSelectImage"));
    auto* bottomRow = new QHBoxLayout(pnlBottom);
    bottomRow->setContentsMargins(2, 2, 2, 2);
    bottomRow->addWidget(btnSelectImage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(lboPlaceholders, 1);
    layout->addWidget(pnlBottom);

    connect(btnCreateEmpty, &QPushButton::clicked, this, &TfrmPlaceholders::CreateEmptyImage);
    connect(btnCreateAll, &QPushButton::clicked, this, &TfrmPlaceholders::btnCreateAllClick);
    connect(btnSelectImage, &QPushButton::clicked, this, &TfrmPlaceholders::SelectImage);
    // A double click takes the same path as the button; by then the clicked row is the current
    // one, which SelectedName reads.
    connect(lboPlaceholders, &QListWidget::itemDoubleClicked, this, &TfrmPlaceholders::SelectImage);
}

// The list box is not refreshed here; it keeps its rows until the next call that ends in
// ShowNames.
void TfrmPlaceholders::SetDeck(TDeck* deck) { FPlaceholders.SetDeck(deck); }

void TfrmPlaceholders::ForgetDeck(const TDeck* deck) { FPlaceholders.ForgetDeck(deck); }

void TfrmPlaceholders::ClearPlaceholders() {
    FPlaceholders.Clear();
    ShowNames();
}

void TfrmPlaceholders::AddPlaceholder(const QString& fileName) {
    // The whole box is refilled rather than one row appended, so its rows match Names() whatever
    // the list does with the new name.
    FPlaceholders.Add(fileName);
    ShowNames();
}

// The list box mirrors the names; the selection stays on the same row where it can.
void TfrmPlaceholders::ShowNames() {
    // Read before clear(), which resets the current row to -1.
    const int selected = lboPlaceholders->currentRow();
    lboPlaceholders->clear();
    lboPlaceholders->addItems(FPlaceholders.Names());
    // If the last of five rows was selected and one name has gone, min(4, 3) selects the new last
    // row. With no earlier selection, or an empty list, nothing gets selected.
    if (selected >= 0 && lboPlaceholders->count() > 0)
        lboPlaceholders->setCurrentRow(std::min(selected, lboPlaceholders->count() - 1));
}

QString TfrmPlaceholders::SelectedName() const {
    // A row can be current without being selected, for instance after a Ctrl click has deselected
    // it; that counts as no selection. The empty string is the callers' sign to do nothing.
    const QListWidgetItem* item = lboPlaceholders->currentItem();
    return item == nullptr || !item->isSelected() ? QString() : item->text();
}

void TfrmPlaceholders::CreateEmptyImage() {
    const QString name = SelectedName();
    if (FPlaceholders.Deck() == nullptr || name.isEmpty()) return;
    const TFileResult written = FPlaceholders.CreateEmptyImage(name);
    ShowNames();
    if (!written) TellFailures({written.Reason()});
}

void TfrmPlaceholders::btnCreateAllClick() {
    if (FPlaceholders.Deck() == nullptr) return;
    const QStringList failures = FPlaceholders.CreateAllEmptyImages();
    ShowNames();
    // Failures of all the names come in one message, and an empty list shows none.
    TellFailures(failures);
}

// The picture dialog shows only the kind of the missing name, and gets its own filter back after.
void TfrmPlaceholders::SelectImage() {
    const QString name = SelectedName();
    if (FPlaceholders.Deck() == nullptr || name.isEmpty() || FModule == nullptr) return;
    // No filter means the name's kind offers no pictures to choose, so the action ends before the
    // dialog's state is touched.
    const std::optional<QString> filter = TPlaceholderList::PictureFilter(name);
    if (!filter) return;
    // A reference to state that belongs to the module and outlives this call, which is why a
    // changed filter would stay for its next user.
    TFileDialogState& dialog = FModule->OpenPictureDialogState();
    const QString ownFilter = dialog.Filter;
    dialog.Filter = *filter;
    const bool chosen = FModule->RunWindowFileDialog(TFileDialogKind::Open, dialog);
    // Put back before the cancel test, so both ways out leave the module's own filter in place.
    // The chosen file name stays in the state.
    dialog.Filter = ownFilter;
    if (!chosen || dialog.FileName.isEmpty()) return;
    const TFileResult copied = FPlaceholders.AdoptImage(name, dialog.FileName);
    ShowNames();
    if (!copied) TellFailures({copied.Reason()});
}

void TfrmPlaceholders::TellFailures(const QStringList& reasons) {
    if (reasons.isEmpty() || FUser == nullptr) return;
    // One reason per line. The check above makes it fine for callers to pass an empty list or to
    // have no user object.
    FUser->ShowMessage(reasons.join(u'\n'));
}

}  // namespace tavomir
