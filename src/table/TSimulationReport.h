// TSimulationReport: what a simulator run shows: the lines for its log and the bar series for its
// chart.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavomir {

struct TSimulationBar {
    QString Label;
    double Value = 0.0;

    bool operator==(const TSimulationBar&) const = default;
};

struct TSimulationSeries {
    QString Title;
    std::vector<TSimulationBar> Bars;

    bool operator==(const TSimulationSeries&) const = default;
};

struct TSimulationReport {
    QStringList Lines;
    std::vector<TSimulationSeries> Series;
    bool ShowLegend = false;

    // The labels of all series' bars, for one axis under them: by number when all are numbers,
    // else in the order they first come.
    QStringList BarLabels() const;
    // The series' value of each label, 0 where it has no bar.
    static std::vector<double> ValuesAt(const TSimulationSeries& series, const QStringList& labels);

    // "Time hh:mm:ss:zzz" and the closing "===".
    void AddTime(qint64 milliseconds);
    // "name = 12.3457%" of a share of the samples.
    void AddShare(const QString& name, long long count, long long samples);

    bool operator==(const TSimulationReport&) const = default;

    // Why a run of no samples is refused: its shares would be no numbers.
    static QString NoSamplesMessage() { return QStringLiteral("You must specify at least one sample"); }
};

}  // namespace tavomir
