// TDeckTraces: the trace lines a deck keeps for the log window's COUNTER, IF, LABELRANGE and COLORS
// tabs; validation empties them and a build appends card after card.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

#include "deck/TKeyedList.h"

namespace tavomir {

class TDeckTraces {
public:
    void ClearTraces();
    // "card) expression ==> value", the form the log window filters by card.
    void AddCounterTrace(const QString& expression, int value, int card);
    void AddCounterTrace(const QString& expression, double value, int card);
    // One line of the IF trace: "card) condition ==> left op right ==> TRUE".
    void AddIfTrace(const QString& condition, const QString& left, bool result, int card, int operatorCode,
                    const QString& right);
    // Sorted, and a line held already is not added again.
    void AddLabelRangeTrace(const QString& text);
    void AddColorTrace(const QString& text);
    // Each text has every line ended by a line break.
    QString GetCounterTraceText() const;
    QString GetIfTraceText() const;
    QString GetLabelRangeTraceText() const;
    QString GetColorTraceText() const;
    // The lines of another trace (a card's) after these, tab by tab. Their counter expressions and
    // conditions share the texts these lines hold: a condition on a linked column repeats the whole
    // column on every card, and one copy of it serves every card's line.
    void Append(const TDeckTraces& later);

private:
    // "card) subject outcome", kept in parts so that the subject's text is shared between cards.
    struct TTraceLine {
        int Card = 0;
        QString Subject;
        QString Outcome;
    };
    static QString LinesText(const std::vector<TTraceLine>& lines);
    static void AppendShared(std::vector<TTraceLine>& lines, const std::vector<TTraceLine>& later,
                             QSet<QString>& subjects);

    std::vector<TTraceLine> FTraceCounters;
    std::vector<TTraceLine> FTraceIf;
    QSet<QString> FSubjects;
    TKeyedList<> FTraceLabelRange{true};
    QStringList FTraceColors;
};

// Each line ended by a line break, so the log window can append texts of several runs.
QString TraceLinesText(const QStringList& lines);

}  // namespace tavomir
