// The build from end to end: a validated script's lines run card by card through the dispatch,
// with their flow control, the counters given back by lines that did not apply, bad lines
// logged and passed over, Cancel between cards, the range boxes, the canvas passes, the stored
// card images and a card the store refuses.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "render/ColorExecutors.h"
#include "render/CounterExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TLineRunner.h"
#include "deck/CardDrawnAreas.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "support/TRecordingLogView.h"
#include "BuildTestDeck.h"
#include "support/FileSizeLimit.h"
#include "support/SettingsHome.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

// One executor call as the tests see it: the card, then the parameters.
struct TCall {
    QString Directive;
    int Card;
    QString Parameters;
    bool operator==(const TCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TCall& call) {
    return out << call.Directive.toStdString() << '(' << call.Card << ": " << call.Parameters.toStdString() << ')';
}

class BuildDriverTest : public TBuildTestDeck {
protected:
    BuildDriverTest() {
        Deck.Geometry().Dpi = 30;  // small cards: the tests look at the flow, not at the pixels
        for (const char* name : {"RECTANGLE", "CIRCLE", "LOG", "ICON"}) Record(name);
    }

    // The directive's executor notes each call on a card and applies; the canvas passes (card 0)
    // are left out, as the executors' own card ranges leave them out.
    void Record(const char* name) {
        Executors.Register(QString::fromLatin1(name), [this, name](const TExecutorCall& call) {
            if (call.Card > 0) Calls.push_back({QString::fromLatin1(name), call.Card, call.Parameters});
            return true;
        });
    }

    // The deck is validated with the deck-level lines; the build then runs the given lines as
    // they stand, numbered from 1, so the tests see the driver and not the checker.
    void Build(const QString& deckLines, const QStringList& lines) {
        Engine.ValidateDeck(Deck, deckLines, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.SetScriptLines(NumberedScriptLines(lines));
        Deck.Run().ScriptText = lines.join(u'\n');
        Rebuild();
    }

    void Rebuild() {
        TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
        driver.BuildDeck(Deck, Roles);
        Timings = driver.Timings();
    }

    std::vector<TCall> CallsOf(const QString& directive) const {
        std::vector<TCall> calls;
        for (const TCall& call : Calls)
            if (call.Directive == directive) calls.push_back(call);
        return calls;
    }

    std::vector<int> StoredCards() {
        std::vector<int> cards;
        TDMData& store = Deck.CardStore();
        for (store.First(); !store.IsEof(); store.Next()) cards.push_back(store.GetCardNum());
        return cards;
    }

    std::vector<TCall> Calls;
    TDirectiveTimings Timings;
};

TEST_F(BuildDriverTest, EveryCardIsDrawnAndStoredWithItsFlowControl) {
    Build(u"CARDS=4"_qs, {u"IF={§}=2"_qs, u"RECTANGLE=1-4, two"_qs, u"ELSEIF={§}>2"_qs, u"CIRCLE=1-4, many"_qs, u"ELSE"_qs, u"LOG=1-4, one"_qs, u"ENDIF"_qs});
    EXPECT_EQ(CallsOf(QStringLiteral("RECTANGLE")), (std::vector<TCall>{{u"RECTANGLE"_qs, 2, u"1-4, two"_qs}}));
    EXPECT_EQ(CallsOf(QStringLiteral("CIRCLE")),
              (std::vector<TCall>{{u"CIRCLE"_qs, 3, u"1-4, many"_qs}, {u"CIRCLE"_qs, 4, u"1-4, many"_qs}}));
    EXPECT_EQ(CallsOf(QStringLiteral("LOG")), (std::vector<TCall>{{u"LOG"_qs, 1, u"1-4, one"_qs}}));
    EXPECT_EQ(StoredCards(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Deck.Document().Valid);
    EXPECT_TRUE(Deck.Document().Built);
    EXPECT_TRUE(LogText().contains(QStringLiteral("Building deck...")));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Deck built (")));
    EXPECT_TRUE(Base.Settings.BuildCompleted());
    EXPECT_FALSE(Base.Settings.Running());
}

TEST_F(BuildDriverTest, SelectPicksOneCasePerCard) {
    Build(u"CARDS=3"_qs, {u"SELECT={§}"_qs, u"CASE=1"_qs, u"LOG=1-3, first"_qs, u"CASE=3"_qs, u"LOG=1-3, third"_qs, u"CASEELSE"_qs, u"LOG=1-3, other"_qs, u"ENDSELECT"_qs});
    EXPECT_EQ(CallsOf(QStringLiteral("LOG")),
              (std::vector<TCall>{{u"LOG"_qs, 1, u"1-3, first"_qs}, {u"LOG"_qs, 2, u"1-3, other"_qs},
                                  {u"LOG"_qs, 3, u"1-3, third"_qs}}));
}

// A counter steps each time it is read, in a condition as anywhere else: set to 1 with increment 1
// on card 1, read by IF alone, it is 2 when card 2 reads it.
TEST_F(BuildDriverTest, ACounterReadInAConditionSteps) {
    RegisterCounterExecutors(Executors);
    Build(u"CARDS=3"_qs, {u"COUNTER=1, A, 1, 1"_qs, u"IF={A}=2"_qs, u"LOG=1-3, hit"_qs, u"ENDIF"_qs, u"SELECT={B}"_qs,
                          u"CASE=2"_qs, u"ICON=1-3, third"_qs, u"ENDSELECT"_qs, u"COUNTER=1, B, 1, 1"_qs});
    EXPECT_EQ(CallsOf(QStringLiteral("LOG")), (std::vector<TCall>{{u"LOG"_qs, 2, u"1-3, hit"_qs}}));
    // B is set after its CASE on card 1: card 2 reads 1, card 3 reads 2.
    EXPECT_EQ(CallsOf(QStringLiteral("ICON")), (std::vector<TCall>{{u"ICON"_qs, 3, u"1-3, third"_qs}}));
}

TEST_F(BuildDriverTest, ForLoopsRunTheirBodyAndNest) {
    QStringList seen;
    Executors.Register(u"LOG", [&seen](const TExecutorCall& call) {
        if (call.Card == 0) return true;
        const auto& counters = call.State.Carried.Run.Counters.Counters;
        seen.append(call.Parameters + u':' + QString::number(counters[0].Value) + QString::number(counters[1].Value));
        return true;
    });
    Build(u"CARDS=1"_qs, {u"FOR=A, 1, 3"_qs, u"FOR=B, 2, 1, -1"_qs, u"LOG=1, body"_qs, u"NEXT"_qs, u"NEXT"_qs, u"FOR=C, 1, 3, 0"_qs, u"LOG=1, never"_qs, u"NEXT"_qs, u"FOR=D, 3, 1"_qs, u"LOG=1, never"_qs, u"NEXT"_qs, u"LOG=1, after"_qs});
    EXPECT_EQ(seen, (QStringList{u"1, body:12"_qs, u"1, body:11"_qs, u"1, body:22"_qs, u"1, body:21"_qs,
                                 u"1, body:32"_qs, u"1, body:31"_qs, u"1, after:40"_qs}));
    EXPECT_TRUE(Deck.Run().ForStack.isEmpty());
}

// The body of FOR=A, start, end [, step] runs once for every value from start that has not passed
// end, whichever way the step goes; with a range the step leads away from, the body never runs.
TEST_F(BuildDriverTest, ForRunsItsBodyOnceForEveryValueOfItsRange) {
    struct Case {
        QString Range;
        std::vector<int> Values;  // of A in the body, in order
        int After;                // A on the line after NEXT
    };
    const Case cases[] = {
        {u"1, 1"_qs, {1}, 2},
        {u"1, 1, 1"_qs, {1}, 2},
        {u"1, 1, -1"_qs, {1}, 0},
        {u"-3, -3, -1"_qs, {-3}, -4},
        {u"1, 4"_qs, {1, 2, 3, 4}, 5},
        {u"4, 1, -1"_qs, {4, 3, 2, 1}, 0},
        {u"-2, 2, 2"_qs, {-2, 0, 2}, 4},
        {u"0, -3, -1"_qs, {0, -1, -2, -3}, -4},
        {u"1, 6, 2"_qs, {1, 3, 5}, 7},       // the step passes the end going up
        {u"1, 7, 3"_qs, {1, 4, 7}, 10},      // and lands on it
        {u"9, 2, -3"_qs, {9, 6, 3}, 0},      // the step passes the end going down
        {u"1, 20, 50"_qs, {1}, 51},          // the first step leaves the range
        {u"10, 1, -20"_qs, {10}, -10},
        {u"5, 1"_qs, {}, 7},                 // going down with the step up: A keeps its value
        {u"1, 5, -1"_qs, {}, 7},
        {u"2, 3, -1"_qs, {}, 7},
        {u"2, 2, 0"_qs, {}, 7},              // no step never gets anywhere
    };
    std::vector<int> body;
    std::optional<int> after;
    Executors.Register(u"LOG", [&](const TExecutorCall& call) {
        if (call.Card == 0) return true;
        const int value = call.State.Carried.Run.Counters.Counters[0].Value;
        if (call.Parameters.endsWith(u"body"_qs)) body.push_back(value);
        else after = value;
        return true;
    });
    Executors.Register(u"COUNTER", [](const TExecutorCall& call) {
        call.State.Carried.Run.Counters.Counters[0].Value = 7;
        return true;
    });
    for (const Case& c : cases) {
        body.clear();
        after.reset();
        Build(u"CARDS=1"_qs, {u"COUNTER=1, A, 7"_qs, u"FOR=A, "_qs + c.Range, u"LOG=1, body"_qs, u"NEXT"_qs,
                             u"LOG=1, after"_qs});
        EXPECT_EQ(body, c.Values) << c.Range.toStdString();
        EXPECT_EQ(after, c.After) << c.Range.toStdString();
        EXPECT_TRUE(Deck.Run().ForStack.isEmpty()) << c.Range.toStdString();
    }
}

// A loop whose body never runs goes on after its own NEXT, not after the first NEXT of a loop
// inside it.
TEST_F(BuildDriverTest, ALoopThatNeverRunsSkipsTheLoopsInsideIt) {
    QStringList seen;
    Executors.Register(u"LOG", [&seen](const TExecutorCall& call) {
        if (call.Card > 0) seen.append(call.Parameters);
        return true;
    });
    Build(u"CARDS=1"_qs, {u"FOR=A, 3, 1"_qs, u"FOR=B, 1, 2"_qs, u"LOG=1, inner"_qs, u"NEXT"_qs, u"LOG=1, outer"_qs,
                          u"NEXT"_qs, u"LOG=1, after"_qs});
    EXPECT_EQ(seen, QStringList{u"1, after"_qs});
    EXPECT_TRUE(Deck.Run().ForStack.isEmpty());
}

TEST_F(BuildDriverTest, ALoopThatSeemsEndlessAsksAndStopsWhenTheAnswerIsNo) {
    Build(u"CARDS=1"_qs, {u"FOR=A, 1, 20000"_qs, u"LOG=1, x"_qs, u"NEXT"_qs});
    // Asked once in the canvas pass and once on the card; nobody answers in a test.
    EXPECT_EQ(Window.Questions,
              QStringList(2, u"It seems to me that there is an infinite FOR..NEXT loop, do you want to continue?"_qs));
    EXPECT_EQ(CallsOf(QStringLiteral("LOG")).size(), std::size_t(TLineRunner::LoopQuestionSteps + 1));
}

TEST_F(BuildDriverTest, TheSemicolonSyntaxGivesEachCardItsElementsAsParameters) {
    Build(u"CARDS=4"_qs, {u"RECTANGLE=1-3, 0;0;1;1|2;2;3;3, #FF0000"_qs});
    EXPECT_EQ(CallsOf(QStringLiteral("RECTANGLE")),
              (std::vector<TCall>{{u"RECTANGLE"_qs, 1, u"1-3,0,0,1,1,#FF0000"_qs},
                                  {u"RECTANGLE"_qs, 2, u"1-3,2,2,3,3,#FF0000"_qs},
                                  {u"RECTANGLE"_qs, 3, u"1-3,0,0,1,1,#FF0000"_qs},
                                  {u"RECTANGLE"_qs, 4, u"1-3, 0;0;1;1|2;2;3;3, #FF0000"_qs}}));
}

TEST_F(BuildDriverTest, ALineThatDidNotApplyGivesTheCountersBack) {
    Executors.Register(u"ICON", [](const TExecutorCall& call) {
        call.State.Carried.Run.Counters.Counters[1].Value += 5;  // B
        return call.Card == 2;  // the canvas and the other cards lie outside
    });
    Build(u"CARDS=3"_qs, {u"ICON=1-3, x"_qs});
    EXPECT_EQ(Deck.Run().Counters.Counters[1].Value, 5);  // only card 2 kept its change
}

TEST_F(BuildDriverTest, ABadLineIsLoggedWithItsOriginAndTheBuildGoesOn) {
    Executors.Register(u"CIRCLE", [](const TExecutorCall&) -> bool { throw std::runtime_error("broken pen"); });
    Build(u"CARDS=2"_qs, {u"CIRCLE=1-2, a"_qs, u"LOG=1-2, after"_qs});
    EXPECT_TRUE(LogText().contains(QStringLiteral("1: Line not built (broken pen): 1-2, a"))) << LogText().toStdString();
    EXPECT_EQ(CallsOf(QStringLiteral("LOG")).size(), 2u);
    EXPECT_TRUE(Deck.Document().Built);
}

TEST_F(BuildDriverTest, ALineWithoutAnExecutorSaysSoOnceABuildAndTheOthersDraw) {
    Build(u"CARDS=3"_qs, {u"TRIANGLE=1-3, 1, 1, 2, 2, 3, 1, #000000"_qs, u"CIRCLE=1-3, drawn"_qs});
    EXPECT_EQ(LogText().count(QStringLiteral("TRIANGLE is not available in this version")), 1) << LogText().toStdString();
    EXPECT_TRUE(LogText().contains(QStringLiteral("1: TRIANGLE is not available in this version")));
    EXPECT_EQ(CallsOf(QStringLiteral("CIRCLE")).size(), 3u);
    EXPECT_TRUE(Deck.Document().Built);
}

TEST_F(BuildDriverTest, CancelStopsBetweenCards) {
    Executors.Register(u"LOG", [this](const TExecutorCall& call) {
        if (call.Card > 0) Calls.push_back({u"LOG"_qs, call.Card, call.Parameters});
        if (call.Card == 2) Base.Settings.SetRunning(false);  // the user clicks Cancel
        return true;
    });
    Build(u"CARDS=4"_qs, {u"LOG=1-4, x"_qs});
    EXPECT_EQ(CallsOf(QStringLiteral("LOG")).size(), 2u);
    EXPECT_EQ(StoredCards(), (std::vector<int>{1, 2}));  // card 2 is finished and stored
    EXPECT_TRUE(LogText().contains(QStringLiteral("Deck interrupted (")));
    EXPECT_FALSE(LogText().contains(QStringLiteral("Deck built (")));
    EXPECT_FALSE(Base.Settings.BuildCompleted());
    EXPECT_TRUE(Deck.Document().Built);
}

// An output a card's lines asked for and did not get (a PDF page that could not be read, a child
// build that failed) fails the run whether the build's own thread or a card worker drew the card.
TEST_F(BuildDriverTest, AnOutputACardDidNotGetFailsTheRunOnWorkersToo) {
    Executors.Register(u"TAG", [](const TExecutorCall& call) {
        if (call.Card == 2 || call.Card == 4) ++call.Result.UnwrittenOutputs;
        return true;
    });
    Executors.Register(u"RECTANGLE", [](const TExecutorCall&) { return true; });
    Executors.SetSideBySide(true);
    Engine.ValidateDeck(Deck, u"CARDS=5"_qs, Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    Deck.SetScriptLines(NumberedScriptLines({u"TAG=1-5, x"_qs, u"RECTANGLE=1-5,0,0,1,1,#000000,#FF0000"_qs}));
    for (const int workers : {1, 4}) {
        TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
        driver.SetCardWorkers(workers);
        driver.BuildDeck(Deck, Roles);
        EXPECT_EQ(driver.UnwrittenOutputs(), 2) << workers << " workers";
    }
    EXPECT_TRUE(LogText().contains(QStringLiteral("Cards drawn by 4 workers"))) << LogText().toStdString();
}

// Workers draw on threads of Qt's global pool, where Qt paints a large fill itself rather than
// handing it to the pool and waiting; they give the threads back when the build ends, so the next
// build finds the pool as it was.
TEST_F(BuildDriverTest, WorkersDrawOnThreadsOfQtsPoolAndGiveThemBack) {
    std::mutex lock;
    std::vector<int> cardsOffThePool;
    Executors.Register(u"RECTANGLE", [&](const TExecutorCall& call) {
        // The build's own thread draws a card itself at times; every other card is a worker's.
        const bool worker = QThread::currentThread() != QCoreApplication::instance()->thread();
        if (worker && !QThreadPool::globalInstance()->contains(QThread::currentThread())) {
            const std::lock_guard guard(lock);
            cardsOffThePool.push_back(call.Card);
        }
        return true;
    });
    Executors.SetSideBySide(true);
    Engine.ValidateDeck(Deck, u"CARDS=12"_qs, Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    Deck.SetScriptLines(NumberedScriptLines({u"RECTANGLE=1-12,0,0,1,1,#000000,#FF0000"_qs}));
    // What the tests before left running on the pool (a worker of their builds on its way back, a
    // card being compressed) ends first: then only the threads somebody holds reserved count.
    QThreadPool& pool = *QThreadPool::globalInstance();
    ASSERT_TRUE(pool.waitForDone());
    const int reservedBefore = pool.activeThreadCount();
    for (int build = 0; build < 2; ++build) {
        TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
        driver.SetCardWorkers(4);
        driver.BuildDeck(Deck, Roles);
        // A worker's thread goes back to the pool just after the build has seen it finish; once
        // every thread is back, a worker that kept its reservation would still count.
        ASSERT_TRUE(pool.waitForDone());
        EXPECT_EQ(pool.activeThreadCount(), reservedBefore);
    }
    EXPECT_TRUE(cardsOffThePool.empty()) << cardsOffThePool.size() << " cards drawn by workers off the pool";
    EXPECT_TRUE(LogText().contains(QStringLiteral("Cards drawn by 4 workers"))) << LogText().toStdString();
}

// The workers hold only the few cards ahead of the one taken last: a deck many times longer than
// that still has every card drawn once, from its own start, and taken back in card order.
TEST_F(BuildDriverTest, ADeckLongerThanTheWorkersWindowHasEveryCardDrawnOnceAndStoredInOrder) {
    Executors.Register(u"TAG", [](const TExecutorCall& call) {
        call.Result.UnwrittenOutputs += call.Card;
        return true;
    });
    Executors.Register(u"RECTANGLE", [](const TExecutorCall&) { return true; });
    Executors.SetSideBySide(true);
    Engine.ValidateDeck(Deck, u"CARDS=41"_qs, Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    Deck.SetScriptLines(NumberedScriptLines({u"TAG=1-41, x"_qs, u"RECTANGLE=1-41,0,0,1,1,#000000,#FF0000"_qs}));
    std::vector<int> everyCard(41);
    std::iota(everyCard.begin(), everyCard.end(), 1);
    for (const int workers : {1, 2, 3}) {
        TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
        driver.SetCardWorkers(workers);
        driver.BuildDeck(Deck, Roles);
        EXPECT_EQ(driver.UnwrittenOutputs(), 41 * 42 / 2) << workers << " workers";
        EXPECT_EQ(StoredCards(), everyCard) << workers << " workers";
    }
    EXPECT_TRUE(LogText().contains(QStringLiteral("Cards drawn by 3 workers"))) << LogText().toStdString();
}

TEST_F(BuildDriverTest, TheRangeBoxesChooseTheCardsDrawnButEveryCardGetsARecord) {
    const struct {
        const char* Start;
        const char* End;
        std::vector<int> Drawn;
    } cases[] = {
        {"abc", "", {1, 2, 3, 4, 5}},
        {"0", "2", {1, 2}},
        {"15", "", {5}},
        {"4", "2", {}},
    };
    for (const auto& entry : cases) {
        Calls.clear();
        Window.SetRangeStart(QString::fromLatin1(entry.Start));
        Window.SetRangeEnd(QString::fromLatin1(entry.End));
        Build(u"CARDS=5"_qs, {u"LOG=1-5, x"_qs});
        std::vector<int> drawn;
        for (const TCall& call : CallsOf(QStringLiteral("LOG"))) drawn.push_back(call.Card);
        EXPECT_EQ(drawn, entry.Drawn) << entry.Start << " to " << entry.End;
        EXPECT_EQ(StoredCards(), (std::vector<int>{1, 2, 3, 4, 5})) << entry.Start << " to " << entry.End;
    }
}

// A deck whose window lends nothing but its range boxes builds the cards they choose; the build
// asks nothing of the windows the deck does not have.
class TRangeBoxesOnly : public IRangeBoxes {
public:
    QString GetRangeStart() const override { return QStringLiteral("2"); }
    QString GetRangeEnd() const override { return QStringLiteral("3"); }
    void SetRangeStart(const QString&) override {}
    void SetRangeEnd(const QString&) override {}
};

TEST_F(BuildDriverTest, ADeckWithOnlyRangeBoxesBuildsTheCardsTheyChoose) {
    TRangeBoxesOnly boxes;
    const TWindowRoles Roles = TWindowRoles::Of(boxes);
    TDeck deck;
    deck.ResetDeckSettings();
    Engine.ValidateDeck(deck, u"CARDS=4\nDPI=30"_qs, Roles);
    ASSERT_TRUE(deck.Document().Valid) << LogText().toStdString();
    deck.SetScriptLines(NumberedScriptLines({u"LOG=1-4, x"_qs}));
    Window.Calls.clear();
    TBuildDriver(Engine, Log, Executors, Steps).BuildDeck(deck, Roles);
    std::vector<int> drawn;
    for (const TCall& call : CallsOf(QStringLiteral("LOG"))) drawn.push_back(call.Card);
    EXPECT_EQ(drawn, (std::vector<int>{2, 3}));
    EXPECT_TRUE(deck.Document().Built);
    EXPECT_TRUE(Window.Calls.isEmpty()) << Window.Calls.join(u'\n').toStdString();
}

// The card bar counts the cards and the inner bar stands for the closing steps; a build with its
// progress switched off leaves both bars alone.
TEST_F(BuildDriverTest, TheProgressBarsFollowTheBuildUnlessSwitchedOff) {
    Build(u"CARDS=2"_qs, {u"LOG=1-2, x"_qs});
    EXPECT_EQ(Window.Calls.filter(u"Progress("_qs),
              QStringList({"SetProgress(Card, 0, 2)", "SetProgress(Card, 0, 2)", "SetProgress(Card, 1, 2)",
                           "SetProgress(Card, 2, 2)", "SetProgress(Inner, 0, 2)", "ShowProgress(Inner, true)",
                           "ShowProgress(Inner, false)"}));
    Window.Calls.clear();
    TBuildDriver driver(Engine, Log, Executors, Steps);
    driver.SetShowProgress(false);
    driver.BuildDeck(Deck, Roles);
    EXPECT_TRUE(Deck.Document().Built);
    EXPECT_TRUE(Window.Calls.filter(u"Progress("_qs).isEmpty()) << Window.Calls.join(u'\n').toStdString();
}

TEST_F(BuildDriverTest, TheCanvasIsDrawnFirstOrAfterTheCardsOfCanvasWork) {
    std::vector<int> passes;
    Executors.Register(u"LOG", [&passes](const TExecutorCall& call) {
        passes.push_back(call.Card);
        return true;
    });
    Build(u"CARDS=3"_qs, {u"LOG=1-3, x"_qs});
    EXPECT_EQ(passes, (std::vector<int>{0, 1, 2, 3}));
    passes.clear();
    Deck.Cards().CanvasWorkRange = QStringLiteral("2-3");
    Rebuild();
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 0, 3, 0}));
}

TEST_F(BuildDriverTest, TheStoredImageFollowsOversampleAndDepth) {
    Build(u"CARDS=2\nCARDSIZE=6,9"_qs, {});
    Deck.CardStore().LocateCard(1);
    EXPECT_EQ(Deck.CardStore().GetCardImage().format(), Deck.CardState().Work.Bitmap(TARGET_CARD).format());

    Executors.Register(u"ICON", [](const TExecutorCall& call) {
        call.State.ImageOutput.Depth = 1;  // 8 bits
        return true;
    });
    Build(u"CARDS=2\nCARDSIZE=6,9\nOVERSAMPLE=2"_qs, {u"ICON=2, x"_qs});
    const QSize drawn = Deck.CardState().Work.Bitmap(TARGET_CARD).size();
    const QSize stored(Deck.Geometry().CardPixelWidth, Deck.Geometry().CardPixelHeight);
    EXPECT_EQ(drawn, stored * 2);
    Deck.CardStore().LocateCard(1);
    EXPECT_EQ(Deck.CardStore().GetCardImage().size(), stored);
    Deck.CardStore().LocateCard(2);
    EXPECT_EQ(Deck.CardStore().GetCardImage().format(), QImage::Format_Indexed8);
}

TEST_F(BuildDriverTest, AnOversampledCardIsShrunkWithTheFilterAndCopiedAsItIs) {
    // Red and blue columns in turn; a MOD blend left on by the card must not blacken the card.
    Executors.Register(u"RECTANGLE", [](const TExecutorCall& call) {
        if (call.Card == 0) return false;
        for (int x = 0; x < call.Target->width(); ++x)
            for (int y = 0; y < call.Target->height(); ++y)
                call.Target->setPixel(x, y, x % 2 == 0 ? qRgb(200, 0, 0) : qRgb(0, 0, 100));
        call.State.Drawing.ImageBlend = 3;
        return true;
    });
    Build(u"CARDS=1\nCARDSIZE=6,9\nOVERSAMPLE=2"_qs, {u"RECTANGLE=1, x"_qs});
    Deck.CardStore().LocateCard(1);
    const QImage stored = Deck.CardStore().GetCardImage();
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(stored.pixel(3, 3), qRgb(100, 0, 50));  // each pair of columns averaged (LINEAR)
}

TEST_F(BuildDriverTest, HighlightAllTintsTheAreaEachLineDrew) {
    Window.SetHighlightAll(true);
    Executors.Register(u"RECTANGLE", [](const TExecutorCall& call) {
        if (call.Card == 0) return false;
        call.Target->fill(Qt::white);
        RecordObjectRect(call.Deck.Geometry(), call.State, 0, 0, 2, 2);
        return true;
    });
    Build(u"CARDS=1"_qs, {u"RECTANGLE=1, a"_qs, u"RECTANGLE=1, b"_qs});
    ASSERT_EQ(Deck.CardState().Highlights.size(), 2u);
    EXPECT_EQ(Deck.CardState().Highlights[0].Text, u"RECTANGLE=1,A"_qs);
    // The second line painted white again and got the second colour, red, at 70 %.
    const QImage& card = Deck.CardState().Work.Bitmap(TARGET_CARD);
    EXPECT_EQ(card.pixel(1, 1), qRgb(255, 76, 76));  // 76.5 rounds to even
}

TEST_F(BuildDriverTest, DirectiveTimingsAreKeptByNameAndFlowKeywordsGetNone) {
    Executors.Register(u"CIRCLE", [](const TExecutorCall& call) {
        if (call.Card > 0) QThread::msleep(3);
        return true;
    });
    Build(u"CARDS=1"_qs, {u"IF=1=1"_qs, u"CIRCLE=1, a"_qs, u"ENDIF"_qs, u"BLEEP=3"_qs});
    EXPECT_EQ(Timings.count(u"IF"_qs), 0u);
    EXPECT_EQ(Timings.count(u"BLEEP"_qs), 0u);  // no directive
    ASSERT_EQ(Timings.count(u"CIRCLE"_qs), 1u);
    EXPECT_GE(Timings.at(u"CIRCLE"_qs), std::chrono::milliseconds(3));
    EXPECT_TRUE(LogText().contains(QRegularExpression(u"CIRCLE \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d \\(\\d+%\\)"_qs)));
}

// The placeholders validation wrote for missing pictures serve the build and go at its end,
// but for one the user has replaced in the meantime.
TEST_F(BuildDriverTest, TheEndOfABuildDeletesTheUnchangedPlaceholders) {
    Build(u"CARDS=1"_qs, {u"RECTANGLE=1"_qs});
    const QTemporaryDir folder;
    const QString unchanged = folder.filePath(u"dragon.png"_qs);
    const QString replaced = folder.filePath(u"knight.png"_qs);
    testing::WriteFile(unchanged, "placeholder");
    testing::WriteFile(replaced, "placeholder");
    Deck.AddPlaceholder(unchanged);
    Deck.AddPlaceholder(replaced);
    testing::WriteFile(replaced, "the user's artwork");
    Rebuild();
    EXPECT_FALSE(QFile::exists(unchanged));
    EXPECT_TRUE(QFile::exists(replaced));
    EXPECT_EQ(Deck.GetPlaceholderCount(), 0);
}

TEST_F(BuildDriverTest, TheCardBorderFollowsBorderAndItsExceptions) {
    const QRgb red = qRgb(255, 0, 0);
    const QRgb paper = qRgb(255, 255, 255);
    const struct {
        int Type;
        const char* NoBorder;
        QRgb Corner;
        QRgb TopMiddle;
    } cases[] = {
        {0, "", red, red},          // rectangle
        {2, "", red, paper},        // corner marks only
        {3, "", paper, paper},      // none
        {0, "1", paper, paper},     // the card lies in PAGE's no-border range
    };
    for (const auto& entry : cases) {
        Build(u"CARDS=1"_qs, {});
        Deck.Border().BorderType = static_cast<std::uint8_t>(entry.Type);
        Deck.Border().BorderColor = 0x0000FF;  // red: deck colours hold red in the low byte
        Deck.Cards().NoBorderRange = QString::fromLatin1(entry.NoBorder);
        Rebuild();
        const QImage& card = Deck.CardState().Work.Bitmap(TARGET_CARD);
        EXPECT_EQ(card.pixel(0, 0), entry.Corner) << entry.Type << entry.NoBorder;
        EXPECT_EQ(card.pixel(card.width() / 2, 0), entry.TopMiddle) << entry.Type << entry.NoBorder;
    }
}

TEST(DirectiveDispatch, EightyNineDirectivesActWhileACardIsBuilt) {
    int withCase = 0;
    for (int number = 1; number <= KeywordCount; ++number)
        if (DispatchCase(number).Kind != TDispatchKind::None) ++withCase;
    EXPECT_EQ(withCase, 89);  // a misspelt name in the table would lose its directive's case
    EXPECT_TRUE(DispatchCase(FindKeywordIndex(u"IMAGE")).Switch);
    EXPECT_TRUE(DispatchCase(FindKeywordIndex(u"TRACKRECT")).Switch);
    EXPECT_TRUE(DispatchCase(FindKeywordIndex(u"FONT")).WithTarget);
    EXPECT_EQ(DispatchCase(FindKeywordIndex(u"FONT")).Kind, TDispatchKind::Unanswered);
    EXPECT_EQ(DispatchCase(FindKeywordIndex(u"PAGE")).Kind, TDispatchKind::None);
    EXPECT_EQ(DispatchCase(FindKeywordIndex(u"COPYCARD")).Kind, TDispatchKind::CardCopies);
    EXPECT_EQ(DispatchCase(0).Kind, TDispatchKind::None);
}

}  // namespace
}  // namespace tavomir

namespace tavomir {
namespace {

// Decks on the embedded table, which writes every card to disk.
class BuildDiskSpaceTest : public SettingsHomeTest {
protected:
    void SetUp() override {
        SettingsHomeTest::SetUp();
        // The settings are read as the store and the deck are made.
        WriteSettings("[main]\ndbtype=0\n");
        Base.emplace();
        Log.SetLines(&View);
        Engine.SetSettingsModule(&Base->Settings);
        Deck.emplace();
        Deck->ResetDeckSettings();
    }

    void Validate(const QString& script) {
        Engine.ValidateDeck(*Deck, script, Roles);
        ASSERT_TRUE(Deck->Document().Valid) << LogText().toStdString();
    }

    void Build(const TDirectiveExecutors& executors) {
        const TBuildSteps steps;
        TBuildDriver(Engine, Engine.Log(), executors, steps).BuildDeck(*Deck, Roles);
    }

    QString LogText() const { return View.Lines.join(u'\n'); }

    std::optional<TTestSettings> Base;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    const TWindowRoles Roles = TWindowRoles::Of(Window);
    std::optional<TDeck> Deck;
};

// The embedded table writes every card to disk: a deck larger than the free space is not built.
TEST_F(BuildDiskSpaceTest, ADeckLargerThanTheFreeDiskSpaceIsNotBuilt) {
    Validate(QStringLiteral("CARDS=100000\nCARDSIZE=25,25\nDPI=600"));
    Build(TDirectiveExecutors());
    const QString logText = LogText();
    EXPECT_TRUE(logText.contains(QStringLiteral("Free disk space: ")));
    EXPECT_TRUE(logText.contains(
        QStringLiteral("There is not enough free space on this disk, try moving the program to another disk...\n"
                       "Building aborted.")));
    EXPECT_FALSE(logText.contains(QStringLiteral("Building deck...")));
    EXPECT_FALSE(Deck->Document().Built);
    EXPECT_EQ(Window.Calls.filter(u"SetBuildBusy"_qs).size(), 2);  // the window is given back
}

// The embedded table on a full disk refuses a card: the build stops there as a cancel stops it,
// names the card and the store's reason, and leaves the deck not built.
TEST_F(BuildDiskSpaceTest, ACardTheStoreRefusesStopsTheBuild) {
    Validate(QStringLiteral("CARDS=12\nCARDSIZE=2,2\nDPI=100\nRECTANGLE=1-12,0,0,2,2,#000000,#FFFFFF"));
    TDirectiveExecutors executors;
    std::vector<int> drawn;
    // Noise does not compress: every card takes its whole size in the table.
    executors.Register(u"RECTANGLE", [&drawn](const TExecutorCall& call) {
        if (call.Card == 0 || !call.Target) return true;
        drawn.push_back(call.Card);
        QRandomGenerator noise(quint32(call.Card));
        for (int y = 0; y < call.Target->height(); ++y)
            for (int x = 0; x < call.Target->width(); ++x) call.Target->setPixel(x, y, noise.generate() | 0xFF000000u);
        return true;
    });
    {
        testing::TFileSizeLimit fullDisk(120'000);
        ASSERT_TRUE(fullDisk.IsSet());
        Build(executors);
    }
    const QString logText = LogText();
    const QRegularExpressionMatch refused =
        QRegularExpression(QStringLiteral("Card (\\d+) not stored: \\S")).match(logText);
    ASSERT_TRUE(refused.hasMatch()) << logText.toStdString();
    const int card = refused.captured(1).toInt();
    EXPECT_GT(card, 1) << "the first cards fit";
    EXPECT_EQ(drawn.back(), card) << "no card is drawn after the refused one";
    EXPECT_TRUE(logText.contains(QStringLiteral("Deck interrupted"))) << logText.toStdString();
    EXPECT_FALSE(logText.contains(QStringLiteral("Deck built"))) << logText.toStdString();
    EXPECT_FALSE(Deck->Document().Built);
    EXPECT_EQ(Window.Calls.filter(u"SetBuildBusy"_qs).size(), 2);  // the window is given back
}

TEST_F(BuildDriverTest, GradientsSettingsHoldForTheRestOfTheirCardOnly) {
    RegisterColorExecutors(Executors);
    QStringList seen;
    Executors.Register(u"RECTANGLE", [&seen](const TExecutorCall& call) {
        const TDeckGradient& gradient = call.State.Gradient;
        if (call.Card > 0)
            seen.append(QStringLiteral("%1: %2 %3 %4 %5 %6").arg(call.Card).arg(gradient.GradientCompression)
                            .arg(gradient.GradientRotation).arg(int(gradient.GradientSectorRule))
                            .arg(call.State.GradientBands.size()).arg(gradient.GradientMap));
        return true;
    });
    Build(u"CARDS=3"_qs, {u"RECTANGLE=1-3"_qs, u"GRADIENTS=1-2, {§}+1, 30, MA, 0, 0, #FF0000#00FF00@0@90, 1, 0, 0, 5A"_qs,
                          u"GRADIENTS=2, 1, , D"_qs, u"RECTANGLE=1-3"_qs});
    EXPECT_EQ(seen, (QStringList{u"1: 1 0 0 0 "_qs, u"1: 2 30 3 2 5A"_qs, u"2: 1 0 0 0 "_qs,
                                 u"2: 1 0 0 0 5A"_qs, u"3: 1 0 0 0 "_qs, u"3: 1 0 0 0 "_qs}));
}

TEST_F(BuildDriverTest, ColorsSetsTheVariablesAndColorTheImageTint) {
    RegisterColorExecutors(Executors);
    QStringList seen;
    Executors.Register(u"RECTANGLE", [&seen](const TExecutorCall& call) {
        TDeckColors& colors = call.State.Carried.Colors;
        if (call.Card > 0)
            seen.append(QStringLiteral("%1: %2 %3 %4 %5 %6").arg(call.Card).arg(ColorToHex(colors.ParseColor(u"#ZZZZZZ"_qs)))
                            .arg(colors.State().Variables[2]).arg(colors.State().Variables[4])
                            .arg(call.State.Drawing.TintColor).arg(call.State.Drawing.BriConSat));
        return true;
    });
    Build(u"CARDS=2"_qs, {u"COLORS=1, #FF0000, , #FF0000++0+0+120, , #FFFFFF>#111111<#222222, -R16"_qs,
                          u"COLOR=1-2, #00FF00, 10|20"_qs, u"RECTANGLE=1-2"_qs});
    // The trace of card 1 used Z once: the rectangle sees the first step of its rule already.
    EXPECT_EQ(seen, (QStringList{u"1: #EF0000 #00FF00 #111111 #00FF00 10"_qs,
                                 u"2: #DF0000 #00FF00 #111111 #00FF00 20"_qs}));
    EXPECT_TRUE(Deck.Traces().GetColorTraceText().startsWith(u"1) #ZZZZZZ = #FF0000\n1) #YYYYYY = #000000\n"_qs));
}

// A line a limit refused is logged with its origin and counted with its card; the build's thread
// takes the count and the messages back in card order whether the cards were drawn in order or
// side by side, and the deck's count is what a batch run fails with.
TEST_F(BuildDriverTest, ALineALimitRefusedCountsForTheDeckInCardOrderOnWorkersToo) {
    Executors.Register(u"TAG", [](const TExecutorCall& call) {
        if (call.Card == 2 || call.Card == 4)
            call.Result.RefuseLine(call.Log, QStringLiteral("card %1 over the limit").arg(call.Card),
                                   call.Deck.GetLineRef(call.LineIndex));
        return true;
    });
    Executors.Register(u"RECTANGLE", [](const TExecutorCall&) { return true; });
    Executors.SetSideBySide(true);
    for (const int workers : {1, 4}) {
        View.Lines.clear();
        Engine.ValidateDeck(Deck, u"CARDS=5"_qs, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        EXPECT_EQ(Deck.Document().LinesRefused, 0);
        Deck.SetScriptLines(NumberedScriptLines({u"TAG=1-5, x"_qs, u"RECTANGLE=1-5,0,0,1,1,#000000,#FF0000"_qs}));
        TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
        driver.SetCardWorkers(workers);
        driver.BuildDeck(Deck, Roles);
        EXPECT_EQ(Deck.Document().LinesRefused, 2) << workers << " workers";
        const qsizetype second = LogText().indexOf(u"1: card 2 over the limit"_qs);
        const qsizetype fourth = LogText().indexOf(u"1: card 4 over the limit"_qs);
        EXPECT_TRUE(second >= 0 && fourth > second) << workers << " workers\n" << LogText().toStdString();
    }
    EXPECT_TRUE(LogText().contains(QStringLiteral("Cards drawn by 4 workers"))) << LogText().toStdString();
}

// Nested loops multiply: each line runs once on a card, and its FOR loops may run lines again up
// to a budget; past it the card keeps what its lines drew, the rest of its lines are not run, and
// the line is refused. Loops within the budget run whole.
TEST_F(BuildDriverTest, LoopsPastTheBudgetOfLineRunsStopTheirCardAndAreRefused) {
    int bodyRuns = 0;
    bool after = false;
    Executors.Register(u"LOG", [&](const TExecutorCall& call) {
        if (call.Card == 0) return true;
        if (call.Parameters.endsWith(u"body"_qs)) ++bodyRuns;
        else after = true;
        return true;
    });
    // Three levels of 100 would run three million lines; ten thousand runs of the body fit.
    const struct {
        QStringList Lines;
        bool Refused;
    } cases[] = {
        {{u"FOR=A, 1, 100"_qs, u"FOR=B, 1, 100"_qs, u"LOG=1, body"_qs, u"NEXT"_qs, u"NEXT"_qs, u"LOG=1, after"_qs}, false},
        {{u"FOR=A, 1, 100"_qs, u"FOR=B, 1, 100"_qs, u"FOR=C, 1, 100"_qs, u"LOG=1, body"_qs, u"NEXT"_qs, u"NEXT"_qs,
          u"NEXT"_qs, u"LOG=1, after"_qs},
         true},
    };
    for (const auto& each : cases) {
        bodyRuns = 0;
        after = false;
        View.Lines.clear();
        Build(u"CARDS=1"_qs, each.Lines);
        const QString log = LogText();
        EXPECT_EQ(after, !each.Refused) << log.toStdString();
        EXPECT_EQ(Deck.Document().LinesRefused, each.Refused ? 2 : 0) << log.toStdString();  // the canvas and the card
        EXPECT_EQ(log.contains(u"FOR loops repeated lines more than 1000000 times on card 1: its lines from here on are not run"_qs),
                  each.Refused)
            << log.toStdString();
        if (each.Refused) EXPECT_LT(bodyRuns, 1'000'000);
        else EXPECT_EQ(bodyRuns, 10'000);
    }
}

}  // namespace
}  // namespace tavomir
