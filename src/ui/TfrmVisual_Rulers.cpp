// The visual editor's grid steps and rulers: a double click on a step edit gives ten columns or
// square cells, "Snap to grid" and "Snap to size" toggle their boxes, and the two rulers along the
// card area show the deck's length unit.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

#include <cmath>

#include "deck/TDeck.h"
#include "visual/VisualRuler.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

constexpr double CmPerInch = 2.54;
// The rulers are a twentieth of the card area's height thick.
constexpr double RulerThicknessShare = 20;

}  // namespace

void TfrmVisual::ConnectGridCommands() {
    connect(Action("actSnapPosi"), &QAction::triggered, chkSnapGrid, &QCheckBox::click);
    connect(Action("actSnapSize"), &QAction::triggered, chkSizeGrid, &QCheckBox::click);
    for (QCheckBox* check : {chkRulerH, chkRulerV}) connect(check, &QCheckBox::toggled, this, &TfrmVisual::ShowRulers);
    for (QLineEdit* edit : {edtStepH, edtStepV}) edit->installEventFilter(this);
}

bool TfrmVisual::StepEditEvent(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    if (watched == edtStepH) edtStepHGridDblClick();
    else if (watched == edtStepV) edtStepVGridDblClick();
    else return false;
    return true;
}

void TfrmVisual::edtStepHGridDblClick() { edtStepH->setText(QStringLiteral("10")); }

// As many rows as make the cells square with the columns given.
void TfrmVisual::edtStepVGridDblClick() {
    const std::optional<double> columns = ParsePointFloat(edtStepH->text().replace(u',', u'.'));
    if (!columns || FState->CardWidthCm() <= 0) return;
    edtStepV->setText(FloatToPointStr(*columns * FState->CardHeightCm() / FState->CardWidthCm()));
}

// Both rulers, in inches when the deck measures in inches, else in cm.
void TfrmVisual::BuildRulers() {
    const TFloatRect area = FState->CardArea();
    const int thickness = static_cast<int>(std::ceil((area.Bottom - area.Top) / RulerThicknessShare));
    const double perUnit = FState->Deck().Geometry().Unit == UNIT_INCH ? CmPerInch : 1;
    BuildRuler(thickness, true, FState->CardWidthCm() / perUnit);
    BuildRuler(thickness, false, FState->CardHeightCm() / perUnit);
}

void TfrmVisual::BuildRuler(int thickness, bool horizontal, double length) {
    TVisualObject* ruler = horizontal ? FState->RulerHObject() : FState->RulerVObject();
    if (ruler == nullptr) return;
    const TFloatRect area = FState->CardArea();
    const float width = area.Right - area.Left;
    const float height = area.Bottom - area.Top;
    const int extent = static_cast<int>(std::ceil(horizontal ? width : height));
    TVisualLayer layer = ruler->Layer() != nullptr ? *ruler->Layer() : TVisualLayer{};
    layer.Picture = RulerPicture(thickness, horizontal, extent, length);
    layer.DrawMode = TVisualDrawMode::Transparent;
    layer.OuterColor = 0xFFFFFFFF;
    layer.Location = horizontal ? TFloatRect{area.Left, area.Top, area.Right, area.Top + static_cast<float>(thickness)}
                                : TFloatRect{area.Left, area.Top, area.Left + static_cast<float>(thickness), area.Bottom};
    layer.Position = RulerLayerPosition;
    layer.ReceivesMouse = false;
    layer.Visible = (horizontal ? chkRulerH : chkRulerV)->isChecked();
    ruler->SetLayer(layer);
    ShowLayers();
}

void TfrmVisual::ShowRulers() {
    for (const auto& [ruler, check] : {std::pair{FState->RulerHObject(), chkRulerH}, std::pair{FState->RulerVObject(), chkRulerV}})
        if (ruler != nullptr && ruler->Layer() != nullptr) ruler->Layer()->Visible = check->isChecked();
    ShowLayers();
}

}  // namespace tavomir
