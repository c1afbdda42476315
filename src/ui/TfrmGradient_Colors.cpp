// TfrmGradient: the start and end colours and the list of colour stops between them.
#include "ui/TfrmGradient.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// Edits the colours of the gradient, both the two ends and the list of stops. Handlers that need a
// colour get it through AskColor, which treats a missing picker, a cancelled pick and an empty
// text alike as no colour, and they then change nothing. After a change to the widgets they call
// UpdatePreview, since setting a caption or a list line by code triggers no repaint here.
std::optional<QString> TfrmGradient::AskColor(const QString& colorText) const {
    if (!FColorQuestion) return std::nullopt;
    std::optional<QString> picked = FColorQuestion(colorText);
    if (picked && picked->isEmpty()) return std::nullopt;
    return picked;
}

// The button's caption is the colour's text, which the composed gradient takes as it stands.
void TfrmGradient::SetEndColor(QPushButton* button, QLabel* swatch, const QString& colorText) {
    // The round trip through the colour value brings the text into the one form ColorToHex writes;
    // an empty text stays empty.
    const QString shown = colorText.isEmpty() ? QString() : ColorToHex(HexToColor(colorText));
    button->setText(shown);
    QPalette palette = swatch->palette();
    const TRgbBytes rgb = ColorToRgbBytes(HexToColor(shown));
    palette.setColor(QPalette::Window, QColor(rgb.Red, rgb.Green, rgb.Blue));
    swatch->setPalette(palette);
}

void TfrmGradient::btnPickStartClick() {
    if (const std::optional<QString> color = AskColor(btnPickStart->text())) {
        SetEndColor(btnPickStart, shStart, *color);
        UpdatePreview();
    }
}

void TfrmGradient::btnPickEndClick() {
    if (const std::optional<QString> color = AskColor(btnPickEnd->text())) {
        SetEndColor(btnPickEnd, shEnd, *color);
        UpdatePreview();
    }
}

void TfrmGradient::btnAddClick() {
    const std::optional<QString> color = AskColor(QStringLiteral("#000000"));
    if (!color) return;
    const int selected = lbColors->currentRow();
    // The new stop goes before the selected one: with A, B, C and B selected it lands at row 1,
    // giving A, new, B, C. A current row that is not selected does not count, and the stop is
    // appended.
    if (selected >= 0 && lbColors->currentItem()->isSelected()) lbColors->insertItem(selected, *color);
    else lbColors->addItem(*color);
    UpdatePreview();
}

void TfrmGradient::btnRemoveClick() {
    const int selected = lbColors->currentRow();
    if (selected < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete lbColors->takeItem(selected);
    UpdatePreview();
}

void TfrmGradient::lbColorsDblClick() {
    QListWidgetItem* line = lbColors->currentItem();
    if (line == nullptr) return;
    if (const std::optional<QString> color = AskColor(line->text())) {
        line->setText(*color);
        UpdatePreview();
    }
}

void TfrmGradient::SwapLines(int first, int second) {
    const QString firstText = lbColors->item(first)->text();
    lbColors->item(first)->setText(lbColors->item(second)->text());
    lbColors->item(second)->setText(firstText);
}

void TfrmGradient::btnMoveUpClick() {
    const int selected = lbColors->currentRow();
    if (selected < 1) return;
    SwapLines(selected, selected - 1);
    // Only the texts were swapped, so the selection is moved along; repeated clicks then carry the
    // same colour further.
    lbColors->setCurrentRow(selected - 1);
    UpdatePreview();
}

void TfrmGradient::btnMoveDownClick() {
    const int selected = lbColors->currentRow();
    // Stops at no row (-1) and at the last one: with three lines, row 2 has nothing below it.
    if (selected < 0 || selected >= lbColors->count() - 1) return;
    SwapLines(selected, selected + 1);
    lbColors->setCurrentRow(selected + 1);
    UpdatePreview();
}

void TfrmGradient::btnReverseClick() {
    TGradientDialogState state = StateOfControls();
    state.Reverse();
    // Refills the list and repaints by itself, so no UpdatePreview is needed.
    ShowState(state);
}

}  // namespace tavomir
