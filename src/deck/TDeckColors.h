// TDeckColors: the deck's colour language: colour texts resolved against the last colour and the
// colour variables, the variables' change rules, the colour operations of COLORS and gradient masks.
#pragma once

#include <QChar>
#include <QString>

#include "vocabulary/ColorParser.h"

namespace tavomir {

class TDeckColors {
public:
    // Random digits of colour texts and random mask colours draw from the generator, which must
    // outlive this object (the deck's run generator: a new run assigns it, never replaces it).
    explicit TDeckColors(TProgramRandom& random) : FRandom(random) {}
    // The same colours, drawing from another generator (that of a copy of the deck).
    TDeckColors(const TDeckColors& other, TProgramRandom& random) : FState(other.FState), FRandom(random) {}
    TDeckColors(const TDeckColors&) = delete;
    TDeckColors& operator=(const TDeckColors&) = delete;

    // LastColor, the colour variables Z, Y, X, W and V and their change rules.
    TColorState& State() { return FState; }
    const TColorState& State() const { return FState; }

    // The last colour and the five colour variables black, their change rules empty.
    void ResetColorVariables() { FState.Reset(); }
    // A colour text with its letters L, I, Z, Y, X, W, V and H resolved against the deck's
    // colours; the result becomes the last colour, and every variable it used that has a change
    // rule moves on by its rule.
    TColor ParseColor(const QString& text);
    // Variables are named by letter (Z, Y, X, W, V; any other letter does nothing) or numbered
    // 1 (Z) to 5 (V).
    QString ExpandColorText(const QString& text);
    QString ExpandColorsInText(const QString& text);
    TColor ApplyColorRules(TColor color, const QString& rules, int variable);
    int LimitColorChannel(int value, int min, int max, int variable, int channel, bool wrap, bool bounce);
    double LimitColorComponent(double value, double min, double max, int variable, int channel, bool wrap,
                               bool bounce);
    void SetColorVariable(QChar letter, const QString& text);
    void SetColorRule(QChar letter, const QString& text);
    void ClearColorBounces() { FState.ClearBounces(); }
    // The colour operations of COLORS on a colour text, giving a colour text.
    QString ShiftColorHsb(const QString& text, int saturation, int brightness, int hue);
    QString ScaleColorHsb(const QString& text, int saturation, int brightness, int hue);
    QString SetColorHsb(const QString& text, int saturation, int brightness, int hue);
    // "#AAAAAA>#BBBBBB<#CCCCCC$Xn": B when A's level X reaches n, else C, both as written.
    QString ChooseColorByLevel(const QString& text);
    // The plain colour a shape is drawn in before its gradient replaces it: never the other fill's
    // colour, so the gradient finds exactly its own pixels.
    QString GradientMaskColor(const QString& gradient, const QString& other);
    // The mean of two colour texts, each channel rounded half to even.
    QString MixColors(const QString& firstColor, const QString& secondColor);
    // The five colour variables as they stand on the card, as one entry of the colour trace; the
    // last colour stays as it was.
    QString TraceColorVariables(int card);

private:
    TColorState FState;
    TProgramRandom& FRandom;
};

}  // namespace tavomir
