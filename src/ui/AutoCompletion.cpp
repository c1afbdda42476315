// The text rules of Ctrl+Space completion.
#include "ui/AutoCompletion.h"

#include <algorithm>

namespace tavomir {

namespace {

// Turns the text left of the caret into a prefix, the prefix into menu lines, and a chosen line
// back into the text to insert. FindCompletionStart yields the mode and the upper-cased prefix,
// which CompletionItems compares with upper-cased names. Each menu line is a name, a tab and a
// shortened value, and CompletionInsertText relies on that tab to recover the name. Nothing is
// kept between calls.
constexpr qsizetype ShownValueLength = 32;

QString ShownValue(const QString& value) {
    // A value of exactly 32 characters stays whole; one of 33 becomes 35 characters, the first 32
    // and three dots.
    return value.size() > ShownValueLength ? value.left(ShownValueLength) + QStringLiteral("...") : value;
}

QString Item(const QString& name, const QString& value) { return name + u'\t' + ShownValue(value); }

QStringList AllLabelItems(const TLabelList& labels) {
    QStringList items;
    for (const TLabel& label : labels) items.append(Item(label.Name, label.Value));
    return items;
}

QStringList LabelItems(const QString& prefix, const TLabelList& labels) {
    QStringList items;
    // Only the name is upper-cased here, so the prefix must arrive in upper case. A prefix that
    // begins with "[" matches only names stored with that bracket.
    for (const TLabel& label : labels)
        if (label.Name.toUpper().startsWith(prefix)) items.append(Item(label.Name, label.Value));
    return items;
}

QStringList FrameItems(const QString& prefix, const TCompletionFrames& frames) {
    QStringList items;
    // The two lists are paired by index; a reference without a coordinate text gets an empty one,
    // because value() tolerates an index past the end.
    for (qsizetype index = 0; index < frames.References.size(); ++index) {
        const QString& reference = frames.References.at(index);
        if (reference.toUpper().startsWith(prefix))
            items.append(Item(reference, frames.Coordinates.value(index)));
    }
    return items;
}

// Sorted as the menu lists them, a name offered twice with the same value once.
QStringList SortedUnique(QStringList items) {
    // std::unique removes only neighbours, so the order must ignore letter case just as sameItem
    // does. Whole captions are compared: a name with two different shown values keeps both lines.
    std::sort(items.begin(), items.end(),
              [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    const auto sameItem = [](const QString& left, const QString& right) {
        return left.compare(right, Qt::CaseInsensitive) == 0;
    };
    items.erase(std::unique(items.begin(), items.end(), sameItem), items.end());
    return items;
}

}  // namespace

TCompletionStart FindCompletionStart(const QString& line, int caretColumn) {
    TCompletionStart start;
    const int caret = std::clamp(caretColumn, 0, static_cast<int>(line.size()));
    int column = caret - 1;
    for (; column >= 0; --column) {
        const QChar character = line.at(column);
        if (character == u'[') break;
        if (character == u'<') {
            start.Mode = TCompletionMode::Frame;
            break;
        }
        // Stepping back to the right leaves the closing bracket out of the prefix: in "[A],x" with
        // the caret at 5 the scan stops at 2 and the prefix is ",X".
        if (character == u']' || character == u'>') {
            ++column;
            break;
        }
    }
    // The second test covers a bracket closed right before the caret: "[A]" with the caret at 3
    // stops at 2, steps to 3 and leaves no text.
    if (column < 0 || column >= caret) return start;
    start.Prefix = line.mid(column, caret - column).toUpper();
    return start;
}

QStringList CompletionItems(const TCompletionStart& start, const TLabelList& labels, const TCompletionFrames& frames) {
    QStringList items;
    if (!start.Prefix.isEmpty())
        items = start.Mode == TCompletionMode::Frame ? FrameItems(start.Prefix, frames) : LabelItems(start.Prefix, labels);
    // The fallback lists labels in Frame mode too, so "<" with no matching frame still opens a
    // menu of labels.
    if (items.isEmpty()) items = AllLabelItems(labels);
    return SortedUnique(std::move(items));
}

QString CompletionInsertText(const QString& caption) {
    const qsizetype tab = caption.indexOf(u'\t');
    return tab < 0 ? caption : caption.left(tab);
}

}  // namespace tavomir
