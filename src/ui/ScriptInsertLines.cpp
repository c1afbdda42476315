// The texts the Insert pickers write into a script.
#include "ui/ScriptInsertLines.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Builds the lines and names that are inserted into a script after the user has picked a font, a
// label, a colour or a file. Font choices are written out directly, while label values are first
// reduced to keys, by IconKeys or HtmlImageKeys, and then given one line a key. File names pass
// through NameInWorkFolder before they are quoted. The functions share no state, and the ICON and
// HTMLIMAGE texts end with LineEnd so that more text can follow.
const QString LineEnd = QStringLiteral("\r\n");
// The characters a colour text may be written with.
constexpr char16_t ColorCharacters[] = u"1234567890ABCDEFHLIZYXWVG# ";

QString StyleLetters(const TFontChoice& font) {
    QString letters;
    if (font.Bold) letters += u'B';
    if (font.Italic) letters += u'I';
    if (font.Underline) letters += u'U';
    if (font.Strikeout) letters += u'S';
    return letters;
}

// "Name",size,styles,#RRGGBB
QString FontParameters(const TFontChoice& font) {
    return u'"' + font.Name + QStringLiteral("\",") + QString::number(font.PointSize) + u',' + StyleLetters(font) + u',' +
           font.Color.name(QColor::HexRgb).toUpper();
}

// The pieces of keyWidth characters an item is cut into from the left.
QStringList ItemPieces(const QString& item, int keyWidth) {
    // This guard also keeps the loop below finite, since a step of 0 would never advance.
    if (keyWidth < 1) return {item};
    QStringList pieces;
    // The last piece may be shorter: "ABCDE" with a width of 2 gives "AB", "CD" and "E".
    for (qsizetype start = 0; start < item.size(); start += keyWidth) pieces.append(item.mid(start, keyWidth));
    return pieces;
}

}  // namespace

QString FontLine(const TFontChoice& font) { return QStringLiteral("FONT=") + FontParameters(font); }

QString HtmlFontLine(int fontCounter, const TFontChoice& font) {
    return QStringLiteral("HTMLFONT=font") + QString::number(fontCounter) + u',' + FontParameters(font);
}

// The number is not limited here: "0" and "-3" are returned as they are, and IconKeys then keeps
// its items whole. Only text that is no whole number, such as "" or "2.5", gives 1.
int IconKeyWidth(const QString& widthText) {
    bool whole = false;
    const int width = widthText.trimmed().toInt(&whole);
    return whole ? width : 1;
}

QStringList IconKeys(const QString& labelValue, int keyWidth) {
    QStringList keys;
    QSet<QString> seen;
    for (const QString& item : SplitSequence(labelValue)) {
        for (const QString& piece : ItemPieces(item, keyWidth)) {
            const QString key = piece.trimmed();
            // The upper-case form is used only for the comparison; the key keeps the spelling met
            // first. Pieces "b", "A", "B" and "a" therefore leave "b" and "A", sorted below to
            // "A", "b".
            if (key.isEmpty() || seen.contains(key.toUpper())) continue;
            seen.insert(key.toUpper());
            keys.append(key);
        }
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    return keys;
}

QString IconLines(const QString& labelValue, int keyWidth) {
    QString lines;
    for (const QString& key : IconKeys(labelValue, keyWidth))
        lines += QStringLiteral("ICON=,") + key + u',' + key + QStringLiteral(".png") + LineEnd;
    return lines;
}

// Each pass removes at least the tag it found, so the loop ends.
QStringList HtmlImageKeys(QString labelValue, const QString& open, const QString& close) {
    QStringList keys;
    if (open.isEmpty() || close.isEmpty()) return keys;
    while (true) {
        const qsizetype openAt = labelValue.indexOf(open);
        if (openAt < 0) break;
        // The closing delimiter is searched only behind the opening one, so the two may be the
        // same text.
        const qsizetype keyAt = openAt + open.size();
        const qsizetype closeAt = labelValue.indexOf(close, keyAt);
        // An opening delimiter without a closing one ends the search and adds no key.
        if (closeAt < 0) break;
        const QString key = labelValue.mid(keyAt, closeAt - keyAt);
        keys.append(key);
        // All copies of the tag go at once, so a repeated tag gives one key: with "<" and ">",
        // "<a>x<A>" gives "a" and leaves "x".
        labelValue.remove(open + key + close, Qt::CaseInsensitive);
    }
    return keys;
}

QString HtmlImageLines(const QString& labelValue, const THtmlImageTags& tags) {
    QString lines;
    for (const QString& key : HtmlImageKeys(labelValue, tags.Open, tags.Close)) {
        lines += QStringLiteral("HTMLIMAGE=,") + tags.Open + key + tags.Close + u',' + key + QStringLiteral(".png,") +
                 tags.Width + u',' + tags.Height + u',' + tags.Flags + LineEnd;
    }
    return lines;
}

QString ColorPickerStartText(const QString& selectedText) {
    const QString upper = selectedText.toUpper();
    // The test runs on the upper-case text, so "#ff00aa" passes, but the selection is returned as
    // it was written. A text such as "Arial" fails on its "R" and gives black.
    const bool colorLike = upper.isEmpty() || upper.contains(u'{') || upper.contains(u'}') ||
                           std::all_of(upper.begin(), upper.end(), [](QChar c) { return QStringView(ColorCharacters).contains(c); });
    return colorLike ? selectedText : QStringLiteral("#000000");
}

QString NameInWorkFolder(const QString& fileName, const QString& workFolder) {
    if (workFolder.isEmpty()) return fileName;
    const QFileInfo file(fileName);
    // Both folders are made absolute and cleaned first, so a trailing delimiter or a ".." does not
    // hide a match: "/decks/a.png" with the work folder "/decks/" gives "a.png". Only the file's
    // own folder counts; a file in a subfolder keeps its full name.
    if (QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(QDir(workFolder).absolutePath())) return file.fileName();
    return fileName;
}

QString PictureNameText(const QString& fileName, const QString& workFolder) {
    // The quotes are put on in every case, unlike in FileDirectiveLine, which adds them only where
    // the name needs them.
    return u'"' + NameInWorkFolder(fileName, workFolder) + u'"';
}

QString FileDirectiveLine(const QString& directive, const QString& fileName, const QString& workFolder) {
    return directive + u'=' + QuoteIfNeeded(NameInWorkFolder(fileName, workFolder));
}

}  // namespace tavomir
