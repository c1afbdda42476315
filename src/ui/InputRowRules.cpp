// The INPUT dialog's row rules.
#include "ui/InputRowRules.h"

namespace tavomir {

QStringList InputItems(const QString& itemsText) {
    // Splitting an empty text would give one empty item instead of none.
    if (itemsText.isEmpty()) return {};
    return itemsText.split(u'|');
}

QString ValueInParentheses(const QString& item) {
    const qsizetype open = item.indexOf(u'(');
    const qsizetype close = item.indexOf(u')');
    if (open < 0 || close < 0 || close < open) return item;
    // "Red (#FF0000)" has its brackets at 4 and 12, so seven characters from 5 are taken:
    // "#FF0000".
    return item.mid(open + 1, close - open - 1);
}

int SelectedItemIndex(const QStringList& items, const QString& value, Qt::CaseSensitivity sensitivity) {
    int selected = -1;
    for (int index = 0; index < items.size(); ++index)
        if (items[index].compare(value, sensitivity) == 0 ||
            ValueInParentheses(items[index]).compare(value, sensitivity) == 0)
            selected = index;
    return selected;
}

std::optional<int> SliderNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    if (!isNumber) return std::nullopt;
    return number;
}

std::optional<int> SliderPositionForText(const QString& text, int minimum, int maximum) {
    const std::optional<int> number = SliderNumber(text);
    // Both limits are themselves valid positions.
    if (!number || *number < minimum || *number > maximum) return std::nullopt;
    return number;
}

std::optional<QString> WheelSteppedText(const QString& text, bool forward) {
    const bool percent = text.endsWith(u'%');
    bool isNumber = false;
    // Only one "%" is cut off, so "99%" steps forward to "100%", while "5%%" leaves "5%", which is
    // no number. No limits apply: "0" steps back to "-1".
    const qint64 number = (percent ? text.chopped(1) : text).toLongLong(&isNumber);
    if (!isNumber) return std::nullopt;
    return QString::number(number + (forward ? 1 : -1)) + (percent ? QStringLiteral("%") : QString());
}

QString QuotedWhenBlank(const QString& value) {
    // The size check keeps a lone quote character, which both starts and ends the text, from
    // counting as quoted.
    const bool quoted = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
    if (quoted || !value.contains(u' ')) return value;
    return u'"' + value + u'"';
}

QString PickerLetters(const QString& flags) {
    QString letters;
    for (const QChar letter : flags.toUpper())
        if (QStringLiteral("FGCR").contains(letter) && !letters.contains(letter)) letters += letter;
    return letters;
}

}  // namespace tavomir
