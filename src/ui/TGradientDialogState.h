// What the gradient dialog holds (start and end colour, the stops between them, the mode and its
// numbers) and the gradient text it writes from them or reads them back from.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TGradientDialogState {
public:
    // The ranges of the dialog's number edits; a value read from a text is held within them.
    static constexpr int MaxAngle = 500;
    static constexpr int MaxRandomValue = 100;

    // The angles the shape buttons set: "Linear", "Radial", "Ellipse", "Square", "Rhombus", "Conic".
    static constexpr int LinearAngle = 0;
    static constexpr int RadialAngle = 360;
    static constexpr int EllipseAngle = 361;
    static constexpr int SquareAngle = 362;
    static constexpr int RhombusAngle = 363;
    static constexpr int ConicAngle = 364;

    QString StartColor = QStringLiteral("#FF0000");
    QString EndColor = QStringLiteral("#0000FF");
    QStringList Stops;  // top to bottom as the list shows them
    bool RandomMode = false;
    int Angle = 0;
    int Percentage = 0;
    int Smoothness = 1;
    int Stripes = 0;
    int Noise = 0;
    bool NoContinuation = false;

    // End colour, the stops from the last to the first, start colour, then "@angle" or the random
    // parts that differ from their neutral values ("ç" per stripe with "!", "%", "$", "&"). Empty
    // when either end colour is empty.
    QString Compose() const;

    // Presets from a gradient text: "ç" marks make the mode random, "@" reads the angle, otherwise
    // "$", "%" and "&" in that order each read a number to the end of what is left; then the
    // colours are taken from the end, seven characters at a time. Numbers that do not read as
    // integers leave their values as they were. An empty text gives a fresh dialog's state.
    void Load(const QString& gradientText);

    // Start and end change places and the stops are listed the other way round.
    void Reverse();

private:
    void ReadStripeMarks(QString& text);
    void ReadNumbers(QString& text);
    void ReadColors(QString text);
};

}  // namespace tavomir
