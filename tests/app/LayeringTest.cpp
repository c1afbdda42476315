// The folders of src/ form layers: a file may include headers of its own folder and of the folders
// beneath it, never of a folder above, so each library links only what lies below it.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Bottom to top.
const QStringList LayerOrder = {"platform", "vocabulary", "geometry", "deck", "labels", "linking", "engine",
                                "render",   "text",       "output",   "ui",   "visual", "table",   "app"};

// Calls visit with the path under the root and the text of every source file whose first folder
// under the root is a layer, with the index of that layer; an unreadable file is reported as such.
void VisitLayerSources(const QString& sourceRoot, QStringList& violations,
                       const std::function<void(const QString& relative, qsizetype layer, const QString& text)>& visit) {
    const QDir root(sourceRoot);
    QDirIterator files(sourceRoot, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = root.relativeFilePath(files.next());
        const qsizetype ownLayer = LayerOrder.indexOf(relative.section(u'/', 0, 0));
        if (ownLayer < 0) continue;
        QFile file(files.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            violations.append(relative + QStringLiteral(": unreadable"));
            continue;
        }
        visit(relative, ownLayer, QString::fromUtf8(file.readAll()));
    }
    violations.sort();
}

// "folder/File.cpp: includes above/Header.h" for every include of a header from a folder above
// the including file's own (first) folder under the root.
QStringList UpwardIncludes(const QString& sourceRoot) {
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*["<]([A-Za-z_]+)/([^">]+)[">])"),
                                                QRegularExpression::MultilineOption);
    QStringList violations;
    VisitLayerSources(sourceRoot, violations, [&](const QString& relative, qsizetype ownLayer, const QString& text) {
        for (auto match = includeLine.globalMatch(text); match.hasNext();) {
            const auto include = match.next();
            if (LayerOrder.indexOf(include.captured(1)) > ownLayer)
                violations.append(relative + QStringLiteral(": includes ") + include.captured(1) + u'/' +
                                  include.captured(2));
        }
    });
    return violations;
}

// The files of the layers from first to last whose text matches the pattern.
QStringList FilesMatching(const QString& sourceRoot, const QString& first, const QString& last,
                          const QRegularExpression& pattern) {
    const qsizetype from = LayerOrder.indexOf(first), to = LayerOrder.indexOf(last);
    QStringList files;
    VisitLayerSources(sourceRoot, files, [&](const QString& relative, qsizetype layer, const QString& text) {
        if (layer >= from && layer <= to && text.contains(pattern)) files.append(relative);
    });
    return files;
}

// The core below the windows knows the main window only by its roles.
QStringList FilesBelowTheWindowsNamingTheMainWindow(const QString& sourceRoot) {
    static const QRegularExpression name(QStringLiteral(R"(\bIMainWindow\b)"));
    return FilesMatching(sourceRoot, QStringLiteral("platform"), QStringLiteral("output"), name);
}

// The build and its drawing take an evaluator and a log, never the validation engine.
QStringList DrawingFilesIncludingTheEngine(const QString& sourceRoot) {
    static const QRegularExpression engineInclude(QStringLiteral(R"(^\s*#\s*include\s*["<]engine/)"),
                                                  QRegularExpression::MultilineOption);
    return FilesMatching(sourceRoot, QStringLiteral("render"), QStringLiteral("output"), engineInclude);
}

TEST(Layering, NoFileIncludesAHeaderOfAFolderAboveItsOwn) {
    const QStringList violations = UpwardIncludes(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(violations.isEmpty()) << violations.join(u'\n').toStdString();
}

// The scan itself: an upward include is found in a nested folder and in either include form;
// includes of the own folder, of folders beneath and of system headers pass.
TEST(Layering, TheScanFindsUpwardIncludes) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = [&](const QString& path, const QByteArray& text) { testing::WriteFile(root.filePath(path), text); };
    write("platform/Clean.cpp", "#include <QString>\n#include \"platform/Other.h\"\n");
    write("deck/Fine.h", "#include \"vocabulary/Tables.h\"\n#include \"platform/Files.h\"\n#include \"deck/TDeck.h\"\n");
    write("vocabulary/Up.cpp", "// uses the deck\n  #  include \"deck/TDeck.h\"\n");
    write("engine/widgets/Form.cpp", "#include <ui/TfrmMain.h>\n#include \"engine/TEngine.h\"\n");
    write("notalayer/Any.cpp", "#include \"app/TBatchRun.h\"\n");
    EXPECT_EQ(UpwardIncludes(root.path()),
              (QStringList{"engine/widgets/Form.cpp: includes ui/TfrmMain.h", "vocabulary/Up.cpp: includes deck/TDeck.h"}));
}

TEST(Layering, NoFileBelowTheWindowsNamesTheMainWindow) {
    const QStringList files = FilesBelowTheWindowsNamingTheMainWindow(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(files.isEmpty()) << files.join(u'\n').toStdString();
}

// The scans by name and by include: only whole names count, only the layers asked for are read,
// and an engine header counts in either include form, but not in a comment or a longer folder name.
TEST(Layering, TheScansFindTheMainWindowAndEngineIncludesWhereTheyDoNotBelong) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = [&](const QString& path, const QByteArray& text) { testing::WriteFile(root.filePath(path), text); };
    write("deck/host/Roles.h", "class IMainWindow;\n");
    write("platform/Fine.h", "class IMainWindowRoles;\nclass TMainWindow;\n");
    write("ui/TfrmMain.h", "class TfrmMain : public IMainWindow {};\n");
    write("app/Batch.cpp", "IMainWindow* window = nullptr;\n");
    write("render/Draw.cpp", "#include \"engine/TEngine.h\"\n");
    write("text/Fonts.cpp", "  #  include <engine/IEngineWindows.h>\n");
    write("output/Pages.cpp", "// not \"engine/TEngine.h\"\n#include \"engineering/Units.h\"\n#include \"labels/L.h\"\n");
    write("linking/Pass.cpp", "#include \"engine/TEngine.h\"\n");
    EXPECT_EQ(FilesBelowTheWindowsNamingTheMainWindow(root.path()), QStringList{"deck/host/Roles.h"});
    EXPECT_EQ(DrawingFilesIncludingTheEngine(root.path()), (QStringList{"render/Draw.cpp", "text/Fonts.cpp"}));
}

}  // namespace
}  // namespace tavomir
