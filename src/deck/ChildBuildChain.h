// The chain of child builds a TAVOMIR line continues: a script run by the line of another, which
// may itself have been started by a third. A chain that comes back to one of its scripts would
// start copies without end, and every link costs a whole program, so both are refused. The copies
// a run starts, its children's included, share one budget: a run hands each child what is left
// and counts what the child's own run reports it started.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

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

// The child builds the run may still start, its children's included.
int ChildBuildsLeft(const TRunContext& run);
// Why the run may start no further child build; empty when it may. what names the child.
QString ChildBuildBudgetRefusal(const TRunContext& run, const QString& what);

// One child build on the run's budget: its switches hand the child the budget left after it
// ("/CHILDBUDGET=") and name the file the child's run reports to ("/CHILDREPORT="). While the
// child runs, the run's own report counts the child with all it was handed, so that the run's
// parent, should the run end without a word, counts that much; once the child ended, Count adds
// the child and the builds it reported to the run. A child that reported nothing started none;
// a report that is no number counts all the child was handed.
class TChildBuildBudget {
public:
    // A child that is not waited for cannot report: it is handed nothing for children of its own.
    TChildBuildBudget(TRunContext& run, bool waited);
    TChildBuildBudget(const TChildBuildBudget&) = delete;
    TChildBuildBudget& operator=(const TChildBuildBudget&) = delete;
    ~TChildBuildBudget();

    QStringList Switches() const;
    // The child ended, or did not start.
    void Count(bool started);

private:
    int Reported() const;

    TRunContext& FRun;
    int FHanded = 0;
    std::unique_ptr<QTemporaryFile> FReport;
};

// The switch's value as a budget: a whole number of 0 or more, 0 for anything else.
int ChildBuildBudgetValue(const QString& text);

}  // namespace tavomir
