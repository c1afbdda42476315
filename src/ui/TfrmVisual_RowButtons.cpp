// The visual editor's buttons beside the data, range and frame boxes: "X" clears the box and the
// object's choice, "Label" and "Frame" pick from the deck's labels and frames.
#include "ui/TfrmVisual.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "deck/TDeck.h"
#include "deck/TListFrame.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

void ClearChoice(QComboBox& box) {
    const QSignalBlocker blocker(&box);
    box.setCurrentIndex(-1);
}

}  // namespace

void TfrmVisual::ConnectRowButtons() {
    connect(btnLabNamClear, &QPushButton::clicked, this, &TfrmVisual::btnDelLabNamClick);
    connect(btnLabRngClear, &QPushButton::clicked, this, &TfrmVisual::btnDelLabRngClick);
    connect(btnFrameClear, &QPushButton::clicked, this, &TfrmVisual::btnDelFrameClick);
    connect(btnLabel, &QPushButton::clicked, this, &TfrmVisual::btnLabNamClick);
    connect(btnFrame, &QPushButton::clicked, this, &TfrmVisual::btnFrameClick);
    for (QComboBox* box : {cboLabNam, cboLabRng})
        connect(box, &QComboBox::currentIndexChanged, this, &TfrmVisual::ShowClearButtons);
    connect(edtRngVal, &QLineEdit::textChanged, this, &TfrmVisual::ShowClearButtons);
}

// An "X" is offered while there is something to clear.
void TfrmVisual::ShowClearButtons() {
    btnLabNamClear->setVisible(cboLabNam->currentIndex() >= 0);
    btnLabRngClear->setVisible(cboLabRng->currentIndex() >= 0 || !edtRngVal->text().isEmpty());
}

void TfrmVisual::btnDelLabNamClick() {
    ClearChoice(*cboLabNam);
    ShowClearButtons();
    TVisualObject* object = LineObject();
    if (object == nullptr) return;
    object->SetData(QString());
    object->SetDataLabel(QString());
    FModified = true;
    RerenderIfNeeded(*object);
}

void TfrmVisual::btnDelLabRngClick() {
    ClearChoice(*cboLabRng);
    {
        const QSignalBlocker blocker(edtRngVal);
        edtRngVal->clear();
    }
    ShowClearButtons();
    TVisualObject* object = LineObject();
    if (object == nullptr) return;
    object->SetRangeLabelValue(QString());
    object->SetRangeLabel(QString());
    object->SetRangeValue(QString());
    FModified = true;
    RerenderIfNeeded(*object);
}

// The object keeps its place and no longer moves with the frame.
void TfrmVisual::btnDelFrameClick() {
    ClearChoice(*cboFrame);
    TVisualObject* object = LineObject();
    if (object == nullptr) return;
    object->SetFrameIndex(-1);
    FModified = true;
}

void TfrmVisual::btnLabNamClick() {
    TLabelPickRequest request;
    request.Caption = QStringLiteral("Insert label");
    request.Names = FState->LabelNames();
    request.Values = FState->LabelValues();
    request.KeepDuplicates = true;
    request.Selected = cboLabNam->currentText();
    const std::optional<QString> picked = PickLabel(request);
    if (!picked || *picked == cboLabNam->currentText()) return;
    const int labelIndex = cboLabNam->findText(*picked, Qt::MatchFixedString);
    if (labelIndex < 0) return;
    {
        const QSignalBlocker blocker(cboLabNam);
        cboLabNam->setCurrentIndex(labelIndex);
    }
    ShowClearButtons();
    cboLabNamChange(labelIndex);
}

void TfrmVisual::btnFrameClick() {
    const TListFrame& frames = FState->Deck().Frames();
    TLabelPickRequest request;
    request.Caption = QStringLiteral("Insert frame");
    request.Names = frames.GetFrameRefs();
    request.Values = frames.GetFrameDefs();
    request.KeepDuplicates = false;
    request.FrameMode = true;
    request.Selected = cboFrame->currentIndex() >= 0 ? AddMissingAngleBrackets(cboFrame->currentText()) : QString();
    const std::optional<QString> picked = PickLabel(request);
    if (!picked) return;
    const QString name = StripAngleBrackets(*picked);
    if (name.compare(cboFrame->currentText(), Qt::CaseInsensitive) == 0) return;
    const int frameItem = cboFrame->findText(name, Qt::MatchFixedString);
    // A frame of the deck that the block does not define cannot be chosen.
    if (frameItem < 0) return;
    {
        const QSignalBlocker blocker(cboFrame);
        cboFrame->setCurrentIndex(frameItem);
    }
    cboFrameChange(frameItem);
}

// A window opened without a picker (as tests open it) counts the picker as cancelled.
std::optional<QString> TfrmVisual::PickLabel(const TLabelPickRequest& request) const {
    if (FPickLabel) return FPickLabel(request);
    return std::nullopt;
}

}  // namespace tavomir
