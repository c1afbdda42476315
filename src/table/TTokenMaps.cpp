// The token maps of the virtual table and their files.
#include "table/TTokenMaps.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

#include "deck/TDeck.h"
#include "platform/FileResult.h"
#include "platform/PathEntries.h"
#include "table/TTableModel.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// The value a TOKEN line gives back: counted round the sequence's items from 1.
int MapValue(int value, int itemCount) {
    // Without a sequence there is nothing to count round, and a modulo by zero must not happen, so
    // the value passes through unchanged.
    if (itemCount <= 0) return value;
    // The remainder of a negative number is negative or zero in C++, hence the added itemCount and
    // second modulo. With 6 items, 7 becomes 1, and 0 becomes 6: -1 % 6 is -1, plus 6 is 5, plus 1
    // is 6.
    return ((value - 1) % itemCount + itemCount) % itemCount + 1;
}

int DigitCount(int number) { return static_cast<int>(QString::number(number).size()); }

}  // namespace

TTokenMapRows TTokenMaps::RowsOf(const QString& expression) const {
    TTokenMapRows rows;
    TDeck* deck = FModel.Deck();
    if (deck == nullptr) return rows;
    std::vector<QPointF> centers;
    for (const QString& frame : deck->ExpandFrameList(expression)) {
        // Centers, Values and Rotations grow together, so one index means the same frame in all
        // three. A frame without a centre still takes its place, since the map is read by
        // position.
        centers.push_back(FModel.FrameCenter(frame, 0));
        rows.Values.append(QStringLiteral("0"));
        rows.Rotations.append(QStringLiteral("0"));
    }
    int sequenceWidth = 0, longest = 1;
    for (const std::unique_ptr<TTableObject>& token : FModel.Objects()) {
        // The expression is compared as text: a token laid with a differently written expression
        // is left out even if it covers the same frames.
        if (!token->IsToken() || token->Frames != expression) continue;
        const QPointF center = TTableModel::CenterOf(*token);
        int nearest = -1;
        double best = std::numeric_limits<double>::max();
        for (std::size_t frame = 0; frame < centers.size(); ++frame) {
            // A frame without a centre has no real position to measure from, so it can attract no
            // token and keeps its "0".
            if (centers[frame] == NoFrameCenter) continue;
            const double distance = std::hypot(centers[frame].x() - center.x(), centers[frame].y() - center.y());
            // The comparison is strict, so of two equally near frames the earlier one takes the
            // token.
            if (distance < best) {
                best = distance;
                nearest = static_cast<int>(frame);
            }
        }
        if (nearest < 0) continue;
        const int itemCount = token->Sequence.isEmpty() ? 0 : CountSequenceItems(token->Sequence);
        // The first token found with a non-empty sequence sets the width for the whole map: 12
        // items give width 2.
        if (sequenceWidth == 0 && itemCount > 0) sequenceWidth = DigitCount(itemCount);
        const int value = MapValue(token->Value, itemCount);
        longest = std::max(longest, DigitCount(value));
        // When several tokens are nearest to the same frame, the last in the model's order
        // overwrites the others, in value and turn alike.
        rows.Values[nearest] = QString::number(value);
        rows.Rotations[nearest] = QString::number(token->Rotation);
    }
    // A map of tokens without a sequence is read by no TOKEN line: its values keep their length.
    rows.ItemWidth = sequenceWidth > 0 ? sequenceWidth : longest;
    return rows;
}

QString TTokenMaps::MapLine(const TTokenMapRows& rows) {
    QString line;
    // Padding keeps the items at fixed places: values 3, 0 and 12 at width 2 give "030012". A
    // value longer than the width is not cut.
    for (const QString& value : rows.Values) line += value.rightJustified(rows.ItemWidth, u'0');
    return line;
}

// The expression names a file of the script's folder: wildcards go, and the separators of a
// frame group's name become underscores so that the name never points into another folder.
QString TTokenMaps::MapFileName(const QString& folder, const QString& expression, bool add) {
    QString name = expression;
    name.remove(u'*').remove(u'?');
    for (const QChar separator : {u'/', u'\\', u':'}) name.replace(separator, u'_');
    const QString base = folder + u'/' + name;
    if (!add) return base + QStringLiteral(".txt");
    // Numbering starts at 1 and takes the first gap: with "A1.txt" and "A3.txt" present the result
    // is "A2.txt".
    for (int number = 1;; ++number) {
        const QString numbered = base + QString::number(number) + QStringLiteral(".txt");
        if (!IsRegularFile(numbered)) return numbered;
    }
}

QString TTokenMaps::WriteTokenMaps(bool add) const {
    TDeck* deck = FModel.Deck();
    QStringList written, failures;
    const QString folder = deck != nullptr ? QFileInfo(deck->Document().FileName).absolutePath() : QString();
    // Without a deck there are no expressions to go through, and the message ends in "none".
    for (const QString& expression : deck != nullptr ? FModel.TokenFrameExpressions() : QStringList()) {
        const TTokenMapRows rows = RowsOf(expression);
        // The name is chosen inside the loop, after the previous map was written, so with add two
        // expressions that reduce to the same name get different numbers.
        const QString mapFile = MapFileName(folder, expression, add);
        // Both forms of the map name end in ".txt", the four characters cut here: "A2.txt" is
        // paired with "A2_rotation.txt".
        const QString rotationFile = mapFile.chopped(4) + QStringLiteral("_rotation.txt");
        const TFileResult map = WriteFileReplacing(mapFile, (MapLine(rows) + u'\n').toUtf8());
        if (!map) {
            failures.append(map.Reason());
            // Without its map the rotation file is not written either, but the remaining
            // expressions still get their turn.
            continue;
        }
        // The map is listed before the rotations are tried, so the message can name a map as saved
        // and also give the reason its rotation file failed.
        written.append(QFileInfo(mapFile).fileName());
        if (const TFileResult rotations = WriteFileReplacing(rotationFile, (RotationLine(rows) + u'\n').toUtf8());
            !rotations)
            failures.append(rotations.Reason());
    }
    QString message = (add ? QStringLiteral("Map added: ") : QStringLiteral("Map saved: ")) +
                      (written.isEmpty() ? QStringLiteral("none") : written.join(u'\n'));
    for (const QString& failure : failures) message += u'\n' + failure;
    return message;
}

}  // namespace tavomir
