// The visual editor's groups of objects: G1 to G3 and their "all" forms, cycling through the groups
// in use, the alignment menu that lines a group up or spreads it evenly (one undo step per moved
// member), and the eleven position buttons that put the selected object at a place of the card or
// stretch it to the card's edges.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "visual/TVisualSnap.h"
#include "visual/VisualGroups.h"

namespace tavomir {

namespace {

struct TPositionButton {
    const char* Caption;
    const char* Hint;
    int Row;
    int Column;
};

// Three rows of three, then "Cx" and "xC" below.
constexpr TPositionButton PositionButtons[] = {
    {"TL", "Top left", 0, 0},       {"TC", "Top center", 0, 1},   {"TR", "Top right", 0, 2},
    {"CL", "Center left", 1, 0},    {"CC", "Center", 1, 1},       {"CR", "Center right", 1, 2},
    {"BL", "Bottom left", 2, 0},    {"BC", "Bottom center", 2, 1}, {"BR", "Bottom right", 2, 2},
    {"Cx", "Center vertically", 3, 0}, {"xC", "Center horizontally", 3, 2},
};

TFloatRect PlaceOf(const TVisualObject& object) { return {object.Left(), object.Top(), object.Right(), object.Bottom()}; }

QToolButton* SmallButton(QWidget* parent, QAction* action) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

// Two rows: the group names, then the alignment menu, "D", "Sn" and "Si".
void TfrmVisual::CreateGroupButtons(QWidget* page, QVBoxLayout& column) {
    const std::initializer_list<const char*> rows[] = {
        {"actGroupCycle", "actGroup1", "actGroup2", "actGroup3", "actGroup1all", "actGroup2all", "actGroup3all"},
        {"actGroupAlign", "actGroupDup", "actGroupSnap", "actGroupSize"}};
    for (const auto& names : rows) {
        auto* row = new QHBoxLayout;
        row->setSpacing(1);
        for (const char* name : names) {
            QToolButton* button = SmallButton(page, Action(QLatin1String(name)));
            if (qstrcmp(name, "actGroupAlign") == 0) {
                btnGroupAlign = button;
                btnGroupAlign->setObjectName(QStringLiteral("btnGroupAlign"));
            }
            row->addWidget(button);
        }
        row->addStretch(1);
        column.addLayout(row);
    }
}

void TfrmVisual::CreatePositionButtons(QWidget* page, QVBoxLayout& column) {
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (const TPositionButton& entry : PositionButtons) {
        auto* button = new QPushButton(QLatin1String(entry.Caption), page);
        button->setObjectName(QStringLiteral("btn") + QLatin1String(entry.Caption));
        button->setToolTip(QLatin1String(entry.Hint));
        button->setFixedWidth(32);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, button] { AlignObject(button->text()); });
        grid->addWidget(button, entry.Row, entry.Column);
        FPositionButtons.push_back(button);
    }
    auto* row = new QHBoxLayout;
    row->addLayout(grid);
    row->addStretch(1);
    column.addLayout(row);
}

void TfrmVisual::ConnectGroupCommands() {
    for (int number = 0; number < ActionGroupNames.size(); ++number) {
        const QString name = ActionGroupNames[number];
        connect(Action(QStringLiteral("actGroup%1").arg(number + 1)), &QAction::triggered, this,
                [this, name] { ToggleGroup(name); });
        connect(Action(QStringLiteral("actGroup%1all").arg(number + 1)), &QAction::triggered, this,
                [this, name] { ToggleGroupAll(name); });
    }
    ConnectAction("actGroupCycle", &TfrmVisual::actGroupCycleExecute);
    const std::pair<const char*, TGroupAlignment> alignments[] = {
        {"actGroupUp", TGroupAlignment::Top},     {"actGroupDown", TGroupAlignment::Bottom},
        {"actGroupRight", TGroupAlignment::Right}, {"actGroupLeft", TGroupAlignment::Left},
        {"actGroupCenH", TGroupAlignment::CenterHorizontal}, {"actGroupCenV", TGroupAlignment::CenterVertical},
    };
    // The alignment is captured by copy: the sanitizer build's clang cannot capture a structured
    // binding itself.
    for (const auto& [name, alignment] : alignments)
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this, alignment = alignment] { AlignGroupMembers(alignment); });
    connect(Action("actGroupDisH"), &QAction::triggered, this, [this] { DistributeGroupMembers(true); });
    connect(Action("actGroupDisV"), &QAction::triggered, this, [this] { DistributeGroupMembers(false); });
    connect(Action("actGroupSnap"), &QAction::triggered, this, [this] { SnapGroup(false); });
    connect(Action("actGroupSize"), &QAction::triggered, this, [this] { SnapGroup(true); });
    Action("actGroupCycle")->setToolTip(QStringLiteral("Switch object to the next group"));
    Action("actGroupSnap")->setToolTip(QStringLiteral("Snap group to grid"));
    Action("actGroupSize")->setToolTip(QStringLiteral("Size group to grid"));

    FGroupAlignMenu = new QMenu(this);
    FGroupAlignMenu->setObjectName(QStringLiteral("mnuGroupAlign"));
    for (const char* name : {"actGroupUp", "actGroupRight", "actGroupDown", "actGroupLeft", "", "actGroupCenH",
                             "actGroupCenV", "", "actGroupDisH", "actGroupDisV"}) {
        if (*name == '\0') FGroupAlignMenu->addSeparator();
        else FGroupAlignMenu->addAction(Action(QLatin1String(name)));
    }
    // The menu opens below the "A" button.
    connect(Action("actGroupAlign"), &QAction::triggered, this, [this] {
        const QWidget* anchor = btnGroupAlign != nullptr ? static_cast<QWidget*>(btnGroupAlign) : this;
        FGroupAlignMenu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    });
}

void TfrmVisual::ToggleGroup(const QString& name) {
    TVisualObject* selected = FState->Selected();
    if (selected == nullptr) return;
    selected->SetGroup(ToggledGroup(selected->Group(), name));
    RefreshLineText(*selected);
    FModified = true;
}

void TfrmVisual::ToggleGroupAll(const QString& name) {
    for (const TVisualObject* object : tavomir::ToggleGroupAll(FState->Commands(), name)) {
        RefreshLineText(*object);
        FModified = true;
    }
}

void TfrmVisual::actGroupCycleExecute() {
    TVisualObject* selected = FState->Selected();
    const QStringList names = FState->GroupNames();
    if (selected == nullptr || names.isEmpty()) return;
    selected->SetGroup(NextGroupInCycle(selected->Group(), names));
    RefreshLineText(*selected);
    FModified = true;
}

// Each member that moves is recorded for undo first, without drawing again: only its place changes.
void TfrmVisual::MoveObjectTo(TVisualObject& object, const TFloatRect& place) {
    if (object.Layer() == nullptr || PlaceOf(object) == place) return;
    PushUndo(&object, false);
    object.Layer()->Location = place;
}

void TfrmVisual::AlignGroupMembers(TGroupAlignment alignment) {
    ArrangeGroupMembers([alignment](const std::vector<TFloatRect>& places) { return AlignGroup(alignment, places); });
}

void TfrmVisual::DistributeGroupMembers(bool horizontal) {
    ArrangeGroupMembers([horizontal](const std::vector<TFloatRect>& places) { return DistributeGroup(horizontal, places); });
}

// The selected object's group gets the places the arrangement gives; members it leaves alone stay.
void TfrmVisual::ArrangeGroupMembers(const TGroupArrangement& arrange) {
    TVisualObject* selected = FState->Selected();
    if (selected == nullptr || selected->Group().isEmpty()) return;
    ClearSelection();
    const std::vector<TVisualObject*> members = GroupMembers(FState->Commands(), selected->Group());
    std::vector<TFloatRect> places;
    for (const TVisualObject* member : members) places.push_back(PlaceOf(*member));
    const std::vector<std::optional<TFloatRect>> moved = arrange(places);
    for (std::size_t index = 0; index < members.size(); ++index)
        if (moved[index]) MoveObjectTo(*members[index], *moved[index]);
    SelectLayer(selected);
    ShowLayers();
}

// Objects of one group snap together; no undo step is recorded, as with a drag's own snapping.
void TfrmVisual::SnapGroup(bool size) {
    const TVisualObject* selected = FState->Selected();
    std::vector<TVisualObject*> members;
    if (selected != nullptr) {
        members = GroupMembers(FState->Commands(), selected->Group());
    } else {
        for (const TVisualCommand& command : FState->Commands())
            if (command.Object->Layer() != nullptr) members.push_back(command.Object);
    }
    ClearSelection();
    const TFloatRect area = FState->CardArea();
    const TVisualSnap snap(area.Right - area.Left, area.Bottom - area.Top, GetGridStepsH(), GetGridStepsV());
    for (TVisualObject* member : members) {
        // The grid starts at the card area's corner.
        const TFloatRect inArea{member->Left() - area.Left, member->Top() - area.Top, member->Right() - area.Left,
                                member->Bottom() - area.Top};
        const TFloatRect snapped = size ? snap.AdjustDragStep(inArea, true, false) : snap.SnapPosition(inArea);
        member->Layer()->Location = {snapped.Left + area.Left, snapped.Top + area.Top, snapped.Right + area.Left,
                                     snapped.Bottom + area.Top};
        FModified = true;
    }
    ShowLayers();
}

// The object of the commands list's selected line, when it has a layer; it is selected again at
// the end unless it is locked.
void TfrmVisual::AlignObject(const QString& caption) {
    TVisualObject* object = LineObject();
    if (object == nullptr || object->Layer() == nullptr) return;
    ClearSelection();
    const TFloatRect area = FState->CardArea();
    object->Layer()->Location = AlignedToCard(caption, PlaceOf(*object), area.Right - area.Left, area.Bottom - area.Top);
    FModified = true;
    if (!object->Locked()) SelectLayer(object);
    ShowLayers();
}

void TfrmVisual::ExtendObject(const QString& caption) {
    TVisualObject* object = LineObject();
    if (object == nullptr || object->Layer() == nullptr) return;
    ClearSelection();
    const TFloatRect area = FState->CardArea();
    object->Layer()->Location = ExtendedToCard(caption, PlaceOf(*object), area.Right - area.Left, area.Bottom - area.Top);
    FModified = true;
    if (!object->Locked()) SelectLayer(object);
    ShowLayers();
}

// The right mouse button released over a position button extends rather than places.
bool TfrmVisual::PositionButtonEvent(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || std::find(FPositionButtons.begin(), FPositionButtons.end(), button) == FPositionButtons.end())
        return false;
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
    ExtendObject(button->text());
    return true;
}

}  // namespace tavomir
