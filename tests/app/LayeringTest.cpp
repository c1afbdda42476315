// The folders of src/ form layers: a file may include headers of its own folder and of the folders
// beneath it, never of a folder above, so each library links only what lies below it. Below the
// windows nothing reaches for the program-wide settings module or moves the process's current
// folder: a run reads its settings snapshot and resolves names against its deck's folder. Below
// the windows no file outside a widgets/ folder includes a header of a widget module, so the
// models of the table and the visual editor stay usable without a window.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "render/DirectiveExecutors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Bottom to top.
const QStringList LayerOrder = {"platform", "vocabulary", "geometry", "deck",    "labels",
                                "linking",  "engine",     "render",   "text",    "output",
                                "table",    "visual",     "session",  "ui",      "app"};

// The text of every source file under the root whose (first) folder is a layer, by its path
// relative to the root; an unreadable file has no text.
std::vector<std::pair<QString, std::optional<QString>>> LayerSources(const QString& sourceRoot) {
    std::vector<std::pair<QString, std::optional<QString>>> sources;
    const QDir root(sourceRoot);
    QDirIterator files(sourceRoot, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = root.relativeFilePath(files.next());
        if (!LayerOrder.contains(relative.section(u'/', 0, 0))) continue;
        QFile file(files.filePath());
        if (!file.open(QIODevice::ReadOnly)) sources.emplace_back(relative, std::nullopt);
        else sources.emplace_back(relative, QString::fromUtf8(file.readAll()));
    }
    return sources;
}

qsizetype LayerOf(const QString& relative) { return LayerOrder.indexOf(relative.section(u'/', 0, 0)); }

// "folder/File.cpp: includes above/Header.h" for every include of a header from a folder above
// the including file's own (first) folder under the root.
QStringList UpwardIncludes(const QString& sourceRoot) {
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*["<]([A-Za-z_]+)/([^">]+)[">])"),
                                                QRegularExpression::MultilineOption);
    QStringList violations;
    for (const auto& [relative, text] : LayerSources(sourceRoot)) {
        const qsizetype ownLayer = LayerOf(relative);
        if (!text) {
            violations.append(relative + QStringLiteral(": unreadable"));
            continue;
        }
        for (auto match = includeLine.globalMatch(*text); match.hasNext();) {
            const auto include = match.next();
            if (LayerOrder.indexOf(include.captured(1)) > ownLayer)
                violations.append(relative + QStringLiteral(": includes ") + include.captured(1) + u'/' +
                                  include.captured(2));
        }
    }
    violations.sort();
    return violations;
}

// "folder/File.cpp: calls DMBase()" or "...: calls QDir::setCurrent" for every file below the
// windows that reaches for the settings module through its global accessor (its declaration and
// definition, typed "TDMBase* DMBase()", are no calls) or changes the process's current folder.
QStringList ProcessWideCallsBelowWindows(const QString& sourceRoot) {
    static const QRegularExpression moduleCall(QStringLiteral(R"((?<!\* )(?<![\w~:])DMBase\s*\(\s*\))"));
    static const QRegularExpression folderChange(QStringLiteral(R"(\bQDir\s*::\s*setCurrent\b)"));
    const qsizetype windows = LayerOrder.indexOf(QStringLiteral("ui"));
    QStringList violations;
    for (const auto& [relative, text] : LayerSources(sourceRoot)) {
        if (LayerOf(relative) >= windows) continue;
        if (!text) {
            violations.append(relative + QStringLiteral(": unreadable"));
            continue;
        }
        if (text->contains(moduleCall)) violations.append(relative + QStringLiteral(": calls DMBase()"));
        if (text->contains(folderChange)) violations.append(relative + QStringLiteral(": calls QDir::setCurrent"));
    }
    violations.sort();
    return violations;
}

// The files of the layers from first to last whose text matches the pattern.
QStringList FilesMatching(const QString& sourceRoot, const QString& first, const QString& last,
                          const QRegularExpression& pattern) {
    const qsizetype from = LayerOrder.indexOf(first), to = LayerOrder.indexOf(last);
    QStringList files;
    for (const auto& [relative, text] : LayerSources(sourceRoot)) {
        const qsizetype layer = LayerOf(relative);
        if (layer >= from && layer <= to && (!text || text->contains(pattern))) files.append(relative);
    }
    files.sort();
    return files;
}

// Qt's modules (and the script editor's) that need widgets.
const QStringList WidgetModules = {"QtWidgets", "QtPrintSupport", "QtCharts", "QtOpenGLWidgets", "QtSvgWidgets", "Qsci"};

// Whether an include names a widget module's header: "<QtWidgets/QDialog>", the module's own
// "<QtWidgets>", or a bare "<QDialog>" that one of the module folders under the headers root holds.
bool IsWidgetHeader(const QString& included, const QString& qtHeadersRoot) {
    const QString module = included.section(u'/', 0, 0);
    if (WidgetModules.contains(module)) return true;
    if (included.contains(u'/')) return false;
    for (const QString& widgetModule : WidgetModules)
        if (QFileInfo(qtHeadersRoot + u'/' + widgetModule + u'/' + included).isFile()) return true;
    return false;
}

// "folder/File.h: includes QDialog" for every include of a widget header by a file below the
// windows that is not in a widgets/ folder (a lower folder's windows live there, in a target of
// their own that only the windows link).
QStringList WidgetIncludesBelowTheWindows(const QString& sourceRoot, const QString& qtHeadersRoot) {
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*["<]([^">]+)[">])"),
                                                QRegularExpression::MultilineOption);
    const qsizetype windows = LayerOrder.indexOf(QStringLiteral("ui"));
    QStringList violations;
    for (const auto& [relative, text] : LayerSources(sourceRoot)) {
        if (LayerOf(relative) >= windows || relative.contains(QStringLiteral("/widgets/"))) continue;
        if (!text) {
            violations.append(relative + QStringLiteral(": unreadable"));
            continue;
        }
        for (auto match = includeLine.globalMatch(*text); match.hasNext();) {
            const QString included = match.next().captured(1);
            if (IsWidgetHeader(included, qtHeadersRoot)) violations.append(relative + QStringLiteral(": includes ") + included);
        }
    }
    violations.sort();
    return violations;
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

// The windows and batch mode run a deck through its session: neither validates with the engine
// nor builds with the build driver itself.
QStringList WindowFilesRunningTheEngineOrTheBuild(const QString& sourceRoot) {
    static const QRegularExpression run(QStringLiteral(R"(\bTBuildDriver\b|\bBuildDeckWithinMemory\b|)"
                                                       R"(\w*[Ee]ngine\w*(\(\))?\s*(\.|->)\s*ValidateDeck\s*\()"));
    return FilesMatching(sourceRoot, QStringLiteral("ui"), QStringLiteral("app"), run);
}

// What draws a card works on the card state it is handed; the deck's own state is the build's,
// reached through the deck's build facade.
QStringList DrawingFilesReachingTheDecksCardState(const QString& sourceRoot) {
    static const QRegularExpression reach(QStringLiteral(R"((\.|->)\s*CardState\s*\(\s*\))"));
    return FilesMatching(sourceRoot, QStringLiteral("render"), QStringLiteral("text"), reach);
}

// Label functions, frame functions and the checks they use work on the card they are handed (its
// state and result, the deck read only); the deck's accessors of its own card state would reach
// past the card to the state the deck keeps for validation and the windows.
QStringList LabelFilesReachingTheDecksCardState(const QString& sourceRoot) {
    static const QRegularExpression reach(QStringLiteral(
        R"((\.|->)\s*(CardState|Run|Labels|LabelTable|Frames|FrameTags|Colors|Icons|OutputTables|Tags|)"
        R"(Conditions|Remembered|Resources|HtmlStyleTags|HtmlFit|HtmlImages|Tracks|Pen|Layer)\s*\(\s*\))"));
    return FilesMatching(sourceRoot, QStringLiteral("labels"), QStringLiteral("labels"), reach);
}

// Writes the scans' fixture files: a path below the folder, and the file's text.
auto WriterUnder(const QTemporaryDir& root) {
    return [&root](const QString& path, const QByteArray& text) { testing::WriteFile(root.filePath(path), text); };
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
    const auto write = WriterUnder(root);
    write("platform/Clean.cpp", "#include <QString>\n#include \"platform/Other.h\"\n");
    write("deck/Fine.h", "#include \"vocabulary/Tables.h\"\n#include \"platform/Files.h\"\n#include \"deck/TDeck.h\"\n");
    write("vocabulary/Up.cpp", "// uses the deck\n  #  include \"deck/TDeck.h\"\n");
    write("engine/widgets/Form.cpp", "#include <ui/TfrmMain.h>\n#include \"engine/TEngine.h\"\n");
    write("notalayer/Any.cpp", "#include \"app/TBatchRun.h\"\n");
    EXPECT_EQ(UpwardIncludes(root.path()),
              (QStringList{"engine/widgets/Form.cpp: includes ui/TfrmMain.h", "vocabulary/Up.cpp: includes deck/TDeck.h"}));
}

TEST(Layering, NothingBelowTheWindowsReadsTheSettingsModuleOrMovesTheCurrentFolder) {
    const QStringList violations = ProcessWideCallsBelowWindows(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(violations.isEmpty()) << violations.join(u'\n').toStdString();
}

// The scan itself: calls are found in any form and nested folder below the windows; the
// accessor's own declaration and definition, other names ending in it, and the windows and the
// program above them pass.
TEST(Layering, TheScanFindsModuleCallsAndFolderChangesBelowTheWindows) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = WriterUnder(root);
    write("deck/TDMBase.h", "TDMBase* DMBase();\nclass TDMBase {\n    ~TDMBase();\n};\n");
    write("deck/TDMBase.cpp", "TDMBase* DMBase() { return Instance; }\nTDMBase::~TDMBase() {}\n");
    write("engine/Reads.cpp", "if (const TDMBase* base = DMBase ( )) return;\n");
    write("render/steps/Moves.cpp", "QDir :: setCurrent(folder);\n");
    write("output/Both.cpp", "return DMBase()->PdfAuthor();\nQDir::setCurrent(f);\n");
    write("ui/Window.cpp", "DMBase()->SetRunning(false);\nQDir::setCurrent(f);\n");
    write("app/Main.cpp", "DMBase();\n");
    EXPECT_EQ(ProcessWideCallsBelowWindows(root.path()),
              (QStringList{"engine/Reads.cpp: calls DMBase()", "output/Both.cpp: calls DMBase()",
                           "output/Both.cpp: calls QDir::setCurrent", "render/steps/Moves.cpp: calls QDir::setCurrent"}));
}

TEST(Layering, NoModelBelowTheWindowsIncludesAWidgetHeader) {
    const QString qtHeaders = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    ASSERT_TRUE(QFileInfo(qtHeaders + QStringLiteral("/QtWidgets/QWidget")).isFile())
        << "no Qt widget headers under " << qtHeaders.toStdString();
    const QStringList violations = WidgetIncludesBelowTheWindows(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"), qtHeaders);
    EXPECT_TRUE(violations.isEmpty()) << violations.join(u'\n').toStdString();
}

// The scan itself: widget headers count in every form and in any folder below the windows, the
// visual editor's model included; a widgets/ folder, the windows above, and headers of Qt Core
// and Gui pass.
TEST(Layering, TheScanFindsWidgetHeadersInTheModels) {
    QTemporaryDir root;
    QTemporaryDir headers;
    ASSERT_TRUE(root.isValid() && headers.isValid());
    const auto write = WriterUnder(root);
    testing::WriteFile(headers.filePath("QtWidgets/QDialog"), "");
    testing::WriteFile(headers.filePath("QtGui/QImage"), "");
    write("visual/TVisualObject.h", "#include <QImage>\n#include <QDialog>\n");
    write("visual/widgets/TfrmVisual.cpp", "#include <QDialog>\n");
    write("table/Layout.cpp", "  #  include \"QtWidgets/QLabel\"\n#include <QtPrintSupport>\n");
    write("render/Fine.cpp", "#include <QtGui/QImage>\n#include \"render/QDialog\"\n");
    write("deck/Editor.cpp", "#include <Qsci/qsciscintilla.h>\n");
    write("ui/TfrmMain.cpp", "#include <QDialog>\n");
    EXPECT_EQ(WidgetIncludesBelowTheWindows(root.path(), headers.path()),
              (QStringList{"deck/Editor.cpp: includes Qsci/qsciscintilla.h", "table/Layout.cpp: includes QtPrintSupport",
                           "table/Layout.cpp: includes QtWidgets/QLabel", "visual/TVisualObject.h: includes QDialog"}));
}

TEST(Layering, NoFileBelowTheWindowsNamesTheMainWindow) {
    const QStringList files = FilesBelowTheWindowsNamingTheMainWindow(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(files.isEmpty()) << files.join(u'\n').toStdString();
}

TEST(Layering, NoDrawingFileIncludesTheEngine) {
    const QStringList files = DrawingFilesIncludingTheEngine(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(files.isEmpty()) << files.join(u'\n').toStdString();
}

// The scans by name and by include: only whole names count, only the layers asked for are read,
// and an engine header counts in either include form, but not in a comment or a longer folder name.
TEST(Layering, TheScansFindTheMainWindowAndEngineIncludesWhereTheyDoNotBelong) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = WriterUnder(root);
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

// Executors share the deck between the cards drawn side by side, so they get it read only.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<TExecutorCall>().Deck)>>);

TEST(Layering, DrawingTakesTheCardStateItIsHandedNotTheDecks) {
    const QStringList files = DrawingFilesReachingTheDecksCardState(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(files.isEmpty()) << files.join(u'\n').toStdString();
}

// A call on a deck object or pointer counts, in render and text only; the build facade's own
// accessor and a mention in a comment's words do not.
TEST(Layering, TheScanFindsTheDecksCardStateInTheDrawing) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = WriterUnder(root);
    write("render/Line.cpp", "QImage& target = FDeck.CardState().TargetImage();\n");
    write("text/Fit.cpp", "const auto& state = deck->CardState ( );\n");
    write("render/Driver.cpp", "TCardState& home = FBuild->DeckCardState();\n// the card state of the pass\n");
    write("output/Save.cpp", "deck.CardState().ImageOutput = output;\n");
    write("deck/TDeck.h", "TCardState& CardState() { return *FCardStateInUse; }\n");
    EXPECT_EQ(DrawingFilesReachingTheDecksCardState(root.path()), (QStringList{"render/Line.cpp", "text/Fit.cpp"}));
}

TEST(Layering, LabelFunctionsTakeTheCardStateTheyAreHandedNotTheDecks) {
    const QStringList files = LabelFilesReachingTheDecksCardState(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(files.isEmpty()) << files.join(u'\n').toStdString();
}

// Any of the deck's accessors of its card state counts, on a deck object or pointer, in labels
// only; the card's own groups read as fields, and a function of that name with arguments, do not.
TEST(Layering, TheScanFindsTheDecksCardStateInTheLabelFunctions) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = WriterUnder(root);
    write("labels/Ranges.cpp", "cursors = deck.Run().RangeCursors;\n");
    write("labels/Frames.cpp", "FDeck->Frames ( ).Count();\n");
    write("labels/Tags.cpp", "const TCardState& state = card.Deck.CardState();\n");
    write("labels/Fields.cpp", "card.State.Carried.Labels.Set(name, value);\ncard.State.Carried.Run.Counters;\n");
    write("labels/Calls.cpp", "CountFrames(card.State, mask);\nlabels.Find(name);\n");
    write("engine/Pass.cpp", "deck.Labels();\n");
    EXPECT_EQ(LabelFilesReachingTheDecksCardState(root.path()),
              (QStringList{"labels/Frames.cpp", "labels/Ranges.cpp", "labels/Tags.cpp"}));
}

TEST(Layering, TheWindowsAndBatchModeRunDecksThroughTheirSessions) {
    const QStringList files = WindowFilesRunningTheEngineOrTheBuild(QStringLiteral(TAVOMIR_SOURCE_ROOT "/src"));
    EXPECT_TRUE(files.isEmpty()) << files.join(u'\n').toStdString();
}

// The scan finds the engine's validation called on an engine object or through an accessor, and
// the build driver or the guarded build named anywhere in the windows or batch mode; a host's own
// ValidateDeck and the session's files below the windows do not count.
TEST(Layering, TheScanFindsValidationsAndBuildsInTheWindowsAndBatchMode) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = WriterUnder(root);
    write("ui/Run.cpp", "FEngine->ValidateDeck(*deck, text);\n");
    write("ui/Other.cpp", "window.Engine().ValidateDeck(deck, text, roles);\n");
    write("app/Batch.cpp", "TBuildDriver driver(engine, log, executors, steps);\n");
    write("app/Memory.cpp", "BuildDeckWithinMemory(driver, deck, log);\n");
    write("ui/Host.cpp", "void ValidateDeck() override { FWindow.actValidateExecute(); }\nFHost.ValidateDeck();\n");
    write("ui/Names.cpp", "TBuildDrivers drivers;\n");
    write("session/TDeckSession.cpp", "FEngine.ValidateDeck(FDeck, text, roles);\nTBuildDriver driver;\n");
    EXPECT_EQ(WindowFilesRunningTheEngineOrTheBuild(root.path()),
              (QStringList{"app/Batch.cpp", "app/Memory.cpp", "ui/Other.cpp", "ui/Run.cpp"}));
}

}  // namespace
}  // namespace tavomir
