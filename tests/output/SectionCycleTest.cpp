// The sections window's switches and cycle build over a script held by a recording host.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "deck/host/TSectionList.h"
#include "output/ISectionCycleHost.h"
#include "output/PdfStructure.h"
#include "output/TSectionCycle.h"
#include "output/TSectionSwitches.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// A script in memory; each validation and build notes which sections were on, the switches as
// the script's SECTION lines have them.
class TRecordingHost : public ISectionCycleHost {
public:
    // The script itself; ReplaceScriptLine changes it in place, so a build sees the switches as
    // they stand at that moment.
    QStringList Lines;
    QStringList Builds;  // "A1": section A on, cycle 1
    // The files the builds claim to have saved, filled by OnBuild and emptied when the cycle calls
    // ClearSavedFiles.
    QStringList Saved;
    QStringList Messages;
    int Replaced = 0;
    int Cycle = 0;
    bool Running = false;
    // Starts true and turns false for good once a build runs outside the running state, so one
    // check after the run covers all builds.
    bool RunningDuringBuilds = true;
    QString FileName;
    QString Folder;
    // Called at the end of each build, to play a build's side effects such as saving a PDF or
    // listing the sections again.
    std::function<void(TRecordingHost&)> OnBuild;

    QStringList ScriptLines() const override { return Lines; }
    void ReplaceScriptLine(int index, const QString& text) override {
        Lines[index] = text;
        ++Replaced;
    }
    TCommentStyle CommentStyle() const override { return TCommentStyle{1, QString(), true}; }
    void SetSectionCycle(int repetition) override { Cycle = repetition; }
    void ValidateAndBuild() override {
        RunningDuringBuilds = RunningDuringBuilds && Running;
        QString on;
        // A line counts as on only in the tight form "SECTION=A,ON": a blank before ON or a small
        // "section=" leaves it out. From "SECTION=A,ON,,2" the text after the equals sign and
        // before the comma gives "A", which at cycle 1 is noted as "A1".
        for (const QString& line : Lines)
            if (line.startsWith(u"SECTION=") && line.section(u',', 1, 1).compare(u"ON", Qt::CaseInsensitive) == 0)
                on += line.section(u'=', 1).section(u',', 0, 0);
        Builds.append(on + QString::number(Cycle));
        if (OnBuild) OnBuild(*this);
    }
    void ClearSavedFiles() override { Saved.clear(); }
    QStringList SavedFiles() const override { return Saved; }
    void SetCycleBuildRunning(bool running) override { Running = running; }
    QString ScriptFileName() const override { return FileName; }
    QString WorkFolder() const override { return Folder; }
    void ShowMessage(const QString& text) override { Messages.append(text); }
};

class SectionCycleTest : public ::testing::Test {
protected:
    // List and script must describe the same sections: A is on with a loop count of 2, B has N,
    // and C is off. Add returns the new entry's index, which SetChecked takes.
    SectionCycleTest() {
        Host.Lines = {"SECTION=A,ON,,2", "TEXT=1,a", "ENDSECTION", "SECTION = B , off , N",
                      "ENDSECTION",      "SECTION=C,OFF", "ENDSECTION"};
        List.SetChecked(List.Add(QStringLiteral("A"), false, 2, false), true);
        List.Add(QStringLiteral("B"), true, 1, false);
        List.Add(QStringLiteral("C"), false, 1, false);
    }
    TSectionList List;
    TRecordingHost Host;
};

TEST_F(SectionCycleTest, EachSectionWithoutNIsBuiltAloneAsOftenAsItsLoopCount) {
    // Kept to compare whole lines afterwards, since the cycle rewrites SECTION lines while it
    // runs.
    const QStringList before = Host.Lines;
    TSectionCycle(List, Host, {}).Run();
    // A is off again while C is built, otherwise the last entry would read "AC1".
    EXPECT_EQ(Host.Builds, (QStringList{"A1", "A2", "C1"}));  // B keeps its switch (off)
    EXPECT_TRUE(Host.RunningDuringBuilds);
    // The running state must be taken back at the end of the run.
    EXPECT_FALSE(Host.Running);
    // The lines read as they did, blanks and letter case included, and the check marks are back.
    EXPECT_EQ(Host.Lines, before);
    EXPECT_TRUE(List.IsChecked(0));
    EXPECT_FALSE(List.IsChecked(1));
    EXPECT_FALSE(List.IsChecked(2));
}

TEST_F(SectionCycleTest, NamesListedWithTheBlankBeforeTheirCommaAreSwitchedToo) {
    Host.Lines = {"SECTION=A , ON", "ENDSECTION", "SECTION=C,OFF", "ENDSECTION"};
    List.Clear();
    // The listed name keeps its blank, "A ", as it stands before the comma in the script.
    List.SetChecked(List.Add(QStringLiteral("A "), false, 1, false), true);
    List.Add(QStringLiteral("C"), false, 1, false);
    TSectionCycle(List, Host, {}).Run();
    // The host does not count "SECTION=A , ON" as on, so "A1" shows that the line was found and
    // rewritten for the build.
    EXPECT_EQ(Host.Builds, (QStringList{"A1", "C1"}));
    EXPECT_EQ(Host.Lines[0], "SECTION=A , ON");
}

TEST_F(SectionCycleTest, ASectionWithALoopCountOfZeroIsNotBuilt) {
    List.Clear();
    // A loop count of zero means no build at all, not one.
    List.Add(QStringLiteral("A"), false, 0, false);
    List.Add(QStringLiteral("C"), false, 1, false);
    TSectionCycle(List, Host, {}).Run();
    EXPECT_EQ(Host.Builds, (QStringList{"C1"}));
}

TEST_F(SectionCycleTest, AValidationThatListsTheSectionsAgainDoesNotDisturbTheCycle) {
    // Empties the list in the middle of the cycle and leaves a single section, as a validation
    // that reads the script again might.
    Host.OnBuild = [this](TRecordingHost&) {
        List.Clear();
        List.Add(QStringLiteral("A"), false, 2, false);
    };
    TSectionCycle(List, Host, {}).Run();
    // The builds are the same as without the disturbance, so the cycle must not depend on the live
    // list while it runs.
    EXPECT_EQ(Host.Builds, (QStringList{"A1", "A2", "C1"}));
    // The three original entries are put back, not the one that the last build left.
    EXPECT_EQ(List.Count(), 3);
}

TEST_F(SectionCycleTest, SwitchesFollowTheCheckMarksAndTheOFlag) {
    // The last argument chooses the letter case of the words written: false gives "section" and
    // "on", true gives "SECTION" and "ON".
    TSectionSwitches switches(List, Host, false);
    switches.SetChecked(2, true);
    EXPECT_EQ(Host.Lines[5], "section=C,on");
    EXPECT_EQ(Host.Lines[0], "SECTION=A,ON,,2");  // nothing else changes

    List.Add(QStringLiteral("O"), false, 1, true);
    Host.Lines.append(QStringLiteral("SECTION=O,OFF,O"));
    // B is marked directly in the list, without touching the script, to see whether the next
    // switch leaves the mark alone.
    List.SetChecked(1, true);
    // Switching on a section with the O flag turns off the others that have no N: A and C go off,
    // while B keeps its mark and its line.
    switches.SetChecked(3, true);
    EXPECT_EQ(Host.Lines[7], "section=O,on,O");
    EXPECT_EQ(Host.Lines[0], "section=A,off,,2");
    EXPECT_EQ(Host.Lines[5], "section=C,off");
    EXPECT_TRUE(List.IsChecked(1));  // B has N: it keeps its mark
    EXPECT_EQ(Host.Lines[3], "SECTION = B , off , N");

    // SetAll heeds neither N nor O: B is switched on too, and its line loses its blanks when it is
    // rewritten.
    TSectionSwitches(List, Host, true).SetAll(true);
    EXPECT_EQ(Host.Lines[3], "SECTION=B,ON,N");
    for (int index = 0; index < List.Count(); ++index) EXPECT_TRUE(List.IsChecked(index)) << index;
}

QString WritePdf(const QString& fileName, int pages) {
    QPdfWriter writer(fileName);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    // The painter has already begun the first page, so the loop adds only the rest: three pages
    // need two calls.
    for (int page = 1; page < pages; ++page) writer.newPage();
    // The painter is destroyed before the writer, as it was declared later, so painting ends
    // before the file is finished.
    return fileName;
}

TEST_F(SectionCycleTest, PdfFilesSavedByTheBuildsAreMergedInTheirOrder) {
    QTemporaryDir folder;
    // The merged file takes the script's name with the extension pdf, here deck.pdf.
    Host.FileName = folder.filePath(QStringLiteral("deck.tvm"));
    int build = 0;
    // The builds A1, A2 and C1 save files of one, two and three pages, so the merged file must
    // hold six.
    Host.OnBuild = [&](TRecordingHost& host) {
        ++build;
        host.Saved.append(WritePdf(folder.filePath(QStringLiteral("part%1.pdf").arg(build)), build));
    };
    TSectionCycle(List, Host, TSectionCycleOptions{true, true}).Run();
    const TPdfStructure merged = ReadPdfStructure(folder.filePath(QStringLiteral("deck.pdf")));
    ASSERT_TRUE(merged.Read) << merged.Failure.toStdString();
    EXPECT_EQ(merged.MediaBoxes.size(), 1u + 2u + 3u);
    EXPECT_TRUE(Host.Messages.isEmpty());

    // Without a script name the target is deck.pdf in the work folder. With one, only the last
    // extension is replaced, so "b.c.tvm" becomes "b.c.pdf".
    EXPECT_EQ(TSectionCycle::MergeTarget(QString(), folder.path()), folder.filePath(QStringLiteral("deck.pdf")));
    EXPECT_EQ(TSectionCycle::MergeTarget(QStringLiteral("/a/b.c.tvm"), QString()), QStringLiteral("/a/b.c.pdf"));
}

TEST_F(SectionCycleTest, ATargetThatCannotBeWrittenIsReportedAndNothingElseChanges) {
    QTemporaryDir folder;
    Host.FileName = folder.filePath(QStringLiteral("deck.tvm"));
    ASSERT_TRUE(QDir().mkdir(folder.filePath(QStringLiteral("deck.pdf"))));  // a folder holds the name
    Host.OnBuild = [&](TRecordingHost& host) {
        // Adds the file only while none is listed, so repeated builds do not pile up copies of the
        // same name.
        if (host.Saved.isEmpty()) host.Saved.append(WritePdf(folder.filePath(QStringLiteral("one.pdf")), 1));
    };
    TSectionCycle(List, Host, TSectionCycleOptions{true, true}).Run();
    ASSERT_EQ(Host.Messages.size(), 1);
    // Only the start of the message is compared; text may follow it.
    EXPECT_TRUE(Host.Messages[0].startsWith(QStringLiteral("Unable to create <%1>\nPlease check if the file is already "
                                                           "open in your PDF Viewer")
                                                .arg(folder.filePath(QStringLiteral("deck.pdf")))))
        << Host.Messages[0].toStdString();
    // The failed merge must leave the folder that holds the name in place.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("deck.pdf"))).isDir());
}

}  // namespace
}  // namespace tavomir
