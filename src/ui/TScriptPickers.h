// The program's Insert pickers: the font dialog followed by the colour picker, the gradient and
// symbol dialogs; the label dialog answers as cancelled until the program has it.
#pragma once

#include "ui/IScriptPickers.h"

namespace tavomir {

class TScriptPickers : public IScriptPickers {
public:
    std::optional<TFontChoice> ChooseFont(QWidget* parent) override;
    std::optional<QString> PickGradient(QWidget* parent, TDeck* deck, const QString& gradientText) override;
    std::optional<TSymbolChoice> PickSymbol(QWidget* parent, const QString& caption, const QString& fontName, int mode) override;
    std::optional<TLabelPick> PickLabel(QWidget*, const TLabelPickRequest&) override { return std::nullopt; }
};

}  // namespace tavomir
