// TCardElements: the script lines that place an element on the current card (a directive of
// the visual tools placed by a rectangle), their rectangles in card pixels, the pointer hint that
// lists the lines under a point, and the line Ctrl+click goes to.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

#include "ui/CardPointPosition.h"

namespace tavomir {

class TDeck;

class TCardElements {
public:
    // The editor's lines as they stand (0-based), read for the card number.
    TCardElements(TDeck& deck, QStringList editorLines, int cardNumber);

    // The element rectangle of the line in card pixels, or none when the line places no element
    // on the card. For the hint, lines whose place is not known before the build (a label
    // function, a frame reference, a label in brackets) are left out; for Ctrl+click, braces in a
    // position are expanded first.
    enum class TPurpose { Hint, Select };
    std::optional<QRect> ElementRect(int lineIndex, TPurpose purpose) const;

    // Ctrl+click: the first element line containing the point, walking from the line after the
    // caret line round to the one before it, so that repeated clicks on overlapping elements
    // visit them in turn; -1 when none does.
    int LineAtPoint(int caretLine, QPoint cardPixel) const;

    // The pointer hint: the position on the first line, then "n) caption" for every element
    // line under the point, n being the 1-based line number. Numbers follow the locale.
    QString HintText(QPoint cardPixel, const TCardPointValue& position) const;

private:
    TDeck& FDeck;
    QStringList FLines;
    int FCardNumber;
};

}  // namespace tavomir
