// Registering a file type with the desktop: the files written, and the program found again
// through the same association files the desktop reads.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/DesktopAssociations.h"
#include "platform/FileTypeRegistration.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// A desktop of its own in a temporary home. The tests run with test-mode standard paths, which
// the registration writes below; the desktop's own variables point the reader at the same place.
class FileTypeRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            Saved.append({name, qgetenv(name)});
        qputenv("HOME", Folder.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Config().toUtf8());
        qputenv("XDG_CONFIG_DIRS", Folder.filePath("etc").toUtf8());
        qputenv("XDG_DATA_HOME", Data().toUtf8());
        qputenv("XDG_DATA_DIRS", Folder.filePath("share").toUtf8());
    }
    QString Data() const { return Folder.filePath(".qttest/share"); }
    QString Config() const { return Folder.filePath(".qttest/config"); }
    void TearDown() override {
        for (const auto& [name, value] : Saved) qputenv(name, value);
    }
    // An executable in a folder of that name.
    QString MakeProgram(const QString& folderName = "my tools") {
        const QString program = testing::WriteFile(Folder.filePath(folderName + "/tavomir"), "#!/bin/sh\n");
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }
    QTemporaryDir Folder;
    QList<std::pair<const char*, QByteArray>> Saved;
};

TEST_F(FileTypeRegistration, WritesTheFilesAndTheDesktopFindsTheProgram) {
    const TFileTypeRegistration registration{".tvm", "Tavomir_script", "Script <&> file", MakeProgram()};
    EXPECT_EQ(RegisteredMimeType(registration), "application/x-tavomir-script");
    ASSERT_EQ(RegisterFileType(registration), "");

    const QString entry = QString::fromUtf8(testing::ReadAll(Data() + "/applications/Tavomir_script.desktop"));
    EXPECT_TRUE(entry.contains("\nExec=\"" + registration.Program + "\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-tavomir-script;\n"));
    const QString package = QString::fromUtf8(testing::ReadAll(Data() + "/mime/packages/Tavomir_script.xml"));
    EXPECT_TRUE(package.contains("<comment>Script &lt;&amp;&gt; file</comment>")) << package.toStdString();
    EXPECT_TRUE(package.contains("<glob pattern=\"*.tvm\"/>"));
    EXPECT_TRUE(testing::ReadAll(Config() + "/mimeapps.list")
                    .contains("[Default Applications]\napplication/x-tavomir-script=Tavomir_script.desktop\n"));

    EXPECT_EQ(DefaultProgramForMimeType(RegisteredMimeType(registration)), registration.Program);
}

TEST_F(FileTypeRegistration, ProgramsInOddlyNamedFoldersAreFoundAgain) {
    // The Exec line escapes these twice over; the reader must undo both.
    for (const QString folderName : {"quote\"d", "dollar$ `tick`", "back\\slash", "all \"$`\\ of them"}) {
        const TFileTypeRegistration registration{".tvm", "Tavomir_script", "Script", MakeProgram(folderName)};
        ASSERT_EQ(RegisterFileType(registration), "");
        EXPECT_EQ(DefaultProgramForMimeType(RegisteredMimeType(registration)), registration.Program)
            << folderName.toStdString();
    }
}

TEST_F(FileTypeRegistration, AnUnwritableFolderIsReported) {
    testing::WriteFile(Data(), "a file where the data folder should be");
    const TFileTypeRegistration registration{".tvm", "Tavomir_script", "Script", MakeProgram()};
    EXPECT_TRUE(RegisterFileType(registration).startsWith("Unable to write to "));
    EXPECT_FALSE(QFile::exists(Config() + "/mimeapps.list"));
}

}  // namespace
}  // namespace tavomir
