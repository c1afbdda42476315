// The chain of child builds a TAVOMIR line continues: a script run by the line of another, which
// may itself have been started by a third. A chain that comes back to one of its scripts would
// start copies without end, and every link costs a whole program, so both are refused. The copies
// a run starts, its children's included, share one budget: a run hands each child what is left
// and counts what the child's own run reports it started.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/FileResult.h"

class QTemporaryFile;

namespace tavomir {

struct TRunContext;

// Child builds may nest this many levels below the script a user started.
constexpr int MaxChildBuildDepth = 8;

// Child builds (TAVOMIR lines, IMAGECREATE pictures) one run may start, those its children start
// included: two TAVOMIR lines a script, eight levels deep, started 510 copies (41 s).
constexpr int MaxChildBuilds = 100;

// Why the script may not run child as a child build, given the scripts that started the script
// (outermost first): child is the script itself, one of those before it (a cycle, all of them
// named in order), or one level too deep. Empty when it may. Scripts are compared by their
// canonical paths.
QString ChildBuildRefusal(const QStringList& parentScripts, const QString& script, const QString& child);
// Whether the two names lead to one file: their canonical paths, so that "./s.tvm" and a link to
// the script are the script itself.
bool IsSameScript(const QString& script, const QString& other);

// The child builds the run may still start, its children's included: its budget less those it
// started and those it handed to copies still running.
int ChildBuildsLeft(const TRunContext& run);
// Why the run may start no further child build; empty when it may. what names the child. The
// reason says how many the run has started.
QString ChildBuildBudgetRefusal(const TRunContext& run, const QString& what);

// The environment variable that hands a child copy its share of the budget: the path of a file
// its parent made in its own private folder. No switch carries it, so that no user can raise the
// budget or have a file of theirs written over from the command line.
inline constexpr char ChildBuildsVariable[] = "TAVOMIR_CHILD_BUILDS";

// What the run that started this copy handed it: the child builds it may start, its children's
// included, and the file that tells the parent how many it started (empty: nobody is told).
struct TChildBuildHandover {
    int Budget = MaxChildBuilds;
    QString ReportFile;
};

// The hand-over the environment names, read once as the program starts; the variable is removed,
// so that no program this copy starts finds it. Without the variable the copy was started by a
// user and has the whole budget. A variable that names no hand-over (empty, as for a child nobody
// waits for, or a missing file, a link, a FIFO, a file that holds anything else) hands nothing,
// and no file is ever written for it.
TChildBuildHandover TakeChildBuildHandover();
// The hand-over the file holds, as TakeChildBuildHandover reads it; never more than the whole
// budget.
TChildBuildHandover ReadChildBuildHandover(const QString& fileName);

// What a child copy is to the budget: a child build of its own (a TAVOMIR line's script, an
// IMAGECREATE picture) takes one build of it, waited for or not; a copy that draws cards of the
// run's own deck (a THREADS child, a COMPARE copy) takes none. Both are handed builds for children
// of their own, but a copy nobody waits for cannot report, and is handed none.
enum class TChildCopy { Build, DetachedBuild, DeckPart };

// One child copy on the run's budget. It is handed what the run has left after the copy's own
// build, shared evenly with the copies that start beside it (sideBySide: this one and those still
// to start), through a hand-over file in the run's private folder that the copy's environment
// names and that the copy's run rewrites with the builds it started; without a file it is handed
// none. While the copy runs, the run counts it with all it was handed, and says so to its own
// parent before the copy starts, so that a run that ends without a word is counted with all it may
// have started; once the copy ended, Count adds the copy and the builds it reported. A copy whose
// file still holds what it was handed started none; a report that is anything else, or gone,
// counts all the copy was handed.
class TChildBuildBudget {
public:
    TChildBuildBudget(TRunContext& run, TChildCopy copy, int sideBySide = 1);
    TChildBuildBudget(const TChildBuildBudget&) = delete;
    TChildBuildBudget& operator=(const TChildBuildBudget&) = delete;
    // A copy never counted is counted as started.
    ~TChildBuildBudget();

    // Why the copy must not start: the run's report to its own parent could not be written, and
    // that parent would count the copy as none. Empty when it may start.
    const QString& Failure() const { return FFailure; }
    // The variables the copy's environment gets ("NAME=value"): the hand-over file, or no file when
    // the copy is handed none.
    QStringList Environment() const;
    // The copy ended, or did not start; the report to the run's own parent may have failed.
    TFileResult Count(bool started);

private:
    int Reported() const;

    TRunContext& FRun;
    int FOwn = 0;
    int FHanded = 0;
    bool FCounted = false;
    QString FFailure;
    std::unique_ptr<QTemporaryFile> FHandover;
};

}  // namespace tavomir
