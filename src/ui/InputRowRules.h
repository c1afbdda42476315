// The rules of the rows of the INPUT dialog that need no window: the value an item stands for,
// which item a value selects, when a typed number moves a slider, the Ctrl+wheel step of a
// number, the quoting of answers with blanks and the picker buttons of INPUTTEXT's flags.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavomir {

// The items of a choice or list, written with "|" between them.
QStringList InputItems(const QString& itemsText);

// An item may carry its value in round brackets, "Red (#FF0000)": the text between its first
// "(" and first ")"; the whole item when it has none.
QString ValueInParentheses(const QString& item);

// The item a value selects: the last one whose text or value equals it; -1 for none.
int SelectedItemIndex(const QStringList& items, const QString& value, Qt::CaseSensitivity sensitivity);

// A slider limit, or a position, when the text is a whole number.
std::optional<int> SliderNumber(const QString& text);
// The slider position the typed text moves to: a whole number within the limits, else none.
std::optional<int> SliderPositionForText(const QString& text, int minimum, int maximum);

// Ctrl and the wheel on an edit box: a whole number, optionally followed by one "%", goes one up
// (forward) or down, keeping the "%"; none for any other text.
std::optional<QString> WheelSteppedText(const QString& text, bool forward);

// An answer as it is kept: in double quotes when it holds a blank and is not quoted already, so
// that an answer read back quoted does not gather quotes run after run.
QString QuotedWhenBlank(const QString& value);

// The picker buttons of INPUTTEXT's flags: "F", "G", "C" and "R" in the order written, each once;
// other letters count for nothing.
QString PickerLetters(const QString& flags);

}  // namespace tavomir
