// The dialogs the Insert pickers of the main window ask: the font dialog, and the gradient,
// symbol and label dialogs. Each answers nothing when the user cancelled.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "ui/ScriptInsertLines.h"
#include "ui/TLabelPickRequest.h"

class QWidget;

namespace tavomir {

class TDeck;

// What the symbol dialog inserts, with the font and the mode (0 "Symbol", 1 "ASCII code") the
// main window remembers for its next opening.
struct TSymbolChoice {
    QString Text;
    QString FontName;
    int Mode = 0;
};

enum class TLabelPickKind { Plain, IconLines, HtmlImageLines };

// The label dialog's answer: a text to write (Plain), or the order to write ICON or HTMLIMAGE
// lines for the chosen label with a key width or with the tags.
struct TLabelPick {
    TLabelPickKind Kind = TLabelPickKind::Plain;
    QString Text;
    QString LabelName;
    QString KeyWidth;
    THtmlImageTags Tags;
};

class IScriptPickers {
public:
    virtual ~IScriptPickers() = default;
    virtual std::optional<TFontChoice> ChooseFont(QWidget* parent) = 0;
    // The gradient dialog, given the selected gradient text and the deck whose filler draws its
    // preview; the gradient text chosen.
    virtual std::optional<QString> PickGradient(QWidget* parent, TDeck* deck, const QString& gradientText) = 0;
    virtual std::optional<TSymbolChoice> PickSymbol(QWidget* parent, const QString& caption, const QString& fontName,
                                                    int mode) = 0;
    virtual std::optional<TLabelPick> PickLabel(QWidget* parent, const TLabelPickRequest& request) = 0;
};

}  // namespace tavomir
