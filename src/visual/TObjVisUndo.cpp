// The description of an undo record as the undo list shows it.
#include "visual/TObjVisUndo.h"

#include <QLocale>

#include <charconv>
#include <iterator>

#include "visual/TVisualObject.h"

namespace tavomir {

namespace {

// The shortest text that reads back as the same float (0.1 rather than the digits of its double),
// with the locale's decimal point: the list is read by the user, never parsed.
QString LocaleFloatText(float value) {
    char digits[32];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    if (error != std::errc()) return QString::number(value);
    return QString::fromLatin1(digits, end - digits).replace(u'.', QLocale().decimalPoint());
}

}  // namespace

QString TObjVisUndo::Describe() const {
    QString text = Object != nullptr ? Object->Caption(false) : QStringLiteral("Unknown");
    for (const float side : {Location.Left, Location.Top, Location.Right, Location.Bottom})
        text += u' ' + LocaleFloatText(side);
    return text;
}

}  // namespace tavomir
