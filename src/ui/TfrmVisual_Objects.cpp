// The visual editor's object commands on the selected line: delete, duplicate (alone or with its
// group), lock, unlock and the 50 % transparency.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "visual/TVisualBlockReader.h"

namespace tavomir {

// Only the six commands handled by this group of methods are connected here. The hint table has
// eight entries, because it also gives tooltips to actObjectMod and actObjectData, which
// ConnectModifyCommands connects.
void TfrmVisual::ConnectObjectCommands() {
    ConnectAction("actObjectDel", &TfrmVisual::actObjectDelExecute);
    ConnectAction("actObjectDup", &TfrmVisual::actObjectDupExecute);
    ConnectAction("actGroupDup", &TfrmVisual::actGroupDupExecute);
    ConnectAction("actObjectLock", &TfrmVisual::actObjectLockExecute);
    ConnectAction("actObjectUnlock", &TfrmVisual::actObjectUnlockExecute);
    ConnectAction("actObjectTrans", &TfrmVisual::actObjectTransExecute);
    const std::pair<const char*, QString> hints[] = {
        {"actObjectDel", QStringLiteral("Delete the selected object")},
        {"actObjectMod", QStringLiteral("Modify the selected object (right click)")},
        {"actObjectData", QStringLiteral("Modify the selected object (double click)")},
        {"actObjectDup", QStringLiteral("Duplicate the selected object")},
        {"actObjectLock", QStringLiteral("Lock the selected object")},
        {"actObjectUnlock", QStringLiteral("Unlock the selected object")},
        {"actObjectTrans", QStringLiteral("Toggle alpha-channel transparency 50%")},
        {"actGroupDup", QStringLiteral("Duplicate all the objects in the selected group")},
    };
    for (const auto& [name, hint] : hints) Action(QLatin1String(name))->setToolTip(hint);
    // The clicked signal comes from the user's click and not from setChecked, so code can set the
    // box without switching all the objects.
    connect(chkAll, &QCheckBox::clicked, this, &TfrmVisual::chkAllClick);
}

void TfrmVisual::chkAllClick() {
    const bool checked = chkAll->isChecked();
    {
        // Setting the check state of an item makes the list emit a change signal. It is blocked
        // because the loop itself brings the command, its line, its layer and the current card
        // into step.
        const QSignalBlocker blocker(lstCommands);
        for (TVisualCommand& command : FState->Commands()) {
            command.Checked = checked;
            if (QListWidgetItem* item = CommandItemOf(command.Object))
                item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            // Each layer is switched inside the loop, and one ShowLayers call after it serves them
            // all.
            ShowLayerOn(*command.Object, checked);
            command.Object->SetOnCard(FState->CurrentCard(), checked);
        }
    }
    chkAll->setToolTip(checked ? QStringLiteral("Deselect all") : QStringLiteral("Select all"));
    FModified = true;
    ShowLayers();
}

void TfrmVisual::actObjectDelExecute() {
    TVisualObject* object = LineObject();
    if (object == nullptr || !Ask(QStringLiteral("Are you sure?"))) return;
    // The undo list must not keep pointing at the destroyed object.
    FUndoList.Forget(object);
    // The line is looked up by its object, so this has to come before DeleteObject. Deleting a
    // QListWidgetItem also takes it out of its list, and deleting null does nothing if the object
    // has no line.
    delete CommandItemOf(object);
    FState->DeleteObject(object);
    ClearSelection();
    ReindexObjects();
    FModified = true;
}

void TfrmVisual::actObjectDupExecute() {
    if (lstCommands->currentRow() >= 0) DuplicateObject(lstCommands->currentRow());
}

// The copy is read back from the object's line, as the block would give it, at the list's end.
void TfrmVisual::DuplicateObject(int position) {
    if (position < 0 || position >= static_cast<int>(FState->Commands().size())) return;
    // The reference is to the object behind the command's pointer, not to the command, so it stays
    // valid when AddLine makes the commands vector grow and move its elements.
    const TVisualObject& original = *FState->Commands()[static_cast<std::size_t>(position)].Object;
    const std::size_t countBefore = FState->Commands().size();
    TDirectiveLineForm form = TDirectiveLineForm::Script(false);
    form.WithInlineComment = false;
    TVisualBlockReader(*FState).AddLine(FState->ObjectToDirectiveLine(original, form));
    // If the line added no command, back() would be an object that was there before, and the
    // settings below would overwrite it.
    if (FState->Commands().size() == countBefore) return;
    TVisualObject& copy = *FState->Commands().back().Object;
    copy.SetFrameIndex(original.FrameIndex());
    copy.SetDirection(original.Direction());
    copy.SetLiteralCoords(original.LiteralCoords());
    copy.SetRangeText(original.RangeText());
    FillCommandsList();
    ReindexObjects();
    RefreshCardChecks();
    FModified = true;
}

void TfrmVisual::actGroupDupExecute() {
    const TVisualObject* selected = LineObject();
    if (selected == nullptr) return;
    // The positions are gathered before anything is copied, since DuplicateObject lengthens the
    // list being searched. Copies go to the end, so the gathered positions stay right: with
    // members at 1 and 3 in a list of 5, the first copy lands at 5 and position 3 still means the
    // same original.
    std::vector<int> members;
    for (std::size_t line = 0; line < FState->Commands().size(); ++line)
        if (FState->Commands()[line].Object->Group() == selected->Group()) members.push_back(static_cast<int>(line));
    for (const int position : members) DuplicateObject(position);
}

void TfrmVisual::actObjectLockExecute() {
    if (TVisualObject* object = LineObject()) SetObjectLocked(*object, true);
}

void TfrmVisual::actObjectUnlockExecute() {
    if (TVisualObject* object = LineObject()) SetObjectLocked(*object, false);
}

// Objects placed by labels or expressions cannot be dragged, so they are neither locked nor freed.
void TfrmVisual::SetObjectLocked(TVisualObject& object, bool locked) {
    if (!object.LiteralCoords().isEmpty() || object.Layer() == nullptr) return;
    object.SetLocked(locked);
    QListWidgetItem* item = CommandItemOf(&object);
    // An object without a line in the list counts as checked, so its layer is shown.
    ShowLayerOn(object, item == nullptr || item->checkState() == Qt::Checked);
    if (item != nullptr) item->setText(object.Caption(false));
    // A locked object loses the selection, while a freed one is selected at once, ready to be
    // moved.
    if (locked) ClearSelection();
    else SelectLayer(&object);
    FModified = true;
    ShowLayers();
}

void TfrmVisual::actObjectTransExecute() {
    TVisualObject* object = LineObject();
    if (object == nullptr) return;
    FState->ToggleHalfTransparency(*object);
    ShowLayers();
}

}  // namespace tavomir
