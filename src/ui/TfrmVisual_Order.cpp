// The visual editor's order commands, which move the selected line through the commands list,
// and the moves of the selected object by keys and by the auto-repeating move buttons.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace tavomir {

namespace {

constexpr int SlowRepeatMs = 100;
constexpr int FastRepeatMs = 10;

}  // namespace

void TfrmVisual::ConnectOrderCommands() {
    const std::pair<const char*, TCommandMove> moves[] = {
        {"actCmdMoveFirst", TCommandMove::First}, {"actCmdMovePUp", TCommandMove::PageUp},
        {"actCmdMoveUp", TCommandMove::Up},       {"actCmdMoveDown", TCommandMove::Down},
        {"actCmdMovePDown", TCommandMove::PageDown}, {"actCmdMoveLast", TCommandMove::Last},
    };
    // Captured by copy: the sanitizer build's clang cannot capture a structured binding itself.
    for (const auto& [name, move] : moves)
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this, move = move] { MoveCommand(move); });
    const std::pair<const char*, int> directions[] = {
        {"actObjectUp", 1}, {"actObjectRight", 2}, {"actObjectDown", 3}, {"actObjectLeft", 4}};
    for (const auto& [name, direction] : directions)
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this, direction = direction] { MoveSelection(direction); });
    tmrMove = new QTimer(this);
    tmrMove->setObjectName(QStringLiteral("tmrMove"));
    connect(tmrMove, &QTimer::timeout, this, &TfrmVisual::tmrMoveTimer);
    for (QToolButton* button : {btnMoveUp, btnMoveRight, btnMoveDown, btnMoveLeft}) button->installEventFilter(this);
    btnMoveUp->setObjectName(QStringLiteral("btnMoveUp"));
    btnMoveRight->setObjectName(QStringLiteral("btnMoveRight"));
    btnMoveDown->setObjectName(QStringLiteral("btnMoveDown"));
    btnMoveLeft->setObjectName(QStringLiteral("btnMoveLeft"));
}

// The list's order is the drawing order and the order of the block's lines.
void TfrmVisual::MoveCommand(TCommandMove move) {
    const int position = lstCommands->currentRow();
    std::vector<TVisualCommand>& commands = FState->Commands();
    const std::optional<int> target = CommandMoveTarget(move, position, static_cast<int>(commands.size()));
    if (!target) return;
    const TVisualCommand moved = commands[static_cast<std::size_t>(position)];
    commands.erase(commands.begin() + position);
    commands.insert(commands.begin() + *target, moved);
    FillCommandsList();
    ReindexObjects();
    FModified = true;
    lstCommands->setCurrentRow(*target);
    lstCommandsClick(lstCommands->currentItem());
}

// One view pixel; the group and the frame follow as they do when the object is dragged.
void TfrmVisual::MoveSelection(int direction) {
    TVisualObject* selected = FState->Selected();
    if (selected == nullptr || selected->Layer() == nullptr) return;
    TFloatRect place = selected->Layer()->Location;
    const float dx = direction == 2 ? 1.0F : direction == 4 ? -1.0F : 0.0F;
    const float dy = direction == 3 ? 1.0F : direction == 1 ? -1.0F : 0.0F;
    if (dx == 0 && dy == 0) return;
    place = {place.Left + dx, place.Top + dy, place.Right + dx, place.Bottom + dy};
    (void)Moves().DragStep(*selected, place, true, false);
    FModified = true;
    UpdateRubberband();
    ShowLayers();
}

void TfrmVisual::tmrMoveTimer() {
    if (FMoveDirection != 0) MoveSelection(FMoveDirection);
}

// A held button repeats its move: slowly with the left button, fast with the right.
bool TfrmVisual::MoveButtonEvent(QToolButton* button, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool left = mouse->button() == Qt::LeftButton;
    if (!left && mouse->button() != Qt::RightButton) return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        FMoveDirection = 0;
        tmrMove->stop();
        return false;
    }
    FMoveDirection = button == btnMoveLeft ? 4 : button == btnMoveDown ? 3 : button == btnMoveUp ? 1 : 2;
    tmrMove->start(left ? SlowRepeatMs : FastRepeatMs);
    return false;
}

}  // namespace tavomir
