// TfrmSaveImgMT: the dialog of the multi-process image save.
#include "ui/TfrmSaveImgMT.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/SettingsFile.h"
#include "ui/OutputDialogRows.h"

namespace tavomir {

namespace {

// Collects the folder, format, number of processes, DPI and oversampling for an image save split
// over several processes. All five values are read from the settings once the controls exist and
// are written back on destruction; the folder too is remembered there, as there is no setter for
// it. The two sliders keep their values within range and drive the labels beside them, which show
// the numbers. Callers read the results through the getters after the dialog closes, and an empty
// folder means it was cancelled.
const QString Section = QStringLiteral("main");

// The range starts at 1, so neither the process count nor the oversampling can be 0, whatever the
// settings hold.
QSlider* MakeTrackBar(QWidget* parent, const QString& name, int maximum) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(1, maximum);
    // Qt's default page step is 10, with which one click in the groove would cross the whole range
    // of 1 to 4.
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

// What a title bar's buttons take beside the title.
constexpr int TitleBarButtonsWidth = 96;

}  // namespace

TfrmSaveImgMT::TfrmSaveImgMT(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSaveImgMT"));
    setWindowTitle(QStringLiteral("Save images - multi threaded"));
    // Wide enough for the window manager's title bar to show the whole title beside its buttons.
    QFont titleFont = font();
    // Measured in bold because many window managers draw titles so, and bold text is usually the
    // wider.
    titleFont.setBold(true);
    // A title 220 pixels wide, for example, gives a minimum width of 220 + 96 = 316.
    setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + TitleBarButtonsWidth);
    CreateControls();
    ReadSettings();
    // The sliders already stand at 1 when their signals are connected, so a stored 1 changes
    // nothing and sends no signal; without this call the labels would then stay empty.
    UpdateLabels();
}

TfrmSaveImgMT::~TfrmSaveImgMT() { WriteSettings(); }

// Builds the rows from top to bottom: path, formats, the grid of sliders and DPI, buttons. The
// slider signals are connected here, before ReadSettings sets the values.
void TfrmSaveImgMT::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* pathRow = new QHBoxLayout;
    edtPath = new QLineEdit(this);
    edtPath->setObjectName(QStringLiteral("edtPath"));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    connect(browse, &QPushButton::clicked, this, &TfrmSaveImgMT::btnBrowseClick);
    pathRow->addWidget(new QLabel(QStringLiteral("Path:"), this));
    pathRow->addWidget(edtPath, 1);
    pathRow->addWidget(browse);
    layout->addLayout(pathRow);

    auto* formats = new QGroupBox(QStringLiteral("Image format"), this);
    formats->setObjectName(QStringLiteral("rgrImageType"));
    auto* formatGrid = new QGridLayout(formats);
    // The group object only makes the buttons exclusive and gives them ids; the box formats is
    // what holds them on screen.
    rgrImageType = new QButtonGroup(this);
    const QStringList formatNames = OutputImageFormatNames();
    // The shared list must have at least FormatCount names, since indexing a QStringList past its
    // end is not allowed.
    for (int index = 0; index < FormatCount; ++index) {
        auto* button = new QRadioButton(formatNames[index], formats);
        // The id is the format number that ImageFormat returns and the settings store, so
        // reordering the names changes what a stored number means.
        rgrImageType->addButton(button, index);
        // Fills columns first, four rows each: index 3 goes to row 3 of column 0, index 5 to row 1
        // of column 1.
        formatGrid->addWidget(button, index % 4, index / 4);
    }
    layout->addWidget(formats);

    auto* grid = new QGridLayout;
    labThread = new QLabel(this);
    labThread->setObjectName(QStringLiteral("labThread"));
    trbThread = MakeTrackBar(this, QStringLiteral("trbThread"), MaxProcesses);
    // A plain text field without a validator: the DPI is stored and returned as text, and it may
    // be empty.
    edtDPI = new QLineEdit(this);
    edtDPI->setObjectName(QStringLiteral("edtDPI"));
    labOverSample = new QLabel(this);
    labOverSample->setObjectName(QStringLiteral("labOverSample"));
    trbOverSample = MakeTrackBar(this, QStringLiteral("trbOverSample"), MaxOversample);
    grid->addWidget(labThread, 0, 0);
    grid->addWidget(trbThread, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("DPI:"), this), 1, 0);
    grid->addWidget(edtDPI, 1, 1);
    grid->addWidget(labOverSample, 2, 0);
    grid->addWidget(trbOverSample, 2, 1);
    layout->addLayout(grid);
    // valueChanged carries the new number, but UpdateLabels takes none and reads both sliders
    // itself, so one slot serves both.
    connect(trbThread, &QSlider::valueChanged, this, &TfrmSaveImgMT::UpdateLabels);
    connect(trbOverSample, &QSlider::valueChanged, this, &TfrmSaveImgMT::UpdateLabels);

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    // Enter presses Save, unless another auto-default button of the dialog has the focus.
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    // Connected to the override rather than to plain closing, so that the folder is emptied.
    connect(cancel, &QPushButton::clicked, this, &TfrmSaveImgMT::reject);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

// A format index the dialog does not have selects none: Save then gives BMP, as the copies do.
void TfrmSaveImgMT::ReadSettings() {
    edtPath->setText(ReadIniString(Section, QStringLiteral("output_path"), QString()));
    // button() gives null for an id the group does not have, hence the test before the button is
    // checked.
    if (QAbstractButton* format = rgrImageType->button(ReadIniInteger(Section, QStringLiteral("output_images"), 0)))
        format->setChecked(true);
    // The slider clamps what it is given: a stored 40 becomes 16, and a stored 0 becomes 1.
    trbThread->setValue(ReadIniInteger(Section, QStringLiteral("output_threads"), 1));
    edtDPI->setText(ReadIniString(Section, QStringLiteral("output_dpi"), QString()));
    trbOverSample->setValue(ReadIniInteger(Section, QStringLiteral("output_oversample"), 1));
}

// The dialog has no one to show a refused write to: the settings file's own messages do that at
// the program's end.
void TfrmSaveImgMT::WriteSettings() const {
    (void)WriteIniString(Section, QStringLiteral("output_path"), OutputFolder());
    (void)WriteIniInteger(Section, QStringLiteral("output_images"), ImageFormat());
    (void)WriteIniInteger(Section, QStringLiteral("output_threads"), ProcessCount());
    (void)WriteIniString(Section, QStringLiteral("output_dpi"), DpiText());
    (void)WriteIniInteger(Section, QStringLiteral("output_oversample"), Oversample());
}

void TfrmSaveImgMT::btnBrowseClick() {
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select images' directory"), edtPath->text());
    // An empty result means the folder dialog was cancelled, and the folder already entered is
    // kept.
    if (!folder.isEmpty()) edtPath->setText(folder);
}

void TfrmSaveImgMT::reject() {
    // Emptied before QDialog::reject sends its signals, so that their receivers already see a
    // cancelled dialog.
    edtPath->clear();
    QDialog::reject();
}

// Rewrites both labels from the current slider values, whichever slider moved; with trbThread at 4
// the first reads "Threads: 4".
void TfrmSaveImgMT::UpdateLabels() {
    labThread->setText(QStringLiteral("Threads: ") + QString::number(trbThread->value()));
    labOverSample->setText(QStringLiteral("Oversamp.: ") + QString::number(trbOverSample->value()));
}

QString TfrmSaveImgMT::OutputFolder() const { return edtPath->text(); }
// No checked button gives -1, raised here to 0 for BMP, so the result always lies within 0 to
// FormatCount - 1.
int TfrmSaveImgMT::ImageFormat() const { return std::max(rgrImageType->checkedId(), 0); }
QString TfrmSaveImgMT::DpiText() const { return edtDPI->text(); }
int TfrmSaveImgMT::Oversample() const { return trbOverSample->value(); }
// From 1 to MaxProcesses, kept so by the slider's range.
int TfrmSaveImgMT::ProcessCount() const { return trbThread->value(); }

}  // namespace tavomir
