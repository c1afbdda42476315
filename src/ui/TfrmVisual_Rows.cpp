// The visual editor's rows above the commands list: the data label, the range label with its
// value, and the frame of the object on the selected line.
#include "ui/TfrmVisual.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>


#include "vocabulary/Sequences.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Selects the item of the box whose text is the name (letter case ignored); none when absent.
void SelectByText(QComboBox& box, const QString& name) {
    const QSignalBlocker blocker(&box);
    box.setCurrentIndex(name.isEmpty() ? -1 : box.findText(name, Qt::MatchFixedString));
}

bool HasRange(const TVisualObject& object) {
    const TVisualTools* tool = object.ToolRow();
    return tool != nullptr && tool->RangeFirst != 0;
}

// The comment without "(locked)" and without its leading "[group]".
QString BareComment(const TVisualObject& object) {
    QString comment = object.Comment();
    comment.remove(QStringLiteral("(locked)"));
    if (!object.Group().isEmpty()) comment.remove(QStringLiteral("[%1]").arg(object.Group()));
    return comment;
}

}  // namespace

void TfrmVisual::ShowDataControls(const TVisualObject* object) {
    const TVisualTools* tool = object != nullptr ? object->ToolRow() : nullptr;
    const QString caption = tool != nullptr ? QString::fromUtf16(tool->TextCaption) : QString();
    pnlData->setVisible(!caption.isEmpty());
    if (caption.isEmpty()) return;
    btnLabel->setText(caption);
    SelectByText(*cboLabNam, object->DataLabel());
    ShowClearButtons();
}

void TfrmVisual::ShowRangeControls(const TVisualObject* object) {
    const bool shown = object != nullptr && HasRange(*object);
    pnlRange->setVisible(shown);
    if (!shown) return;
    SelectByText(*cboLabRng, object->RangeLabel());
    {
        const QSignalBlocker blocker(edtRngVal);
        edtRngVal->setText(object->RangeValue());
    }
    ShowClearButtons();
}

void TfrmVisual::ShowFrameControls(const TVisualObject* object) {
    const TVisualTools* tool = object != nullptr ? object->ToolRow() : nullptr;
    const bool shown = tool != nullptr && tool->Placement != 0;
    pnlFrame->setVisible(shown);
    if (!shown) return;
    const int frameIndex = object->FrameIndex();
    const bool known = frameIndex >= 0 && frameIndex < static_cast<int>(FState->Frames().size());
    SelectByText(*cboFrame, known ? FState->Frames()[static_cast<std::size_t>(frameIndex)].Name : QString());
}

void TfrmVisual::RerenderIfNeeded(TVisualObject& object) {
    if (!object.NeedsRerender()) return;
    RenderObject(object);
    ShowLayers();
}

void TfrmVisual::RefreshLineText(const TVisualObject& object) {
    if (QListWidgetItem* item = CommandItemOf(&object)) {
        const QSignalBlocker blocker(lstCommands);
        item->setText(object.Caption(false));
    }
}

// A label as data: its value is drawn, and a comment that was only the tool's caption becomes the
// label's name.
void TfrmVisual::cboLabNamChange(int labelIndex) {
    TVisualObject* object = LineObject();
    if (object == nullptr || labelIndex < 0 || labelIndex >= FState->LabelNames().size()) return;
    const QString name = FState->LabelNames()[labelIndex];
    object->SetData(FState->LabelValues().value(labelIndex));
    object->SetDataLabel(name);
    const TVisualTools* tool = object->ToolRow();
    if (tool != nullptr && BareComment(*object) == QString::fromUtf16(tool->Caption)) {
        QString bare = name;
        if (bare.startsWith(u'[') && bare.endsWith(u']')) bare = bare.mid(1, bare.size() - 2);
        object->SetComment(bare);
        RefreshLineText(*object);
    }
    FModified = true;
    RerenderIfNeeded(*object);
    // Every item of the label gets a card of its own.
    const int itemCount = CountSequenceItems(object->Data());
    if (itemCount > FState->CardCount()) AddCards(itemCount - FState->CardCount());
}

void TfrmVisual::cboLabRngChange(int labelIndex) {
    TVisualObject* object = LineObject();
    if (object == nullptr || labelIndex < 0 || labelIndex >= FState->LabelNames().size()) return;
    object->SetRangeLabelValue(FState->LabelValues().value(labelIndex));
    object->SetRangeLabel(FState->LabelNames()[labelIndex]);
    FModified = true;
    RerenderIfNeeded(*object);
}

void TfrmVisual::edtRngValChange(const QString& value) {
    TVisualObject* object = LineObject();
    if (object == nullptr) return;
    object->SetRangeValue(value);
    FModified = true;
    RerenderIfNeeded(*object);
}

// The object takes the frame's place, and moves with it from now on.
void TfrmVisual::cboFrameChange(int) {
    TVisualObject* object = LineObject();
    if (object == nullptr) return;
    const int frameIndex = FState->FrameIndexOf(cboFrame->currentText());
    object->SetFrameIndex(frameIndex);
    FModified = true;
    if (frameIndex < 0 || object->Layer() == nullptr) return;
    PlaceObjectInFrame(*object, FState->Frames()[static_cast<std::size_t>(frameIndex)].Coo);
    ClearSelection();
    SelectLayer(object);
    RerenderIfNeeded(*object);
    ShowLayers();
}

}  // namespace tavomir
