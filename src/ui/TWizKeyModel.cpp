// TWizKeyModel: filling, composing, normalising and switching the wizard's fields.
#include "ui/TWizKeyModel.h"

#include <algorithm>
#include <cmath>

#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Keeps the wizard's field texts and converts between them and a comma-separated parameter text.
// The constructor lays out the fields row by row, FillFields() spreads a text over them, and
// ComposeParameters() gathers them and hands the result to NormaliseParameters() for defaults,
// decimal points and quotes. A rectangle has four values, but a single reference in angle brackets
// can replace them all, so filling, composing and normalising each have to account for the three
// positions it covers. SwitchPercent() changes the field texts in place.
constexpr int RectangleValueCount = 4;

bool IsRectangleTemplate(int templateId) { return templateId >= 296 && templateId <= 298; }

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

double RoundToHundredths(double value) { return std::round(value * 100) / 100; }

}  // namespace

TWizKeyModel::TWizKeyModel(int directiveNumber, bool editsVisualObject, QChar decimalSeparator)
    : FDirectiveNumber(directiveNumber),
      FLayout(WizardRowsOf(directiveNumber, editsVisualObject)),
      FMandatoryCount(Keyword(directiveNumber).MandatoryCount),
      FDecimalSeparator(decimalSeparator) {
    int frameCounter = 0;
    for (int row = 0; row < static_cast<int>(FLayout.Rows.size()); ++row) {
        const TWizRowSpec& spec = FLayout.Rows[row];
        for (std::size_t field = 0; field < spec.Fields.size(); ++field) {
            TWizField entry{{}, row, spec.Slot, {}};
            // This name is how FillFields() and ComposeParameters() recognise the start of a
            // rectangle. Only rectangle rows are counted, so the second one is "frame2" wherever
            // it stands.
            if (field == 0 && spec.IsRect()) entry.Name = QStringLiteral("frame") + QString::number(++frameCounter);
            FFields.push_back(entry);
        }
    }
}

int TWizKeyModel::FirstFieldOfRow(int row) const {
    for (int index = 0; index < FieldCount(); ++index)
        if (FFields[index].Row == row) return index;
    return -1;
}

QStringList TWizKeyModel::FieldTexts() const {
    QStringList texts;
    for (const TWizField& field : FFields) texts.append(field.Text);
    return texts;
}

void TWizKeyModel::FillFields(const QString& parameterText) {
    for (TWizField& field : FFields) field.Text.clear();
    TStringListD values;
    values.SetCommaText(parameterText);
    int fieldIndex = 0;
    for (const QString& value : values) {
        if (fieldIndex >= FieldCount()) break;
        TWizField& field = FFields[fieldIndex];
        field.Text = value;
        const bool standsForRectangle = field.Name.startsWith(u"frame") && IsInAngleBrackets(value);
        // For "<a>,5" with a rectangle first, the reference goes into field 0 and 5 into field 4;
        // fields 1 to 3 stay empty from the clearing above.
        fieldIndex += standsForRectangle ? RectangleValueCount : 1;
    }
}

// Walks the fields from the last: trailing empty optional fields are left out, every field from
// the last one that counts on is taken. The three fields after a frame reference belong to it.
QString TWizKeyModel::ComposeParameters() const {
    QStringList items;
    bool taking = false;
    for (int index = FieldCount() - 1; index >= 0; --index) {
        const TWizField& field = FFields[index];
        // Looks back at most three fields within the same row. With a reference in field 2, fields
        // 3 to 5 are skipped even if they hold text.
        const bool inFrameReference = index >= 1 && std::any_of(FFields.begin() + std::max(0, index - 3), FFields.begin() + index,
                                                                [&field](const TWizField& earlier) {
                                                                    return earlier.Row == field.Row && earlier.Name.startsWith(u"frame") &&
                                                                           IsInAngleBrackets(earlier.Text);
                                                                });
        if (inFrameReference) continue;
        // Only the empty tail is dropped. With one mandatory slot, the texts a, empty, empty give
        // "a", while a, empty, c give "a,,c", whose gap the normalising step fills from the
        // defaults.
        if (!taking && field.Text.isEmpty() && field.Slot > FMandatoryCount) continue;
        taking = true;
        // The loop runs backwards, so each item goes to the front. Text that is already quoted is
        // not quoted a second time.
        items.prepend(!IsQuoted(field.Text) && NeedsQuoting(field.Text) ? Quoted(field.Text) : field.Text);
    }
    return NormaliseParameters(items.join(u','));
}

// Takes the larger of the template's value count and the fields shown for the slot: one value
// shown in two fields counts as two. The slot is 1-based, and callers check beforehand that its
// template has an entry among the defaults.
int TWizKeyModel::ValueCountOfSlot(int slot) const {
    const int templateId = Keyword(FDirectiveNumber).Templates[slot - 1];
    int count = ParaDefault(templateId).ValueCount;
    for (const TWizRowSpec& row : FLayout.Rows)
        if (row.Slot == slot) count = std::max(count, static_cast<int>(row.Fields.size()));
    return count;
}

// The defaults follow the fields: a template shown in more fields than it counts values (the
// pair "first card, last card") takes as many positions as it has fields, so the templates after
// it keep their own defaults.
std::vector<TWizKeyModel::TDefaultValue> TWizKeyModel::DefaultValues() const {
    std::vector<TDefaultValue> defaults;
    if (FDirectiveNumber < 1 || FDirectiveNumber > KeywordCount) return defaults;
    for (int slot = 1; slot <= KeywordSlotCount; ++slot) {
        const int templateId = Keyword(FDirectiveNumber).Templates[slot - 1];
        // MandatoryValueCount() and NormaliseParameters() skip the same templates. The three must
        // agree, since a position in this list is used as a position in theirs.
        if (templateId == 0 || templateId >= ParaDefaultCount) continue;
        const TParaDefault& values = ParaDefault(templateId);
        for (int value = 0; value < ValueCountOfSlot(slot); ++value) {
            // A template supplies at most four default texts; positions beyond them get an empty
            // one.
            const QString text = value < 4 ? QString::fromUtf16(values.Defaults[value]) : QString();
            defaults.push_back({text, values.Kind == 1});
        }
    }
    return defaults;
}

// Counts values, not slots: two mandatory slots with four values and one value give 5.
int TWizKeyModel::MandatoryValueCount() const {
    int count = 0;
    const TKeyword& keyword = Keyword(FDirectiveNumber);
    for (int slot = 1; slot <= std::min(FMandatoryCount, KeywordSlotCount); ++slot)
        if (keyword.Templates[slot - 1] != 0 && keyword.Templates[slot - 1] < ParaDefaultCount) count += ValueCountOfSlot(slot);
    return count;
}

QString TWizKeyModel::NormaliseItem(QString item) const {
    if (NeedsQuoting(item)) return Quoted(item);
    return item;
}

QString TWizKeyModel::NormaliseParameters(const QString& composed) const {
    const std::vector<TDefaultValue> defaults = DefaultValues();
    // Positions of the defaults where a rectangle's four values start: a frame reference there
    // stands for all four.
    std::vector<bool> rectangleStarts(defaults.size(), false);
    {
        std::size_t position = 0;
        for (int slot = 1; slot <= KeywordSlotCount; ++slot) {
            const int templateId = Keyword(FDirectiveNumber).Templates[slot - 1];
            if (templateId == 0 || templateId >= ParaDefaultCount) continue;
            if (IsRectangleTemplate(templateId) && position < rectangleStarts.size()) rectangleStarts[position] = true;
            // Must advance exactly as DefaultValues() does, or the marks would land on the wrong
            // values.
            position += ValueCountOfSlot(slot);
        }
    }
    TStringListD items;
    items.SetCommaText(composed);
    QStringList written;
    std::size_t position = 0;
    for (QString item : items) {
        const bool known = position < defaults.size();
        // An empty item beyond the known defaults stays empty.
        if (item.isEmpty() && known) item = defaults[position].Text;
        // With a comma as separator, the numeric item 2,5 becomes 2.5. This comes before
        // NormaliseItem(), which decides on quotes from the final text.
        if (known && defaults[position].Numeric && FDecimalSeparator != u'.') item.replace(FDecimalSeparator, u'.');
        written.append(NormaliseItem(item));
        const bool frameReference = known && rectangleStarts[position] && IsInAngleBrackets(item);
        position += frameReference ? RectangleValueCount : 1;
    }
    const std::size_t mandatory = static_cast<std::size_t>(MandatoryValueCount());
    // With five mandatory values and three items read, the defaults at positions 3 and 4 are
    // added. A frame reference at the start already counts as four positions, so after it alone
    // only position 4 is added.
    for (; position < mandatory && position < defaults.size(); ++position) written.append(NormaliseItem(defaults[position].Text));
    return written.join(u',');
}

void TWizKeyModel::SwitchPercent(int row, const TWizCardMetrics& card, const std::function<QString(const QString&)>& expandBraces) {
    const int first = FirstFieldOfRow(row);
    if (first < 0) return;
    for (int offset = 0; offset < RectangleValueCount && first + offset < FieldCount(); ++offset) {
        TWizField& field = FFields[first + offset];
        if (field.Row != row) break;
        QString value = field.Text;
        const bool percent = value.endsWith(u'%');
        // The sign is taken off so that the brace test sees the bare expression, and is put back
        // after the expansion.
        if (percent) value.chop(1);
        if (IsInBraces(value) && expandBraces) value = expandBraces(value);
        if (percent) value += u'%';
        const double cardSize = offset % 2 == 0 ? card.WidthCm : card.HeightCm;
        const QString switched = SwitchedPercentValue(value, cardSize, card.Unit);
        // Equal texts mean nothing was switched; the field then keeps its own text, braces
        // included, instead of the expansion.
        if (switched != value) field.Text = switched;
    }
}

QString SwitchedPercentValue(const QString& value, double cardSizeCm, int unit) {
    QString text = value.trimmed();
    const bool percent = text.endsWith(u'%');
    if (percent) text.chop(1);
    double number = 0;
    // The card size is a divisor below, so a size of zero or less leaves the value unchanged, like
    // text that is no number.
    if (!TextToReal(text.trimmed(), number) || cardSizeCm <= 0) return value;
    // Zero is the same length in either form and loses its sign, so "0%" becomes "0".
    if (number == 0) return QStringLiteral("0");
    // On a card 10 cm wide, "25%" is 2.5 cm, which is then converted to the script's unit.
    if (percent) return FloatToPointText(RoundToHundredths(CmToUnit(unit, cardSizeCm * number / 100)));
    // The reverse way: 1 cm on a 9 cm card gives "11.11%". Rounding to hundredths means that
    // switching back need not restore the exact length, though here 0.9999 rounds to 1 again.
    return FloatToPointText(RoundToHundredths(UnitToCm(unit, number) * 100 / cardSizeCm)) + u'%';
}

}  // namespace tavomir
