// The Screentop export dialog.
#include "ui/TfrmModSGG.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "deck/TDeck.h"
#include "deck/host/WindowRoles.h"
#include "engine/TTableRecords.h"
#include "ui/ScreenCentre.h"

namespace tavomir {

namespace {

// Turns the fields of a two-page dialog into JSON text, for variants or for anchors. The
// constructor builds both pages, then fills them from the ini file through ShowSettings;
// ShownSettings collects them again for Create and for the destructor, which saves them. Create
// and Default act on the page in front, while reading from the script fills only variant fields. A
// new field has to be added to both ShowSettings and ShownSettings, or it is lost between two
// openings.
constexpr int DesignedWidth = 560;
constexpr int DesignedHeight = 600;

// Returns the button so that the caller can connect it in the same expression. The parent owns it,
// and the row only places it.
QPushButton* AddButton(QBoxLayout* row, const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

// "Read data from the script" changes a field only for a non-empty text; an offset of 0 empties it.
void TakeRecordText(QLineEdit* edit, const QString& text) {
    if (!text.isEmpty()) edit->setText(text);
}

// The comparison is with the exact text "0"; any other text that is not empty goes into the field
// unchanged.
void TakeRecordOffset(QLineEdit* edit, const QString& text) {
    if (text.isEmpty()) return;
    edit->setText(text == QStringLiteral("0") ? QString() : text);
}

}  // namespace

// The pages must exist before the label names and settings are filled in, because the Create
// methods set the pointers to the fields.
TfrmModSGG::TfrmModSGG(TDeck& deck, const TTableRecords& records, IUserQuestions& questions, QString iniFile,
                       QWidget* parent)
    : QDialog(parent), FDeck(deck), FRecords(records), FQuestions(questions), FIniFile(std::move(iniFile)) {
    setObjectName(QStringLiteral("frmModSGG"));
    setWindowTitle(QStringLiteral("Screentop - JSON creation"));
    auto* layout = new QVBoxLayout(this);
    meJson = new QPlainTextEdit(this);
    meJson->setObjectName(QStringLiteral("meJson"));
    meJson->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meJson->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(meJson, 1);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // Variants must stay the first tab: OnVariantsPage and showEvent both take index 0 for it.
    pcMain->addTab(CreateVariantsPage(), QStringLiteral("Variants"));
    pcMain->addTab(CreateAnchorsPage(), QStringLiteral("Anchors"));
    layout->addWidget(pcMain);
    auto* buttons = new QHBoxLayout;
    connect(AddButton(buttons, QStringLiteral("btnDefault"), QStringLiteral("Default"), this), &QPushButton::clicked,
            this, &TfrmModSGG::btnDefaultClick);
    connect(AddButton(buttons, QStringLiteral("btnCreate"), QStringLiteral("Create"), this), &QPushButton::clicked,
            this, &TfrmModSGG::btnCreateClick);
    connect(AddButton(buttons, QStringLiteral("btnCopy"), QStringLiteral("Copy to clipboard"), this),
            &QPushButton::clicked, this, &TfrmModSGG::btnCopyClick);
    buttons->addStretch(1);
    connect(AddButton(buttons, QStringLiteral("btnClose"), QStringLiteral("Close"), this), &QPushButton::clicked, this,
            &TfrmModSGG::btnCloseClick);
    layout->addLayout(buttons);
    // Each side takes the larger of the designed size and the layout's own need: a hint of 600 by
    // 500 gives 600 by 600.
    setFixedSize(QSize(DesignedWidth, DesignedHeight).expandedTo(sizeHint()));
    // Done before ShowSettings, since the first item added to an empty combo box becomes its
    // current text; the saved name then replaces it.
    for (const TLabel& label : FDeck.Labels()) cbNameVar->addItem(label.Name);
    lblFrames->setText(QStringLiteral("Frames"));
    ShowSettings(TSggSettings::Read(FIniFile));
}

// Saves the fields however the dialog was closed. The child widgets can still be read here, as the
// base class deletes them only after this body. The write's result is dropped on purpose, so a
// failure goes unreported.
TfrmModSGG::~TfrmModSGG() { (void)ShownSettings().Write(FIniFile); }

// Puts the caption in column 0 and the field in column 1 of the given row, and returns the field
// for the caller to keep in its member.
QLineEdit* TfrmModSGG::AddRow(QGridLayout* grid, int row, const QString& caption, const QString& name, QWidget* page) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    grid->addWidget(new QLabel(caption, page), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QWidget* TfrmModSGG::CreateVariantsPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsVariants"));
    auto* grid = new QGridLayout(page);
    edtKindVar = AddRow(grid, 0, QStringLiteral("Kind"), QStringLiteral("edtKindVar"), page);
    cbNameVar = new QComboBox(page);
    cbNameVar->setObjectName(QStringLiteral("cbNameVar"));
    // Editable, so the name can be typed freely as well as picked from the deck's labels.
    cbNameVar->setEditable(true);
    grid->addWidget(new QLabel(QStringLiteral("Name"), page), 1, 0);
    grid->addWidget(cbNameVar, 1, 1);
    edtFrontAsset = AddRow(grid, 2, QStringLiteral("Front asset"), QStringLiteral("edtFrontAsset"), page);
    edtFrontRange = AddRow(grid, 3, QStringLiteral("Front range"), QStringLiteral("edtFrontRange"), page);
    // The offset stands without a caption in column 2, beside the range it belongs to, so AddRow
    // does not fit it; the back offset is placed likewise.
    edtFrontOffset = new QLineEdit(page);
    edtFrontOffset->setObjectName(QStringLiteral("edtFrontOffset"));
    grid->addWidget(edtFrontOffset, 3, 2);
    edtBackAsset = AddRow(grid, 4, QStringLiteral("Back asset"), QStringLiteral("edtBackAsset"), page);
    edtBackRange = AddRow(grid, 5, QStringLiteral("Back range"), QStringLiteral("edtBackRange"), page);
    edtBackOffset = new QLineEdit(page);
    edtBackOffset->setObjectName(QStringLiteral("edtBackOffset"));
    grid->addWidget(edtBackOffset, 5, 2);
    auto* read = new QPushButton(QStringLiteral("Read data from the script"), page);
    read->setObjectName(QStringLiteral("btnTableRead"));
    connect(read, &QPushButton::clicked, this, &TfrmModSGG::btnTableReadClick);
    grid->addWidget(read, 6, 1);
    return page;
}

QWidget* TfrmModSGG::CreateAnchorsPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsAnchors"));
    auto* grid = new QGridLayout(page);
    edtKindAnc = AddRow(grid, 0, QStringLiteral("Kind"), QStringLiteral("edtKindAnc"), page);
    edtNameAnc = AddRow(grid, 1, QStringLiteral("Name"), QStringLiteral("edtNameAnc"), page);
    edtCapacity = AddRow(grid, 2, QStringLiteral("Capacity"), QStringLiteral("edtCapacity"), page);
    edtAutoRotate = AddRow(grid, 3, QStringLiteral("AutoRotate"), QStringLiteral("edtAutoRotate"), page);
    edtSetContainer = AddRow(grid, 4, QStringLiteral("SetContainer"), QStringLiteral("edtSetContainer"), page);
    edtSetTile = AddRow(grid, 5, QStringLiteral("SetTile"), QStringLiteral("edtSetTile"), page);
    // The frames label, its field and the Relative box use the columns to the right of the
    // captioned rows; the field spans two of them.
    lblFrames = new QLabel(page);
    lblFrames->setObjectName(QStringLiteral("lblFrames"));
    edtFrames = new QLineEdit(page);
    edtFrames->setObjectName(QStringLiteral("edtFrames"));
    grid->addWidget(lblFrames, 0, 2);
    grid->addWidget(edtFrames, 1, 2, 1, 2);
    edtContWidth = AddRow(grid, 6, QStringLiteral("Container width"), QStringLiteral("edtContWidth"), page);
    edtContHeight = AddRow(grid, 7, QStringLiteral("Container height"), QStringLiteral("edtContHeight"), page);
    edtOffX = AddRow(grid, 8, QStringLiteral("Horizontal offset"), QStringLiteral("edtOffX"), page);
    edtOffY = AddRow(grid, 9, QStringLiteral("Vertical offset"), QStringLiteral("edtOffY"), page);
    chkRelative = new QCheckBox(QStringLiteral("Relative"), page);
    chkRelative->setObjectName(QStringLiteral("chkRelative"));
    grid->addWidget(chkRelative, 2, 2);
    return page;
}

void TfrmModSGG::ShowSettings(const TSggSettings& settings) {
    const TSggVariantFields& v = settings.Variants;
    edtKindVar->setText(v.Kind);
    // Sets the text and not an index, so a saved name that is no label of this deck is still
    // shown.
    cbNameVar->setEditText(v.Name);
    edtFrontAsset->setText(v.FrontAsset);
    edtFrontRange->setText(v.FrontRange);
    edtFrontOffset->setText(v.FrontOffset);
    edtBackAsset->setText(v.BackAsset);
    edtBackRange->setText(v.BackRange);
    edtBackOffset->setText(v.BackOffset);
    const TSggAnchorFields& a = settings.Anchors;
    edtKindAnc->setText(a.Kind);
    edtNameAnc->setText(a.Name);
    edtCapacity->setText(a.Capacity);
    edtAutoRotate->setText(a.AutoRotate);
    edtSetContainer->setText(a.SetContainer);
    edtSetTile->setText(a.SetTile);
    edtFrames->setText(a.Frames);
    edtContWidth->setText(a.ContainerWidth);
    edtContHeight->setText(a.ContainerHeight);
    edtOffX->setText(a.OffsetX);
    edtOffY->setText(a.OffsetY);
    chkRelative->setChecked(a.Relative);
}

// Reads the widgets into a new settings object and changes nothing in the dialog.
TSggSettings TfrmModSGG::ShownSettings() const {
    TSggSettings settings;
    // The values are matched to the members by position, in an order unlike that of the page: the
    // front asset comes fifth, after its range and offset. Nearly all are texts, so two swapped
    // entries would compile and silently end up in the wrong fields.
    settings.Variants = {edtKindVar->text(),    cbNameVar->currentText(), edtFrontRange->text(), edtFrontOffset->text(),
                         edtFrontAsset->text(), edtBackRange->text(),     edtBackOffset->text(), edtBackAsset->text()};
    settings.Anchors = {edtKindAnc->text(),   edtNameAnc->text(),   edtCapacity->text(),   edtAutoRotate->text(),
                        edtSetContainer->text(), edtSetTile->text(), edtFrames->text(),     edtContWidth->text(),
                        edtContHeight->text(), edtOffX->text(),      edtOffY->text(),       chkRelative->isChecked()};
    return settings;
}

bool TfrmModSGG::OnVariantsPage() const { return pcMain->currentIndex() == 0; }

// Builds from what the fields show now, saved or not. The variants also need the deck's labels,
// the anchors the deck itself.
void TfrmModSGG::btnCreateClick() {
    const TSggSettings settings = ShownSettings();
    if (OnVariantsPage()) {
        meJson->setPlainText(BuildVariantsJson(settings.Variants, FDeck.Labels()));
        return;
    }
    const TSggAnchorsResult anchors = BuildAnchorsJson(settings.Anchors, FDeck);
    // On an error the earlier JSON and the earlier frame count both stay, so the two still belong
    // together.
    if (!anchors.Error.isEmpty()) {
        FQuestions.ShowMessage(anchors.Error);
        return;
    }
    meJson->setPlainText(anchors.Json);
    lblFrames->setText(QStringLiteral("Frames (count: %1)").arg(anchors.Count));
}

// Resets only part of the page in front: kind and name for variants; kind, name, container size
// and offsets for anchors. Assets, ranges, capacity, frames and the other fields keep their
// contents.
void TfrmModSGG::btnDefaultClick() {
    // A newly constructed settings object is the source of the default values, so they are changed
    // there and not here.
    const TSggSettings defaults;
    if (OnVariantsPage()) {
        edtKindVar->setText(defaults.Variants.Kind);
        cbNameVar->setEditText(defaults.Variants.Name);
        return;
    }
    edtKindAnc->setText(defaults.Anchors.Kind);
    edtNameAnc->setText(defaults.Anchors.Name);
    edtContWidth->setText(defaults.Anchors.ContainerWidth);
    edtContHeight->setText(defaults.Anchors.ContainerHeight);
    edtOffX->setText(defaults.Anchors.OffsetX);
    edtOffY->setText(defaults.Anchors.OffsetY);
}

// The deck names serve as both front and back asset. A record text that is empty leaves its field
// as it was, so hand-made entries survive where the script says nothing.
void TfrmModSGG::btnTableReadClick() {
    const QString names = FRecords.GetDeckNames();
    TakeRecordText(edtFrontAsset, names);
    TakeRecordText(edtBackAsset, names);
    TakeRecordText(edtFrontRange, FRecords.GetDeckRanges());
    TakeRecordText(edtBackRange, FRecords.GetDeckBackRanges());
    // Offsets take their own path because "0" has to clear the field, while for names and ranges
    // any text that is not empty is entered.
    TakeRecordOffset(edtFrontOffset, FRecords.GetDeckFrontOffsets());
    TakeRecordOffset(edtBackOffset, FRecords.GetDeckBackOffsets());
}

// Copies the text as it stands in the box, changes made by hand included; Create is not run first.
void TfrmModSGG::btnCopyClick() { QGuiApplication::clipboard()->setText(meJson->toPlainText()); }

// Each time the dialog is shown it starts on the Variants page, whichever page was in front
// before.
void TfrmModSGG::showEvent(QShowEvent* event) {
    pcMain->setCurrentIndex(0);
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

}  // namespace tavomir
