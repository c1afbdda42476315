// TfrmColor: the dialog's controls, the three channels, saturation and brightness, and the swatch.
#include "ui/TfrmColor.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/ColorPickerRules.h"
#include "ui/DialogButtons.h"

namespace tavomir {

namespace {

// Lets the user compose a colour from channel bars, typed numbers, saturation and brightness,
// random values, a filtered list or a screen picker. The three channel bars hold the current
// colour; the edits, the swatch and the other two bars are derived from them. Changes to the
// colour go through SetChannel or SetChannels, which set the bars with their signals blocked and
// then refresh the swatch and the name once. PickColor wraps a whole run: it loads the colour,
// runs the dialog and reads the bars back if the user confirmed.
const QString PlacementSection = QStringLiteral("form_col");

QSlider* NewBar(QWidget& owner, const QString& name, int maximum) {
    auto* bar = new QSlider(Qt::Horizontal, &owner);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    return bar;
}

QLineEdit* NewNumberEdit(QWidget& owner, const QString& name) {
    auto* edit = new QLineEdit(QStringLiteral("0"), &owner);
    edit->setObjectName(name);
    edit->setMaximumWidth(60);
    // A double click asks for a random value.
    edit->installEventFilter(&owner);
    return edit;
}

}  // namespace

TfrmColor::TfrmColor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Choose a color"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    BuildChannelRows(*grid);
    layout->addLayout(grid);

    edtFilter = new QLineEdit(this);
    edtFilter->setObjectName(QStringLiteral("edtFilter"));
    edtFilter->setPlaceholderText(QStringLiteral("Filter"));
    lboColor = new QListWidget(this);
    lboColor->setObjectName(QStringLiteral("lboColor"));
    layout->addWidget(edtFilter);
    layout->addWidget(lboColor, 1);
    connect(edtFilter, &QLineEdit::textChanged, this, &TfrmColor::edtFilterChange);
    // The user's choice by mouse or keys; the list's own moves to a colour's name are made quietly.
    connect(lboColor, &QListWidget::currentRowChanged, this, &TfrmColor::lboColorClick);

    actPicker = new QAction(QStringLiteral("Pick"), this);
    actPicker->setObjectName(QStringLiteral("actPicker"));
    actPicker->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The action belongs to no menu, so the dialog itself must hold it for Ctrl+P to work.
    addAction(actPicker);
    connect(actPicker, &QAction::triggered, this, &TfrmColor::actPickerExecute);
    timPicker = new QTimer(this);
    timPicker->setObjectName(QStringLiteral("timPicker"));
    timPicker->setInterval(PickerInterval);
    connect(timPicker, &QTimer::timeout, this, &TfrmColor::timPickerTimer);

    // The buttons are used by index below, so the order of this list must match the three
    // connections.
    const std::vector<QPushButton*> buttons = AddDialogButtons(
        *this, *layout, {{"btnConfirm", "Confirm"}, {"btnCancel", "Cancel"}, {"btnPicker", "Pick"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmColor::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmColor::btnCancelClick);
    // Going through the action gives the button and the shortcut one path.
    connect(buttons[2], &QPushButton::clicked, actPicker, &QAction::trigger);

    // Called by hand because no text change has been signalled yet.
    edtFilterChange();
    SetChannels({});
    RestoreFormPlacement(*this, PlacementSection, 420, 520);
    // The dialog opens in its normal state even if the restored placement left it maximized.
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

// Only the position is written back, not the size, and a failed write is ignored.
TfrmColor::~TfrmColor() {
    StopPicker();
    (void)WriteIniInteger(PlacementSection, QStringLiteral("win_left"), x());
    (void)WriteIniInteger(PlacementSection, QStringLiteral("win_top"), y());
}

void TfrmColor::BuildChannelRows(QGridLayout& grid) {
    trbRed = NewBar(*this, QStringLiteral("trbRed"), 255);
    trbGreen = NewBar(*this, QStringLiteral("trbGreen"), 255);
    trbBlue = NewBar(*this, QStringLiteral("trbBlue"), 255);
    edtRed = NewNumberEdit(*this, QStringLiteral("edtRed"));
    edtGreen = NewNumberEdit(*this, QStringLiteral("edtGreen"));
    edtBlue = NewNumberEdit(*this, QStringLiteral("edtBlue"));
    trbSaturation = NewBar(*this, QStringLiteral("trbSaturation"), 100);
    trbBrightness = NewBar(*this, QStringLiteral("trbBrightness"), 100);
    const QStringList captions{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    int row = 0;
    // The order of the channels must match the captions, which are looked up by row.
    for (const TChannel channel : {TChannel::Red, TChannel::Green, TChannel::Blue}) {
        grid.addWidget(new QLabel(captions.at(row), this), row, 0);
        grid.addWidget(ChannelBar(channel), row, 1);
        grid.addWidget(ChannelEdit(channel), row, 2);
        connect(ChannelBar(channel), &QSlider::valueChanged, this, [this, channel](int value) { SetChannel(channel, value); });
        // textEdited comes from the user's typing only, so the setText calls in SetChannel and
        // SetChannels don't lead back here.
        connect(ChannelEdit(channel), &QLineEdit::textEdited, this, [this, channel] { ChannelEditChanged(channel); });
        ++row;
    }
    grid.addWidget(new QLabel(QStringLiteral("Saturation"), this), 3, 0);
    grid.addWidget(trbSaturation, 3, 1);
    grid.addWidget(new QLabel(QStringLiteral("Brightness"), this), 4, 0);
    grid.addWidget(trbBrightness, 4, 1);
    connect(trbSaturation, &QSlider::valueChanged, this, &TfrmColor::trbSaturationChange);
    connect(trbBrightness, &QSlider::valueChanged, this, &TfrmColor::trbBrightnessChange);

    shaColor = new QLabel(this);
    shaColor->setObjectName(QStringLiteral("shaColor"));
    shaColor->setMinimumSize(64, 64);
    shaColor->setAutoFillBackground(true);
    shaColor->setToolTip(QStringLiteral("Click for a random colour"));
    // A QLabel has no click signal, so eventFilter watches for the mouse release.
    shaColor->installEventFilter(this);
    labColor = new QLabel(this);
    labColor->setObjectName(QStringLiteral("labColor"));
    labColor->setAlignment(Qt::AlignCenter);
    labColor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid.addWidget(shaColor, 0, 3, 4, 1);
    grid.addWidget(labColor, 4, 3);
}

// Runs the dialog modally and returns nothing unless it was confirmed. The result is read from the
// bars, so a typed 300 comes back as 255.
std::optional<QString> TfrmColor::PickColor(QWidget* parent, const QString& colorText, QsciScintilla* editor) {
    TfrmColor dialog(parent);
    dialog.SetColorText(colorText);
    dialog.SetLinkedEditor(editor);
    dialog.exec();
    if (!dialog.Confirmed()) return std::nullopt;
    return dialog.GetColorText();
}

QSlider* TfrmColor::ChannelBar(TChannel channel) const {
    switch (channel) {
    case TChannel::Red: return trbRed;
    case TChannel::Green: return trbGreen;
    case TChannel::Blue: return trbBlue;
    }
    return trbRed;
}

QLineEdit* TfrmColor::ChannelEdit(TChannel channel) const {
    switch (channel) {
    case TChannel::Red: return edtRed;
    case TChannel::Green: return edtGreen;
    case TChannel::Blue: return edtBlue;
    }
    return edtRed;
}

// The bar holds the value within 0 to 255; the edit keeps the number as it was given, so a
// typed 300 stays 300 while the colour uses 255.
void TfrmColor::SetChannel(TChannel channel, int value) {
    {
        // Unblocked, the bar would signal its clamped value and call SetChannel again: a typed 300
        // would be replaced by 255 in the edit. The block ends before the edit is touched.
        const QSignalBlocker quietBar(ChannelBar(channel));
        ChannelBar(channel)->setValue(value);
    }
    QLineEdit* edit = ChannelEdit(channel);
    // Text that already matches is left alone, since setText would send the cursor to the end
    // while the user types. A typed "007" does differ from "7" and is rewritten.
    if (edit->text() != QString::number(value)) edit->setText(QString::number(value));
    RefreshSwatch();
    RefreshName();
}

// All three bars are silenced together. Otherwise the first setValue would run SetChannel and
// refresh from a mix of one new and two old channels; this way the swatch and the name are
// refreshed once, from the finished colour.
void TfrmColor::SetChannels(const TRgbBytes& rgb) {
    const QSignalBlocker quietRed(trbRed), quietGreen(trbGreen), quietBlue(trbBlue);
    trbRed->setValue(rgb.Red);
    trbGreen->setValue(rgb.Green);
    trbBlue->setValue(rgb.Blue);
    edtRed->setText(QString::number(rgb.Red));
    edtGreen->setText(QString::number(rgb.Green));
    edtBlue->setText(QString::number(rgb.Blue));
    RefreshSwatch();
    RefreshName();
}

void TfrmColor::ChannelEditChanged(TChannel channel) {
    bool isNumber = false;
    // An empty field or a lone minus sign is no number, so the channel keeps its value until the
    // typing makes sense. A typed -5 is a number: the bar stops at 0 and the edit keeps -5.
    const int value = ChannelEdit(channel)->text().toInt(&isNumber);
    if (isNumber) SetChannel(channel, value);
}

void TfrmColor::RandomChannel(TChannel channel) {
    // The bound is exclusive, so the values run from 0 to 255.
    SetChannel(channel, static_cast<int>(QRandomGenerator::global()->bounded(256)));
}

void TfrmColor::SetColorText(const QString& colorText) { SetChannels(ColorToRgbBytes(HexToColor(colorText))); }

QString TfrmColor::GetColorText() const { return ColorToHex(CurrentColor()); }

TColor TfrmColor::CurrentColor() const {
    // The bars' range of 0 to 255 is what lets these casts keep the value; a wider range would
    // wrap round.
    return RgbBytesToColor(static_cast<std::uint8_t>(trbRed->value()), static_cast<std::uint8_t>(trbGreen->value()),
                           static_cast<std::uint8_t>(trbBlue->value()));
}

// Starts from the colour in the channel bars, not from a remembered one, so successive moves build
// on the rounded bytes of the move before. RefreshSwatch then sets this bar to the saturation
// recomputed from the new bytes.
void TfrmColor::trbSaturationChange(int position) { SetChannels(WithSaturation(CurrentColor(), position)); }

void TfrmColor::trbBrightnessChange(int position) { SetChannels(WithBrightness(CurrentColor(), position)); }

// The saturation and brightness bars follow the colour without acting on it again.
void TfrmColor::RefreshSwatch() {
    const TRgbBytes rgb = ColorToRgbBytes(CurrentColor());
    QPalette palette = shaColor->palette();
    palette.setColor(QPalette::Window, QColor(rgb.Red, rgb.Green, rgb.Blue));
    shaColor->setPalette(palette);
    // Without the blockers the new positions would call trbSaturationChange and
    // trbBrightnessChange, which set the channels and come back here, and rounding on the way
    // could alter the colour just chosen.
    const QSignalBlocker quietSaturation(trbSaturation), quietBrightness(trbBrightness);
    trbSaturation->setValue(ColorHsvSaturation(CurrentColor()));
    trbBrightness->setValue(ColorHsvValue(CurrentColor()));
}

// Serves the swatch and the three edits, which had this filter installed when they were made.
// Returning true ends the event here, so a double click on an edit draws a random value instead of
// selecting text; other events go on to their widget.
bool TfrmColor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shaColor && event->type() == QEvent::MouseButtonRelease) {
        // Each call refreshes the swatch, so two intermediate colours are set before the final
        // one.
        for (const TChannel channel : {TChannel::Red, TChannel::Green, TChannel::Blue}) RandomChannel(channel);
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const TChannel channel : {TChannel::Red, TChannel::Green, TChannel::Blue})
            if (watched == ChannelEdit(channel)) {
                RandomChannel(channel);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmColor::btnConfirmClick() {
    // PickColor asks this flag and not the result of exec(), so it must be set before the dialog
    // closes.
    FConfirmed = true;
    accept();
}

void TfrmColor::btnCancelClick() {
    FConfirmed = false;
    reject();
}

}  // namespace tavomir
