// The visual editor's lists: the commands list with its check marks and drag-and-drop order, the
// frames list, the two pages and the card label.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

#include "ui/TVisualCommandsDelegate.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Keeps the commands list and the frames list in step with the commands and frames in FState, and
// passes check marks on to the layers in the view. Each list row carries the address of its
// object, which is how rows, commands and layers find each other. A user's change goes from the
// row into FState, then to the layer's Visible and ReceivesMouse, and ShowLayers comes last.
// Changes made by the code itself run under a QSignalBlocker, so that they are not taken for the
// user's.
constexpr int ObjectRole = Qt::UserRole;
// Counted from 0, so Frames has to stay the second page.
constexpr int FramesPageIndex = 1;

const QString LabelRangeMessage = QStringLiteral("There is a label that defines if a directive is visible or not.");
const QString LabelRangeFunctionMessage =
    QStringLiteral("There is a LABELRANGE function that defines if a directive is visible or not.");

// Gives null for no item. The address is stored as a plain number and owns nothing, so a row must
// not be used once its object is destroyed.
TVisualObject* ObjectOfItem(const QListWidgetItem* item) {
    return item == nullptr ? nullptr : reinterpret_cast<TVisualObject*>(item->data(ObjectRole).value<quintptr>());
}

QListWidgetItem* NewCheckItem(const QString& text, TVisualObject* object, bool checked) {
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    item->setData(ObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// No tool row, or a RangeFirst of 0, means no range; a check mark then changes neither layer nor
// card range.
bool HasRange(const TVisualObject& object) {
    const TVisualTools* tool = object.ToolRow();
    return tool != nullptr && tool->RangeFirst != 0;
}

}  // namespace

void TfrmVisual::FillCommandsList() {
    const QSignalBlocker blocker(lstCommands);
    lstCommands->clear();
    for (const TVisualCommand& command : FState->Commands()) {
        QListWidgetItem* item = NewCheckItem(command.Object->Caption(false), command.Object, command.Checked);
        const TVisualTools* tool = command.Object->ToolRow();
        // -1 marks a row whose object has no tool row.
        item->setData(TVisualCommandsDelegate::GlyphRole, tool != nullptr ? tool->Tool : -1);
        lstCommands->addItem(item);
    }
}

void TfrmVisual::FillFramesList() {
    const QSignalBlocker blocker(lstFrames);
    lstFrames->clear();
    for (const TVisualFrame& frame : FState->Frames()) {
        QListWidgetItem* item = NewCheckItem(frame.Name, frame.Object, frame.Checked);
        // Frames cannot be dragged because clbFramesClickCheck uses the row number as the index
        // into Frames().
        item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
        lstFrames->addItem(item);
    }
    // Refilling the box changes its index, which cboGroupsChange would otherwise take as the
    // choice of a group.
    const QSignalBlocker groupBlocker(cboFrameGroup);
    cboFrameGroup->clear();
    cboFrameGroup->addItems(FState->FrameGroups().Items);
    cboFrameGroup->setCurrentIndex(FState->FrameGroups().ItemIndex);
}

TVisualObject* TfrmVisual::FrameLineObject() const { return ObjectOfItem(lstFrames->currentItem()); }

QListWidgetItem* TfrmVisual::CommandItemOf(const TVisualObject* object) const {
    for (int row = 0; row < lstCommands->count(); ++row)
        if (ObjectOfItem(lstCommands->item(row)) == object) return lstCommands->item(row);
    return nullptr;
}

QListWidgetItem* TfrmVisual::FrameItemOf(const TVisualObject* object) const {
    for (int row = 0; row < lstFrames->count(); ++row)
        if (ObjectOfItem(lstFrames->item(row)) == object) return lstFrames->item(row);
    return nullptr;
}

// An unlocked object is selected in the view; one without layer clears it; a locked one leaves it.
void TfrmVisual::lstCommandsClick(QListWidgetItem* item) {
    TVisualObject* object = ObjectOfItem(item);
    if (object == nullptr) return;
    if (object->Layer() == nullptr) {
        ClearSelection();
        // A definition with a range keeps its rows: its range can be chosen all the same.
        ShowRangeControls(object);
    } else if (!object->Locked()) {
        SelectLayer(object);
    }
    // The boxes only display this object's settings here; unblocked, they would signal a change as
    // if the user had ticked them.
    const QSignalBlocker snapBlocker(chkSnapGrid);
    const QSignalBlocker sizeBlocker(chkSizeGrid);
    chkSnapGrid->setChecked(object->SnapPosition());
    chkSizeGrid->setChecked(object->SnapSize());
}

void TfrmVisual::lstCommandsItemChanged(QListWidgetItem* item) {
    TVisualObject* object = ObjectOfItem(item);
    // itemChanged also fires for changes other than the mark, so only a mark that differs from the
    // stored one goes further.
    for (TVisualCommand& command : FState->Commands())
        if (command.Object == object && command.Checked != (item->checkState() == Qt::Checked))
            CommandCheckChanged(item, command);
}

// A range that is a label or a LABELRANGE decides per card; the mark cannot overrule it.
void TfrmVisual::CommandCheckChanged(QListWidgetItem* item, TVisualCommand& command) {
    TVisualObject& object = *command.Object;
    const bool checked = item->checkState() == Qt::Checked;
    if (HasRange(object) && (!object.RangeText().isEmpty() || !object.RangeLabelValue().isEmpty())) {
        {
            // Puts the stored mark back: a row checked by the user while its command is unchecked
            // becomes unchecked again. The block ends before the message is shown.
            const QSignalBlocker blocker(lstCommands);
            item->setCheckState(command.Checked ? Qt::Checked : Qt::Unchecked);
        }
        Tell(object.RangeText().isEmpty() ? LabelRangeFunctionMessage : LabelRangeMessage);
        return;
    }
    command.Checked = checked;
    // Without a range only the stored mark changes; the layer, the card and FModified stay as they
    // are.
    if (!HasRange(object)) return;
    ShowLayerOn(object, checked);
    object.SetOnCard(FState->CurrentCard(), checked);
    FModified = true;
    // A locked object is shown but not selected. Unchecking clears the selection, whichever object
    // held it.
    if (checked && !object.Locked()) SelectLayer(&object);
    else if (!checked) ClearSelection();
    ShowLayers();
}

void TfrmVisual::ShowLayerOn(TVisualObject& object, bool on) {
    if (TVisualLayer* layer = object.Layer()) {
        layer->Visible = on;
        // A locked object stays visible but takes no presses.
        layer->ReceivesMouse = on && !object.Locked();
    }
}

// The list's new order becomes the objects' order, and their layers stack in it.
void TfrmVisual::lstCommandsRowsMoved() {
    std::vector<TVisualCommand> reordered;
    for (int row = 0; row < lstCommands->count(); ++row) {
        const TVisualObject* object = ObjectOfItem(lstCommands->item(row));
        for (const TVisualCommand& command : FState->Commands())
            if (command.Object == object) reordered.push_back(command);
    }
    // The new order is taken only if the rows account for as many commands as before; with four
    // matches for five commands the old order stays and nothing is lost.
    if (reordered.size() != FState->Commands().size()) return;
    FState->Commands() = std::move(reordered);
    ReindexObjects();
    FModified = true;
    // Handled like a click, so that the selection and the two grid boxes match the current line
    // again.
    if (QListWidgetItem* current = lstCommands->currentItem()) lstCommandsClick(current);
}

void TfrmVisual::ReindexObjects() {
    FState->ReindexObjects();
    ShowLayers();
}

void TfrmVisual::RefreshCardChecks() {
    // The state works out its marks first; the rows then copy them.
    FState->RefreshCardChecks();
    {
        const QSignalBlocker blocker(lstCommands);
        for (const TVisualCommand& command : FState->Commands())
            if (QListWidgetItem* item = CommandItemOf(command.Object))
                item->setCheckState(command.Checked ? Qt::Checked : Qt::Unchecked);
    }
    ShowLayers();
}

void TfrmVisual::UpdateCardLabel() {
    const int card = FState->CurrentCard();
    const int count = FState->CardCount();
    lblCard->setText(QStringLiteral("%1 / %2").arg(card).arg(count));
    // On card 1 of 3 only First and Prior are off; with a single card all four are.
    for (const char* name : {"actFirst", "actPrior"}) Action(QLatin1String(name))->setEnabled(card != 1);
    for (const char* name : {"actNext", "actLast"}) Action(QLatin1String(name))->setEnabled(card != count);
}

void TfrmVisual::HideRows() {
    for (QWidget* row : {pnlData, pnlRange, pnlFrame}) row->hide();
}

TVisualObject* TfrmVisual::LineObject() const { return ObjectOfItem(lstCommands->currentItem()); }

bool TfrmVisual::OnFramesPage() const { return pgcPages->currentIndex() == FramesPageIndex; }

// The objects of the page shown take presses; on the Frames page the other objects stay in sight
// without taking them, and only the checked frames are shown.
void TfrmVisual::pgcPagesChange() {
    const bool frames = OnFramesPage();
    for (const TVisualCommand& command : FState->Commands()) {
        TVisualLayer* layer = command.Object->Layer();
        // Objects without a layer or with a Tool() below 2 keep the visibility they have.
        if (layer == nullptr || command.Object->Tool() < 2) continue;
        layer->Visible = command.Checked;
        layer->ReceivesMouse = !frames && command.Checked && !command.Object->Locked();
    }
    // Away from the Frames page every frame layer is hidden, checked or not.
    for (const TVisualFrame& frame : FState->Frames())
        if (TVisualLayer* layer = frame.Object->Layer()) layer->Visible = layer->ReceivesMouse = frames && frame.Checked;
    ClearSelection();
    QListWidget* shown = frames ? lstFrames : lstCommands;
    QListWidget* other = frames ? lstCommands : lstFrames;
    {
        const QSignalBlocker blocker(other);
        // With no current row in the hidden list, LineObject or FrameLineObject returns null for
        // it, so a command cannot act on a line that is out of sight.
        other->setCurrentRow(-1);
    }
    // The page's own current line is selected again after the clearing above, unless its object is
    // locked.
    if (TVisualObject* object = ObjectOfItem(shown->currentItem()); object != nullptr && !object->Locked())
        SelectLayer(object);
    ShowLayers();
}

}  // namespace tavomir
