// The program's Insert pickers.
#include "ui/TScriptPickers.h"

#include <QFontDialog>

namespace tavomir {

// The font dialog chooses no colour: the text stays black, as the dialog starts.
std::optional<TFontChoice> TScriptPickers::ChooseFont(QWidget* parent) {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, QFont(QStringLiteral("Arial"), 12), parent);
    if (!chosen) return std::nullopt;
    TFontChoice choice;
    choice.Name = font.family();
    choice.PointSize = font.pointSize();
    choice.Bold = font.bold();
    choice.Italic = font.italic();
    choice.Underline = font.underline();
    choice.Strikeout = font.strikeOut();
    return choice;
}

}  // namespace tavomir
