// The folders of src/ form layers: a file may include headers of its own folder and of the folders
// beneath it, never of a folder above, so each library links only what lies below it.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Bottom to top.
const QStringList LayerOrder = {"platform", "vocabulary", "geometry", "deck", "labels", "linking", "engine",
                                "render",   "text",       "output",   "ui",   "visual", "table",   "app"};

// "folder/File.cpp: includes above/Header.h" for every include of a header from a folder above
// the including file's own (first) folder under the root.
QStringList UpwardIncludes(const QString& sourceRoot) {
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*["<]([A-Za-z_]+)/([^">]+)[">])"),
                                                QRegularExpression::MultilineOption);
    QStringList violations;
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
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = includeLine.globalMatch(text); match.hasNext();) {
            const auto include = match.next();
            if (LayerOrder.indexOf(include.captured(1)) > ownLayer)
                violations.append(relative + QStringLiteral(": includes ") + include.captured(1) + u'/' +
                                  include.captured(2));
        }
    }
    violations.sort();
    return violations;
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

}  // namespace
}  // namespace tavomir
