// The visual editor's Frames page commands: a new frame over the whole card and renaming one.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QSignalBlocker>

namespace tavomir {

void TfrmVisual::ConnectFrameCommands() {
    ConnectAction("actFrameAdd", &TfrmVisual::actFrameAddExecute);
    ConnectAction("actFrameRen", &TfrmVisual::actFrameRenExecute);
    connect(lstFrames, &QListWidget::itemDoubleClicked, this, [this] { actFrameRenExecute(); });
}

void TfrmVisual::actFrameAddExecute() {
    FState->AddFrame(FState->NewFrameName(), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100%"),
                                              QStringLiteral("100%")});
    RefreshFrameLists();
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

// The frames page, the frame box and the frame groups from the state's frames, each keeping
// the choice it had.
void TfrmVisual::RefreshFrameLists() {
    const int frameRow = lstFrames->currentRow();
    const int boxChoice = cboFrame->currentIndex();
    QStringList names;
    for (const TVisualFrame& frame : FState->Frames()) names.append(frame.Name);
    FillComboWithPrefixes(FState->FrameGroups(), names);
    FillFramesList();
    {
        const QSignalBlocker blocker(lstFrames);
        lstFrames->setCurrentRow(frameRow);
    }
    const QSignalBlocker blocker(cboFrame);
    cboFrame->clear();
    cboFrame->addItems(FState->FrameBoxNames());
    cboFrame->setCurrentIndex(boxChoice);
    ShowLayers();
}

QString TfrmVisual::AskText(const QString& caption, const QString& prompt, const QString& text) {
    if (FAskText) return FAskText(caption, prompt, text);
    bool confirmed = false;
    const QString answer = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &confirmed);
    return confirmed ? answer : QString();
}

}  // namespace tavomir
