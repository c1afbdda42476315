// Reading and writing a directive line's flags.
#include "ui/DirectiveFlags.h"

#include <QStringList>

#include "vocabulary/ListHelpers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// A frame reference among items 2 to 4 holds four values in one item.
constexpr int FrameExtraValues = 3;

bool PlacedByFrame(const QString& line) { return FindAngleBracketField(line, 2, 4) >= 0; }

// 1-based value position of the directive's flags; 0 when it has none.
int FlagsValuePosition(int directiveNumber) {
    const int slot = KeywordFlags(directiveNumber).FlagsSlot;
    return slot > 0 ? ParamValuePosition(directiveNumber, slot) : 0;
}

// The blanks a parameter was written after, kept when its value is replaced.
QString LeadingBlanks(const QString& item) {
    qsizetype count = 0;
    while (count < item.size() && item[count] == u' ') ++count;
    return item.left(count);
}

// Cuts at the first "=", so a later "=" still belongs to the parameters.
QString ParametersOf(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.mid(equals + 1);
}

}  // namespace

QString FlagsOfLine(int directiveNumber, const QString& line) {
    int position = FlagsValuePosition(directiveNumber);
    if (position == 0) return {};
    // A frame reference is one item standing for four values, so flags at value position 8 are the
    // fifth parameter on such a line.
    if (PlacedByFrame(line)) position -= FrameExtraValues;
    return position < 1 ? QString() : OuterCommaItem(ParametersOf(line), position);
}

QString LineWithFlags(const QString& line, int directiveNumber, const QString& flags, TBareNameRule bareName) {
    const int position = FlagsValuePosition(directiveNumber);
    if (position == 0) return line;
    const int shift = PlacedByFrame(line) ? FrameExtraValues : 0;
    // Positions count from 1 and items from 0: position 8 is item 7, or item 4 behind a frame
    // reference. Item 0 holds the name and "=" as well as the first value.
    const int flagsItem = position - 1 - shift;
    if (flagsItem < 0) return line;
    QStringList items = SplitOuterCommas(line).Items();
    if (flagsItem == 0 && !items[0].contains(u'=') && bareName == TBareNameRule::KeepLine) return line;
    // An item to be added gets index items.size(), and its default lies shift places further on:
    // behind a frame reference item 5 takes default 8. QStringList::value gives an empty string
    // beyond the end of the list.
    const QStringList defaults = DirectiveDefaultValues(directiveNumber);
    while (items.size() < flagsItem + 1) items.append(defaults.value(items.size() + shift));
    if (flagsItem == 0) {
        const qsizetype equals = items[0].indexOf(u'=');
        // Everything up to the first "=" is kept and the old value behind it dropped, so "NAME=B"
        // with the flags "I" becomes "NAME=I".
        items[0] = equals < 0 ? items[0] + u'=' + flags : items[0].left(equals + 1) + flags;
    } else {
        items[flagsItem] = LeadingBlanks(items[flagsItem]) + flags;
    }
    return JoinAsAssignment(items);
}

std::vector<TCheckListItem> FlagListItems(const QString& captions) {
    std::vector<TCheckListItem> items;
    // Splitting an empty string would give one empty entry, not an empty list.
    if (captions.isEmpty()) return items;
    for (const QString& caption : captions.split(u'|')) items.push_back({caption, false});
    return items;
}

void CheckFlagItems(std::vector<TCheckListItem>& items, const QString& flags) {
    const QString upper = flags.toUpper();
    // The flags "bi" check "B) Bold" and "I) Italic". An entry without text has no first character
    // to compare and stays unchecked.
    for (TCheckListItem& item : items) item.Checked = !item.Text.isEmpty() && upper.contains(item.Text.at(0));
}

// After CheckFlagItems the flags "ib" come back from here as "BI" for a list with B before I, and
// a letter that no entry starts with is lost.
QString CheckedFlagLetters(const std::vector<TCheckListItem>& items) {
    QString letters;
    for (const TCheckListItem& item : items)
        if (item.Checked && !item.Text.isEmpty()) letters += item.Text.at(0);
    return letters;
}

}  // namespace tavomir
