// The visual editor's two ways of modifying the object of the selected line: its directive in the
// directive wizard ("Modify object", F2 or a right click on the line) and its properties ("Modify
// properties", F3 or a double click).
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "ui/TfrmWizKey.h"
#include "visual/TVisualObjectRenderer.h"
#include "visual/VisualParamItems.h"
#include "visual/VisualToolNumbers.h"
#include "vocabulary/Vocabulary.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

void TfrmVisual::ConnectModifyCommands() {
    ConnectAction("actObjectMod", &TfrmVisual::actObjectModExecute);
    ConnectAction("actObjectData", &TfrmVisual::actObjectDataExecute);
    ConnectAction("actTileWindows", &TfrmVisual::actTileWindowsExecute);
    lstCommands->viewport()->installEventFilter(this);
}

// A right click picks the line under the mouse first and modifies its object.
bool TfrmVisual::CommandsListEvent(QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) return false;
    if (QListWidgetItem* item = lstCommands->itemAt(mouse->position().toPoint())) {
        lstCommands->setCurrentItem(item);
        lstCommandsClick(item);
    }
    Action(QStringLiteral("actObjectMod"))->trigger();
    return true;
}

int TfrmVisual::DirectiveNumber(const QString& name) { return FindKeywordIndex(name); }

void TfrmVisual::actObjectModExecute() {
    TVisualObject* object = LineObject();
    const TVisualTools* tool = object != nullptr ? object->ToolRow() : nullptr;
    if (tool == nullptr) return;
    if (object->Layer() != nullptr) PushUndo(object, true);
    const int directiveNumber = DirectiveNumber(QString::fromUtf16(tool->Directive));
    if (directiveNumber == 0) return;
    // While the wizard renames an HTML font's tag, the old tag is taken out of the deck.
    if (object->Tool() == VisualToolNo::HtmlFont) SetEditedHtmlName(SplitParamItems(object->Params()).Values.value(0));
    TDirectiveLineForm form = TDirectiveLineForm::Script(false);
    form.WithName = false;
    form.WithInlineComment = false;
    // The wizard edits positions as numbers: a frame reference would take four fields' places.
    form.ForceCoords = true;
    TfrmWizKey wizard(this);
    if (FConnectWizard) FConnectWizard(wizard);
    wizard.SetDirectiveNumber(directiveNumber);
    // Without a renderer the wizard still runs in visual mode, with nothing drawn.
    wizard.SetVisualRender(FObjectRenderer != nullptr ? FObjectRenderer->WizardRender(*object)
                                                      : TfrmWizKey::TVisualRender([](const QString&) {}));
    wizard.SetLiveUpdate(chkUpdate->isChecked());
    wizard.SetDeck(&FState->Deck());
    wizard.SetParameterText(FState->ObjectToDirectiveLine(*object, form));
    wizard.BuildParameterForm();
    wizard.SetAutoPickRect(false);
    if (FRunWizard) FRunWizard(wizard);
    else wizard.exec();
    SetEditedHtmlName(QString());
    FState->RenderDynamicObjects();
    if (wizard.Confirmed()) FModified = true;
    RefreshLineText(*object);
    ShowDataControls(object);
    ShowRangeControls(object);
    ShowFrameControls(object);
    ShowLayers();
}

// The dialog edits the comment's last line; the lines above it stay as they were.
void TfrmVisual::actObjectDataExecute() {
    TVisualObject* object = LineObject();
    if (object == nullptr) return;
    const QString& comment = object->Comment();
    const qsizetype lastBreak = comment.lastIndexOf(CommentLineBreak);
    const std::optional<QString> keptComment = lastBreak < 0 ? std::nullopt : std::optional(comment.left(lastBreak));
    TObjectProperties properties;
    properties.GroupNames = FState->GroupNames();
    properties.Comment = lastBreak < 0 ? comment : comment.mid(lastBreak + 1);
    properties.LockedEnabled = object->LiteralCoords().isEmpty();
    properties.Locked = object->Locked();
    properties.Group = object->Group();
    properties.SnapPosition = object->SnapPosition();
    properties.SnapSize = object->SnapSize();
    properties.InlineComment = object->InlineComment();
    // Until the properties dialog is there, it counts as cancelled.
    const std::optional<TObjectProperties> edited = FEditProperties ? FEditProperties(properties) : std::nullopt;
    if (edited) ApplyProperties(*object, *edited, keptComment);
}

void TfrmVisual::ApplyProperties(TVisualObject& object, const TObjectProperties& properties,
                                 const std::optional<QString>& keptComment) {
    object.SetComment(keptComment ? *keptComment + CommentLineBreak + properties.Comment : properties.Comment);
    // An object placed by labels or expressions stays unlocked, whatever the dialog says.
    object.SetLocked(properties.Locked && object.LiteralCoords().isEmpty());
    object.SetGroup(properties.Group);
    object.SetSnapPosition(properties.SnapPosition);
    object.SetSnapSize(properties.SnapSize);
    object.SetInlineComment(properties.InlineComment);
    QListWidgetItem* item = CommandItemOf(&object);
    if (object.Layer() != nullptr) {
        ShowLayerOn(object, item == nullptr || item->checkState() == Qt::Checked);
        if (object.Locked()) ClearSelection();
        else SelectLayer(&object);
    }
    RefreshLineText(object);
    FModified = true;
    ShowLayers();
}

void TfrmVisual::SetEditedHtmlName(const QString& name) {
    if (FObjectRenderer != nullptr) FObjectRenderer->SetEditedHtmlName(name);
}

}  // namespace tavomir
