// TNewDeckScript: the deck-wide lines, the wizard's own IMAGE, TEXT and FONT lines, the labels
// for named colours and grid cells, the image list of a folder and the linked file.
#include "visual/TNewDeckScript.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <set>

#include "visual/TLinkedFileLayout.h"
#include "vocabulary/NamedColors.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Width and height of the page sizes A3, A4 and Letter in cm, mm and inch.
const QString PageSizes[3][3][2] = {
    {{QStringLiteral("29.7"), QStringLiteral("42")}, {QStringLiteral("297"), QStringLiteral("420")},
     {QStringLiteral("11.69"), QStringLiteral("16.53")}},
    {{QStringLiteral("21"), QStringLiteral("29.7")}, {QStringLiteral("210"), QStringLiteral("297")},
     {QStringLiteral("8.27"), QStringLiteral("11.69")}},
    {{QStringLiteral("21.59"), QStringLiteral("27.94")}, {QStringLiteral("215.9"), QStringLiteral("279.4")},
     {QStringLiteral("8.5"), QStringLiteral("11")}},
};

QString ShortestNumber(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A field that is no integer counts as one row or column.
int CountOrOne(const QString& text) {
    bool isInteger = false;
    const int count = text.toInt(&isInteger);
    return isInteger ? count : 1;
}

QString UnitName(TWizUnits units) {
    switch (units) {
        case TWizUnits::Cm: return QStringLiteral("CM");
        case TWizUnits::Mm: return QStringLiteral("MM");
        case TWizUnits::Inch: return QStringLiteral("INCH");
    }
    // Reached only by a value outside the enum, as the switch returns for each enumerator.
    return {};
}

QString BorderName(TWizBorder border) {
    switch (border) {
        case TWizBorder::Rectangle: return QStringLiteral("RECTANGLE");
        case TWizBorder::Rounded: return QStringLiteral("ROUNDED");
        case TWizBorder::Mark: return QStringLiteral("MARK");
        case TWizBorder::None: return QStringLiteral("NONE");
    }
    return {};
}

// The pictures of a folder by full path, sorted, each once.
QStringList PicturesInFolder(const QString& folder) {
    const QDir directory(folder);
    std::set<QString> files;
    const QStringList patterns{QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                               QStringLiteral("*.bmp"), QStringLiteral("*.png")};
    // Name filters ignore case unless QDir::CaseSensitive is given, so "A.JPG" is found too.
    // Subfolders are not entered.
    for (const QFileInfo& file : directory.entryInfoList(patterns, QDir::Files, QDir::Name))
        files.insert(file.absoluteFilePath());
    // The set's order, by full path, decides the result, not the order of the directory listing.
    return QStringList(files.begin(), files.end());
}

}  // namespace

QStringList TNewDeckScript::BuildScript(const TNewDeckInputs& inputs, const QString& visualOptions) {
    QStringList lines;
    // The colour labels bring an empty line after them, while the optional blocks further down
    // start with one.
    if (inputs.ColorLabels) lines << ColorLabelLines() << QString();
    if (!inputs.CardNumber.trimmed().isEmpty()) lines.append(QStringLiteral("CARDS=") + inputs.CardNumber.trimmed());
    lines.append(BorderLine(inputs));
    lines.append(QStringLiteral("UNIT=") + UnitName(inputs.Units));
    lines.append(PageLine(inputs));
    lines.append(DpiLine(inputs));
    lines.append(QStringLiteral("CARDSIZE=") + inputs.CardWidth + u',' + inputs.CardHeight);
    // Margins are written only for a page that is not centred; a centred one gets HV from PageLine
    // instead.
    if (!inputs.CenterPage)
        lines.append(QStringLiteral("MARGINS=") +
                     QStringList{inputs.MarginLeft, inputs.MarginRight, inputs.MarginTop, inputs.MarginBottom}.join(u','));
    // Compared as text, so both must be exactly "0" for the line to be left out; a single other
    // gap writes both.
    if (inputs.GapH != QStringLiteral("0") || inputs.GapV != QStringLiteral("0"))
        lines.append(QStringLiteral("GAP=") + inputs.GapH + u',' + inputs.GapV);
    if (inputs.BaseRange == TWizBaseRange::On) lines.append(QStringLiteral("BASERANGE=,ON"));
    if (!inputs.ImageLines.isEmpty()) lines << QString() << inputs.ImageLines;
    if (!inputs.TextLines.isEmpty()) lines << QString() << inputs.TextLines;
    if (inputs.GridLabels) lines << GridLabelLines(inputs);
    if (!inputs.ImageFolder.isEmpty()) lines << ImageFolderLines(inputs);
    // A link name that is no existing file is dropped together with its layout, which reads the
    // file while the script is built.
    if (!inputs.LinkFile.isEmpty() && QFileInfo(inputs.LinkFile).isFile()) {
        lines << QString() << QStringLiteral("LINK=") + inputs.LinkFile;
        if (inputs.AutoLayout) {
            const TLinkedFileLayout layout{inputs.CardWidth, inputs.CardHeight, inputs.LayoutGridVisible, inputs.LayoutFrames};
            lines << layout.AddLinkedFileLayout(inputs.LinkFile, visualOptions);
        }
    }
    return lines;
}

QStringList TNewDeckScript::ColorLabelLines() {
    QStringList lines;
    lines.reserve(DefaultColorCount);
    for (const TDefaultColor& color : DefaultColorTable)
        lines.append(u'[' + QString::fromUtf16(color.Name) + QStringLiteral("]=") + QString::fromUtf16(color.Color));
    return lines;
}

// A thickness without a colour draws in black.
QString TNewDeckScript::BorderLine(const TNewDeckInputs& inputs) {
    QString line = QStringLiteral("BORDER=") + BorderName(inputs.Border);
    // Without a border, colour and thickness are left out even when filled in.
    if (inputs.Border == TWizBorder::None) return line;
    if (!inputs.BorderColor.isEmpty()) {
        line += u',' + QuoteIfNeeded(inputs.BorderColor);
        if (!inputs.BorderThickness.isEmpty()) line += u',' + inputs.BorderThickness;
    } else if (!inputs.BorderThickness.isEmpty()) {
        // Thickness is the third value, so the colour's place must be filled: a rounded border
        // with thickness 2 and no colour gives "BORDER=ROUNDED,#000000,2".
        line += QStringLiteral(",#000000,") + inputs.BorderThickness;
    }
    return line;
}

QString TNewDeckScript::PageLine(const TNewDeckInputs& inputs) {
    QString width = inputs.PageWidth;
    QString height = inputs.PageHeight;
    // Custom has no row in PageSizes, so it must be kept from the lookup. The enumerators serve as
    // indices: A4 in mm is row 1, column 1, giving 210 and 297.
    if (inputs.PageSize != TWizPageSize::Custom) {
        const auto& size = PageSizes[static_cast<int>(inputs.PageSize)][static_cast<int>(inputs.Units)];
        width = size[0];
        height = size[1];
    }
    // Landscape does not swap the sides: A4 in cm, not centred, gives "PAGE=21,29.7,LANDSCAPE".
    QString line = QStringLiteral("PAGE=") + width + u',' + height + u',' +
                   (inputs.Orientation == TWizOrientation::Portrait ? QStringLiteral("PORTRAIT") : QStringLiteral("LANDSCAPE"));
    if (inputs.CenterPage) line += QStringLiteral(",HV");
    return line;
}

QString TNewDeckScript::DpiLine(const TNewDeckInputs& inputs) {
    switch (inputs.Dpi) {
        case TWizDpi::Dpi600: return QStringLiteral("DPI=600");
        case TWizDpi::Dpi300: return QStringLiteral("DPI=300");
        case TWizDpi::Dpi150: return QStringLiteral("DPI=150");
        case TWizDpi::Custom: return QStringLiteral("DPI=") + inputs.CustomDpi.trimmed();
    }
    return {};
}

// Cells row by row; their numbers have as many digits as the last one, so they sort in order.
QStringList TNewDeckScript::GridLabelLines(const TNewDeckInputs& inputs) {
    const int rows = CountOrOne(inputs.GridRows);
    const int columns = CountOrOne(inputs.GridColumns);
    const double cellWidth = inputs.CardWidth.toDouble() / columns;
    const double cellHeight = inputs.CardHeight.toDouble() / rows;
    // The product is formed in 64 bits, as two large int counts could overflow. With 3 rows and 4
    // columns it is 12, so the first label is "Cell01".
    const int digits = static_cast<int>(QString::number(qint64{rows} * columns).size());
    QStringList lines{QString()};
    int cellNumber = 1;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column, ++cellNumber) {
            // Left, top, width and height of the cell: for 2 x 2 cells on a 6 x 9 card, cell 3 is
            // row 2, column 1 and gives "[Cell3]=0,4.5,3,4.5".
            lines.append(QStringLiteral("[Cell%1]=").arg(cellNumber, digits, 10, QLatin1Char('0')) +
                         QStringList{ShortestNumber((column - 1) * cellWidth), ShortestNumber((row - 1) * cellHeight),
                                     ShortestNumber(cellWidth), ShortestNumber(cellHeight)}
                             .join(u','));
        }
    }
    if (inputs.GridVisible) {
        // With 54 cards of 6 x 9 and 2 x 2 cells this gives "GRID=1-54,0,0,6,9,#000000,0,2,2";
        // columns come before rows.
        lines << QString()
              << QStringLiteral("GRID=1-%1,0,0,%2,%3,#000000,0,%4,%5")
                     .arg(inputs.CardNumber.trimmed(), inputs.CardWidth, inputs.CardHeight)
                     .arg(columns)
                     .arg(rows);
    }
    return lines;
}

QStringList TNewDeckScript::ImageFolderLines(const TNewDeckInputs& inputs) {
    QStringList lines{QString()};
    // DirFiles writes the folder's name into the script, whereas FileNames fixes the list of
    // pictures found at this moment.
    if (inputs.ImageNames == TWizImageNames::DirFiles) {
        lines.append(QStringLiteral("[IMAGELIST]=DIRFILES(") + QuoteIfNeeded(inputs.ImageFolder) + u')');
    } else {
        const QStringList pictures = PicturesInFolder(inputs.ImageFolder);
        lines.append(QStringLiteral("{[IMAGELIST]="));
        // The list is one quoted text spread over lines: the first picture opens the quote, the
        // last closes it, and "|" follows each one before the last. A single picture carries both
        // quotes, and a folder without pictures leaves only the two brace lines.
        for (int index = 0; index < pictures.size(); ++index) {
            const bool last = index == pictures.size() - 1;
            lines.append((index == 0 ? QStringLiteral("\"") : QString()) + pictures[index] +
                         (last ? QStringLiteral("\"") : QStringLiteral("|")));
        }
        lines.append(QStringLiteral("}"));
    }
    // Both branches define IMAGELIST, which this line uses for the range and for the picture, with
    // the position 0,0 and the card's size as typed.
    lines << QString()
          << QStringLiteral("IMAGE=1-{(IMAGELIST)},[IMAGELIST],0,0,%1,%2,0,P").arg(inputs.CardWidth, inputs.CardHeight);
    return lines;
}

}  // namespace tavomir
