// TWizKeyModel: the directive wizard's fields without their window: filling them from a
// parameter text, composing and normalising the text they give, and "Switch %".
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "ui/WizKeyRows.h"

namespace tavomir {

// One text field of the wizard, in creation order.
struct TWizField {
    // "frame" and the frame-field counter for the first field of a rectangle row; else empty.
    QString Name;
    int Row = 0;   // 0-based row index
    int Slot = 0;  // 1-based template slot of the row
    QString Text;
};

// The card a percentage refers to, in cm, and the script's unit.
struct TWizCardMetrics {
    double WidthCm = 0;
    double HeightCm = 0;
    int Unit = 0;
};

class TWizKeyModel {
public:
    // The rows and fields of directive 1..190 (none for any other number). The decimal separator
    // is the locale's, which users may type into numeric fields.
    explicit TWizKeyModel(int directiveNumber, bool editsVisualObject = false, QChar decimalSeparator = QChar(u'.'));

    int DirectiveNumber() const { return FDirectiveNumber; }
    const std::vector<TWizRowSpec>& Rows() const { return FLayout.Rows; }
    const QStringList& Messages() const { return FLayout.Messages; }
    int MandatoryCount() const { return FMandatoryCount; }
    void SetMandatoryCount(int count) { FMandatoryCount = count; }

    int FieldCount() const { return static_cast<int>(FFields.size()); }
    const TWizField& Field(int index) const { return FFields[index]; }
    void SetFieldText(int index, const QString& text) { FFields[index].Text = text; }
    // The index of the row's first field, or -1.
    int FirstFieldOfRow(int row) const;
    QStringList FieldTexts() const;

    // text -> value {"," value}: the values go into the fields in order, quotes around a whole
    // value removed; a frame reference "<name>" in a rectangle's first field stands for the whole
    // rectangle, so its other three fields stay empty. Surplus values are dropped.
    void FillFields(const QString& parameterText);
    // The parameter text of the fields: trailing empty optional fields left out, quoted where
    // needed, then normalised.
    QString ComposeParameters() const;
    // Empty values take their template's default, missing mandatory values are appended from the
    // defaults, numeric values get "." as decimal point, and only values that need them keep quotes.
    QString NormaliseParameters(const QString& composed) const;

    // Turns the four fields of a rectangle row between lengths in the unit and percentages of the
    // card (width for the first and third, height for the second and fourth). Braced values are
    // expanded first; values that are no numbers stay as they are.
    void SwitchPercent(int row, const TWizCardMetrics& card, const std::function<QString(const QString&)>& expandBraces);

private:
    struct TDefaultValue {
        QString Text;
        bool Numeric = false;
    };
    std::vector<TDefaultValue> DefaultValues() const;
    int MandatoryValueCount() const;
    int ValueCountOfSlot(int slot) const;
    QString NormaliseItem(QString item) const;

    int FDirectiveNumber = 0;
    TWizLayout FLayout;
    int FMandatoryCount = 0;
    QChar FDecimalSeparator;
    std::vector<TWizField> FFields;
};

// The text of a switched rectangle value (see SwitchPercent): cardSizeCm is the card's width or
// height; unchanged when the value is no number.
QString SwitchedPercentValue(const QString& value, double cardSizeCm, int unit);

}  // namespace tavomir
