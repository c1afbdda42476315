// The program associated with a kind of file, read from association files of a test desktop.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/DesktopAssociations.h"

namespace tavomir {
namespace {

void WriteText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A desktop of its own: config and data folders in a temporary folder.
class DesktopAssociations : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            Saved.append({name, qgetenv(name)});
        qputenv("XDG_CONFIG_HOME", Folder.filePath("config").toUtf8());
        qputenv("XDG_CONFIG_DIRS", Folder.filePath("etc").toUtf8());
        qputenv("XDG_DATA_HOME", Folder.filePath("data").toUtf8());
        // The system's folder stays last: the MIME database lives there.
        qputenv("XDG_DATA_DIRS", (Folder.filePath("share") + ":/usr/share").toUtf8());
        WriteText(Folder.filePath("data/applications/writer.desktop"),
                  "[Desktop Entry]\nName=Writer\nExec=sh %U\n");
        WriteText(Folder.filePath("share/applications/viewer.desktop"),
                  "[Desktop Entry]\nExec=\"/bin/true\" --view %f\n");
        WriteText(Folder.filePath("share/applications/mimeinfo.cache"),
                  "[MIME Cache]\napplication/x-tavomir-cached=viewer.desktop;\n"
                  "application/x-tavomir-test=gone.desktop;\n");
        WriteText(Folder.filePath("share/applications/mimeapps.list"),
                  "[Default Applications]\ntext/plain=viewer.desktop\n");
    }
    void TearDown() override {
        for (const auto& [name, value] : Saved) qputenv(name, value);
    }
    QTemporaryDir Folder;
    QList<std::pair<const char*, QByteArray>> Saved;
};

TEST_F(DesktopAssociations, UserDefaultBeforeSystemDefault) {
    EXPECT_EQ(DefaultProgramForMimeType("text/plain"), "/bin/true");
    EXPECT_EQ(DefaultProgramForMimeType("application/x-tavomir-cached"), "/bin/true");
    WriteText(Folder.filePath("config/mimeapps.list"),
              "[Added Associations]\ntext/plain=viewer.desktop;\n"
              "[Default Applications]\ntext/plain=missing.desktop;writer.desktop;\n");
    EXPECT_TRUE(DefaultProgramForMimeType("text/plain").endsWith("/sh"));
}

TEST_F(DesktopAssociations, ParentTypesAndFiles) {
    // text/csv has no entry of its own and falls back to its parent text/plain.
    EXPECT_EQ(DefaultProgramForMimeType("text/csv"), "/bin/true");
    EXPECT_EQ(DefaultProgramForMimeType("application/x-tavomir-test"), "");  // its entry names no installed program
    EXPECT_EQ(DefaultProgramForMimeType("application/x-nothing-at-all"), "");

    const QString document = Folder.filePath("notes.txt");
    WriteText(document, "some notes\n");
    EXPECT_EQ(AssociatedProgramOfFile(document), "/bin/true");
    EXPECT_EQ(AssociatedProgramOfFile(Folder.filePath("missing.txt")), "");
    EXPECT_EQ(AssociatedProgramOfFile("/bin/sh"), "/bin/sh");  // a program is its own opener
}

}  // namespace
}  // namespace tavomir
