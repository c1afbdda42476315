// TCustomPanel: the snippet buttons' panel, its place and its rows.
#include "ui/TCustomPanel.h"

#include <QEvent>
#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>

#include "ui/SidePanelRules.h"
#include "ui/SnippetNames.h"
#include "ui/TEditorKeys.h"
#include "ui/TEventHook.h"
#include "ui/TLeftBar.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// Builds a panel of snippet buttons, keeps it in its place among the window's columns and spreads
// the buttons over its height. Create has to come first, since the other steps use the panel
// unchecked. CreateButtons gives each button its row in the "tag" property, and PlaceRows reads it
// back to lay the rows out, again after each resize once WatchResizes has run. Place and width
// live in the window's settings, not here.
constexpr int RowHeight = 25;
// Room a button's frame takes beside its caption.
constexpr int CaptionPadding = 12;

}  // namespace

TCustomPanel::TCustomPanel(TfrmMain& window) : FWindow(window) {}

QWidget* TCustomPanel::Create() {
    pnCustom = new QWidget(&FWindow);
    pnCustom->setObjectName(QStringLiteral("pnCustom"));
    return pnCustom;
}

// Gives null when the central layout is not a box layout; Place then does nothing.
QBoxLayout* TCustomPanel::PanelColumns() const { return qobject_cast<QBoxLayout*>(FWindow.centralWidget()->layout()); }

void TCustomPanel::Place() {
    QBoxLayout* columns = PanelColumns();
    if (columns == nullptr) return;
    const TMainSettings& settings = FWindow.Settings();
    // Taken out first, so that index 1 below counts only the other columns.
    columns->removeWidget(pnCustom);
    // A value of 1 puts the panel last and the others put it second. With 2 it is still in the
    // layout, but hidden.
    if (settings.CustomPanel == 1) columns->addWidget(pnCustom);
    else columns->insertWidget(1, pnCustom);
    pnCustom->setVisible(settings.CustomPanel != 2);
    FWindow.FitSidePanels();
}

void TCustomPanel::CreateButtons() {
    Place();
    for (const TCustomButtonPlace& place : CustomButtonPlaces(FWindow.EditorKeys().Snippets())) {
        auto* button = new QPushButton(place.Caption, pnCustom);
        button->setProperty("tag", place.Row);
        // The caption is copied into the handler, because the place it comes from is gone once the
        // loop ends.
        connect(button, &QPushButton::clicked, this, [this, caption = place.Caption] { FWindow.EditorKeys().CustomClick(caption); });
        // A first position, with row 3 at 50; PlaceRows then fits the rows to the real height.
        button->setGeometry(0, (place.Row - 1) * RowHeight, FWindow.Settings().PanelCustomWidth, RowHeight);
    }
    PlaceRows();
}

void TCustomPanel::SetPlace(int place) {
    // A value outside 0 to 2 is ignored and the stored place stays.
    if (place < 0 || place > 2) return;
    FWindow.Settings().CustomPanel = place;
    Place();
}

void TCustomPanel::SetWidth(int width) {
    FWindow.Settings().PanelCustomWidth = width;
    FWindow.FitSidePanels();
}

int TCustomPanel::NeededWidth() const {
    // The widest caption decides: 60 pixels of text need 72. Without buttons the result is 0.
    int needed = 0;
    for (const QPushButton* button : pnCustom->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        needed = std::max(needed, button->fontMetrics().horizontalAdvance(button->text()) + CaptionPadding);
    return needed;
}

int TCustomPanel::Width() const { return FWindow.Settings().PanelCustomWidth; }

void TCustomPanel::WatchResizes() {
    auto* resizes = new TEventHook(this, [this](QObject*, QEvent* event) {
        // Only the panel is watched, so resizing the buttons does not set this off again.
        if (event->type() == QEvent::Resize) PlaceRows();
    });
    resizes->Watch(pnCustom);
}

void TCustomPanel::PlaceRows() {
    // The left bar's minimum height is the lower limit, so the rows do not get squeezed below it
    // in a low panel.
    const int height = std::max(pnCustom->height(), FWindow.LeftBar().Panel()->minimumHeight());
    for (QWidget* control : pnCustom->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int rowTag = control->property("tag").toInt();
        // A child without a tag reads as 0 and is left where it is.
        if (rowTag < 1 || rowTag > PanelRowCount) continue;
        const TPanelRowPlace row = PanelRowPlace(height, rowTag);
        control->setGeometry(control->x(), row.Top, pnCustom->width(), row.Height);
    }
}

}  // namespace tavomir
