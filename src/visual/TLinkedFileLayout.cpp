// TLinkedFileLayout: the grid of cells in percent of the card, the field lines in the cells and
// the reading of the linked file's first two lines.
#include "visual/TLinkedFileLayout.h"

#include <QFileInfo>

#include <cmath>

#include "linking/TDMExcelOEX.h"
#include "platform/FileReads.h"
#include "platform/ScriptFileLines.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

double NumberOr(const QString& text, double fallback) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber ? value : fallback;
}

bool IsSpreadsheet(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QStringLiteral("ods") || suffix == QStringLiteral("xls") || suffix == QStringLiteral("xlsx") ||
           suffix == QStringLiteral("xlsm");
}

// The first lines of the file, cells separated by TAB; none when it cannot be read.
QStringList LinkedFileLines(const QString& fileName) {
    if (IsSpreadsheet(fileName)) {
        TSheetRead sheet = TDMExcelOEX::ReadSheet(fileName, QString(), TSheetReadRules{});
        return sheet ? sheet.Value().Rows : QStringList{};
    }
    const TFileBytes file = ReadFileBounded(fileName);
    return file.Check == TFileCheck::Readable ? ScriptTextLines(file.Bytes) : QStringList{};
}

// TAB-separated values, each without the double quotes around it.
QStringList TabFields(const QString& line) {
    QStringList fields = line.split(u'\t');
    for (QString& field : fields) field = StripEnclosingQuotes(field);
    return fields;
}

// Percentages of whole numbers, halves to the even one.
int RoundedPercent(int parts) { return static_cast<int>(std::nearbyint(100.0 / parts)); }

}  // namespace

TLinkedFileLayout::TLinkedFileLayout(const QString& cardWidth, const QString& cardHeight, bool visibleGrid, bool useFrames)
    : FCardWidth(NumberOr(cardWidth, 6)), FCardHeight(NumberOr(cardHeight, 9)), FVisibleGrid(visibleGrid), FUseFrames(useFrames) {}

// A file without its header line gives an empty block; without a data line every sample is empty.
QStringList TLinkedFileLayout::AddLinkedFileLayout(const QString& fileName, const QString& visualOptions) const {
    const QStringList lines = LinkedFileLines(fileName);
    const QStringList names = lines.isEmpty() ? QStringList{} : TabFields(lines[0]);
    const QStringList samples = lines.size() > 1 ? TabFields(lines[1]) : QStringList{};
    return LayoutLines(names, samples, visualOptions);
}

TLayoutGrid TLinkedFileLayout::GridFor(int fieldCount) const {
    const auto grid = [this](int count) {
        const TFactorPair factors = FactorNearSquare(count);
        return FCardHeight > FCardWidth ? TLayoutGrid{factors.Smaller, factors.Larger} : TLayoutGrid{factors.Larger, factors.Smaller};
    };
    TLayoutGrid result = grid(fieldCount);
    if (fieldCount > 3 && (result.Columns == 1 || result.Rows == 1)) result = grid(fieldCount + 1);
    return result;
}

QStringList TLinkedFileLayout::LayoutLines(const QStringList& fieldNames, const QStringList& sampleValues,
                                           const QString& visualOptions) const {
    QStringList lines{QStringLiteral("VISUAL=") + visualOptions};
    const TLayoutGrid grid = GridFor(static_cast<int>(fieldNames.size()));
    const int cellWidth = RoundedPercent(grid.Columns);
    const int cellHeight = RoundedPercent(grid.Rows);
    // Cells numbered column by column.
    QStringList cellPositions;
    for (int column = 0; column < grid.Columns; ++column)
        for (int row = 0; row < grid.Rows; ++row)
            cellPositions.append(QStringLiteral("%1%,%2%,%3%,%4%").arg(column * cellWidth).arg(row * cellHeight).arg(cellWidth).arg(cellHeight));
    if (FUseFrames) {
        for (int cell = 0; cell < cellPositions.size(); ++cell)
            lines.append(QStringLiteral("<FRAME%1>=").arg(cell + 1) + cellPositions[cell]);
    }
    for (int field = 0; field < fieldNames.size(); ++field) {
        const QString position = FUseFrames ? QStringLiteral("<FRAME%1>").arg(field + 1) : cellPositions.value(field);
        lines << FieldLines(fieldNames[field], sampleValues.value(field), position);
    }
    lines.append(QStringLiteral("ENDVISUAL"));
    return lines;
}

// A sample that names a file is drawn as a picture, one that reads as a colour as a filled
// rectangle, anything else as text in a font sized by the sample's length.
QStringList TLinkedFileLayout::FieldLines(const QString& field, const QString& sample, const QString& position) const {
    const QString range = QStringLiteral("\"1-{(") + field + QStringLiteral(")}\"");
    const QString label = u'[' + field + u']';
    const QString comment = QStringLiteral(";Field: ") + field;
    QStringList lines;
    if (!sample.isEmpty() && QFileInfo(sample).isFile()) {
        lines << comment << QStringList{QStringLiteral("IMAGE=") + range, label, position, QStringLiteral("0"), QStringLiteral("P")}.join(u',');
    } else if (HasOnlyColorChars(sample)) {
        lines << comment << QStringList{QStringLiteral("RECTANGLE=") + range, position, label}.join(u',');
    } else {
        lines << (sample.size() < 5 ? QStringLiteral("FONT=Arial,8%,F,#000000") : QStringLiteral("FONT=Arial,5%,F,#000000"));
        lines << comment
              << QStringList{QStringLiteral("TEXT=") + range, label, position, QStringLiteral("CENTER"),
                             sample.contains(u' ') ? QStringLiteral("WWTOP") : QStringLiteral("CENTER")}
                     .join(u',');
    }
    if (FVisibleGrid)
        lines.append(QStringList{QStringLiteral("RECTANGLE=") + range, position, QStringLiteral("#000000"), QStringLiteral("EMPTY"),
                                 QStringLiteral("2%")}
                         .join(u','));
    return lines;
}

}  // namespace tavomir
