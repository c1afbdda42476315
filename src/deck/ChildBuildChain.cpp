// The chain of child builds a TAVOMIR line continues, and the budget of child builds of a run.
#include "deck/ChildBuildChain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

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

// A hand-over and a report: a first line that no other file of the user's starts with by chance,
// then what the parent handed or what the child started, as "handed N" or "started N".
constexpr char HandoverHeading[] = "Tavomir child builds";
constexpr char HandedKey[] = "handed";
constexpr char StartedKey[] = "started";
constexpr qint64 MaxHandoverBytes = 64;

QByteArray HandoverText(const char* key, int count) {
    return QByteArray(HandoverHeading) + '\n' + key + ' ' + QByteArray::number(count) + '\n';
}

// The count the file gives under the key; none for a file that is no hand-over or holds the other key.
std::optional<int> CountIn(const TFileBytes& file, const char* key) {
    if (file.Check != TFileCheck::Readable) return std::nullopt;
    const QList<QByteArray> lines = file.Bytes.trimmed().split('\n');
    if (lines.size() != 2 || lines[0].trimmed() != HandoverHeading) return std::nullopt;
    const QList<QByteArray> words = lines[1].simplified().split(' ');
    if (words.size() != 2 || words[0] != key) return std::nullopt;
    bool isNumber = false;
    const int count = words[1].toInt(&isNumber);
    if (!isNumber || count < 0) return std::nullopt;
    return count;
}

// Only the regular file the hand-over was read from, never what a link there leads to.
bool IsPlainFile(const QString& fileName) {
    const QFileInfo file(fileName);
    return file.isFile() && !file.isSymLink();
}

// The run's report to the parent that started it: the child builds started, its children's
// included. Nothing to write for a run nobody waits for.
TFileResult ReportToParent(const TRunContext& run, int started) {
    const QString& report = run.Settings.ChildBuildReport;
    if (report.isEmpty()) return {};
    if (!IsPlainFile(report)) return TFileResult::Failed(UnableToWrite(report, QStringLiteral("not a regular file")));
    return WriteWorkFile(report, HandoverText(StartedKey, started));
}

QString ReportFailure(const TFileResult& reported) {
    return QStringLiteral("the child builds started could not be reported to the run that started this one: ") +
           reported.Reason();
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
    return std::max(0, run.Settings.ChildBuildBudget - run.ChildBuildsStarted - run.ChildBuildsHanded);
}

QString ChildBuildBudgetRefusal(const TRunContext& run, const QString& what) {
    if (ChildBuildsLeft(run) > 0) return {};
    return QStringLiteral("%1 refused: child builds started: %2 of the %3 this run may start, those of its children "
                          "included")
        .arg(what)
        .arg(run.ChildBuildsStarted + run.ChildBuildsHanded)
        .arg(run.Settings.ChildBuildBudget);
}

TChildBuildHandover TakeChildBuildHandover() {
    if (!qEnvironmentVariableIsSet(ChildBuildsVariable)) return {};
    const QString fileName = qEnvironmentVariable(ChildBuildsVariable);
    qunsetenv(ChildBuildsVariable);
    return ReadChildBuildHandover(fileName);
}

TChildBuildHandover ReadChildBuildHandover(const QString& fileName) {
    if (fileName.isEmpty() || !IsPlainFile(fileName)) return {0, {}};
    const std::optional<int> handed = CountIn(ReadFileBounded(fileName, MaxHandoverBytes), HandedKey);
    if (!handed) return {0, {}};
    return {std::min(*handed, MaxChildBuilds), fileName};
}

TChildBuildBudget::TChildBuildBudget(TRunContext& run, TChildCopy copy, int sideBySide)
    : FRun(run), FOwn(copy == TChildCopy::DeckPart ? 0 : 1) {
    const int handed = std::max(0, ChildBuildsLeft(run) - FOwn) / std::max(1, sideBySide);
    const QString folder = PrivateTempFolder();
    if (copy != TChildCopy::DetachedBuild && !folder.isEmpty()) {
        FHandover = std::make_unique<QTemporaryFile>(folder + QStringLiteral("child_builds_XXXXXX.txt"));
        const QByteArray text = HandoverText(HandedKey, handed);
        if (FHandover->open() && FHandover->write(text) == text.size() && FHandover->flush()) {
            FHandover->close();
            FHanded = handed;
        } else {
            FHandover.reset();
        }
    }
    const TFileResult reported =
        ReportToParent(run, run.ChildBuildsStarted + run.ChildBuildsHanded + FOwn + FHanded);
    if (!reported) {
        FFailure = ReportFailure(reported);
        FCounted = true;
        return;
    }
    FRun.ChildBuildsHanded += FOwn + FHanded;
}

TChildBuildBudget::~TChildBuildBudget() {
    if (!FCounted) static_cast<void>(Count(true));
}

QStringList TChildBuildBudget::Environment() const {
    return {QString::fromLatin1(ChildBuildsVariable) + u'=' + (FHandover ? FHandover->fileName() : QString())};
}

TFileResult TChildBuildBudget::Count(bool started) {
    if (FCounted) return {};
    FCounted = true;
    FRun.ChildBuildsHanded -= FOwn + FHanded;
    if (started) FRun.ChildBuildsStarted += FOwn + Reported();
    const TFileResult reported = ReportToParent(FRun, FRun.ChildBuildsStarted + FRun.ChildBuildsHanded);
    if (!reported) return TFileResult::Failed(ReportFailure(reported));
    return {};
}

int TChildBuildBudget::Reported() const {
    if (!FHandover) return 0;
    const TFileBytes report = ReadFileBounded(FHandover->fileName(), MaxHandoverBytes);
    if (CountIn(report, HandedKey)) return 0;
    const std::optional<int> started = CountIn(report, StartedKey);
    return started ? std::clamp(*started, 0, FHanded) : FHanded;
}

}  // namespace tavomir
