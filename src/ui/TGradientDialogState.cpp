// The gradient dialog's state and its gradient text, written and read.
#include "ui/TGradientDialogState.h"

#include <algorithm>
#include <optional>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

namespace {

constexpr QChar StripeMark(0x00E7);  // "ç"
constexpr QChar NoContinuationMark(u'!');

// "<marker>n" at the end of the text: the whole number after the first marker, with the text cut
// before the marker; nothing (and the text unchanged) without the marker. A number that does not
// read leaves the value alone but the text is still cut.
std::optional<int> TakeNumberAfter(QString& text, QChar marker, bool& found) {
    const qsizetype at = text.indexOf(marker);
    found = at >= 0;
    if (!found) return std::nullopt;
    bool isNumber = false;
    const int number = text.mid(at + 1).toInt(&isNumber);
    text.truncate(at);
    if (!isNumber) return std::nullopt;
    return number;
}

int HeldWithin(int value, int maximum) { return std::clamp(value, 0, maximum); }

QString NormalisedColor(const QString& colorText) { return ColorToHex(HexToColor(colorText)); }

}  // namespace

QString TGradientDialogState::Compose() const {
    if (StartColor.isEmpty() || EndColor.isEmpty()) return {};
    QString text = EndColor;
    for (auto stop = Stops.crbegin(); stop != Stops.crend(); ++stop) text += *stop;
    text += StartColor;
    if (!RandomMode) return text + u'@' + QString::number(Angle);
    if (Stripes != 0) {
        text += QString(Stripes, StripeMark);
        if (NoContinuation) text += NoContinuationMark;
    }
    if (Percentage != 0) text += u'%' + QString::number(Percentage);
    if (Smoothness != 1) text += u'$' + QString::number(Smoothness);
    if (Noise != 0) text += u'&' + QString::number(Noise);
    return text;
}

void TGradientDialogState::Load(const QString& gradientText) {
    // Nothing to read: the dialog's own start, red to blue as a smooth gradient.
    if (gradientText.isEmpty()) {
        *this = {};
        return;
    }
    QString text = gradientText;
    RandomMode = false;
    ReadStripeMarks(text);
    ReadNumbers(text);
    ReadColors(text);
}

void TGradientDialogState::ReadStripeMarks(QString& text) {
    if (const int stripes = static_cast<int>(text.count(StripeMark)); stripes > 0) {
        RandomMode = true;
        text.remove(StripeMark);
        Stripes = HeldWithin(stripes, MaxRandomValue);
    }
    NoContinuation = text.contains(NoContinuationMark);
    text.remove(NoContinuationMark);
}

void TGradientDialogState::ReadNumbers(QString& text) {
    bool found = false;
    if (const std::optional<int> angle = TakeNumberAfter(text, u'@', found)) Angle = HeldWithin(*angle, MaxAngle);
    if (found) return;
    RandomMode = true;
    if (const std::optional<int> smooth = TakeNumberAfter(text, u'$', found)) Smoothness = HeldWithin(*smooth, MaxRandomValue);
    if (const std::optional<int> percent = TakeNumberAfter(text, u'%', found)) Percentage = HeldWithin(*percent, MaxRandomValue);
    if (const std::optional<int> noise = TakeNumberAfter(text, u'&', found)) Noise = HeldWithin(*noise, MaxRandomValue);
}

// The start colour is the last seven characters; every seven before it, from the back, is a stop
// as it stands; what is left is the end colour.
void TGradientDialogState::ReadColors(QString text) {
    Stops.clear();
    if (text.isEmpty()) {
        StartColor = QStringLiteral("#FF0000");
        EndColor = QStringLiteral("#0000FF");
        return;
    }
    StartColor = NormalisedColor(text.right(ColorTextLength));
    text.chop(ColorTextLength);
    while (text.size() > ColorTextLength) {
        Stops.append(text.right(ColorTextLength));
        text.chop(ColorTextLength);
    }
    EndColor = text.isEmpty() ? QStringLiteral("#0000FF") : NormalisedColor(text);
}

void TGradientDialogState::Reverse() {
    std::swap(StartColor, EndColor);
    std::reverse(Stops.begin(), Stops.end());
}

}  // namespace tavomir
