// The program's Insert pickers: the font dialog followed by the colour picker, the gradient and
// symbol dialogs, and the label dialog with its two tag dialogs.
#pragma once

#include "ui/IScriptPickers.h"

namespace tavomir {

class TfrmLabel;

class TScriptPickers : public IScriptPickers {
public:
    std::optional<TFontChoice> ChooseFont(QWidget* parent) override;
    std::optional<QString> PickGradient(QWidget* parent, TDeck* deck, const QString& gradientText) override;
    std::optional<TSymbolChoice> PickSymbol(QWidget* parent, const QString& caption, const QString& fontName, int mode) override;
    std::optional<TLabelPick> PickLabel(QWidget* parent, const TLabelPickRequest& request) override;
};

// What the closed label dialog answers: none when it gave no text.
std::optional<TLabelPick> LabelPickOf(const TfrmLabel& dialog);

}  // namespace tavomir
