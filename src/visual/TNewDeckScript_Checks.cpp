// TNewDeckScript: the checks of the wizard's inputs, each with its own message naming the value.
#include "visual/TNewDeckScript.h"

#include <QLocale>

#include "vocabulary/ParameterTokens.h"

namespace tavomir {

namespace {

// With a comma locale " 2,5 " becomes "2.5". The separator is that of the system locale, whatever
// default QLocale the program has set, and dots already in the text stay.
QString Normalised(const QString& text) {
    QString normalised = text;
    normalised.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
    return normalised.trimmed();
}

// The ending brings its own leading blank: "abc" gives "<abc> is not a valid DPI value.", and an
// empty field shows as "<>".
QString Message(const QString& value, const char* ending) { return u'<' + value + u'>' + QString::fromLatin1(ending); }

// A size or distance: digits and dots only, which an empty field is not.
void CheckNumber(QString& field, const char* ending, QStringList& messages) {
    // Written through the reference before the test, so the caller's field changes even when it
    // fails, and the message quotes the normalised text.
    field = Normalised(field);
    if (field.isEmpty() || !HasOnlyDigitsAndDots(field)) messages.append(Message(field, ending));
}

// Tests the text as it stands: the callers trim it, and one whose field may be empty has to skip
// the call.
void CheckWholeNumber(const QString& text, const char* ending, QStringList& messages) {
    if (text.isEmpty() || !HasOnlyDigits(text)) messages.append(Message(text, ending));
}

// Unlike the digit test, this lets a sign through: "-1" passes, while a number beyond the range of
// int fails.
void CheckInteger(const QString& text, const char* ending, QStringList& messages) {
    bool isInteger = false;
    (void)text.toInt(&isInteger);
    if (!isInteger) messages.append(Message(text, ending));
}

}  // namespace

QStringList TNewDeckScript::ValidateInputs(TNewDeckInputs& inputs) {
    QStringList messages;
    if (inputs.Border != TWizBorder::None) {
        const QString color = inputs.BorderColor.trimmed();
        // Only the local copy is trimmed, so BorderColor keeps the blanks typed around it.
        if (!HasOnlyColorChars(color)) messages.append(Message(color, " is not a valid border color."));
    }
    if (inputs.PageSize == TWizPageSize::Custom) {
        CheckNumber(inputs.PageWidth, " is not a valid page width.", messages);
        CheckNumber(inputs.PageHeight, " is not a valid page height.", messages);
    }
    if (inputs.Dpi == TWizDpi::Custom) CheckWholeNumber(inputs.CustomDpi.trimmed(), " is not a valid DPI value.", messages);
    CheckNumber(inputs.GapH, " is not a valid horizontal gap.", messages);
    CheckNumber(inputs.GapV, " is not a valid vertical gap.", messages);
    CheckNumber(inputs.CardWidth, " is not a valid card width.", messages);
    CheckNumber(inputs.CardHeight, " is not a valid card height.", messages);
    // The margins are checked while "Center page" hides them too: they are remembered.
    CheckNumber(inputs.MarginLeft, " is not a valid left margin.", messages);
    CheckNumber(inputs.MarginRight, " is not a valid right margin.", messages);
    CheckNumber(inputs.MarginTop, " is not a valid top margin.", messages);
    CheckNumber(inputs.MarginBottom, " is not a valid bottom margin.", messages);
    const QString cardNumber = inputs.CardNumber.trimmed();
    // An empty card number is allowed; CheckWholeNumber alone would reject it.
    if (!cardNumber.isEmpty()) CheckWholeNumber(cardNumber, " is not a valid card number.", messages);
    if (inputs.GridLabels) {
        CheckInteger(inputs.GridRows, " is not a valid row number.", messages);
        CheckInteger(inputs.GridColumns, " is not a valid column number.", messages);
    }
    return messages;
}

}  // namespace tavomir
