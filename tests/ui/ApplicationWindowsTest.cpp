// The program's windows in their order of creation, and the single-instance lock.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/SettingsFile.h"
#include "ui/TApplicationWindows.h"
#include "ui/TSingleInstance.h"
#include "ui/TfrmMain.h"
#include "ui/VocabularyCheck.h"

namespace tavomir {
namespace {

TEST(ApplicationWindows, TheMainWindowComesFirstAndTheWaitWindowLast) {
    QFile::remove(SettingsFileName());
    const TApplicationWindows windows;
    EXPECT_EQ(windows.CreationOrder(),
              (QStringList{"frmMain", "frmScriptList", "frmTable", "frmHelp", "frmWPTools", "frmSections",
                           "frmRenderings", "frmPlaceholders", "frmGameIcons", "frmSimulator", "frmWait"}));
    EXPECT_EQ(windows.Window("frmMain"), &windows.Main());
    EXPECT_TRUE(windows.Main().windowTitle().startsWith(QStringLiteral("Tavomir - Ver. ")));
    QFile::remove(SettingsFileName());
}

// The tables the program ships give the user no "Error " box at start-up.
TEST(VocabularyCheck, TheShippedTablesHaveFlagLettersExactlyWhereTheyHaveAFlagsParameter) {
    EXPECT_EQ(InconsistentFlagDirectives(), QStringList());
}

TEST(SingleInstance, ASecondHolderOfTheLockIsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TSingleInstance first(folder.filePath("Tavomir.lock"));
    TSingleInstance second(folder.filePath("Tavomir.lock"));
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
}

}  // namespace
}  // namespace tavomir
