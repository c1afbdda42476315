// The script list: its file, its editing and its run.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "output/TScriptList.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Tests a list of script names through its whole life: loaded from a text file, edited, saved and
// run through a callback. Names stay in the list as they were written and are resolved against the
// list's folder when asked for or run. Each test works on its own temporary folder, which goes
// away with the fixture. The last test stands apart and checks how numbers are turned into kinds
// of output.
class ScriptListTest : public ::testing::Test {
protected:
    // Makes the folders above the file first, so that a name such as "lists/run.txt" can be
    // written directly.
    QString Write(const QString& name, const QByteArray& content = "CARDS=1\n") {
        QDir().mkpath(QFileInfo(Folder.filePath(name)).absolutePath());
        return testing::WriteFile(Folder.filePath(name), content);
    }
    QTemporaryDir Folder;
};

TEST_F(ScriptListTest, NamesAreReadOneALineAndRelativeOnesMeanTheListsFolder) {
    // Mixes both line endings, an empty line and blanks around a name; none of these may reach the
    // names.
    const QString list = Write(QStringLiteral("lists/run.txt"), "one.tvm\r\n\r\n ../two.tvm \n/abs/three.tvm\n");
    TScriptList scripts;
    ASSERT_TRUE(scripts.Load(list));
    EXPECT_EQ(scripts.FileName(), list);
    EXPECT_FALSE(scripts.IsModified());
    EXPECT_EQ(scripts.Scripts(), (QStringList{"one.tvm", "../two.tvm", "/abs/three.tvm"}));
    // None of these scripts exists on disk, so resolving works on the path alone: "../two.tvm"
    // seen from lists/ lands one folder up.
    EXPECT_EQ(scripts.ResolveScript(QStringLiteral("one.tvm")), Folder.filePath(QStringLiteral("lists/one.tvm")));
    EXPECT_EQ(scripts.ResolveScript(QStringLiteral("../two.tvm")), Folder.filePath(QStringLiteral("two.tvm")));
    EXPECT_EQ(scripts.ResolveScript(QStringLiteral("/abs/three.tvm")), QStringLiteral("/abs/three.tvm"));

    const TFileResult missing = TScriptList().Load(Folder.filePath(QStringLiteral("none.txt")));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.Reason().contains(Folder.filePath(QStringLiteral("none.txt"))));
}

TEST_F(ScriptListTest, EveryChangeMarksTheListModifiedAndSavingClearsIt) {
    TScriptList scripts;
    scripts.AddScripts({QStringLiteral("b.tvm"), QStringLiteral("a.tvm")});
    EXPECT_TRUE(scripts.IsModified());
    scripts.AddScripts({QStringLiteral("0.tvm")});
    EXPECT_EQ(scripts.Scripts(), (QStringList{"a.tvm", "b.tvm", "0.tvm"}));  // each batch sorted, appended
    scripts.Sort();
    EXPECT_EQ(scripts.Scripts(), (QStringList{"0.tvm", "a.tvm", "b.tvm"}));
    scripts.RemoveScript(1);
    // An index past the end is ignored: two names remain, and nothing else is removed.
    scripts.RemoveScript(7);
    EXPECT_EQ(scripts.Scripts(), (QStringList{"0.tvm", "b.tvm"}));
    const QString saved = Folder.filePath(QStringLiteral("saved.txt"));
    ASSERT_TRUE(scripts.Save(saved));
    EXPECT_FALSE(scripts.IsModified());
    EXPECT_EQ(scripts.FileName(), saved);
    // Every name ends with CR LF, the last one included.
    EXPECT_EQ(testing::ReadAll(saved), QByteArray("0.tvm\r\nb.tvm\r\n"));
    scripts.ReplaceScripts({QStringLiteral("tab.tvm")});
    EXPECT_TRUE(scripts.IsModified());
    // Clearing is the exception to the rule that a change marks the list: it also forgets the file
    // name, and leaves the list unmodified.
    scripts.Clear();
    EXPECT_TRUE(scripts.FileName().isEmpty() && scripts.Scripts().isEmpty() && !scripts.IsModified());
}

TEST_F(ScriptListTest, ARunSkipsMissingScriptsStopsAtAStoppedBuildAndTellsItsTime) {
    Write(QStringLiteral("a.tvm"));
    Write(QStringLiteral("c.tvm"));
    Write(QStringLiteral("d.tvm"));
    TScriptList scripts;
    // b.tvm is listed but was never written, so it is the missing one.
    ASSERT_TRUE(scripts.Load(Write(QStringLiteral("list.txt"), "a.tvm\nb.tvm\nc.tvm\nd.tvm\n")));
    QStringList ran;
    const TScriptListRunResult result = scripts.Run([&](const QString& script) {
        ran.append(QFileInfo(script).fileName());
        // Stopping at c.tvm ends the run, so d.tvm never reaches the callback although it exists.
        return script.endsWith(u"c.tvm") ? TListedScriptRun::Stopped : TListedScriptRun::Done;
    });
    EXPECT_EQ(ran, (QStringList{"a.tvm", "c.tvm"}));
    EXPECT_EQ(result.Missing, QStringList{Folder.filePath(QStringLiteral("b.tvm"))});
    EXPECT_TRUE(result.Stopped);
    // Only a.tvm counts as done; the stopped script does not.
    EXPECT_EQ(result.Done, 1);
    // The time differs from run to run, so only its form is matched.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^List completed \\(\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d\\)$"))
                    .match(result.CompletedMessage)
                    .hasMatch())
        << result.CompletedMessage.toStdString();
}

TEST(ScriptListOutputTest, BatchCodesAndWindowIndexesNameTheirOutputs) {
    // The position in this array is the batch code: 0 is Bmp and 8 is Printer.
    const TScriptListOutput byCode[] = {TScriptListOutput::Bmp,  TScriptListOutput::Jpeg, TScriptListOutput::Png,
                                        TScriptListOutput::Gif,  TScriptListOutput::Tiff, TScriptListOutput::TiffCmyk,
                                        TScriptListOutput::Pdf,  TScriptListOutput::PdfA, TScriptListOutput::Printer};
    for (int code = 0; code < 9; ++code) EXPECT_EQ(ScriptListOutputForCode(code), byCode[code]) << code;
    EXPECT_EQ(ScriptListOutputForCode(255), TScriptListOutput::None);
    // The window counts in another order than the batch codes: 1 is Pdf here but Jpeg as a code.
    // Indexes outside the window's range, on either side, give None.
    EXPECT_EQ(ScriptListOutputAt(1), TScriptListOutput::Pdf);
    EXPECT_EQ(ScriptListOutputAt(10), TScriptListOutput::None);
    EXPECT_EQ(ScriptListOutputAt(-1), TScriptListOutput::None);
}

}  // namespace
}  // namespace tavomir
