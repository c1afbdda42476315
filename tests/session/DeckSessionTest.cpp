// A deck's session: validation and build with the tab's own range, the window told what each step
// changed, the build's options, the window's hooks around the steps, the Tabletop Simulator export
// that builds the whole deck first, and the cycle build over a script held in memory.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include "deck/store/TDMData.h"
#include "engine/THeadlessEngineWindows.h"
#include "session/DeckSessionFixture.h"
#include "session/TScriptTextLines.h"
#include "support/DrawnCards.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"

namespace tavomir::testing {
namespace {

const QString SixCards = QStringLiteral("CARDS=6\nCARDSIZE=1,1\nDPI=30\nRECTANGLE=1-6,0,0,100%,100%,#00FF00\n");

TEST_F(DeckSessionTest, TheWindowLearnsWhatEachStepChanged) {
    TDeckSession& session = AddTab();
    ASSERT_TRUE(session.Validate(SixCards).Valid) << LogText().toStdString();
    EXPECT_EQ(Window.UpdatedDecks.back(), &session.Deck());
    // The tab's range took the validation's cards; a range shown in no window leaves the boxes.
    EXPECT_EQ(session.Range().GetRangeStart(), QStringLiteral("1"));
    EXPECT_EQ(session.Range().GetRangeEnd(), QStringLiteral("6"));
    EXPECT_FALSE(Window.Calls.contains(QStringLiteral("SetRangeStart(1)")));
    Window.UpdatedDecks.clear();
    EXPECT_TRUE(session.Build().Built) << LogText().toStdString();
    ASSERT_FALSE(Window.UpdatedDecks.isEmpty());
    EXPECT_TRUE(session.Deck().Document().Built);
    // Shown, the range goes into the boxes.
    session.Range().ShowIn(&Window);
    EXPECT_EQ(Window.GetRangeStart(), QStringLiteral("1"));
    EXPECT_EQ(Window.GetRangeEnd(), QStringLiteral("6"));
}

// Two tabs of one window: the second builds its own whole deck while the first one's range, typed
// into the boxes, stays the first one's.
TEST_F(DeckSessionTest, EachTabBuildsWithItsOwnRange) {
    TDeckSession& first = AddTab(QStringLiteral("first.tvm"));
    first.Range().ShowIn(&Window);
    Window.SetRangeStart(QStringLiteral("2"));
    Window.SetRangeEnd(QStringLiteral("3"));
    ASSERT_TRUE(first.Validate(SixCards).Valid);
    ASSERT_TRUE(first.Build().Built);
    EXPECT_EQ(DrawnCards(first.Deck()), QList<int>({2, 3}));

    TDeckSession& second = AddTab(QStringLiteral("second.tvm"));
    ASSERT_TRUE(second.Validate(SixCards).Valid);
    ASSERT_TRUE(second.Build().Built);
    EXPECT_EQ(DrawnCards(second.Deck()), QList<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Window.GetRangeStart(), QStringLiteral("2"));

    // The second tab comes to the front: the boxes show its range, the first keeps what it had.
    first.Range().ShowIn(nullptr);
    second.Range().ShowIn(&Window);
    EXPECT_EQ(Window.GetRangeStart(), QStringLiteral("1"));
    EXPECT_EQ(Window.GetRangeEnd(), QStringLiteral("6"));
    EXPECT_EQ(first.Range().GetRangeStart(), QStringLiteral("2"));
    EXPECT_EQ(first.Range().GetRangeEnd(), QStringLiteral("3"));
}

// A build of a range, the tab's or RENDER's, leaves the other cards out by choice: the PDF and the
// animation are written with the range's cards, and no card failed.
TEST_F(DeckSessionTest, ThePdfAndAnimationOfARangesBuildAreWrittenWithItsCards) {
    const struct {
        const char* Name;
        const char* Start;
        const char* End;
        TBuildOptions Options;
    } builds[] = {
        {"tab", "2", "3", {}},
        {"render", "", "", {QStringLiteral("2,3"), 0, 1, false}},
    };
    for (const auto& build : builds) {
        SCOPED_TRACE(build.Name);
        TDeckSession& session = AddTab(QLatin1String(build.Name) + QStringLiteral(".tvm"));
        ASSERT_TRUE(session.Validate(SixCards).Valid);
        session.Range().SetRangeStart(QLatin1String(build.Start));
        session.Range().SetRangeEnd(QLatin1String(build.End));
        ASSERT_TRUE(session.Build(build.Options).Built) << LogText().toStdString();
        ASSERT_EQ(DrawnCards(session.Deck()), QList<int>({2, 3}));
        EXPECT_FALSE(session.HasFailedCards());
        TPdfOutputRequest pdf;
        pdf.FileName = Folder.filePath(QLatin1String(build.Name) + QStringLiteral(".pdf"));
        EXPECT_TRUE(session.SavePdf(pdf)) << LogText().toStdString();
        EXPECT_TRUE(QFile::exists(pdf.FileName));
        TGifAnimationRequest gif;
        gif.FileName = Folder.filePath(QLatin1String(build.Name) + QStringLiteral(".gif"));
        EXPECT_TRUE(session.SaveGifAnimation(gif)) << LogText().toStdString();
        EXPECT_EQ(QImageReader(gif.FileName).imageCount(), 2);
    }
    EXPECT_FALSE(LogText().contains(QStringLiteral("no image in the card store"))) << LogText().toStdString();
}

TEST_F(DeckSessionTest, TheBuildTakesTheRangeResolutionAndOversamplingItIsGiven) {
    const struct {
        const char* Name;
        TBuildOptions Options;
        bool Built;
        QList<int> Drawn;
        int Dpi;
    } cases[] = {
        {"as validated", {}, true, {1, 2, 3, 4, 5, 6}, 30},
        {"a RENDER range", {QStringLiteral("2,5"), 0, 1, false}, true, {2, 5}, 30},
        {"another resolution", {QString(), 60, 1, false}, true, {1, 2, 3, 4, 5, 6}, 60},
        // A card of millions of pixels a side is past the bitmap budget: nothing is built.
        {"past the budget", {QString(), 30, 100000, false}, false, {}, 30},
    };
    for (const auto& test : cases) {
        TDeckSession& session = AddTab(QString::fromLatin1(test.Name) + QStringLiteral(".tvm"));
        ASSERT_TRUE(session.Validate(SixCards).Valid) << test.Name;
        const TSessionBuild build = session.Build(test.Options);
        EXPECT_EQ(build.Built, test.Built) << test.Name << "\n" << LogText().toStdString();
        EXPECT_EQ(session.Deck().Document().Built, test.Built) << test.Name;
        if (test.Built) EXPECT_EQ(DrawnCards(session.Deck()), test.Drawn) << test.Name;
        EXPECT_EQ(session.Deck().Geometry().Dpi, test.Dpi) << test.Name;
    }
}

// The window saves the script before every build, and shows what a step changed after it.
TEST_F(DeckSessionTest, TheHooksRunAroundTheStepsAndTheirAnswerCounts) {
    TDeckSession& session = AddTab();
    QStringList events;
    bool saved = false;
    session.SetHooks({[&] {
                          events.append(QStringLiteral("save"));
                          return saved;
                      },
                      [&] { events.append(QStringLiteral("validated")); },
                      [&] { events.append(QStringLiteral("built")); }});
    ASSERT_TRUE(session.Validate(SixCards).Valid);
    EXPECT_FALSE(session.Build().Built);
    EXPECT_FALSE(session.Deck().Document().Built);
    saved = true;
    EXPECT_TRUE(session.Build().Built);
    EXPECT_EQ(events, QStringList({"validated", "save", "save", "built"}));
    // A deck that is not valid is not built, and nobody is asked to save it.
    events.clear();
    EXPECT_FALSE(session.Validate(QStringLiteral("CARDS=1\nENDIF")).Valid);
    EXPECT_FALSE(session.Build().Built);
    EXPECT_EQ(events, QStringList({"validated"}));
}

// A listed script runs what the window asks for after its validation (its automatic cycle build)
// before the build; a deck that step built is not built again.
TEST_F(DeckSessionTest, AListedScriptRunsTheStepAfterValidationBeforeItsBuild) {
    TDeckSession& session = AddTab();
    QStringList events;
    session.SetHooks({[&] {
                          events.append(QStringLiteral("save"));
                          return true;
                      },
                      {},
                      [&] { events.append(QStringLiteral("built")); }});
    TListedOutput listed;
    listed.AfterValidation = [&] { events.append(QStringLiteral("after validation")); };
    EXPECT_EQ(session.RunListedScript(SixCards, listed), TListedScriptRun::Done) << LogText().toStdString();
    EXPECT_EQ(events, QStringList({"after validation", "save", "built"}));
    events.clear();
    listed.AfterValidation = [&] {
        events.append(QStringLiteral("after validation"));
        session.Build();
    };
    EXPECT_EQ(session.RunListedScript(SixCards, listed), TListedScriptRun::Done);
    EXPECT_EQ(events, QStringList({"after validation", "save", "built"}));
}

// Built for one card only, the deck is built whole before its cards are written for the save, as
// batch mode builds it; a deck built whole already is not built again.
TEST_F(DeckSessionTest, TheTtsExportWritesTheImagesOfEveryCardTheSaveNames) {
    TDeckSession& session = AddTab();
    const QString save = WriteFile(Folder.filePath(QStringLiteral("game.json")), R"({"ObjectStates": []})");
    session.Range().SetRangeStart(QStringLiteral("1"));
    session.Range().SetRangeEnd(QStringLiteral("1"));
    ASSERT_TRUE(session.Validate(SixCards + QStringLiteral("DECK=1-6, Heroes, #FFFFFF, 1, N, 1\n")).Valid);
    ASSERT_TRUE(session.Build().Built);
    ASSERT_EQ(DrawnCards(session.Deck()), QList<int>({1}));
    TTtsExportRequest request;
    request.SaveFile = save;
    const TTtsExportResult exported = session.ExportTabletopSimulator(request);
    EXPECT_TRUE(exported.Unwritten.isEmpty()) << exported.Unwritten.join(u'\n').toStdString();
    for (int card = 1; card <= 6; ++card)
        EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("card%1.png").arg(card)))) << card;
    EXPECT_EQ(exported.Text, QStringLiteral("Added deck Heroes in TTS file."));
    EXPECT_EQ(LogText().count(QStringLiteral("Deck built (")), 2);
    // The tab's range is the user's still.
    EXPECT_EQ(session.Range().GetRangeEnd(), QStringLiteral("1"));
    (void)session.ExportTabletopSimulator(request);
    EXPECT_EQ(LogText().count(QStringLiteral("Deck built (")), 2);
}

// The numbers of the cards whose files an output wrote ("deck_3.png", "deck_3.card").
QList<int> CardsOfFiles(const QStringList& files) {
    static const QRegularExpression number(QStringLiteral("_(\\d+)\\.[a-z]+$"));
    QList<int> cards;
    for (const QString& file : files) cards.append(number.match(file).captured(1).toInt());
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The deck is built whole; the card files then written are those of the tab's range as it is now,
// kept within the deck, whatever another tab shows in the window's boxes.
TEST_F(DeckSessionTest, TheImagesAndCardFilesAreThoseOfTheTabsRange) {
    TDeckSession& shown = AddTab(QStringLiteral("shown.tvm"));
    shown.Range().ShowIn(&Window);
    ASSERT_TRUE(shown.Validate(SixCards).Valid);
    Window.SetRangeStart(QStringLiteral("2"));
    Window.SetRangeEnd(QStringLiteral("2"));
    TDeckSession& session = AddTab();
    ASSERT_TRUE(session.Validate(SixCards).Valid);
    ASSERT_TRUE(session.Build().Built);
    ASSERT_EQ(DrawnCards(session.Deck()), QList<int>({1, 2, 3, 4, 5, 6}));
    const struct {
        const char* Start;
        const char* End;
        QList<int> Written;
    } cases[] = {
        {"1", "6", {1, 2, 3, 4, 5, 6}},
        {"2", "3", {2, 3}},
        {"4", "4", {4}},
        {"5", "99", {5, 6}},
        {"0", "1", {1}},
        {"", "", {1, 2, 3, 4, 5, 6}},
    };
    int run = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.Start) + "-" + test.End);
        session.Range().SetRangeStart(QString::fromLatin1(test.Start));
        session.Range().SetRangeEnd(QString::fromLatin1(test.End));
        const QString folder = Folder.filePath(QStringLiteral("run%1").arg(++run));
        TDeckImagesRequest images;
        images.Path = folder + QStringLiteral("/deck.png");
        const TDeckImagesResult saved = session.SaveImages(images);
        EXPECT_TRUE(saved.IsOk()) << saved.Failures.join(u'\n').toStdString();
        EXPECT_EQ(CardsOfFiles(saved.Written), test.Written);
        EXPECT_EQ(CardsOfFiles(QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files)), test.Written);
        const TDeckImagesResult handed = session.SaveChildCards(folder + QStringLiteral("/cards"));
        EXPECT_TRUE(handed.IsOk()) << handed.Failures.join(u'\n').toStdString();
        EXPECT_EQ(CardsOfFiles(handed.Written), test.Written);
    }
    EXPECT_EQ(Window.GetRangeStart(), QStringLiteral("2"));
}

// A script's RENDER line names the cards a run without a typed range builds: the export builds
// those, not every card of the deck, when the tab built fewer.
TEST_F(DeckSessionTest, TheTtsExportBuildsTheCardsOfTheScriptsRenderLine) {
    TDeckSession& session = AddTab();
    const QString save = WriteFile(Folder.filePath(QStringLiteral("game.json")), R"({"ObjectStates": []})");
    ASSERT_TRUE(session.Validate(SixCards + QStringLiteral("RENDER=2,5\nDECK=2-4, Heroes, #FFFFFF, 1, N, 5\n")).Valid)
        << LogText().toStdString();
    session.Range().SetRangeStart(QStringLiteral("3"));
    session.Range().SetRangeEnd(QStringLiteral("3"));
    ASSERT_TRUE(session.Build().Built);
    ASSERT_EQ(DrawnCards(session.Deck()), QList<int>({3}));
    TTtsExportRequest request;
    request.SaveFile = save;
    const TTtsExportResult exported = session.ExportTabletopSimulator(request);
    EXPECT_TRUE(exported.Unwritten.isEmpty()) << exported.Unwritten.join(u'\n').toStdString();
    EXPECT_EQ(exported.Text, QStringLiteral("Added deck Heroes in TTS file."));
    EXPECT_EQ(DrawnCards(session.Deck()), QList<int>({2, 3, 4, 5}));
    QList<int> written;
    for (int card = 1; card <= 6; ++card)
        if (QFile::exists(Folder.filePath(QStringLiteral("card%1.png").arg(card)))) written.append(card);
    EXPECT_EQ(written, QList<int>({2, 3, 4, 5}));
    // Built as a run without a typed range builds it, the deck is not built again.
    const qsizetype builds = LogText().count(QStringLiteral("Deck built ("));
    (void)session.ExportTabletopSimulator(request);
    EXPECT_EQ(LogText().count(QStringLiteral("Deck built (")), builds);
    EXPECT_EQ(session.Range().GetRangeStart(), QStringLiteral("3"));
}

// STORE holds from card to card, and into the next build of the deck until it is validated again:
// the last card switched it off, so the build after it stores only what its lines switch on again,
// whether one thread or workers drew the cards before. A validation switches it on.
TEST_F(DeckSessionTest, StoreSwitchedOffByTheLastCardHoldsIntoTheNextBuildOnWorkersToo) {
    const QString script =
        QStringLiteral("CARDS=4\nCARDSIZE=1,1\nDPI=30\nSTORE=3,ON\nSTORE=4,OFF\nRECTANGLE=1-4,0,0,100%,100%,#00FF00\n");
    for (const int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        TDeckSession& session = AddTab(QStringLiteral("deck%1.tvm").arg(workers));
        const auto build = [&] {
            session.Deck().Run().Settings.CardWorkers = workers;
            EXPECT_TRUE(session.Build().Built) << LogText().toStdString();
            return DrawnCards(session.Deck());
        };
        ASSERT_TRUE(session.Validate(script).Valid) << LogText().toStdString();
        EXPECT_EQ(build(), QList<int>({1, 2, 3}));
        EXPECT_EQ(build(), QList<int>({3}));
        EXPECT_TRUE(LogText().contains(workers == 1 ? QStringLiteral("Cards drawn in order on one thread")
                                                    : QStringLiteral("Cards drawn by 4 workers")))
            << LogText().toStdString();
        ASSERT_TRUE(session.Validate(script).Valid) << LogText().toStdString();
        EXPECT_EQ(build(), QList<int>({1, 2, 3}));
    }
}

// Inkscape turns an SVG picture into a PNG file once a build, and the build deletes the file when
// it ends: the next build of the deck in its session has it made again and draws the same picture.
TEST_F(DeckSessionTest, AnSvgPictureInkscapeConvertsIsDrawnOnEveryBuildOfTheDeck) {
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    TAVOMIR_REQUIRE_PACKAGE(!inkscape.isEmpty(), "Inkscape", "inkscape");
    WriteFile(Folder.filePath(QStringLiteral("square.svg")),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
              "<rect width=\"40\" height=\"40\" fill=\"#00C000\"/></svg>");
    TDeckSession& session = AddTab();
    ASSERT_TRUE(session.Validate(QStringLiteral("CARDS=1\nCARDSIZE=1,1\nDPI=30\nICON=1,S,square.svg\n"
                                                "ICONS=1,S,0,0,1,1,1,1\n"))
                    .Valid)
        << LogText().toStdString();
    session.Deck().Run().Settings.InkscapeExe = inkscape;
    for (const int build : {1, 2}) {
        ASSERT_TRUE(session.Build().Built) << LogText().toStdString();
        TDMData& store = session.Deck().CardStore();
        ASSERT_TRUE(store.LocateCard(1));
        EXPECT_EQ(QColor(store.GetCardImage().pixel(6, 6)).name().toStdString(), "#00c000")
            << "build " << build << '\n' << LogText().toStdString();
    }
}

// Each section alone, as often as its loop count says, the repetition read by INFO; the lines held
// in memory come back as they were; the PDF files the builds saved are the session's to merge.
TEST_F(DeckSessionTest, ACycleBuildsEachSectionAloneFromTheScriptInMemory) {
    THeadlessEngineWindows windows(Engine);
    Engine.SetWindows(&windows);
    TDeckSession& session = AddTab();
    // Each validation starts the log afresh: the log of every build is kept as it ends.
    QStringList builds;
    session.SetHooks({{}, {}, [&] { builds.append(LogText()); }});
    const QString script = QStringLiteral("CARDS=1\nCARDSIZE=1,1\nDPI=30\n"
                                          "SECTION=front,ON\nSAVEPDF=front.pdf\nENDSECTION\n"
                                          "SECTION=back,OFF,,2\nLOG=1,,\"back INFO(B)\"\nENDSECTION\n");
    ASSERT_TRUE(session.Validate(script).Valid) << LogText().toStdString();
    TScriptTextLines lines(session.Deck(), script);
    const QStringList before = lines.ScriptLines();
    const TSessionCycle cycle = session.RunSectionCycle(windows.Sections(), lines, {true, false});
    EXPECT_TRUE(cycle.AllBuilt) << LogText().toStdString();
    EXPECT_TRUE(cycle.LastBuild.Built);
    EXPECT_TRUE(cycle.Messages.isEmpty());
    ASSERT_EQ(builds.size(), 3) << builds.join(u'\n').toStdString();
    EXPECT_FALSE(builds[0].contains(QStringLiteral("back"))) << builds[0].toStdString();
    EXPECT_TRUE(builds[1].contains(QStringLiteral("back 1"))) << builds[1].toStdString();
    EXPECT_TRUE(builds[2].contains(QStringLiteral("back 2"))) << builds[2].toStdString();
    EXPECT_EQ(lines.ScriptLines(), before);
    EXPECT_EQ(session.SavedFiles(), QStringList{Folder.filePath(QStringLiteral("front.pdf"))});
    EXPECT_FALSE(session.Deck().Flow().CycleBuildRunning);
}

// The builds of a cycle are one run to the budget of child builds: a section built three times,
// each build running a child, starts two on a budget of two, and the third build's line is refused.
TEST_F(DeckSessionTest, TheBuildsOfACycleShareOneBudgetOfChildBuilds) {
    THeadlessEngineWindows windows(Engine);
    Engine.SetWindows(&windows);
    const QString calls = Folder.filePath(QStringLiteral("calls.txt"));
    const QString program =
        WriteFile(Folder.filePath(QStringLiteral("tavomir")), "#!/bin/sh\necho \"$1\" >> '" + calls.toUtf8() + "'\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Base.Settings.SetChildProgram(program);
    Base.Settings.SetChildBuildBudget(2);
    const QString leaf = WriteFile(Folder.filePath(QStringLiteral("leaf.tvm")), "CARDS=1\n");
    TDeckSession& session = AddTab();
    QStringList builds;
    session.SetHooks({{}, {}, [&] { builds.append(LogText()); }});
    const QString script =
        QStringLiteral("CARDS=1\nCARDSIZE=1,1\nDPI=30\nSECTION=child,ON,,3\nTAVOMIR=leaf.tvm\nENDSECTION\n");
    ASSERT_TRUE(session.Validate(script).Valid) << LogText().toStdString();
    TScriptTextLines lines(session.Deck(), script);
    const TSessionCycle cycle = session.RunSectionCycle(windows.Sections(), lines, {true, false});
    EXPECT_FALSE(cycle.AllBuilt);
    EXPECT_EQ(ReadAll(calls), (leaf + u'\n' + leaf + u'\n').toUtf8());
    ASSERT_EQ(builds.size(), 3) << builds.join(u'\n').toStdString();
    const QString refused = QStringLiteral("TAVOMIR <%1> refused: child builds started: 2 of the 2 this run may start").arg(leaf);
    EXPECT_FALSE(builds[1].contains(refused)) << builds[1].toStdString();
    EXPECT_TRUE(builds[2].contains(refused)) << builds[2].toStdString();
}

}  // namespace
}  // namespace tavomir::testing
