// TFrameReferenceLog: the log of the frame references that resolved to several frames, one entry
// per frame, by which the line runner and the visual tools find the frames a line came from.
#pragma once

#include <QChar>
#include <QMultiHash>
#include <QString>

#include <vector>

namespace tavomir {

// One frame that a reference to several frames resolved to, as the log of references keeps it.
struct TFrameReference {
    QString Padded;  // the padded coordinate text written into the line in place of the reference
    QString Coords;  // this frame's coordinates
    QString Text;    // the braced reference text, upper case; empty when it had no braces
    QString Name;    // this frame's name, upper case
    QString First;   // the first frame of the reference: its position, "¦" and its name
    QString Written; // the reference as the line held it, from "<" to ">"
};

class TFrameReferenceLog {
public:
    void Clear();
    // The text with blanks around its commas that the padding number gives it: a new number for
    // every reference keeps each padded text written into a line apart from the others.
    static QString PadCommas(const QString& text, int number);
    // Logs the frames of one padded text (all of them share it), leaving out those logged for
    // that text already.
    void Add(const std::vector<TFrameReference>& frames);
    // The log, one entry per frame, in order.
    const std::vector<TFrameReference>& References() const { return FReferences; }
    // The rows of the log whose padded text the line holds, in order; found through the blanks
    // around the line's commas, so a line is not searched once for every reference logged.
    std::vector<qsizetype> RowsIn(const QString& line) const;
    // A line drawn on a group of frames names its frame by the padded coordinates written into
    // it: the marker becomes the name of the first frame of that reference.
    QString FillNameMarker(const QString& line, QChar marker) const;
    // The line with each padded text of a group of frames given back the reference it stands for.
    QString WithReferencesWritten(const QString& line) const;

private:
    // Groups (rows of one padded text) are found by the blanks around their first comma.
    static quint64 Key(qsizetype blanksBefore, qsizetype blanksAfter);
    std::vector<qsizetype> GroupsWithKey(quint64 key) const;
    void AddRows(const QString& padded, qsizetype firstRow);

    std::vector<TFrameReference> FReferences;
    QMultiHash<quint64, qsizetype> FGroups;  // key of the first comma's blanks -> first row
    std::vector<qsizetype> FCommaless;       // first rows of padded texts without a comma
};

}  // namespace tavomir
