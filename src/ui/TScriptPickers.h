// The program's Insert pickers: the font dialog; the gradient, symbol and label dialogs answer as
// cancelled until the program has them.
#pragma once

#include "ui/IScriptPickers.h"

namespace tavomir {

class TScriptPickers : public IScriptPickers {
public:
    std::optional<TFontChoice> ChooseFont(QWidget* parent) override;
    std::optional<QString> PickGradient(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<TSymbolChoice> PickSymbol(QWidget*, const QString&, const QString&, int) override { return std::nullopt; }
    std::optional<TLabelPick> PickLabel(QWidget*, const TLabelPickRequest&) override { return std::nullopt; }
};

}  // namespace tavomir
