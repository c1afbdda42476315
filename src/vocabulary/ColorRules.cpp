// The change rules of the colour variables and the colour operations of COLORS.
#include "vocabulary/ColorRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vocabulary/IntegerText.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The bounce switch of a variable and channel, or null for numbers outside the table.
bool* BounceSwitch(TColorState& state, int variable, int channel) {
    if (variable < 1 || variable > ColorVariableCount || channel < 1 || channel > ColorChannelCount) return nullptr;
    return &state.Bounces[variable - 1][channel - 1];
}

void ToggleBounce(TColorState& state, int variable, int channel) {
    if (bool* bounced = BounceSwitch(state, variable, channel)) *bounced = !*bounced;
}

// The one rule for integers and reals. Wrapping takes off as many whole periods as the value
// needs at once (the same result as one period at a time, without a loop as long as the step);
// an empty or reversed span has no period, so the value then stops at the end instead.
double LimitValue(double value, double min, double max, int variable, int channel, bool wrap, bool bounce,
                  TColorState& state) {
    const double period = max - min;
    const bool canWrap = wrap && period > 0;
    if (value > max) {
        if (canWrap) value -= std::ceil((value - max) / period) * period;
        else if (bounce) {
            value = 2 * max - value;
            ToggleBounce(state, variable, channel);
        } else value = max;
    }
    if (value < min) {
        if (canWrap) value += std::ceil((min - value) / period) * period;
        else if (bounce) {
            value = 2 * min - value;
            ToggleBounce(state, variable, channel);
        } else value = min;
    }
    return value;
}

// One rule: channel letter, then the body with its marks; min and max limit the channel.
struct TColorRule {
    int Channel = 0;  // 1..6; 0 for a letter that names none
    int Step = 0;
    int Min = 0;
    int Max = 0;
    bool Wrap = false;
    bool Bounce = false;
};

// The number after the first occurrence of the mark, cutting the body before the mark; the
// fallback when the mark is missing or no integer follows it.
int TakeLimit(QString& body, QChar mark, int fallback) {
    const qsizetype at = body.indexOf(mark);
    if (at < 0) return fallback;
    const std::optional<int> value = ParseInteger(QStringView(body).mid(at + 1));
    body.truncate(at);
    return value.value_or(fallback);
}

// rule -> channel step ["&"] ["$"] [">" min] ["<" max], the marks "&" and "$" anywhere
TColorRule ParseColorRule(QChar sign, const QString& rule) {
    TColorRule parsed;
    parsed.Channel = static_cast<int>(ColorChannelLetters.indexOf(rule.isEmpty() ? QChar() : rule[0])) + 1;
    if (parsed.Channel == 0) return parsed;
    QString body = rule.mid(1);
    parsed.Wrap = body.contains(u'&') || parsed.Channel == 4;  // the hue is a circle
    parsed.Bounce = body.contains(u'$');
    body.remove(u'&');
    body.remove(u'$');
    parsed.Max = TakeLimit(body, u'<', ChannelMaximum(ColorChannelLetters.mid(parsed.Channel - 1, 1)));
    parsed.Min = TakeLimit(body, u'>', 0);
    parsed.Step = ParseInteger(body).value_or(0);
    if (sign == u'-') parsed.Step = -parsed.Step;
    return parsed;
}

TColor ApplyRgbRule(TColor color, const TColorRule& rule, int variable, TColorState& state) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    std::array<int, 3> channels{rgb.Red, rgb.Green, rgb.Blue};
    int& channel = channels[rule.Channel - 1];
    channel = LimitColorChannel(static_cast<long long>(channel) + rule.Step, rule.Min, rule.Max, variable,
                                rule.Channel, rule.Wrap, rule.Bounce, state);
    // Limits written beyond a byte (">-20", "<300") cannot make a colour of more than 8 bits.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
    return RgbBytesToColor(byte(channels[0]), byte(channels[1]), byte(channels[2]));
}

TColor ApplyHsbRule(TColor color, const TColorRule& rule, int variable, TColorState& state) {
    THsv hsv = RgbToHsv(color);
    double& component = rule.Channel == 4 ? hsv.Hue : rule.Channel == 5 ? hsv.Saturation : hsv.Value;
    component = LimitColorComponent(component + rule.Step, rule.Min, rule.Max, variable, rule.Channel, rule.Wrap,
                                    rule.Bounce, state);
    const TRgbBytes rgb = HsvToRgb(hsv);
    return RgbBytesToColor(rgb.Red, rgb.Green, rgb.Blue);
}

TColor WithHsv(const THsv& hsv) {
    const TRgbBytes rgb = HsvToRgb(hsv);
    return RgbBytesToColor(rgb.Red, rgb.Green, rgb.Blue);
}

}  // namespace

int LimitColorChannel(long long value, int min, int max, int variable, int channel, bool wrap, bool bounce,
                      TColorState& state) {
    const double limited = LimitValue(static_cast<double>(value), min, max, variable, channel, wrap, bounce, state);
    return static_cast<int>(std::clamp(limited, -2147483648.0, 2147483647.0));
}

double LimitColorComponent(double value, double min, double max, int variable, int channel, bool wrap, bool bounce,
                           TColorState& state) {
    return LimitValue(value, min, max, variable, channel, wrap, bounce, state);
}

// rules -> {sign rule} where sign -> "+" | "-" and each rule runs to the next sign
TColor ApplyColorRules(TColor color, const QString& rules, int variable, TColorState& state) {
    qsizetype start = 0;
    while (start < rules.size()) {
        const QChar sign = rules[start];
        qsizetype end = start + 1;
        while (end < rules.size() && rules[end] != u'+' && rules[end] != u'-') ++end;
        TColorRule rule = ParseColorRule(sign, rules.mid(start + 1, end - start - 1));
        start = end;
        if (rule.Channel == 0) continue;
        const bool* bounced = BounceSwitch(state, variable, rule.Channel);
        if (bounced && *bounced) rule.Step = -rule.Step;  // a bounced rule runs back
        color = rule.Channel <= 3 ? ApplyRgbRule(color, rule, variable, state)
                                  : ApplyHsbRule(color, rule, variable, state);
    }
    return color;
}

TColorRuleApplier ColorRuleApplierFor(TColorState& state) {
    return [&state](TColor color, const QString& rules, int variable) {
        return ApplyColorRules(color, rules, variable, state);
    };
}

TColor ShiftColorHsb(TColor color, int saturation, int brightness, int hue) {
    THsv hsv = RgbToHsv(color);
    hsv.Saturation = ClampPercent(hsv.Saturation + saturation);
    hsv.Value = ClampPercent(hsv.Value + brightness);
    hsv.Hue = NormalizeAngle(hsv.Hue + hue);
    return WithHsv(hsv);
}

TColor ScaleColorHsb(TColor color, int saturation, int brightness, int hue) {
    THsv hsv = RgbToHsv(color);
    hsv.Saturation = ClampPercent(hsv.Saturation + hsv.Saturation * saturation / 100);
    hsv.Value = ClampPercent(hsv.Value + hsv.Value * brightness / 100);
    hsv.Hue = NormalizeAngle(hsv.Hue + hsv.Hue * hue / 100);
    return WithHsv(hsv);
}

TColor SetColorHsb(TColor color, int saturation, int brightness, int hue) {
    THsv hsv = RgbToHsv(color);
    if (saturation != -1) hsv.Saturation = ClampPercent(saturation);
    if (brightness != -1) hsv.Value = ClampPercent(brightness);
    if (hue != -1) hsv.Hue = NormalizeAngle(hue);
    return WithHsv(hsv);
}

TLevelChoice SplitLevelChoice(const QString& text) {
    TLevelChoice choice;
    QString* part = &choice.Tested;
    for (const QChar character : text) {
        if (character == u'>') part = &choice.IfReached;
        else if (character == u'<') part = &choice.Otherwise;
        else if (character == u'$') part = &choice.Level;
        else part->append(character);
    }
    return choice;
}

bool ColorReachesLevel(TColor color, const QString& level) {
    const QChar letter = level.isEmpty() ? QChar() : level[0].toUpper();
    const int threshold = ParseInteger(QStringView(level).mid(1)).value_or(50);
    const TRgbBytes rgb = ColorToRgbBytes(color);
    const THsv hsv = RgbToHsv(color);
    const auto percentOfByte = [](double value) { return RoundHalfEven(value / 255 * 100); };
    std::int64_t reached = 0;
    if (letter == u'R') reached = percentOfByte(rgb.Red);
    else if (letter == u'G') reached = percentOfByte(rgb.Green);
    else if (letter == u'B') reached = percentOfByte(rgb.Blue);
    // Hue degrees on the byte scale, so hues past 255 degrees read above 100.
    else if (letter == u'H') reached = percentOfByte(RoundHalfEven(hsv.Hue));
    else if (letter == u'S') reached = RoundHalfEven(hsv.Saturation);
    else reached = RoundHalfEven(hsv.Value);
    return reached >= threshold;
}

}  // namespace tavomir
