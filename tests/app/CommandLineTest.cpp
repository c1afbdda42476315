// Reading the command line: action switches in order, prefixed values, presets and the script.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/TCommandLine.h"
#include "deck/TDMBase.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using enum TCommandAction;

TEST(CommandLine, ActionsKeepTheirOrderAndRepeats) {
    const TCommandLine commandLine = ParseCommandLine(
        {QStringLiteral("/createpng"), QStringLiteral("/EXEC"), QStringLiteral("/CreatePng"),
         QStringLiteral("/CYCLEBUILD"), QStringLiteral("/createpdfa"), QStringLiteral("/savecanvas")});
    EXPECT_EQ(commandLine.Actions, (std::vector{ACTION_CREATEPNG, ACTION_EXEC, ACTION_CREATEPNG, ACTION_EXEC,
                                                ACTION_CREATEPDFA, ACTION_CANVAS}));
    EXPECT_TRUE(commandLine.HasAction());
    EXPECT_TRUE(commandLine.CycleBuild);
    EXPECT_EQ(commandLine.ListKind, 7);  // the last output switch; the canvas keeps it
    EXPECT_TRUE(commandLine.Script.isEmpty());
}

TEST(CommandLine, SwitchesWithoutActions) {
    const TCommandLine commandLine = ParseCommandLine(
        {QStringLiteral("/noinisave"), QStringLiteral("/NOPDFDIAG"), QStringLiteral("/LIST"),
         QStringLiteral("/AUTOCOLORFUL"), QStringLiteral("/unknown")});
    EXPECT_FALSE(commandLine.HasAction());
    EXPECT_TRUE(commandLine.NoIniSave);
    EXPECT_TRUE(commandLine.NoPdfDialog);
    EXPECT_TRUE(commandLine.List);
    EXPECT_TRUE(commandLine.AutoColor);  // recognised by its beginning
    EXPECT_FALSE(commandLine.AutoMono);
    EXPECT_EQ(commandLine.ListKind, TCommandLine::NoListKind);
    EXPECT_EQ(commandLine.MissingFiles, QStringList{QStringLiteral("/unknown")});
}

TEST(CommandLine, PrefixedValues) {
    const TCommandLine commandLine = ParseCommandLine(
        {QStringLiteral("/range= 3-5 "), QStringLiteral("/DPI=150"), QStringLiteral("/OVERSAMPLE=2.5"),
         QStringLiteral("/name=title"), QStringLiteral("/id=child1"), QStringLiteral("/pngtrans=#ffffff"),
         QStringLiteral("/OUTPUT=/tmp/out/Deck.pdf"), QStringLiteral("/ScriptFolder=/home/Me/My Games/")});
    EXPECT_EQ(commandLine.Range, QStringLiteral("3-5"));
    EXPECT_EQ(commandLine.ScriptFolder, QStringLiteral("/home/Me/My Games/"));  // a path keeps its letter case
    EXPECT_EQ(commandLine.Dpi, 150);
    EXPECT_EQ(commandLine.Oversample, 2.5);
    EXPECT_EQ(commandLine.NameKey, QStringLiteral("TITLE"));
    EXPECT_EQ(commandLine.InstanceId, QStringLiteral("CHILD1"));
    EXPECT_EQ(commandLine.PngTransparency, QStringLiteral("#FFFFFF"));
    EXPECT_TRUE(commandLine.OutputGiven);
    EXPECT_EQ(commandLine.OutputFolder, QStringLiteral("/tmp/out/"));
    EXPECT_EQ(commandLine.OutputFileName, QStringLiteral("Deck.pdf"));  // as typed

    const TCommandLine unreadable =
        ParseCommandLine({QStringLiteral("/DPI=high"), QStringLiteral("/OVERSAMPLE=2,5")});
    EXPECT_EQ(unreadable.Dpi, 0);
    EXPECT_EQ(unreadable.Oversample, 1);

    // A resolution or factor of 0 or below would make bitmaps of no size: the script's stays.
    for (const char* dpi : {"/DPI=0", "/DPI=-300"})
        EXPECT_EQ(ParseCommandLine({QString::fromLatin1(dpi)}).Dpi, 0) << dpi;
    for (const char* oversample : {"/OVERSAMPLE=0", "/OVERSAMPLE=-3"})
        EXPECT_EQ(ParseCommandLine({QString::fromLatin1(oversample)}).Oversample, 1) << oversample;
}

TEST(CommandLine, PresetsOfLabelsAndSections) {
    const TCommandLine commandLine = ParseCommandLine(
        {QStringLiteral("/[title]=My Deck"), QStringLiteral("/[title]=Again"), QStringLiteral("/(back)=on"),
         QStringLiteral("/[=x"), QStringLiteral("/plain=x")});
    ASSERT_EQ(commandLine.LabelPresets.size(), 2u);
    EXPECT_EQ(commandLine.LabelPresets[0].Name, QStringLiteral("[TITLE]"));
    EXPECT_EQ(commandLine.LabelPresets[0].Value, QStringLiteral("My Deck"));
    EXPECT_EQ(commandLine.LabelPresets[1].Value, QStringLiteral("Again"));
    ASSERT_EQ(commandLine.SectionPresets.size(), 1u);
    EXPECT_EQ(commandLine.SectionPresets[0].Name, QStringLiteral("(BACK)"));
    EXPECT_EQ(commandLine.SectionPresets[0].Value, QStringLiteral("on"));
    EXPECT_TRUE(commandLine.MissingFiles.isEmpty());  // "/[=x" and "/plain=x" are ignored presets
}

TEST(CommandLine, TheScriptIsAnExistingFileEvenWithALeadingSlash) {
    QTemporaryDir folder;
    const QString script = testing::WriteFile(folder.filePath(QStringLiteral("deck.tvm")), "CARDSIZE=6,9\n");
    ASSERT_TRUE(script.startsWith(u'/'));
    const QString missing = folder.filePath(QStringLiteral("missing.tvm"));
    const TCommandLine commandLine =
        ParseCommandLine({missing, script, QStringLiteral("/EXEC"), folder.path()});
    EXPECT_EQ(commandLine.Script, script);
    EXPECT_EQ(commandLine.MissingFiles, (QStringList{missing, folder.path()}));  // a folder is no script
    EXPECT_EQ(commandLine.Actions, std::vector{ACTION_EXEC});
}

// Only what asks for outputs, a list or a layout runs without a user; a script alone, or with
// switches that merely set something up, opens the windows with the script in the current tab.
TEST(CommandLine, BatchRunOrWindowWithTheScript) {
    QTemporaryDir folder;
    const QString script = testing::WriteFile(folder.filePath(QStringLiteral("deck.tvm")), "CARDSIZE=6,9\n");
    const QString missing = folder.filePath(QStringLiteral("missing.tvm"));
    const struct {
        QStringList arguments;
        bool batch;
        QString script;  // what the windows load
    } cases[] = {
        {{}, false, {}},
        {{script}, false, script},
        {{script, QStringLiteral("/NOINISAVE"), QStringLiteral("/[title]=Mine"), QStringLiteral("/RANGE=2-3"),
          QStringLiteral("/DPI=150"), QStringLiteral("/OUTPUT=/tmp/out/")},
         false, script},
        {{missing}, false, {}},
        {{script, QStringLiteral("/exec")}, true, script},
        {{QStringLiteral("/CYCLEBUILD"), script}, true, script},
        {{script, QStringLiteral("/createpng")}, true, script},
        {{script, QStringLiteral("/PRINT")}, true, script},
        {{script, QStringLiteral("/SAVECANVAS")}, true, script},
        {{script, QStringLiteral("/CREATECARDS")}, true, script},
        {{script, QStringLiteral("/LIST")}, true, script},
        {{script, QStringLiteral("/AUTOCOLOR")}, true, script},
        {{script, QStringLiteral("/AUTOMONO")}, true, script},
        {{script, QStringLiteral("/AUTOINV")}, true, script},
        {{missing, QStringLiteral("/EXEC")}, true, {}},  // the batch run reports the missing file
    };
    for (const auto& testCase : cases) {
        const TCommandLine commandLine = ParseCommandLine(testCase.arguments);
        EXPECT_EQ(IsBatchRun(commandLine), testCase.batch) << testCase.arguments.join(u' ').toStdString();
        EXPECT_EQ(commandLine.Script, testCase.script) << testCase.arguments.join(u' ').toStdString();
    }
}

TEST(CommandLine, SettingSwitchesReachTheSettings) {
    TDMBase settings;
    ApplySettingSwitches(ParseCommandLine({QStringLiteral("/NOINISAVE"), QStringLiteral("/[title]=My Deck"),
                                           QStringLiteral("/(back)=on")}),
                         settings);
    EXPECT_TRUE(settings.NoIniSave());
    ASSERT_EQ(settings.LabelPresets().size(), 1);
    EXPECT_EQ(settings.LabelPresets()[0].Name, QStringLiteral("[TITLE]"));
    EXPECT_EQ(settings.LabelPresets()[0].Value, QStringLiteral("My Deck"));
    EXPECT_EQ(settings.SectionPresetNames(), QStringList{QStringLiteral("BACK")});
}

// The budget of child builds and the file a child reports to come from the run that started the
// copy, never from the command line: switches of their old names given by hand change nothing.
TEST(CommandLine, NoSwitchSetsTheBudgetOfChildBuildsOrItsReport) {
    const TCommandLine commandLine = ParseCommandLine(
        {QStringLiteral("/CHILDBUDGET=2147483647"), QStringLiteral("/CHILDREPORT=notes.txt"), QStringLiteral("/EXEC")});
    TDMBase settings;
    ApplySettingSwitches(commandLine, settings);
    EXPECT_EQ(settings.ChildBuildBudget(), MaxChildBuilds);
    EXPECT_TRUE(settings.ChildBuildReport().isEmpty());
    EXPECT_TRUE(commandLine.MissingFiles.isEmpty());
    EXPECT_EQ(commandLine.Actions, std::vector{ACTION_EXEC});
}

}  // namespace
}  // namespace tavomir
