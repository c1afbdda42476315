// The chain of child builds a TAVOMIR line continues, and the budget of child builds of a run.
#include "deck/ChildBuildChain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

#include "deck/TRunContext.h"
#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "platform/PrivateTempFolder.h"

namespace tavomir {

namespace {

// The canonical path of an existing file, else the cleaned absolute one.
QString ComparablePath(const QString& fileName) {
    const QFileInfo file(fileName);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// A report holds one number.
constexpr qint64 MaxReportBytes = 32;

// The run's report to the parent that started it ("/CHILDREPORT="): the child builds started.
void ReportToParent(const TRunContext& run, int started) {
    if (!run.Settings.ChildBuildReport.isEmpty())
        static_cast<void>(WriteFileReplacing(run.Settings.ChildBuildReport, QByteArray::number(started)));
}

}  // namespace

QString ChildBuildRefusal(const QStringList& parentScripts, const QString& script, const QString& child) {
    const QString childPath = ComparablePath(child);
    const QString refused = QStringLiteral("TAVOMIR <%1> refused: ").arg(child);
    if (childPath == ComparablePath(script)) return refused + QStringLiteral("the script runs itself");
    const QStringList chain = parentScripts + QStringList{script, child};
    for (const QString& parent : parentScripts) {
        if (ComparablePath(parent) != childPath) continue;
        QStringList names;
        for (const QString& link : chain) names.append(FileNameOf(link));
        return refused + QStringLiteral("the child builds run in a cycle (%1)").arg(names.join(QStringLiteral(" -> ")));
    }
    if (parentScripts.size() >= MaxChildBuildDepth)
        return refused + QStringLiteral("child builds nest no more than %1 levels deep").arg(MaxChildBuildDepth);
    return {};
}

bool IsSameScript(const QString& script, const QString& other) { return ComparablePath(script) == ComparablePath(other); }

int ChildBuildsLeft(const TRunContext& run) {
    return std::max(0, run.Settings.ChildBuildBudget - run.ChildBuildsStarted);
}

QString ChildBuildBudgetRefusal(const TRunContext& run, const QString& what) {
    if (ChildBuildsLeft(run) > 0) return {};
    return QStringLiteral("%1 refused: the %2 child builds a run may start, those of its children included, are "
                          "all started")
        .arg(what)
        .arg(MaxChildBuilds);
}

TChildBuildBudget::TChildBuildBudget(TRunContext& run, bool waited) : FRun(run) {
    const QString folder = PrivateTempFolder();
    if (waited && !folder.isEmpty()) {
        FReport = std::make_unique<QTemporaryFile>(folder + QStringLiteral("child_builds_XXXXXX.txt"));
        if (FReport->open()) FHanded = std::max(0, ChildBuildsLeft(run) - 1);
        else FReport.reset();
    }
    ReportToParent(run, run.ChildBuildsStarted + 1 + FHanded);
}

QStringList TChildBuildBudget::Switches() const {
    QStringList switches{QStringLiteral("/CHILDBUDGET=") + QString::number(FHanded)};
    if (FReport) switches.append(QStringLiteral("/CHILDREPORT=") + FReport->fileName());
    return switches;
}

TChildBuildBudget::~TChildBuildBudget() = default;

void TChildBuildBudget::Count(bool started) {
    if (started) FRun.ChildBuildsStarted += 1 + Reported();
    ReportToParent(FRun, FRun.ChildBuildsStarted);
}

int TChildBuildBudget::Reported() const {
    if (!FReport) return 0;
    const TFileBytes report = ReadFileBounded(FReport->fileName(), MaxReportBytes);
    const QByteArray text = report.Bytes.trimmed();
    if (report.Check == TFileCheck::Readable && text.isEmpty()) return 0;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return report.Check == TFileCheck::Readable && isNumber ? std::clamp(number, 0, FHanded) : FHanded;
}

int ChildBuildBudgetValue(const QString& text) {
    bool isNumber = false;
    const int budget = text.trimmed().toInt(&isNumber);
    return isNumber && budget > 0 ? budget : 0;
}

}  // namespace tavomir
