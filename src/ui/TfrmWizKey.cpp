// TfrmWizKey: creation and settings, the three modes, Confirm and Cancel, live updates of a
// field's change, and the wheel.
#include "ui/TfrmWizKey.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "deck/TDMBase.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/EditorLines.h"
#include "ui/TScriptEditor.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Runs the wizard from creation to close. Each change of a field goes through FieldChanged, which
// stores the text in the model, composes the parameters and then, by mode, rewrites the script
// line, renders the visual object or just keeps the result. Confirm and Cancel share FClosed, so
// whichever comes first ends the wizard and the other does nothing. The setters and
// BuildParameterForm come before any field is used, because FieldChanged relies on FModel being
// there. Wheel turns, focus changes and double clicks arrive through an event filter on the whole
// application.
const QString PlacementSection = QStringLiteral("form_wiz");
const QString UppercaseKey = QStringLiteral("uppercase");

}  // namespace

TfrmWizKey::TfrmWizKey(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWizKey"));
    setMinimumSize(400, 400);
    // Has to come first: it creates cbUppercase, which receives the stored setting below.
    CreateWindowParts();
    RestoreFormPlacement(*this, PlacementSection, 640, 480);
    cbUppercase->setChecked(ReadIniBool(PlacementSection, UppercaseKey, true));
    timClose = new QTimer(this);
    timClose->setInterval(100);
    // A single shot confirms once per start; starting it again within the 100 ms only begins the
    // wait anew.
    timClose->setSingleShot(true);
    connect(timClose, &QTimer::timeout, this, &TfrmWizKey::actConfirmExecute);
    if (qApp != nullptr) qApp->installEventFilter(this);
}

TfrmWizKey::~TfrmWizKey() {
    // The filter goes before anything else, so no event reaches a dialog that is being taken down.
    // The child widgets, cbUppercase among them, still exist here, as the base class deletes them
    // after this body.
    if (qApp != nullptr) qApp->removeEventFilter(this);
    (void)SaveFormPlacement(*this, PlacementSection);
    (void)WriteIniBool(PlacementSection, UppercaseKey, cbUppercase->isChecked());
}

// The count is kept as well as passed on, so it may be set before or after BuildParameterForm,
// which applies the kept value to the model it creates.
void TfrmWizKey::SetMandatoryCount(int count) {
    FMandatoryCount = count;
    if (FModel) FModel->SetMandatoryCount(count);
}

bool TfrmWizKey::IsUppercase() const { return cbUppercase->isChecked(); }

// Empty until BuildParameterForm has created the model.
QString TfrmWizKey::ComposeParameters() const { return FModel ? FModel->ComposeParameters() : QString(); }

void TfrmWizKey::StartCloseTimer() { timClose->start(); }

void TfrmWizKey::actConfirmExecute() {
    if (FClosed) return;
    FResultText = ComposeParameters();
    // Only the script line gets the inline comment; FResultText stays without it. With neither
    // mode set, the render call returns at once and the text is simply handed back.
    if (FEditorMode) WriteEditorLine(AppendInlineComment(FResultText));
    else RenderVisualObject(FResultText);
    FConfirmed = true;
    FClosed = true;
    accept();
}

// The line goes back to what it was before the wizard touched it, byte for byte (name case,
// blanks around "=" and all), rather than being rebuilt from its parameters.
void TfrmWizKey::actCancelExecute() {
    if (FClosed) return;
    if (FEditorMode) {
        // FOriginalLine holds a value only after the first write, so a line the wizard never
        // changed is not touched.
        if (FOriginalLine && FEditor != nullptr && FLineIndex >= 0) ReplaceEditorLine(*FEditor, FLineIndex, *FOriginalLine);
    } else {
        RenderVisualObject(FParameterText);
    }
    FResultText.clear();
    FConfirmed = false;
    FClosed = true;
    // The base class is named on purpose: a plain reject() would come back here, return at FClosed
    // and leave the dialog open.
    QDialog::reject();
}

// Qt calls reject() for Escape and for the window's close button, so both undo the changes just as
// Cancel does.
void TfrmWizKey::reject() { actCancelExecute(); }

void TfrmWizKey::WriteEditorLine(const QString& parameterText) {
    if (!FEditorMode || FEditor == nullptr || FLineIndex < 0 || FLineIndex >= FEditor->lines()) return;
    // Taken once, before the first replacement; later writes must not overwrite it, or Cancel
    // would restore a half-edited line.
    if (!FOriginalLine) FOriginalLine = EditorLine(*FEditor, FLineIndex);
    const QString name = IsUppercase() ? KeywordName(FDirectiveNumber) : KeywordName(FDirectiveNumber).toLower();
    // With two leading spaces, the lowercase name "abc" and the text "1,2" the line becomes "
    // abc=1,2".
    ReplaceEditorLine(*FEditor, FLineIndex, QString(FLeadingSpaces, u' ') + name + u'=' + parameterText);
    if (FLineWritten) FLineWritten();
}

QString TfrmWizKey::AppendInlineComment(const QString& text) const {
    if (FInlineComment.isEmpty()) return text;
    QString mark = FInlineCommentMark;
    if (mark.isEmpty() && DMBase() != nullptr) mark = DMBase()->GetInlineCommentMark();
    // With one trailing space, the mark ";" and the comment " note", the text "1,2" becomes "1,2 ;
    // note".
    return text + QString(FTrailingSpaces, u' ') + mark + FInlineComment;
}

void TfrmWizKey::RenderVisualObject(const QString& parameterText) {
    if (!IsVisualMode() || parameterText.isEmpty()) return;
    FVisualRender(parameterText);
}

// Answers -1 for null and for any object that is not a field, which is the usual case, as the
// filter sees the whole program's events.
int TfrmWizKey::FieldIndexOf(const QObject* object) const {
    for (int index = 0; index < FieldCount(); ++index)
        if (FFieldEdits[index] == object) return index;
    return -1;
}

// A text that differs makes the edit emit textChanged, so FieldChanged runs before this returns;
// an equal text triggers nothing.
void TfrmWizKey::SetFieldText(int fieldIndex, const QString& text) { FFieldEdits.at(fieldIndex)->setText(text); }

// Live update: the composed text goes into the line (without the comment, which Confirm adds)
// or renders the object; the field keeps the focus and its caret.
void TfrmWizKey::FieldChanged(int fieldIndex) {
    QLineEdit* field = FFieldEdits.at(fieldIndex);
    FModel->SetFieldText(fieldIndex, field->text());
    SyncRowControls(FModel->Field(fieldIndex).Row);
    FResultText = ComposeParameters();
    // While the form is being filled, only the model, the row's controls and the result follow; no
    // line is written and the focus stays where it is.
    if (FBuilding) return;
    const int caret = field->cursorPosition();
    if (FEditorMode) WriteEditorLine(FResultText);
    else if (IsVisualMode() && FLiveUpdate) RenderVisualObject(FResultText);
    else return;
    field->setFocus();
    field->setCursorPosition(caret);
}

// The row's choice, flag boxes and font list show what its first field holds.
void TfrmWizKey::SyncRowControls(int rowIndex) {
    const TRowControls& controls = FRows.at(rowIndex);
    const TWizRowSpec& spec = FModel->Rows().at(rowIndex);
    const QString text = FModel->Field(FModel->FirstFieldOfRow(rowIndex)).Text;
    if (controls.Choices != nullptr) {
        const int chosen = ChoiceIndexOf(spec.Choices, text);
        // An exclusive group refuses to uncheck its checked button, yet a typed text may match no
        // choice at all. setChecked does not emit the click signal, so nothing is written back to
        // the field.
        controls.Choices->setExclusive(false);
        for (QAbstractButton* button : controls.Choices->buttons()) button->setChecked(controls.Choices->id(button) == chosen);
        controls.Choices->setExclusive(true);
    }
    for (std::size_t box = 0; box < controls.Flags.size(); ++box)
        controls.Flags[box]->setChecked(HasFlagLetter(text, spec.Flags[static_cast<int>(box)].front()));
    if (controls.Fonts != nullptr) {
        // MatchFixedString ignores case; a text that matches no item clears the selection.
        const QList<QListWidgetItem*> found = controls.Fonts->findItems(text, Qt::MatchFixedString);
        controls.Fonts->setCurrentItem(found.isEmpty() ? nullptr : found.front());
    }
}

void TfrmWizKey::FocusField(int fieldIndex) {
    if (fieldIndex < 0 || fieldIndex >= FieldCount()) return;
    FFieldEdits[fieldIndex]->setFocus();
    sbWork->ensureWidgetVisible(FFieldEdits[fieldIndex]);
}

void TfrmWizKey::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    if (FAutoPickRect && FFirstRectButton != nullptr) {
        // Posted to the event loop, so that the wizard finishes showing before the picker's own
        // modal loop starts.
        QTimer::singleShot(0, FFirstRectButton, &QPushButton::click);
        return;
    }
    // FCaretParameter counts from 1: 3 focuses field index 2, while 0 or a number past the last
    // field falls back to the first.
    const bool inRange = FCaretParameter >= 1 && FCaretParameter <= FieldCount();
    FocusField(inRange ? FCaretParameter - 1 : 0);
}

bool TfrmWizKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) return HandleWheel(event);
    const int fieldIndex = FieldIndexOf(watched);
    if (fieldIndex >= 0 && event->type() == QEvent::FocusIn) ShowHint(fieldIndex);
    if (fieldIndex >= 0 && event->type() == QEvent::MouseButtonDblClick) {
        FieldDoubleClick(fieldIndex);
        // Swallowed, so the edit does not also select the word under the mouse.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// With Ctrl an integer field under the focus steps by one; without, the rows scroll.
bool TfrmWizKey::HandleWheel(QEvent* event) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    // The dialog's own focus widget: the field keeps it while the wizard is open.
    const int fieldIndex = FieldIndexOf(focusWidget());
    if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
        if (fieldIndex < 0) return true;
        if (const std::optional<QString> stepped = WheelStepText(FFieldEdits[fieldIndex]->text(), delta))
            SetFieldText(fieldIndex, *stepped);
        return true;
    }
    QScrollBar* bar = sbWork->verticalScrollBar();
    // A turn away from the user gives a positive delta and moves up: a value of 200 and a delta of
    // 120 give 80. The bar itself keeps the value within its range.
    bar->setValue(bar->value() - delta);
    return true;
}

}  // namespace tavomir
