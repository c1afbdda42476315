// The chain of child builds: a script that runs itself, a cycle through the scripts that started
// it, and a chain too deep are refused with the scripts named; any other child may run. The budget
// of child builds: what a run hands each child copy through its hand-over file, what it counts
// once the copy reported, and what a copy takes from a file it is pointed at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "deck/ChildBuildChain.h"
#include "deck/TRunContext.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

TEST(ChildBuildChainTest, ACycleOrTooDeepAChainIsRefusedWithTheScriptsNamed) {
    QTemporaryDir folder;
    const auto script = [&folder](const char* name) {
        return testing::WriteFile(folder.filePath(QString::fromLatin1(name)), "CARDS=1\n");
    };
    const QString a = script("a.tvm");
    const QString b = script("b.tvm");
    const QString c = script("c.tvm");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString aByAnotherPath = folder.filePath(QStringLiteral("sub/../a.tvm"));
    QStringList deepChain;
    for (int level = 0; level < MaxChildBuildDepth; ++level) deepChain.append(folder.filePath(QStringLiteral("p%1.tvm").arg(level)));
    const struct {
        QStringList Parents;
        QString Script;
        QString Child;
        QString Refusal;
    } cases[] = {
        {{}, a, b, {}},
        {{a}, b, c, {}},
        {{}, a, a, QStringLiteral("TAVOMIR <%1> refused: the script runs itself").arg(a)},
        {{}, a, aByAnotherPath, QStringLiteral("TAVOMIR <%1> refused: the script runs itself").arg(aByAnotherPath)},
        {{a}, b, a, QStringLiteral("TAVOMIR <%1> refused: the child builds run in a cycle (a.tvm -> b.tvm -> a.tvm)").arg(a)},
        {{aByAnotherPath}, b, a,
         QStringLiteral("TAVOMIR <%1> refused: the child builds run in a cycle (a.tvm -> b.tvm -> a.tvm)").arg(a)},
        {{a, b}, c, b,
         QStringLiteral("TAVOMIR <%1> refused: the child builds run in a cycle (a.tvm -> b.tvm -> c.tvm -> b.tvm)").arg(b)},
        {deepChain.mid(1), a, b, {}},
        {deepChain, a, b, QStringLiteral("TAVOMIR <%1> refused: child builds nest no more than 8 levels deep").arg(b)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.Parents.join(u' ') + u' ' + each.Script + u' ' + each.Child).toStdString());
        EXPECT_EQ(ChildBuildRefusal(each.Parents, each.Script, each.Child), each.Refusal);
    }
}

QByteArray Handover(const char* line) { return QByteArray("Tavomir child builds\n") + line + '\n'; }

// The hand-over file a child copy was given, from the variable its environment gets.
QString HandoverFile(const TChildBuildBudget& budget) {
    const QString variable = budget.Environment().value(0);
    return variable.mid(variable.indexOf(u'=') + 1);
}

TRunContext RunWithBudget(int budget, const QString& report = {}) {
    TRunContext run;
    run.Settings.ChildBuildBudget = budget;
    run.Settings.ChildBuildReport = report;
    return run;
}

// A copy takes a budget only from a hand-over its parent made, never more than the whole budget,
// and writes to nothing else: a file of the user's, a link, a FIFO hand nothing and stay as they are.
TEST(ChildBuildBudgetTest, ACopyTakesItsBudgetOnlyFromAHandoverFile) {
    QTemporaryDir folder;
    const QString handover = testing::WriteFile(folder.filePath(QStringLiteral("handover.txt")), Handover("handed 5"));
    const QString tooMuch = testing::WriteFile(folder.filePath(QStringLiteral("much.txt")), Handover("handed 2147483647"));
    const QString notes = testing::WriteFile(folder.filePath(QStringLiteral("notes.txt")), "my notes");
    const QString report = testing::WriteFile(folder.filePath(QStringLiteral("report.txt")), Handover("started 3"));
    const QString negative = testing::WriteFile(folder.filePath(QStringLiteral("negative.txt")), Handover("handed -4"));
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(handover, link));
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString File;
        int Budget;
        bool Reports;
    } cases[] = {
        {handover, 5, true},
        {tooMuch, MaxChildBuilds, true},
        {notes, 0, false},
        {report, 0, false},
        {negative, 0, false},
        {link, 0, false},
        {fifo, 0, false},
        {folder.filePath(QStringLiteral("missing.txt")), 0, false},
        {QString(), 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.File.toStdString());
        const TChildBuildHandover taken = ReadChildBuildHandover(each.File);
        EXPECT_EQ(taken.Budget, each.Budget);
        EXPECT_EQ(taken.ReportFile, each.Reports ? each.File : QString());
    }
    EXPECT_EQ(testing::ReadAll(notes), "my notes");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat fifoStat {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &fifoStat), 0);
    EXPECT_TRUE(S_ISFIFO(fifoStat.st_mode));
}

// A child build takes one of the run's budget and is handed the rest; once it ended, the run counts
// what its report says, within what it was handed: a report still holding the hand-over started
// none, one that is no count (or is gone) counts all it was handed.
TEST(ChildBuildBudgetTest, TheRunCountsTheChildWithWhatItReported) {
    const struct {
        QByteArray Report;  // empty: the child never wrote it; "-": the file is gone
        bool Started;
        int Counted;
    } cases[] = {
        {{}, true, 1},
        {Handover("started 4"), true, 5},
        {Handover("started 50"), true, 10},
        {"garbage", true, 10},
        {"-", true, 10},
        {Handover("started 4"), false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Report.toStdString());
        TRunContext run = RunWithBudget(10);
        TChildBuildBudget budget(run, TChildCopy::Build);
        ASSERT_TRUE(budget.Failure().isEmpty()) << budget.Failure().toStdString();
        const QString handover = HandoverFile(budget);
        EXPECT_EQ(testing::ReadAll(handover), Handover("handed 9"));
        // While the child runs, nothing is left for another.
        EXPECT_EQ(ChildBuildsLeft(run), 0);
        if (each.Report == "-") QFile::remove(handover);
        else if (!each.Report.isEmpty()) testing::WriteFile(handover, each.Report);
        EXPECT_TRUE(budget.Count(each.Started));
        EXPECT_EQ(run.ChildBuildsStarted, each.Counted);
        EXPECT_EQ(ChildBuildsLeft(run), 10 - each.Counted);
    }
}

// The children of a THREADS build start side by side and share what is left between them; a child
// nobody waits for is handed nothing and no file.
TEST(ChildBuildBudgetTest, ChildrenSideBySideShareWhatIsLeft) {
    TRunContext run = RunWithBudget(10);
    run.ChildBuildsStarted = 1;
    QStringList handed;
    std::vector<std::unique_ptr<TChildBuildBudget>> children;
    for (int sideBySide = 3; sideBySide >= 1; --sideBySide) {
        children.push_back(std::make_unique<TChildBuildBudget>(run, TChildCopy::DeckPart, sideBySide));
        handed.append(QString::fromUtf8(testing::ReadAll(HandoverFile(*children.back()))).section(u'\n', 1, 1));
    }
    EXPECT_EQ(handed, QStringList({"handed 3", "handed 3", "handed 3"}));
    EXPECT_EQ(ChildBuildsLeft(run), 0);
    for (const auto& child : children) EXPECT_TRUE(child->Count(true));
    EXPECT_EQ(run.ChildBuildsStarted, 1);

    TChildBuildBudget detached(run, TChildCopy::DetachedBuild);
    EXPECT_EQ(detached.Environment(), QStringList{QStringLiteral("TAVOMIR_CHILD_BUILDS=")});
    EXPECT_EQ(ReadChildBuildHandover(QString()).Budget, 0);
    EXPECT_TRUE(detached.Count(true));
    EXPECT_EQ(run.ChildBuildsStarted, 2);
}

// A child's run tells its parent what it started, through the file it was handed: before each
// child of its own starts, all it may have started then; once that child ended, what it did start.
// A report that cannot be written starts no child: the parent would count it as none.
TEST(ChildBuildBudgetTest, AChildsRunReportsToItsParentBeforeItStartsAChildOfItsOwn) {
    TRunContext parent = RunWithBudget(MaxChildBuilds);
    TChildBuildBudget child(parent, TChildCopy::Build);
    const TChildBuildHandover handover = ReadChildBuildHandover(HandoverFile(child));
    ASSERT_EQ(handover.Budget, MaxChildBuilds - 1);
    TRunContext childRun = RunWithBudget(handover.Budget, handover.ReportFile);
    {
        TChildBuildBudget grandchild(childRun, TChildCopy::Build);
        EXPECT_EQ(testing::ReadAll(handover.ReportFile), Handover("started 99"));
        testing::WriteFile(HandoverFile(grandchild), Handover("started 2"));
        EXPECT_TRUE(grandchild.Count(true));
    }
    EXPECT_EQ(testing::ReadAll(handover.ReportFile), Handover("started 3"));
    EXPECT_TRUE(child.Count(true));
    EXPECT_EQ(parent.ChildBuildsStarted, 4);

    QTemporaryDir folder;
    TRunContext orphan = RunWithBudget(5, folder.filePath(QStringLiteral("gone/report.txt")));
    TChildBuildBudget refused(orphan, TChildCopy::Build);
    EXPECT_TRUE(refused.Failure().startsWith(
        QStringLiteral("the child builds started could not be reported to the run that started this one: ")))
        << refused.Failure().toStdString();
    EXPECT_EQ(ChildBuildsLeft(orphan), 5);
}

// The refusal says how many child builds the run started, those handed to its children included.
TEST(ChildBuildBudgetTest, TheRefusalSaysHowManyBuildsWereStarted) {
    TRunContext run = RunWithBudget(3);
    EXPECT_TRUE(ChildBuildBudgetRefusal(run, QStringLiteral("TAVOMIR <a.tvm>")).isEmpty());
    run.ChildBuildsStarted = 2;
    run.ChildBuildsHanded = 1;
    EXPECT_EQ(ChildBuildBudgetRefusal(run, QStringLiteral("TAVOMIR <a.tvm>")),
              QStringLiteral("TAVOMIR <a.tvm> refused: child builds started: 3 of the 3 this run may start, "
                             "those of its children included"));
    EXPECT_EQ(ChildBuildBudgetRefusal(RunWithBudget(0), QStringLiteral("IMAGECREATE <b.tvm>")),
              QStringLiteral("IMAGECREATE <b.tvm> refused: child builds started: 0 of the 0 this run may start, "
                             "those of its children included"));
}

}  // namespace
}  // namespace tavomir
