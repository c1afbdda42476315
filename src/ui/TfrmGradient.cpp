// TfrmGradient: the dialog's controls, the mode, the composed text and the preview.
#include "ui/TfrmGradient.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "render/GradientFill.h"
#include "ui/DialogButtons.h"

namespace tavomir {

namespace {

// Builds the gradient dialog and keeps its widgets, text and preview in step. The widgets
// themselves hold the settings: StateOfControls gathers them into a TGradientDialogState, whose
// Compose makes the text, and ShowState writes such a state back. Changes to the settings end in
// UpdatePreview, which composes the text and paints it into FPreview, unless ShowState is still
// filling the widgets. Confirming stores the composed text as the result, and rejecting clears it.
constexpr int PreviewWidth = 320;
constexpr int PreviewHeight = 90;

QLabel* NewSwatch(QWidget& owner, const QString& name) {
    auto* swatch = new QLabel(&owner);
    swatch->setObjectName(name);
    swatch->setFixedSize(32, PreviewHeight);
    // SetEndColor colours the swatch through its palette's Window role, which a child label paints
    // only when it fills its own background.
    swatch->setAutoFillBackground(true);
    return swatch;
}

// The settings module's picker, which knows no editor here.
std::optional<QString> ModulePicker(const QString& colorText) {
    TDMBase* module = DMBase();
    // A missing module and a pick without a value both come out as no colour, so the callers leave
    // everything as it was.
    if (module == nullptr) return std::nullopt;
    TResult<QString> picked = module->PickColor(colorText, nullptr);
    if (!picked) return std::nullopt;
    return std::move(picked.Value());
}

}  // namespace

// The deck is borrowed, not owned, and is used again at each repaint, so it must outlive the
// dialog. It may be null, in which case only the painting is skipped. ModulePicker stands until
// SetColorQuestion replaces it.
TfrmGradient::TfrmGradient(TDeck* deck, QWidget* parent)
    : QDialog(parent), FDeck(deck), FColorQuestion(ModulePicker),
      FPreview(PreviewWidth, PreviewHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("frmGradient"));
    setWindowTitle(QStringLiteral("Insert gradient"));
    // A new QImage holds undefined pixels, and PreviewImage() can be read before anything has been
    // painted.
    FPreview.fill(Qt::white);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    BuildColorControls(*grid);
    BuildModeControls(*grid);
    layout->addLayout(grid);
    const std::vector<QPushButton*> buttons =
        AddDialogButtons(*this, *layout, {{"btnConfirm", "Confirm"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmGradient::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmGradient::btnCancelClick);
    // Must follow both builders, because it writes to the widgets they create. It replaces the
    // start values given to the number edits, sets which mode's controls are enabled and paints
    // the first preview.
    ShowState(TGradientDialogState());
}

void TfrmGradient::BuildColorControls(QGridLayout& grid) {
    shStart = NewSwatch(*this, QStringLiteral("shStart"));
    shEnd = NewSwatch(*this, QStringLiteral("shEnd"));
    imGradient = new QLabel(this);
    imGradient->setObjectName(QStringLiteral("imGradient"));
    imGradient->setFixedSize(PreviewWidth, PreviewHeight);
    imGradient->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnPickStart = new QPushButton(this);
    btnPickStart->setObjectName(QStringLiteral("btnPickStart"));
    btnPickEnd = new QPushButton(this);
    btnPickEnd->setObjectName(QStringLiteral("btnPickEnd"));
    // Push buttons in a dialog are auto-default, so without this Enter could open a colour picker
    // instead of confirming.
    for (QPushButton* button : {btnPickStart, btnPickEnd}) button->setAutoDefault(false);
    connect(btnPickStart, &QPushButton::clicked, this, &TfrmGradient::btnPickStartClick);
    connect(btnPickEnd, &QPushButton::clicked, this, &TfrmGradient::btnPickEndClick);
    // The swatches sit at the two ends of the preview, their buttons below them.
    auto* previewRow = new QHBoxLayout;
    // No gap, so the swatches touch the preview and look like its two ends.
    previewRow->setSpacing(0);
    previewRow->addStretch(1);
    previewRow->addWidget(shStart);
    previewRow->addWidget(imGradient);
    previewRow->addWidget(shEnd);
    previewRow->addStretch(1);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(btnPickStart);
    pickRow->addStretch(1);
    pickRow->addWidget(btnPickEnd);
    // The grid has four columns. The preview and pick rows span all of them; further down, the
    // list takes columns 0 to 2 and its buttons column 3.
    grid.addLayout(previewRow, 0, 0, 1, 4);
    grid.addLayout(pickRow, 1, 0, 1, 4);

    lbColors = new QListWidget(this);
    lbColors->setObjectName(QStringLiteral("lbColors"));
    // The slot drops the item the signal carries, and lbColorsDblClick works on the list's current
    // item instead.
    connect(lbColors, &QListWidget::itemDoubleClicked, this, &TfrmGradient::lbColorsDblClick);
    auto* listButtons = new QVBoxLayout;
    const std::pair<const char*, void (TfrmGradient::*)()> actions[] = {
        {"Add", &TfrmGradient::btnAddClick},        {"Remove", &TfrmGradient::btnRemoveClick},
        {"Up", &TfrmGradient::btnMoveUpClick},      {"Down", &TfrmGradient::btnMoveDownClick},
        {"Reverse", &TfrmGradient::btnReverseClick}};
    // Paired with actions by position through index, so both arrays need the same order and
    // length: the third entry, "Up", gets the name btnMoveUp.
    const char* names[] = {"btnAdd", "btnRemove", "btnMoveUp", "btnMoveDown", "btnReverse"};
    int index = 0;
    for (const auto& [caption, handler] : actions) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(names[index++]));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        listButtons->addWidget(button);
    }
    listButtons->addStretch(1);
    grid.addWidget(lbColors, 2, 0, 1, 3);
    grid.addLayout(listButtons, 2, 3);
}

// A shape is chosen by a special value of the angle, so the button only writes that value into
// speAngle, whose valueChanged signal then repaints. Pressing the same shape twice changes no
// value and repaints nothing. The angle has to lie within the range of speAngle, or the spin box
// would clamp it.
QPushButton* TfrmGradient::NewShapeButton(const QString& name, const QString& caption, int angle) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, angle] { speAngle->setValue(angle); });
    FGradientModeControls.append(button);
    return button;
}

QSpinBox* TfrmGradient::NewNumberEdit(const QString& name, int maximum, int step, int start) {
    auto* edit = new QSpinBox(this);
    edit->setObjectName(name);
    // The range comes before the value, because setValue clamps to the range in force and a new
    // spin box stops at 99.
    edit->setRange(0, maximum);
    edit->setSingleStep(step);
    edit->setValue(start);
    // Connected after the start value is set, so building sends no signal. UpdatePreview reads all
    // the controls, and some of them do not exist yet at this point.
    connect(edit, &QSpinBox::valueChanged, this, &TfrmGradient::UpdatePreview);
    return edit;
}

void TfrmGradient::BuildModeControls(QGridLayout& grid) {
    rgRandom = new QGroupBox(this);
    rgRandom->setObjectName(QStringLiteral("rgRandom"));
    rbGradient = new QRadioButton(QStringLiteral("Gradient"), rgRandom);
    rbRandom = new QRadioButton(QStringLiteral("Random"), rgRandom);
    rbGradient->setChecked(true);
    auto* modes = new QVBoxLayout(rgRandom);
    modes->addWidget(rbGradient);
    modes->addWidget(rbRandom);
    // Radio buttons with the same parent exclude each other, so a switch in either direction
    // toggles rbRandom once and this one connection is enough.
    connect(rbRandom, &QRadioButton::toggled, this, &TfrmGradient::rgRandomClick);
    // Spans rows 3 and 4 in column 0, so the angle row and the random row stand beside it in
    // columns 1 to 3.
    grid.addWidget(rgRandom, 3, 0, 2, 1);

    auto* angleRow = new QHBoxLayout;
    auto* angleLabel = new QLabel(QStringLiteral("Angle"), this);
    speAngle = NewNumberEdit(QStringLiteral("speAngle"), TGradientDialogState::MaxAngle, 1, 0);
    // The label is listed with its edit so that both are greyed out together in random mode.
    FGradientModeControls << angleLabel << speAngle;
    angleRow->addWidget(angleLabel);
    angleRow->addWidget(speAngle);
    angleRow->addWidget(NewShapeButton(QStringLiteral("btnGradLinear"), QStringLiteral("Linear"), TGradientDialogState::LinearAngle));
    angleRow->addWidget(NewShapeButton(QStringLiteral("btnGradRadial"), QStringLiteral("Radial"), TGradientDialogState::RadialAngle));
    angleRow->addWidget(NewShapeButton(QStringLiteral("btnGradEllipse"), QStringLiteral("Ellipse"), TGradientDialogState::EllipseAngle));
    angleRow->addWidget(NewShapeButton(QStringLiteral("btnGradSquare"), QStringLiteral("Square"), TGradientDialogState::SquareAngle));
    angleRow->addWidget(NewShapeButton(QStringLiteral("btnGradRhombus"), QStringLiteral("Rhombus"), TGradientDialogState::RhombusAngle));
    angleRow->addWidget(NewShapeButton(QStringLiteral("btnGradConic"), QStringLiteral("Conic"), TGradientDialogState::ConicAngle));
    grid.addLayout(angleRow, 3, 1, 1, 3);

    auto* randomRow = new QHBoxLayout;
    const int maximum = TGradientDialogState::MaxRandomValue;
    spePerc = NewNumberEdit(QStringLiteral("spePerc"), maximum, 5, 0);
    speAnt = NewNumberEdit(QStringLiteral("speAnt"), maximum, 1, 1);
    speStripes = NewNumberEdit(QStringLiteral("speStripes"), maximum, 1, 0);
    speNoise = NewNumberEdit(QStringLiteral("speNoise"), maximum, 1, 0);
    const std::pair<const char*, QSpinBox*> edits[] = {
        {"%", spePerc}, {"Smooth", speAnt}, {"Stripes", speStripes}, {"Noise", speNoise}};
    for (const auto& [caption, edit] : edits) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        FRandomModeControls << label << edit;
        randomRow->addWidget(label);
        randomRow->addWidget(edit);
    }
    cboNoCont = new QCheckBox(QStringLiteral("No cont."), this);
    cboNoCont->setObjectName(QStringLiteral("cboNoCont"));
    connect(cboNoCont, &QCheckBox::toggled, this, &TfrmGradient::UpdatePreview);
    FRandomModeControls << cboNoCont;
    randomRow->addWidget(cboNoCont);
    grid.addLayout(randomRow, 4, 1, 1, 3);
}

// The return value of exec() is not needed, since rejecting clears the result. With an empty text
// the default state shown by the constructor stays.
QString TfrmGradient::PickGradient(QWidget* parent, TDeck* deck, const QString& gradientText) {
    TfrmGradient dialog(deck, parent);
    if (!gradientText.isEmpty()) dialog.LoadGradientText(gradientText);
    dialog.exec();
    return dialog.GradientResult();
}

TGradientDialogState TfrmGradient::StateOfControls() const {
    TGradientDialogState state;
    // The button captions are the only store of the end colours, so whatever SetEndColor shows
    // there is what gets composed.
    state.StartColor = btnPickStart->text();
    state.EndColor = btnPickEnd->text();
    // Drops any stops a fresh state may bring, so that only the list's rows count, from top to
    // bottom.
    state.Stops.clear();
    for (int row = 0; row < lbColors->count(); ++row) state.Stops.append(lbColors->item(row)->text());
    state.RandomMode = rbRandom->isChecked();
    state.Angle = speAngle->value();
    state.Percentage = spePerc->value();
    state.Smoothness = speAnt->value();
    state.Stripes = speStripes->value();
    state.Noise = speNoise->value();
    state.NoContinuation = cboNoCont->isChecked();
    return state;
}

// The controls take the state at once and the preview follows once.
void TfrmGradient::ShowState(const TGradientDialogState& state) {
    // The setters below emit change signals that lead to UpdatePreview. The flag makes it return
    // at once; otherwise it would paint mixtures of old and new settings.
    FShowingState = true;
    SetEndColor(btnPickStart, shStart, state.StartColor);
    SetEndColor(btnPickEnd, shEnd, state.EndColor);
    lbColors->clear();
    lbColors->addItems(state.Stops);
    (state.RandomMode ? rbRandom : rbGradient)->setChecked(true);
    speAngle->setValue(state.Angle);
    spePerc->setValue(state.Percentage);
    speAnt->setValue(state.Smoothness);
    speStripes->setValue(state.Stripes);
    speNoise->setValue(state.Noise);
    cboNoCont->setChecked(state.NoContinuation);
    FShowingState = false;
    // Called directly because toggled is not emitted when the mode stays the same. With the flag
    // already cleared, it enables the right controls and paints once.
    rgRandomClick();
}

void TfrmGradient::LoadGradientText(const QString& gradientText) {
    // Starts from what the controls hold now, so anything Load does not set keeps its present
    // value.
    TGradientDialogState state = StateOfControls();
    state.Load(gradientText);
    ShowState(state);
}

QString TfrmGradient::ComposeGradientText() const { return StateOfControls().Compose(); }

void TfrmGradient::rgRandomClick() {
    // The controls of the other mode are disabled but keep their values, so switching to and fro
    // loses no settings.
    const bool random = rbRandom->isChecked();
    for (QWidget* control : FGradientModeControls) control->setEnabled(!random);
    for (QWidget* control : FRandomModeControls) control->setEnabled(random);
    UpdatePreview();
}

void TfrmGradient::UpdatePreview() {
    if (FShowingState || FDeck == nullptr) return;
    const QString gradient = ComposeGradientText();
    // Nothing to paint; the last picture stays in place.
    if (gradient.isEmpty()) return;
    // The rectangle covers the whole image, 0, 0 to 320, 90, and the filler paints straight into
    // FPreview, over the previous picture.
    FillGradient(FDeck->CardState(), FPreview, TRectLTRB{0, 0, FPreview.width(), FPreview.height()}, gradient,
                 TFillMask{});
    // The label gets its own pixmap, while FPreview remains for PreviewImage().
    imGradient->setPixmap(QPixmap::fromImage(FPreview));
}

void TfrmGradient::btnConfirmClick() {
    // Taken at this moment, so later changes to the controls do not alter the result.
    FGradientResult = ComposeGradientText();
    accept();
}

void TfrmGradient::btnCancelClick() { reject(); }

// Cancel, Escape and closing the window all arrive here, because QDialog turns the last two into
// reject(). Clearing the text also drops a result left from an earlier confirmation.
void TfrmGradient::reject() {
    FGradientResult.clear();
    QDialog::reject();
}

}  // namespace tavomir
