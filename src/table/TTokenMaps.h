// TTokenMaps: the token maps of the virtual table: for every frame expression tokens were laid on
// or dropped on, the values and turns of the tokens lying on its frames, written as the map and
// rotation texts that TOKEN lines read.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TTableModel;

// One expression's frames: a value and a turn per frame, "0" where no token lies.
struct TTokenMapRows {
    QStringList Values;
    QStringList Rotations;
    // The width a TOKEN line reads the map's items with: the digits of its sequence's item count.
    int ItemWidth = 1;
};

class TTokenMaps {
public:
    explicit TTokenMaps(const TTableModel& model) : FModel(model) {}

    // Each token whose frames are the expression lies on its nearest frame.
    TTokenMapRows RowsOf(const QString& expression) const;
    // The values padded to the item width, one after the other.
    static QString MapLine(const TTokenMapRows& rows);
    static QString RotationLine(const TTokenMapRows& rows) { return rows.Rotations.join(QString()); }
    // The map file of the expression in the folder; with add, the first numbered name not taken.
    static QString MapFileName(const QString& folder, const QString& expression, bool add);
    // Writes the maps of every expression beside the script and returns the message to show:
    // "Map saved: " or "Map added: " and the files' names, or why a file could not be written.
    QString WriteTokenMaps(bool add) const;

private:
    const TTableModel& FModel;
};

}  // namespace tavomir
