// The program's Insert pickers.
#include "ui/TScriptPickers.h"

#include <QFontDialog>

#include "deck/TDMBase.h"
#include "ui/TfrmGradient.h"
#include "ui/TfrmLabel.h"
#include "ui/TfrmSymbol.h"

namespace tavomir {

// The font dialog knows no colour, so the colour picker asks for it next; cancelling the colour
// keeps the text black, as the font line starts.
std::optional<TFontChoice> TScriptPickers::ChooseFont(QWidget* parent) {
    bool chosen = false;
    // After a cancel, getFont still returns a font, the one it was offered, so only the flag tells
    // whether the user chose.
    const QFont font = QFontDialog::getFont(&chosen, QFont(QStringLiteral("Arial"), 12), parent);
    if (!chosen) return std::nullopt;
    TFontChoice choice;
    choice.Name = font.family();
    choice.PointSize = font.pointSize();
    choice.Bold = font.bold();
    choice.Italic = font.italic();
    choice.Underline = font.underline();
    choice.Strikeout = font.strikeOut();
    // Without the data module the colour step is skipped and the font is still returned, with the
    // colour TFontChoice starts with.
    if (DMBase() != nullptr) {
        const TResult<QString> color = DMBase()->PickColor(QStringLiteral("#000000"), nullptr);
        // A failed pick and a text that is no valid colour name both leave the starting colour in
        // place.
        if (color && QColor::isValidColorName(color.Value())) choice.Color = QColor::fromString(color.Value());
    }
    return choice;
}

std::optional<QString> TScriptPickers::PickGradient(QWidget* parent, TDeck* deck, const QString& gradientText) {
    const QString gradient = TfrmGradient::PickGradient(parent, deck, gradientText);
    // The dialog reports "nothing picked" as an empty text, which becomes an empty optional for
    // the caller.
    if (gradient.isEmpty()) return std::nullopt;
    return gradient;
}

std::optional<TSymbolChoice> TScriptPickers::PickSymbol(QWidget* parent, const QString& caption, const QString& fontName,
                                                        int mode) {
    // Mode 1 alone selects the ASCII code style; every other number opens the dialog in symbol
    // style.
    TfrmSymbol dialog(fontName, mode == 1 ? TSymbolStyle::AsciiCode : TSymbolStyle::Symbol, parent);
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Font and style are read back from the dialog instead of being repeated from the arguments.
    return TSymbolChoice{dialog.SymbolResult(), dialog.SymbolFont(), static_cast<int>(dialog.SymbolStyle())};
}

std::optional<TLabelPick> TScriptPickers::PickLabel(QWidget* parent, const TLabelPickRequest& request) {
    TfrmLabel dialog(parent);
    if (!request.Caption.isEmpty()) dialog.setWindowTitle(request.Caption);
    // The request says what to hide or keep while the dialog is told the opposite, hence the two
    // negations. The list is loaded before SelectLabel so that there is an entry to select.
    dialog.LoadLabelList(request.Names, request.Values, !request.InsertTagsHidden, !request.KeepDuplicates);
    if (!request.Selected.isEmpty()) dialog.SelectLabel(request.Selected);
    dialog.SetFindInScript(request.FindInScript);
    // The answer of exec is not used: LabelPickOf judges by the result text alone, and an empty
    // one means no pick.
    dialog.exec();
    return LabelPickOf(dialog);
}

std::optional<TLabelPick> LabelPickOf(const TfrmLabel& dialog) {
    if (dialog.ResultText().isEmpty()) return std::nullopt;
    TLabelPick pick;
    pick.Text = dialog.ResultText();
    pick.LabelName = dialog.ResultText();
    // The icon is tested first and wins if both were chosen; with neither, Kind keeps the value a
    // new TLabelPick has.
    if (dialog.IconChosen()) {
        pick.Kind = TLabelPickKind::IconLines;
        pick.KeyWidth = dialog.IconWidth();
    } else if (dialog.HtmlImageChosen()) {
        pick.Kind = TLabelPickKind::HtmlImageLines;
        pick.Tags = dialog.HtmlImageTags();
    }
    return pick;
}

}  // namespace tavomir
