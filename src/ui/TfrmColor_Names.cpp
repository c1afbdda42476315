// TfrmColor: the named colours, their filter, and the colour written into the linked editor.
#include "ui/TfrmColor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <Qsci/qsciscintilla.h>

#include "ui/ColorPickerRules.h"

namespace tavomir {

void TfrmColor::SetLinkedEditor(QsciScintilla* editor) { FLinkedEditor = editor; }

// The list selects the first line of the colour's name, none when the filter hides it or the
// colour has no name.
void TfrmColor::RefreshName() {
    const QString colorText = GetColorText();
    labColor->setText(colorText);
    const QString name = NameOfColorText(colorText);
    const QList<QListWidgetItem*> lines =
        name.isEmpty() ? QList<QListWidgetItem*>() : lboColor->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QSignalBlocker quietList(lboColor);
    if (lines.isEmpty()) {
        lboColor->setCurrentItem(nullptr);
        lboColor->clearSelection();
    } else {
        lboColor->setCurrentItem(lines.first());
    }
    WriteIntoLinkedEditor();
}

// The editor's selection becomes the colour text and stays selected, so that the next change
// replaces it again and the script shows the colour live.
void TfrmColor::WriteIntoLinkedEditor() {
    if (FLinkedEditor.isNull() || !FLinkedEditor->hasSelectedText()) return;
    const QString colorText = GetColorText();
    if (FLinkedEditor->selectedText() == colorText) return;
    const long start = FLinkedEditor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    FLinkedEditor->replaceSelectedText(colorText);
    FLinkedEditor->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, start + colorText.toUtf8().size());
}

void TfrmColor::edtFilterChange() {
    lboColor->setUpdatesEnabled(false);
    {
        const QSignalBlocker quietList(lboColor);
        lboColor->clear();
        lboColor->addItems(FilteredColorNames(edtFilter->text()));
    }
    lboColor->setUpdatesEnabled(true);
}

void TfrmColor::lboColorClick() {
    const QListWidgetItem* line = lboColor->currentItem();
    if (line == nullptr) return;
    const QString colorText = ColorTextOfName(line->text());
    if (!colorText.isEmpty()) SetColorText(colorText);
}

}  // namespace tavomir
