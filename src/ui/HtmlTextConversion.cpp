// Converting FONT and TEXT lines to their HTML forms, line by line from the top.
#include "ui/HtmlTextConversion.h"

#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// What the walk remembers from the FONT lines and the TEXT lines above the current one.
struct TConversionState {
    // Numbers the font names; while it is 0 no FONT has been converted, and ConvertText leaves the
    // font name off the end of its line.
    int FontCount = 0;
    QString FontName;
    // Index of the last HTMLFONT line in the output, -1 before the first FONT. It stays valid
    // while later lines are converted, because lines are inserted only below the one being worked
    // on.
    int FontLine = -1;
    int MarginsLine = -1;
    bool Vertical = false;
    bool Fitted = false;
    bool Transparent = false;
    QString Background;
    // ConvertFont clears both flags and the first TEXT after it sets them, so a font line and its
    // margins line get their alignment appended once.
    bool HorizontalWritten = false;
    bool VerticalWritten = false;
    QString Horizontal;
    QString VerticalAlignment;
};

QString ValueAt(const TStringListD& values, int index) { return index < values.Count() ? values[index] : QString(); }

QString ValueOr(const TStringListD& values, int index, const QString& fallback) {
    const QString value = ValueAt(values, index);
    return value.isEmpty() ? fallback : value;
}

QString StyleLetters(const QString& style) {
    QString letters;
    // The letters come out in this fixed order whatever order the style uses: "UB" gives "BU".
    for (const QChar letter : {u'B', u'I', u'U', u'S'})
        if (style.contains(letter)) letters += letter;
    return letters;
}

// FONT=font,size,style,colour[,background] -> HTMLFONT=fontN,font,size,letters,colour
QString ConvertFont(const TStringListD& values, TConversionState& state) {
    // The caller guarantees at least four values, so values[0] to values[3] are read without a
    // check.
    state.FontName = QStringLiteral("font") + QString::number(++state.FontCount);
    const QString style = values[2].toUpper();
    state.Vertical = style.contains(u'V');
    state.Fitted = style.contains(u'F');
    state.Transparent = style.contains(u'T');
    // Without a fifth value the background of an earlier FONT stays in force, unlike the three
    // style flags, which each FONT sets anew.
    if (values.Count() > 4) state.Background = values[4];
    state.HorizontalWritten = false;
    state.VerticalWritten = false;
    return QStringLiteral("HTMLFONT=") + state.FontName + u',' + values[0] + u',' + values[1] + u',' + StyleLetters(style) +
           u',' + values[3];
}

// A word other than the three keeps the alignment of the TEXT line before.
QString HorizontalAlignment(const QString& value, const QString& previous) {
    // An omitted alignment means centred; only an unknown word falls back to the previous one.
    if (value.isEmpty()) return QStringLiteral("CENTER");
    const QString upper = value.toUpper();
    if (upper == u"LEFT" || upper == u"CENTER" || upper == u"RIGHT") return upper;
    return previous;
}

QString VerticalAlignment(const QString& value, const QString& previous) {
    if (value.isEmpty()) return QStringLiteral("CENTER");
    const QString upper = value.toUpper();
    if (upper == u"TOP" || upper == u"WORDWRAP" || upper == u"WWTOP") return QStringLiteral("TOP");
    if (upper == u"CENTER" || upper == u"WWCENTER") return QStringLiteral("CENTER");
    if (upper == u"BOTTOM" || upper == u"WWBOTTOM") return QStringLiteral("BOTTOM");
    return previous;
}

QString TextFlags(const TConversionState& state) {
    // "E" is written for any style. The letters differ from those of the FONT style: "BVT" gives
    // "ERB" here, where the final B comes from T and not from bold.
    QString flags = QStringLiteral("E");
    if (state.Vertical) flags += u'R';
    if (state.Fitted) flags += u'F';
    if (state.Transparent) flags += u'B';
    return flags;
}

// TEXT=range,text,<frame>[,horizontal,vertical,angle,alpha]
// TEXT=range,text,x,y,width,height[,horizontal,vertical,angle,alpha]
// The text is quoted where it needs it, in both forms, so that a text holding a comma stays one value.
QString ConvertText(const TStringListD& values, TConversionState& state, QStringList& lines) {
    const bool inFrame = IsInAngleBrackets(values[2]);
    // A frame is one value, so the alignment starts at index 3; x, y, width and height are four,
    // so it starts at 6. Angle and alpha follow two and three places later.
    const int alignmentAt = inFrame ? 3 : 6;
    QString converted = QStringLiteral("HTMLTEXT=") + values[0] + u',' + QuoteIfNeeded(values[1]);
    for (int index = 2; index < alignmentAt; ++index) converted += u',' + values[index];
    converted += u',' + (state.Background.isEmpty() ? QStringLiteral("#FFFFFF") : state.Background);
    state.Horizontal = HorizontalAlignment(ValueAt(values, alignmentAt), state.Horizontal);
    state.VerticalAlignment = VerticalAlignment(ValueAt(values, alignmentAt + 1), state.VerticalAlignment);
    converted += u',' + ValueOr(values, alignmentAt + 2, QStringLiteral("0")) + u',' + TextFlags(state) + u',' +
                 ValueOr(values, alignmentAt + 3, QStringLiteral("100"));
    if (state.FontCount > 0) converted += u',' + state.FontName;
    // The alignment belongs to the font line but is known only at the first TEXT, so it is
    // appended to a line already converted. Later TEXT lines of the same font leave it alone.
    if (state.FontLine >= 0 && !state.HorizontalWritten) {
        lines[state.FontLine] += u',' + state.Horizontal;
        state.HorizontalWritten = true;
    }
    if (state.MarginsLine >= 0 && !state.VerticalWritten) {
        lines[state.MarginsLine] += u',' + state.VerticalAlignment;
        state.VerticalWritten = true;
    }
    return converted;
}

bool IsConvertibleText(const TStringListD& values) {
    // Guards the unchecked reads in ConvertText, which go up to values[2] with a frame and up to
    // values[5] without one.
    return (values.Count() > 2 && IsInAngleBrackets(values[2])) || values.Count() >= 6;
}

}  // namespace

QStringList ConvertTextToHtmlText(const QStringList& source) {
    QStringList lines = source;
    TConversionState state;
    // The size is read again on each pass because every converted FONT adds a line.
    for (int index = 0; index < lines.size(); ++index) {
        const qsizetype equals = lines[index].indexOf(u'=');
        if (equals < 0) continue;
        const QString name = lines[index].left(equals).trimmed().toUpper();
        TStringListD values;
        values.SetCommaText(QStringView(lines[index]).sliced(equals + 1));
        if (name == u"FONT" && values.Count() >= 4) {
            lines[index] = ConvertFont(values, state);
            lines.insert(index + 1, QStringLiteral("HTMLMARGINS=") + state.FontName + QStringLiteral(",0,0,0,0"));
            state.FontLine = index;
            // Stepping onto the inserted line records its index and lets the loop go on below it.
            state.MarginsLine = ++index;
        } else if (name == u"TEXT" && IsConvertibleText(values)) {
            lines[index] = ConvertText(values, state, lines);
        }
    }
    return lines;
}

}  // namespace tavomir
