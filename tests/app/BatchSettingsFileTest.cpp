// A batch run whose settings file the program cannot use as it is: one behind a folder the
// program may not enter (the data folder or one above it), or one whose lock file is a FIFO. The
// run is a user's: a script of two cards built into PNG files, its status and what it prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <string>

#include "app/BatchProgram.h"
#include "support/FifoReaders.h"
#include "support/PermissionBits.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;
using testing::TRunWatch;

class BatchSettingsFileTest : public ::testing::Test {
protected:
    TRunResult Run(const TRunWatch& watch) {
        const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("s.tvm")), "CARDS=2\nCARDSIZE=2,2\nDPI=50\n");
        return RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out()}, Home.path(),
                          QProcessEnvironment::systemEnvironment(), 120000, watch);
    }
    QString Out() const { return Folder.filePath(QStringLiteral("o")) + u'/'; }
    QStringList Cards() const { return QDir(Out()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name); }

    QTemporaryDir Home, Folder;
    const QString DataFolder = Home.filePath(QStringLiteral("Tavomir"));
    const QString SettingsFile = DataFolder + QStringLiteral("/Tavomir.ini");
    const QByteArray Settings = "[main]\nautosave=0\n";
};

// A data folder of mode 000, or one without search permission, holding a settings file, or such a
// folder above the data folder: the file is there, so the run refuses it as one that cannot be
// read, says so, builds with the defaults, writes nothing in the folder and fails. The program
// runs without root's passing of permission bits, as any other user's.
TEST_F(BatchSettingsFileTest, ASettingsFileBehindAFolderThatMayNotBeEnteredIsRefusedAndTheRunFails) {
    testing::WriteFile(SettingsFile, Settings);
    const TRunWatch asAnyUser{testing::DropPermissionPassing, {}};
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& closedFolder : {DataFolder, Home.path()}) {
        for (const QFileDevice::Permissions closed : {QFileDevice::Permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner}) {
            SCOPED_TRACE(closedFolder.toStdString() + ' ' + std::to_string(int(closed)));
            ASSERT_TRUE(QFile::setPermissions(closedFolder, closed));
            const TRunResult run = Run(asAnyUser);
            ASSERT_TRUE(QFile::setPermissions(closedFolder, owner));
            EXPECT_EQ(run.ExitCode, 2) << run.Errors.toStdString();
            EXPECT_TRUE(run.Errors.contains(
                QStringLiteral("Settings file <%1> not read, cannot be read: default settings used").arg(SettingsFile)))
                << run.Errors.toStdString();
            EXPECT_FALSE(run.Errors.contains(QStringLiteral("cannot be created"))) << run.Errors.toStdString();
            EXPECT_FALSE(run.Errors.contains(QStringLiteral("Settings not saved"))) << run.Errors.toStdString();
            EXPECT_EQ(Cards().size(), 2) << run.Errors.toStdString();
            EXPECT_EQ(testing::ReadAll(SettingsFile), Settings);
            EXPECT_EQ(QDir(DataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                      QStringList{QStringLiteral("Tavomir.ini")});
            QDir(Out()).removeRecursively();
        }
    }
}

// A FIFO where the lock file goes: the settings save at the end of the run never opens it (which
// would block for ever), the run says why its settings were not saved and keeps its status, and
// the settings file and the FIFO stay as they were.
TEST_F(BatchSettingsFileTest, AFifoWhereTheLockFileGoesRefusesTheSaveWithoutBlockingTheRun) {
    testing::WriteFile(SettingsFile, Settings);
    const QString lockName = SettingsFile + QStringLiteral(".lock");
    ASSERT_EQ(::mkfifo(QFile::encodeName(lockName).constData(), 0600), 0);
    bool opened = false;
    const TRunResult run = Run({{}, [&] { opened = testing::LetFifoReaderGo(lockName) || opened; }});
    EXPECT_FALSE(opened) << "the lock file was opened to read";
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(
        QStringLiteral("Settings not saved: Unable to write to %1: the lock file <%2> is not a regular file").arg(SettingsFile, lockName)))
        << run.Errors.toStdString();
    EXPECT_EQ(Cards().size(), 2) << run.Errors.toStdString();
    EXPECT_EQ(testing::ReadAll(SettingsFile), Settings);
    struct stat lock {};
    ASSERT_EQ(::lstat(QFile::encodeName(lockName).constData(), &lock), 0);
    EXPECT_TRUE(S_ISFIFO(lock.st_mode));
}

}  // namespace
}  // namespace tavomir
