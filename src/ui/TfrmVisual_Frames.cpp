// The visual editor's Frames page: a new frame over the whole card, renaming and deleting one,
// showing frames by their check marks, and the frame groups, which can hand the objects over to
// the chosen group's frames.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace tavomir {

void TfrmVisual::ConnectFrameCommands() {
    ConnectAction("actFrameAdd", &TfrmVisual::actFrameAddExecute);
    ConnectAction("actFrameRen", &TfrmVisual::actFrameRenExecute);
    ConnectAction("actFrameDel", &TfrmVisual::actFrameDelExecute);
    connect(lstFrames, &QListWidget::itemDoubleClicked, this, [this] { actFrameRenExecute(); });
    connect(lstFrames, &QListWidget::itemClicked, this, &TfrmVisual::clbFramesClick);
    connect(lstFrames, &QListWidget::itemChanged, this, &TfrmVisual::clbFramesClickCheck);
    connect(cboFrameGroup, &QComboBox::currentIndexChanged, this, &TfrmVisual::cboGroupsChange);
    connect(btnDelGroup, &QPushButton::clicked, this, &TfrmVisual::btnDelGroupClick);
}

void TfrmVisual::actFrameAddExecute() {
    FState->AddFrame(FState->NewFrameName(), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100%"),
                                              QStringLiteral("100%")});
    RefreshFrameLists();
    // On the frames page the new frame is checked, so it shows at once.
    if (OnFramesPage()) ShowFrameObject(static_cast<int>(FState->Frames().size()) - 1);
    FModified = true;
}

void TfrmVisual::actFrameRenExecute() {
    QListWidgetItem* item = lstFrames->currentItem();
    if (item != nullptr) {
        const QString oldName = item->text();
        const QString newName = AskText(QStringLiteral("Rename frame"), QStringLiteral("Insert new name:"), oldName);
        if (!newName.isEmpty() && newName != oldName) {
            FState->RenameFrame(oldName, newName);
            FModified = true;
        }
    }
    RefreshFrameLists();
}

void TfrmVisual::actFrameDelExecute() {
    TVisualObject* frame = FrameLineObject();
    if (frame == nullptr || !Ask(QStringLiteral("Are you sure?"))) return;
    // The undo list must not keep pointing at the destroyed frame.
    FUndoList.Forget(frame);
    ClearSelection();
    if (!FState->DeleteFrame(frame)) return;
    {
        const QSignalBlocker blocker(lstFrames);
        lstFrames->setCurrentRow(-1);
    }
    RefreshFrameLists();
    FModified = true;
}

// The frames page, the frame box and the frame groups from the state's frames, each keeping
// the choice it had while that is still there.
void TfrmVisual::RefreshFrameLists() {
    const int frameRow = lstFrames->currentRow();
    const QString boxChoice = cboFrame->currentText();
    FState->RefillFrameGroups();
    FillFramesList();
    {
        const QSignalBlocker blocker(lstFrames);
        lstFrames->setCurrentRow(frameRow < lstFrames->count() ? frameRow : -1);
    }
    const QSignalBlocker blocker(cboFrame);
    cboFrame->clear();
    cboFrame->addItems(FState->FrameBoxNames());
    cboFrame->setCurrentIndex(boxChoice.isEmpty() ? -1 : static_cast<int>(FState->FrameBoxNames().indexOf(boxChoice)));
    ShowLayers();
}

void TfrmVisual::clbFramesClick(QListWidgetItem* item) {
    TVisualObject* frame = item != nullptr ? FrameLineObject() : nullptr;
    if (frame != nullptr && frame->Layer() != nullptr && frame->Layer()->Visible) SelectLayer(frame);
}

void TfrmVisual::clbFramesClickCheck(QListWidgetItem* item) {
    const int row = lstFrames->row(item);
    if (row < 0 || row >= static_cast<int>(FState->Frames().size())) return;
    FState->Frames()[static_cast<std::size_t>(row)].Checked = item->checkState() == Qt::Checked;
    ShowFrameObject(row);
}

// A checked frame is shown, takes presses and is selected; an unchecked one is hidden.
void TfrmVisual::ShowFrameObject(int frameRow) {
    if (frameRow < 0 || frameRow >= static_cast<int>(FState->Frames().size())) return;
    const TVisualFrame& frame = FState->Frames()[static_cast<std::size_t>(frameRow)];
    if (TVisualLayer* layer = frame.Object->Layer()) layer->Visible = layer->ReceivesMouse = frame.Checked;
    if (frame.Checked) SelectLayer(frame.Object);
    else ClearSelection();
    ShowLayers();
}

void TfrmVisual::ShowFrameChecks() {
    {
        const QSignalBlocker blocker(lstFrames);
        for (int row = 0; row < lstFrames->count() && row < static_cast<int>(FState->Frames().size()); ++row)
            lstFrames->item(row)->setCheckState(FState->Frames()[static_cast<std::size_t>(row)].Checked ? Qt::Checked
                                                                                                       : Qt::Unchecked);
    }
    for (int row = 0; row < static_cast<int>(FState->Frames().size()); ++row) ShowFrameObject(row);
}

// The group's frames are shown alone; with "Change objects' frames" each of them also takes the
// objects of the other groups' frames of its name.
void TfrmVisual::cboGroupsChange(int groupIndex) {
    if (groupIndex < 0) return;
    TComboItems& groups = FState->FrameGroups();
    groups.ItemIndex = groupIndex;
    groups.Text = cboFrameGroup->itemText(groupIndex);
    const std::vector<TVisualObject*> moved = FState->ChooseFrameGroup(groups.Text, chkChangeFrames->isChecked());
    ShowFrameChecks();
    for (TVisualObject* object : moved)
        if (object->NeedsRerender()) RenderObject(*object);
    if (!moved.empty()) FModified = true;
    ShowLayers();
}

void TfrmVisual::btnDelGroupClick() {
    {
        const QSignalBlocker blocker(cboFrameGroup);
        cboFrameGroup->setCurrentIndex(-1);
    }
    FState->FrameGroups().ItemIndex = -1;
    FState->FrameGroups().Text.clear();
    FState->CheckAllFrames();
    ShowFrameChecks();
}

QString TfrmVisual::AskText(const QString& caption, const QString& prompt, const QString& text) {
    if (FAskText) return FAskText(caption, prompt, text);
    bool confirmed = false;
    const QString answer = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &confirmed);
    return confirmed ? answer : QString();
}

}  // namespace tavomir
