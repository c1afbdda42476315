// TfrmWizKey: the buttons of the rows (colours, gradients, files, folders, fonts, ranges, points,
// rectangles, "Switch %") and the double click on a field.
#include "ui/TfrmWizKey.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>

#include <algorithm>
#include <array>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "vocabulary/TLabel.h"
#include "ui/IHelpWindow.h"
#include "ui/TfrmGradient.h"
#include "ui/TfrmLabel.h"
#include "ui/TfrmWizRange.h"
#include "ui/TfrmWizRect.h"
#include "ui/WizRectRules.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Answers the buttons of the rows and the double click on a field. A picking handler starts its
// dialog from what the field or the deck holds and writes the choice with SetFieldText, whose
// change signal carries it on to the model and to the script line or visual object; a cancelled
// dialog leaves the field alone. Handlers that need the card's size call ValidateFirst before they
// read the deck's geometry. File names pass through BrowseFile and InWorkFolder before they are
// quoted and stored.
QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

void TfrmWizKey::ButtonClicked(int rowIndex, TWizButtonKind kind) {
    // Most kinds work on the row's first field alone; the point, rectangle and percent kinds get
    // the row, since they read and write several of its fields.
    const int fieldIndex = FModel->FirstFieldOfRow(rowIndex);
    switch (kind) {
    case TWizButtonKind::PickColor: return PickColorClick(fieldIndex);
    case TWizButtonKind::PickGradient: return PickGradientClick(fieldIndex);
    case TWizButtonKind::Empty: return SetFieldText(fieldIndex, QStringLiteral("EMPTY"));
    case TWizButtonKind::ChooseFont: return ChooseFontClick(fieldIndex);
    case TWizButtonKind::Browse: return BrowseClick(fieldIndex, FModel->Rows().at(rowIndex).Browse);
    case TWizButtonKind::SetRange: return SetRangeClick(fieldIndex);
    case TWizButtonKind::PickPoint: return PickPointClick(rowIndex);
    case TWizButtonKind::PickRect: return PickRectClick(rowIndex);
    case TWizButtonKind::SwitchPercent: return SwitchPercentClick(rowIndex);
    }
}

void TfrmWizKey::PickColorClick(int fieldIndex) {
    if (DMBase() == nullptr) return;
    const QString current = fieldIndex >= 0 ? FFieldEdits[fieldIndex]->text() : QStringLiteral("#000000");
    const TResult<QString> color = DMBase()->PickColor(current, nullptr);
    // Both a result without a value and an empty colour leave the field as it was.
    if (color && !color.Value().isEmpty()) SetFieldText(fieldIndex, color.Value());
}

void TfrmWizKey::PickGradientClick(int fieldIndex) {
    const QString current = fieldIndex >= 0 ? FFieldEdits[fieldIndex]->text() : QString();
    // An empty gradient means that nothing was picked.
    if (const QString gradient = TfrmGradient::PickGradient(this, FDeck, current); !gradient.isEmpty())
        SetFieldText(fieldIndex, gradient);
}

// The range editor starts from the field's range without its quotes.
void TfrmWizKey::SetRangeClick(int fieldIndex) {
    TfrmWizRange editor(this);
    editor.SetRangeText(StripEnclosingQuotes(FFieldEdits[fieldIndex]->text()));
    editor.exec();
    if (!editor.Confirmed()) return;
    const QString range = editor.GetRangeText();
    // The quotes taken off for the editor go back on only where the new range needs them, so
    // opening the editor again does not pile them up.
    SetFieldText(fieldIndex, NeedsQuoting(range) ? Quoted(range) : range);
}

void TfrmWizKey::FieldDoubleClick(int fieldIndex) {
    TfrmLabel dialog(this);
    QStringList names;
    QStringList values;
    // Names and values are parallel lists: the same index in both belongs to the same label.
    // Without a deck both stay empty and the dialog still opens.
    if (FDeck != nullptr)
        for (const TLabel& label : FDeck->Labels()) {
            names.append(label.Name);
            values.append(label.Value);
        }
    dialog.LoadLabelList(names, values, false, false);
    dialog.exec();
    if (!dialog.ResultText().isEmpty()) SetFieldText(fieldIndex, dialog.ResultText());
}

void TfrmWizKey::actHelpExecute() {
    if (FHelpWindow != nullptr) FHelpWindow->ShowDirectiveHelp(KeywordName(FDirectiveNumber));
}

void TfrmWizKey::PickPointClick(int rowIndex) { PickPositionClick(rowIndex, false); }

void TfrmWizKey::PickRectClick(int rowIndex) { PickPositionClick(rowIndex, true); }

// The picker needs the deck's card size and unit as the script sets them; percentages make it
// work on a card of 100 x 100.
void TfrmWizKey::PickPositionClick(int rowIndex, bool rectangle) {
    // Has to run before the geometry is read below, because the handler may change the deck's card
    // size and unit.
    ValidateFirst();
    std::vector<int> fieldIndexes;
    // Fields are created row by row, so those of one row stand next to each other and the loop can
    // stop at the first field of another row. A first index of -1 ends it at once.
    for (int index = FModel->FirstFieldOfRow(rowIndex); index >= 0 && index < FieldCount() && FModel->Field(index).Row == rowIndex;
         ++index)
        fieldIndexes.push_back(index);
    // Taking the minimum means that resize only ever shortens the list; growing it would add index
    // 0, a field that may belong to another row. A row of five fields keeps two for a point and
    // four for a rectangle.
    fieldIndexes.resize(std::min<std::size_t>(fieldIndexes.size(), rectangle ? 4 : 2));
    QStringList texts;
    for (const int index : fieldIndexes) texts.append(FFieldEdits[index]->text());
    TWizCardMetrics card;
    // Without a deck the metrics keep their default values.
    if (FDeck != nullptr) card = {FDeck->Geometry().CardWidth, FDeck->Geometry().CardHeight, FDeck->Geometry().Unit};
    const TPickerStart start = PickerStartOf(texts, card.WidthCm, card.HeightCm, card.Unit);

    TfrmWizRect picker(this);
    picker.SetCardWidth(start.CardWidthCm);
    picker.SetCardHeight(start.CardHeightCm);
    picker.SetUnit(start.Unit);
    picker.SetMode(rectangle ? TfrmWizRect::PickRectangle : TfrmWizRect::PickPoint);
    picker.LayoutCard();
    // In the order of the row's fields, so that the index of a start value also selects its
    // setter.
    const std::array<void (TfrmWizRect::*)(double), 4> setters{&TfrmWizRect::SetX, &TfrmWizRect::SetY, &TfrmWizRect::SetW,
                                                               &TfrmWizRect::SetH};
    // A start value that is not set is skipped, and the picker keeps its own for that coordinate.
    for (std::size_t index = 0; index < start.Values.size() && index < setters.size(); ++index)
        if (start.Values[index]) (picker.*setters[index])(*start.Values[index]);
    // Comes after the setters, because the rectangle is placed from the values they have stored.
    if (rectangle) picker.PlaceRect();
    picker.SetOwnerWizard(this);
    if (FCardPicture) picker.SetCardPicture(FCardPicture());
    picker.exec();
    if (!picker.Confirmed()) return;
    const TPickedRect& picked = picker.Values();
    const std::array<double, 4> values{picked.X, picked.Y, picked.W, picked.H};
    // The list holds at most four indexes, so values[index] stays in range; for a point it holds
    // at most two, and the width and height are not written. Each field written runs its own live
    // update.
    for (std::size_t index = 0; index < fieldIndexes.size(); ++index)
        SetFieldText(fieldIndexes[index], PickedFieldText(values[index], picker.GetDecimals(), start.Percent));
}

void TfrmWizKey::ValidateFirst() {
    if (FValidateFirst) FValidateFirst();
}

void TfrmWizKey::SwitchPercentClick(int rowIndex) {
    ValidateFirst();
    TWizCardMetrics card;
    if (FDeck != nullptr) card = {FDeck->Geometry().CardWidth, FDeck->Geometry().CardHeight, FDeck->Geometry().Unit};
    const auto expand = [this](const QString& text) {
        // Without a deck there are no counters or labels to expand with, so the text is passed on
        // unchanged.
        if (FDeck == nullptr) return text;
        return ExpandBraces(text, FDeck->Run().Counters, &FDeck->Labels(), false, FDeck->Run());
    };
    // The model converts the whole row before the edits are touched. The first SetFieldText below
    // therefore already composes the parameters from converted values, not from a mixture of old
    // and new ones.
    FModel->SwitchPercent(rowIndex, card, expand);
    const int first = FModel->FirstFieldOfRow(rowIndex);
    for (int index = first; index >= 0 && index < FieldCount() && FModel->Field(index).Row == rowIndex; ++index)
        SetFieldText(index, FModel->Field(index).Text);
}

void TfrmWizKey::ChooseFontClick(int fieldIndex) {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, QFont(FFieldEdits[fieldIndex]->text()), this);
    // Only the family is kept; a size or style chosen in the dialog is dropped.
    if (chosen) SetFieldText(fieldIndex, font.family());
}

// A file in the deck's folder is written by its bare name.
QString TfrmWizKey::InWorkFolder(const QString& fileName) const {
    if (FDeck == nullptr || FDeck->Document().WorkFolder.isEmpty()) return fileName;
    const QFileInfo file(fileName);
    // Both sides are made absolute and cleaned, so differences such as a trailing slash do not
    // matter. With the work folder /decks/a, the file /decks/a/x.png becomes x.png, while
    // /decks/a/img/x.png keeps its full path, as only the folder itself counts.
    if (QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(QDir(FDeck->Document().WorkFolder).absolutePath())) return file.fileName();
    return fileName;
}

std::optional<QString> TfrmWizKey::BrowseFile(TWizBrowseKind kind, const QString& current) {
    TDMBase* module = DMBase();
    if (module == nullptr) return std::nullopt;
    const QString folder = FDeck != nullptr ? FDeck->Document().WorkFolder : QString();
    // For the picture kinds: the state belongs to the module and is passed by reference, so the
    // name set here, and what the dialog puts into it, stay in the module. The field's text comes
    // in without its quotes.
    const auto picture = [module, &current](TFileDialogKind dialogKind, TFileDialogState& state) -> std::optional<QString> {
        state.FileName = StripEnclosingQuotes(current);
        if (!module->RunWindowFileDialog(dialogKind, state)) return std::nullopt;
        return state.FileName;
    };
    // Starts as cancelled, so the kinds that open no dialog here end as "nothing chosen", like a
    // dialog the user closed.
    TResult<QString> chosen = TResult<QString>::Cancelled();
    switch (kind) {
    case TWizBrowseKind::ScriptFile: chosen = module->OpenScriptDialog(false, folder); break;
    case TWizBrowseKind::RtfFile: chosen = module->OpenRtfDialog(); break;
    case TWizBrowseKind::HtmlFile: chosen = module->OpenHtmlDialog(); break;
    case TWizBrowseKind::PdfOpen: chosen = module->OpenPdfDialog(StripEnclosingQuotes(current)); break;
    case TWizBrowseKind::PdfSave: chosen = module->SavePdfDialog(StripEnclosingQuotes(current)); break;
    case TWizBrowseKind::PictureOpen: return picture(TFileDialogKind::Open, module->OpenPictureDialogState());
    case TWizBrowseKind::PictureSave: return picture(TFileDialogKind::Save, module->SavePictureDialogState());
    case TWizBrowseKind::Folder:
    case TWizBrowseKind::None: break;
    }
    if (!chosen) return std::nullopt;
    return chosen.Value();
}

// Script, RTF and HTML files must exist; every name but a script's is written in quotes.
void TfrmWizKey::BrowseClick(int fieldIndex, TWizBrowseKind kind) {
    const QString current = FFieldEdits[fieldIndex]->text();
    // Folders are settled here with Qt's own dialog; the chosen path is written in full and
    // without quotes.
    if (kind == TWizBrowseKind::Folder) {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select path"), StripEnclosingQuotes(current));
        if (!folder.isEmpty()) SetFieldText(fieldIndex, folder);
        return;
    }
    const std::optional<QString> chosen = BrowseFile(kind, current);
    if (!chosen || chosen->isEmpty()) return;
    const bool mustExist = kind == TWizBrowseKind::ScriptFile || kind == TWizBrowseKind::RtfFile || kind == TWizBrowseKind::HtmlFile;
    // A name typed into the dialog may belong to no file; the field then keeps its old text
    // without a message.
    if (mustExist && !QFileInfo(*chosen).isFile()) return;
    const QString name = InWorkFolder(*chosen);
    // A PDF x.pdf in the work folder is written as "x.pdf" with its quotes, a script x.txt from
    // there as plain x.txt.
    SetFieldText(fieldIndex, kind == TWizBrowseKind::ScriptFile ? name : Quoted(name));
}

}  // namespace tavomir
