// The Print & Play templates: a whole sheet of cards on a 12 x 18 inch canvas, every card saved
// on its own and then placed on the sheet, which is saved as a page.
#include "visual/TPrintServiceTemplates.h"

#include <array>
#include <cmath>
#include <vector>

namespace tavomir {

namespace {

// One sheet: its card count, the card size with bleed, the column and row positions in inches,
// whether the cards lie on their side, the page file, and the card size without bleed (upright)
// that the cut and safe lines draw. A split sheet places every second card in a "b" column.
struct TSheet {
    int Cards;
    const char* Width;
    const char* Height;
    std::vector<const char*> Columns;
    std::vector<const char*> Rows;
    bool Rotated;
    const char* PageFile;
    double CutWidth;
    double CutHeight;
    bool SplitColumns = false;
};

const std::array<TSheet, 16>& Sheets() {
    static const std::array<TSheet, 16> sheets{{
        {18, "2.667", "3.667", {"0.417", "4.167", "7.917"}, {"0.783", "3.533", "6.283", "9.033", "11.783", "14.533"},
         true, "poker page{(§£18)Z00}.png", 2.5, 3.5},
        {21, "2.417", "3.667", {"0.417", "4.167", "7.917"},
         {"0.283", "2.783", "5.283", "7.783", "10.283", "12.783", "15.283"}, true, "bridge page{(§£21)Z00}.png", 2.25, 3.5},
        {24, "2.167", "3.667", {"0.407", "4.157", "7.907"},
         {"0.21", "2.41", "4.61", "6.81", "9.01", "11.21", "13.41", "15.61"}, true, "business page{(§£24)Z00}.png", 2, 3.5},
        {24, "1.917", "3.667", {"0.417", "4.167", "7.917"},
         {"0.783", "2.783", "4.783", "6.783", "8.783", "10.783", "12.783", "14.783"}, true,
         "domino page{(§£24)Z00}.png", 1.75, 3.5},
        {4, "4.917", "7.167", {"1.017", "6.04"}, {"3.167", "10.417"}, false, "giant index page{(§£4)Z00}.png", 4.75, 7},
        {9, "3.167", "5.167", {"1.133", "4.407", "7.68"}, {"1.917", "7.163", "12.41"}, false, "index page{(§£9)Z00}.png", 3, 5},
        {12, "3.667", "3.667", {"0.417", "4.163", "7.91"}, {"0.417", "4.163", "7.91", "11.657"}, false,
         "square page{(§£12)Z00}.png", 3.5, 3.5},
        {9, "3.667", "5.167", {"0.407", "4.153", "7.9"}, {"0.787", "6.033", "11.28"}, false, "large page{(§£9)Z00}.png", 3.5, 5},
        {9, "3.167", "5.667", {"1.133", "4.413", "7.693"}, {"0.407", "6.153", "11.9"}, false,
         "large index page{(§£9)Z00}.png", 3, 5.5},
        {6, "4.917", "4.917", {"1.027", "6.043"}, {"2.567", "7.61", "12.653"}, false, "large square page{(§£6)Z00}.png", 4.75,
         4.75},
        {9, "3.667", "5.667", {"0.41", "4.157", "7.903"}, {"0.41", "6.157", "11.903"}, false, "jumbo page{(§£9)Z00}.png", 3.5, 5.5},
        // Columns in the order c1a, c1b, c2a, c2b, c3a, c3b.
        {36, "1.833", "2.667", {"0.407", "2.24", "4.157", "5.99", "7.907", "9.74"},
         {"0.783", "3.533", "6.283", "9.033", "11.783", "14.533"}, false, "mini page{(§£36)Z00}.png", 1.75, 2.5, true},
        {21, "2.167", "3.167", {"1.137", "4.41", "7.683"},
         {"1.813", "4.063", "6.313", "8.563", "10.813", "13.063", "15.313"}, true, "new mini page{(§£21)Z00}.png", 2, 3},
        {9, "3.167", "4.667", {"1.133", "4.407", "7.68"}, {"3.407", "8.153", "12.9"}, false, "small index page{(§£9)Z00}.png", 3,
         4.5},
        {15, "3.167", "3.167", {"1.133", "4.42", "7.7"}, {"1.31", "4.56", "7.81", "11.063", "14.318"}, false,
         "small square page{(§£15)Z00}.png", 3, 3},
        {12, "2.917", "4.917", {"1.027", "6.05"}, {"0.16", "3.113", "6.067", "9.02", "11.973", "14.927"}, true,
         "tarot{(§£12)Z00}.png", 2.75, 4.75},
    }};
    return sheets;
}

// The cards of a sheet are told apart on the canvas by one character each.
const QString CardLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
// The cut line lies half the bleed inside the card picture, the safe line a whole bleed.
constexpr double HalfBleed = 0.0835;
constexpr double Bleed = 0.167;

// Inches to four decimals (half the bleed has them) without trailing zeros.
QString Inches(double value) {
    QString text = QString::number(std::round(value * 10000) / 10000, 'f', 4);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString Commented(const QString& text) { return TPrintServiceTemplates::CommentMarker + text; }

QStringList ColumnLabels(const TSheet& sheet) {
    QStringList labels;
    for (int column = 0; column < static_cast<int>(sheet.Columns.size()); ++column) {
        labels.append(sheet.SplitColumns
                          ? QStringLiteral("[c%1%2]").arg(column / 2 + 1).arg(QChar(column % 2 == 0 ? u'a' : u'b'))
                          : QStringLiteral("[c%1]").arg(column + 1));
    }
    return labels;
}

QString RowLabel(int row) { return QStringLiteral("[r%1]").arg(row + 1); }

QStringList PositionLines(const TSheet& sheet) {
    QStringList lines;
    const QStringList columns = ColumnLabels(sheet);
    for (int column = 0; column < columns.size(); ++column)
        lines.append(columns[column] + u'=' + QString::fromUtf8(sheet.Columns[static_cast<std::size_t>(column)]));
    lines.append(QString());
    for (int row = 0; row < static_cast<int>(sheet.Rows.size()); ++row) {
        const QString value = QString::fromUtf8(sheet.Rows[static_cast<std::size_t>(row)]);
        // Aligned with the two-digit positions below them.
        lines.append(RowLabel(row) + u'=' + (value.toDouble() < 10 ? QStringLiteral(" ") : QString()) + value);
    }
    return lines;
}

QString CutLine(const QString& range, double x, double y, double width, double height) {
    return QStringLiteral("ROUNDRECT=%1,%2,%3,%4,%5,#000000,EMPTY,0.02")
        .arg(range, Inches(x), Inches(y), Inches(width), Inches(height));
}

QString SafeLine(const QString& range, double x, double y, double width, double height) {
    return QStringLiteral("ROUNDRECT=%1,%2,%3,%4,%5,#FF0000,EMPTY,0.02")
        .arg(range, Inches(x), Inches(y), Inches(width - Bleed), Inches(height - Bleed));
}

// The cards of a split sheet alternate between its "a" and "b" columns; those in a "b" column
// touch the card on their left, so their lines sit half a bleed further left.
QStringList GuideLines(const TSheet& sheet, int templateIndex) {
    QString note = QStringLiteral("Comment the %1 lines below before uploading").arg(sheet.SplitColumns ? "four" : "two");
    if (templateIndex == 1) note += QStringLiteral("',");
    QStringList lines{Commented(note)};
    if (!sheet.SplitColumns) {
        const QString range = QStringLiteral("1-[cards]");
        return lines << CutLine(range, HalfBleed, HalfBleed, sheet.CutWidth, sheet.CutHeight)
                     << SafeLine(range, Bleed, Bleed, sheet.CutWidth, sheet.CutHeight);
    }
    return lines << CutLine(QStringLiteral("[cards1]"), HalfBleed, HalfBleed, sheet.CutWidth, sheet.CutHeight)
                 << SafeLine(QStringLiteral("[cards1]"), Bleed, Bleed, sheet.CutWidth, sheet.CutHeight)
                 << CutLine(QStringLiteral("[cards2]"), 0, HalfBleed, sheet.CutWidth, sheet.CutHeight)
                 << SafeLine(QStringLiteral("[cards2]"), Bleed - HalfBleed, Bleed, sheet.CutWidth, sheet.CutHeight);
}

// The places on the canvas in the order the cards are put there: on their side column by column
// from the last column, each from the top; upright row by row, each from the left.
QStringList CardPlaces(const TSheet& sheet) {
    const QStringList columns = ColumnLabels(sheet);
    const int rowCount = static_cast<int>(sheet.Rows.size());
    QStringList places;
    if (sheet.Rotated) {
        for (int column = static_cast<int>(columns.size()) - 1; column >= 0; --column)
            for (int row = 0; row < rowCount; ++row) places.append(columns[column] + u',' + RowLabel(row) + QStringLiteral(",[h],[w],90"));
    } else {
        for (int row = 0; row < rowCount; ++row)
            for (const QString& column : columns) places.append(column + u',' + RowLabel(row) + QStringLiteral(",[w],[h]"));
    }
    return places;
}

// The sheet's cards go back from the last one saved: the newest card last.
QStringList CanvasLines(const TSheet& sheet) {
    const QString letters = CardLetters.left(sheet.Cards);
    QStringList lines{QStringLiteral("SAVE=1-[cards],\"card{§Z000}.png\""),
                      QStringLiteral("CANVASWORK=1-[cards]$") + letters + u'>' + letters.back()};
    const QStringList places = CardPlaces(sheet);
    for (int place = 0; place < places.size(); ++place) {
        const int cardsBack = sheet.Cards - 1 - place;
        const QString file = cardsBack > 0 ? QStringLiteral("card{(§-%1)Z000}.png").arg(cardsBack) : QStringLiteral("card{(§)Z000}.png");
        lines.append(QStringLiteral("IMAGE=0,\"") + file + QStringLiteral("\",") + places[place]);
    }
    lines.append(QStringLiteral("SAVE=0,\"") + QString::fromUtf8(sheet.PageFile) + u'"');
    return lines;
}

}  // namespace

QStringList TPrintServiceTemplates::PrintAndPlayLines(int templateIndex) {
    if (templateIndex < 0 || templateIndex >= static_cast<int>(Sheets().size())) return {};
    const TSheet& sheet = Sheets()[static_cast<std::size_t>(templateIndex)];
    QStringList lines{QStringLiteral("UNIT=INCH"), QStringLiteral("BORDER=NONE"), QString(),
                      QStringLiteral("[w]=") + QString::fromUtf8(sheet.Width),
                      QStringLiteral("[h]=") + QString::fromUtf8(sheet.Height), QString()};
    lines << PositionLines(sheet) << QString();
    lines << Commented(QStringLiteral("use multiples of %1 as the number of cards").arg(sheet.Cards))
          << QStringLiteral("[cards]=%1").arg(sheet.Cards);
    if (sheet.SplitColumns) lines << QStringLiteral("[cards1]=1-[cards]$ab>a") << QStringLiteral("[cards2]=1-[cards]$ab>b");
    lines << QString() << QStringLiteral("CARDSIZE=[w],[h]") << QStringLiteral("CANVASSIZE=12,18") << QString()
          << Commented(QStringLiteral("Your code here")) << QString();
    lines << GuideLines(sheet, templateIndex) << QString() << CanvasLines(sheet);
    while (lines.size() < BlockLength(TPrintService::PrintAndPlay)) lines.append(QString());
    return lines;
}

}  // namespace tavomir
