// The program run from its command line without a display: exit status and what it prints.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/TestFiles.h"

namespace tavomir {
namespace {

struct TRunResult {
    int ExitCode = -1;
    QString Errors;
};

// Runs the program with no display and a settings folder of the test's own.
TRunResult RunProgram(const QStringList& arguments, const QString& dataHome) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVOMIR_EXECUTABLE), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QString DataFile(const char* name) {
    return qEnvironmentVariable("TAVOMIR_TEST_DATA") + QStringLiteral("/batch/") + QLatin1String(name);
}

class BatchRunTest : public ::testing::Test {
protected:
    QTemporaryDir Home;
};

TEST_F(BatchRunTest, ValidScriptsAreBuiltAndExitZero) {
    const QString scripts[] = {DataFile("empty.tvm"), DataFile("comments.tvm"),
                               QStringLiteral(TAVOMIR_EXAMPLES "/first-deck.tvm"),
                               QStringLiteral(TAVOMIR_EXAMPLES "/shapes.tvm")};
    for (const QString& script : scripts) {
        ASSERT_TRUE(script.startsWith(u'/'));  // an absolute path is no switch
        const TRunResult result = RunProgram({script, QStringLiteral("/exec"), QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 0) << script.toStdString() << '\n' << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("Loading <%1>...").arg(script)));
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("\nDeck valid\n"))) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("\nDeck built ("))) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Incorrect"))) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Line not built"))) << result.Errors.toStdString();
    }
}

TEST_F(BatchRunTest, ScriptsThatCannotBeReadFailWithTheirName) {
    QTemporaryDir folder;
    const QString zipped = testing::WriteFile(folder.filePath(QStringLiteral("deck.zip")), "PK");
    const QString missing = folder.filePath(QStringLiteral("missing.tvm"));
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{missing, QStringLiteral("/EXEC")}, QStringLiteral("I can't find the deck file <%1>").arg(missing)},
        {{folder.path(), QStringLiteral("/EXEC")}, QStringLiteral("I can't find the deck file <%1>").arg(folder.path())},
        {{QStringLiteral("/EXEC")}, QStringLiteral("No script file given")},
        {{zipped, QStringLiteral("/EXEC")}, QStringLiteral("I can't load the deck file <%1>").arg(zipped)},
    };
    for (const auto& testCase : cases) {
        const TRunResult result = RunProgram(testCase.arguments + QStringList{QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 2) << testCase.message.toStdString();
        EXPECT_TRUE(result.Errors.contains(testCase.message)) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Deck valid")));
    }
}

TEST_F(BatchRunTest, WhatCannotBeDoneWithoutABuildIsAFailure) {
    const TRunResult noAction = RunProgram({DataFile("empty.tvm"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(noAction.ExitCode, 2);
    EXPECT_TRUE(noAction.Errors.contains(QStringLiteral("No action given")));

    const TRunResult output = RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC"), QStringLiteral("/CREATEPNG"),
                                          QStringLiteral("/NOINISAVE")},
                                         Home.path());
    EXPECT_EQ(output.ExitCode, 2);
    EXPECT_TRUE(output.Errors.contains(QStringLiteral("Deck valid")));  // validated first
    EXPECT_TRUE(output.Errors.contains(QStringLiteral("/CREATEPNG"))) << output.Errors.toStdString();
}

TEST_F(BatchRunTest, NoIniSaveLeavesTheSettingsFileAlone) {
    const QString settingsFile = Home.filePath(QStringLiteral("Tavomir/Tavomir.ini"));
    RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC"), QStringLiteral("/noinisave")}, Home.path());
    EXPECT_FALSE(QFile::exists(settingsFile));
    RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC")}, Home.path());
    EXPECT_TRUE(QFile::exists(settingsFile));
}

}  // namespace
}  // namespace tavomir
