// TLeftBar: the left bar's buttons, their rows and the Cancel button over the bar.
#include "ui/TLeftBar.h"

#include <QEvent>
#include <QAction>
#include <QPushButton>

#include <algorithm>

#include "ui/MenuPlaces.h"
#include "ui/SidePanelRules.h"
#include "ui/TEventHook.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// With 22 rows of 25 pixels and one row to spare, the bar's least height is (22 + 1) * 25 = 575
// pixels.
constexpr int LeftPanelWidth = 140;
constexpr int LeftRowHeight = 25;
constexpr int LeftBarRows = 22;

// The left bar: row, action, button and horizontal slot of each button.
struct TLeftBarEntry {
    int Row;
    const char* Action;
    const char* Button;
    int Slot;
};

// CreateButtons looks up each action here by name and uses it at once, so a name must belong to an
// action that already exists. Rows 7 and 14 have no entry; row 7 is where PlaceCancelButton puts
// Cancel. The two apart buttons and the single one overlap in row 8 on purpose: btnValidate and
// btnValBuild share row and slot, and only one of them is shown at a time.
constexpr TLeftBarEntry LeftBar[] = {
    {1, "actNew", "btnNew", 3},           {1, "actNewWizard", "btnNewEmpty", 4},
    {2, "actOpen", "btnOpen", 3},         {2, "actOpenAll", "btnOpenAll", 4},
    {3, "actReopen", "btnReopen", 0},     {4, "actNewLibrary", "btnNewLib", 0},
    {5, "actSave", "btnSave", 3},         {5, "actSaveAs", "btnSaveAs", 4},
    {6, "actExit", "btnExit", 0},         {8, "actValidate", "btnValidate", 0},
    {8, "actValBuild", "btnValBuild", 0}, {9, "actBuild", "btnBuild", 0},
    {10, "actPrint", "btnPrint", 0},      {11, "actSaveImg", "btnSaveImg", 3},
    {11, "actSaveImgMT", "btnSaveImgMT", 4}, {12, "actCreatePDF", "btnCreatePDF", 3},
    {12, "actConvertPDF", "btnConvertPDF", 4}, {13, "actCreateGIF", "btnGIFa", 1},
    {13, "actCreateTIFF", "btnTIFF", 2},  {15, "actPrintScript", "btnPrintScript", 0},
    {16, "actInsert", "btnInsert", 0},    {17, "actLinks", "btnLink", 0},
    {18, "actSearch", "btnSearch", 3},    {18, "actReplace", "btnReplace", 4},
    {19, "actCommentAdd", "btnComAdd", 5}, {19, "actCommentToggle", "btnComToggle", 6},
    {19, "actCommentRem", "btnComRem", 7}, {20, "actAutoIndAdd", "btnAutoIndAdd", 1},
    {20, "actAutoIndRem", "btnAutoIndRem", 2}, {21, "actHelp", "btnHelp", 3},
    {21, "actModify", "btnModify", 4},    {22, "actSetup", "btnSetup", 3},
    {22, "actInfo", "btnInfo", 4},
};

// Left edge and width of a slot in a bar of the given width (less one pixel).
QPair<int, int> SlotPlace(int slot, int width) {
    // Integer division rounds down, so the second slot of a pair takes the remainder and the pair
    // fills the bar: at width 139, slots 3 and 4 are 97 and 42 wide. The three slots of row 19
    // start at 0, 45 and 93 with widths 45, 47 and 45, which leaves a pixel free here and there.
    // An unknown slot gets the full width, as 0 does.
    switch (slot) {
    case 1: return {0, width / 2};
    case 2: return {width / 2, width - width / 2};
    case 3: return {0, width * 7 / 10};
    case 4: return {width * 7 / 10, width - width * 7 / 10};
    case 5: return {0, width * 33 / 100};
    case 6: return {width * 33 / 100, width * 34 / 100};
    case 7: return {width * 67 / 100, width * 33 / 100};
    default: return {0, width};
    }
}

}  // namespace

TLeftBar::TLeftBar(TfrmMain& window) : FWindow(window) {}

QWidget* TLeftBar::Create() {
    pnLeft = new QWidget(&FWindow);
    pnLeft->setObjectName(QStringLiteral("pnLeft"));
    pnLeft->setFixedWidth(LeftPanelWidth);
    pnLeft->setMinimumHeight((LeftBarRows + 1) * LeftRowHeight);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), &FWindow);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->hide();
    connect(btnCancel, &QPushButton::clicked, this, [this] { FWindow.actStopExecute(); });
    return pnLeft;
}

// Needs the panel from Create, and is meant to run once: a second call would add another full set
// of buttons under the same object names, and Button finds just one of them.
void TLeftBar::CreateButtons(int validateBuildButtons) {
    for (const TLeftBarEntry& entry : LeftBar) {
        auto* button = new QPushButton(pnLeft);
        button->setObjectName(QString::fromLatin1(entry.Button));
        ShowActionOnButton(*button, *FWindow.Action(QString::fromLatin1(entry.Action)));
        FLeftButtons.push_back({button, entry.Row, entry.Slot});
    }
    // Here every value other than 1 shows the two buttons apart, while SetValidateBuildButtons
    // ignores values other than 0 and 1.
    const bool single = validateBuildButtons == 1;
    Button("btnValBuild")->setVisible(single);
    Button("btnValidate")->setVisible(!single);
    Button("btnBuild")->setVisible(!single);
    PlaceButtons();
}

void TLeftBar::PlaceButtons() {
    const int width = LeftPanelWidth - 1;
    const int height = std::max(pnLeft->height(), pnLeft->minimumHeight());
    for (const TLeftButton& entry : FLeftButtons) {
        const auto [left, slotWidth] = SlotPlace(entry.Slot, width);
        const TPanelRowPlace row = PanelRowPlace(height, entry.Row);
        entry.Button->setGeometry(left, row.Top, slotWidth, row.Height);
    }
    // Comes last because the Cancel button takes its place and size from the geometry just given
    // to the other buttons.
    PlaceCancelButton();
}

// Needs Create first, as the panel is what gets watched. A resize before CreateButtons does no
// harm: the list of buttons is empty and PlaceCancelButton returns early.
void TLeftBar::WatchResizes() {
    auto* resizes = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize) PlaceButtons();
    });
    resizes->Watch(pnLeft);
}

void TLeftBar::PlaceCancelButton() {
    const QPushButton* exitButton = Button("btnExit");
    // Both candidates sit in row 8, so either one gives the same top edge.
    const QPushButton* validate = Button(FWindow.Settings().VbButtons == 1 ? "btnValBuild" : "btnValidate");
    if (exitButton == nullptr || validate == nullptr) return;
    // Halfway between rows 6 and 8: tops of 150 and 200 would give 175, measured inside the bar.
    // The mapped origin below turns this into window coordinates.
    const int top = (exitButton->y() + validate->y()) / 2;
    // The button lies over the bar, not on it, so that it stays usable while the bar is disabled.
    const QPoint origin = pnLeft->mapTo(&FWindow, QPoint(0, 0));
    btnCancel->setGeometry(origin.x() + exitButton->x(), origin.y() + top, exitButton->width(), exitButton->height());
}

void TLeftBar::ShowCancelButton(bool shown) {
    btnCancel->setVisible(shown);
    // The button is a child of the window, so it competes with the window's other child widgets
    // for the top place; raising it keeps it from being covered.
    if (shown) btnCancel->raise();
}

void TLeftBar::SetValidateBuildButtons(int mode) {
    if (mode != 0 && mode != 1) return;
    const bool single = mode == 1;
    // Actions and buttons each have their own visibility, so both are switched. Before
    // CreateButtons the lookups below find no button and only the actions change.
    FWindow.Action(QStringLiteral("actValidate"))->setVisible(!single);
    FWindow.Action(QStringLiteral("actBuild"))->setVisible(!single);
    FWindow.Action(QStringLiteral("actValBuild"))->setVisible(single);
    for (const auto& [name, shown] : {std::pair{"btnValidate", !single}, {"btnBuild", !single}, {"btnValBuild", single}})
        if (QPushButton* button = Button(name)) button->setVisible(shown);
}

bool TLeftBar::IsSingleValidateBuildButton() const {
    const QPushButton* button = Button("btnValBuild");
    // isHidden tells only whether the button itself was hidden. isVisible would also be false
    // while the window is not yet shown, and the answer would then be wrong during start-up.
    return button != nullptr && !button->isHidden();
}

// Searches below the panel only, so it gives null for an unknown name and also for btnCancel,
// which belongs to the window.
QPushButton* TLeftBar::Button(const char* name) const { return pnLeft->findChild<QPushButton*>(QLatin1String(name)); }

}  // namespace tavomir
