// The log lines that close a simulator run and give the share of a result.
#include "table/TSimulationReport.h"

#include <QLocale>

#include <algorithm>
#include <utility>

#include "vocabulary/NumberTexts.h"

namespace tavomir {

QStringList TSimulationReport::BarLabels() const {
    QStringList labels;
    for (const TSimulationSeries& one : Series)
        for (const TSimulationBar& bar : one.Bars)
            if (!labels.contains(bar.Label)) labels.append(bar.Label);
    const QLocale locale;
    // A single label that is no number switches the whole axis to first-come order: "10", "2"
    // becomes "2", "10", but "10", "2", "x" stays as it is. The texts are read in the default
    // locale's number format.
    bool numbers = true;
    std::vector<std::pair<double, QString>> numbered;
    for (const QString& label : labels) {
        bool ok = false;
        numbered.emplace_back(locale.toDouble(label, &ok), label);
        numbers = numbers && ok;
    }
    if (!numbers) return labels;
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    labels.clear();
    for (const auto& [number, label] : numbered) labels.append(label);
    return labels;
}

std::vector<double> TSimulationReport::ValuesAt(const TSimulationSeries& series, const QStringList& labels) {
    std::vector<double> values(std::size_t(labels.size()), 0.0);
    // The labels must include every label of the series, as those from BarLabels do for a series
    // of the same report; otherwise indexOf gives -1, which is no place in the vector. If a label
    // occurs twice in the series, its last bar counts.
    for (const TSimulationBar& bar : series.Bars) values[std::size_t(labels.indexOf(bar.Label))] = bar.Value;
    return values;
}

void TSimulationReport::AddTime(qint64 milliseconds) {
    constexpr double MillisecondsPerDay = 86400000.0;
    // FormatDuration is given the time as a fraction of a day: 43200000 milliseconds become 0.5.
    Lines.append(QStringLiteral("Time ") + FormatDuration(double(milliseconds) / MillisecondsPerDay));
    Lines.append(QStringLiteral("==="));
}

void TSimulationReport::AddShare(const QString& name, long long count, long long samples) {
    // The conversion to double comes before the division, since whole-number division would give 0
    // for every count below samples. The caller must pass samples other than 0.
    Lines.append(name + QStringLiteral(" = ") + FormatThousandsFourDecimals(double(count) / double(samples) * 100) +
                 u'%');
}

}  // namespace tavomir
