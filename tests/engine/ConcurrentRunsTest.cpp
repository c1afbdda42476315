// Decks validated side by side on worker threads: each run keeps its own markers, comment style,
// counters and random generator, so every deck's log is the one it gives alone, and a fixed seed
// draws the same on any thread.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"

namespace tavomir {
namespace {

// What a run leaves behind: its log and status, the lines as the passes left them, and what its
// generator draws next.
struct TRunResult {
    QStringList Log;
    QString Status;
    QStringList Lines;
    std::vector<int> NextDraws;
    bool operator==(const TRunResult&) const = default;
};
using TJob = std::function<TRunResult()>;

void PrintTo(const TRunResult& result, std::ostream* stream) {
    *stream << result.Status.toStdString() << " | " << result.Log.join(u'/').toStdString() << " | "
            << result.Lines.join(u'/').toStdString();
}

std::vector<int> NextDraws(TDeck& deck) {
    std::vector<int> draws;
    for (int draw = 0; draw < 5; ++draw) draws.push_back(deck.Run().Random.Below(1000000));
    return draws;
}

// One tab: its own window, log, engine and deck. The deck number names the deck's card store,
// which differs between decks open together.
class TTab {
public:
    explicit TTab(int deckNumber) {
        Window.SetDeckNumber(deckNumber);
        Log.SetLines(&View);
        Log.SetStatusLabel(&View);
        Deck.ResetDeckSettings();
    }

    TRunResult Validate(const QString& script) {
        Engine.ValidateDeck(Deck, script, Roles);
        return {View.Lines, View.StatusText, ScriptLineTexts(Deck.ScriptLines()), NextDraws(Deck)};
    }

    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
};

// The jobs one after another on this thread, then all at once on threads of their own, a few
// rounds over; every concurrent result must be its job's result alone.
void ExpectSameSideBySide(const std::vector<TJob>& jobs) {
    std::vector<TRunResult> alone;
    for (const TJob& job : jobs) alone.push_back(job());
    for (int round = 0; round < 4; ++round) {
        std::vector<TRunResult> together(jobs.size());
        std::vector<std::thread> threads;
        for (std::size_t index = 0; index < jobs.size(); ++index)
            threads.emplace_back([&, index] { together[index] = jobs[index](); });
        for (std::thread& thread : threads) thread.join();
        for (std::size_t index = 0; index < jobs.size(); ++index)
            EXPECT_EQ(together[index], alone[index]) << "job " << index << ", round " << round;
    }
}

// Counters, ranges, dice, shuffled and drawn labels and random colour digits under a fixed seed.
const QString SeededScript = QStringLiteral(
    "SEED=1234\n"
    "CARDSIZE=6,9\n"
    "[COUNT]=4\n"
    "N[MIX]=A|B|C|D|E|F|G|H\n"
    "CT2[PAIR]2=1|2|3|4|5\n"
    "[ROLL]={3D6}\n"
    "COUNTER=A,5,1\n"
    "RECTANGLE=1-{COUNT?1},0,0,1,1,#HHHHHH\n"
    "IF={A}>5\n"
    "TEXT=1,[MIX],0,0,1,1\n"
    "ENDIF\n"
    "TEXT=1-{2*3},[PAIR] [ROLL],0,0,1,1\n");

// Another script: its own seed, labels and a range that the range counters expand.
const QString OtherScript = QStringLiteral(
    "SEED=77\n"
    "CARDSIZE=5,5\n"
    "N[ORDER]=1|2|3|4|5|6\n"
    "[SIDE]={2D20}\n"
    "ELLIPSE=1-{B+3},0,0,1,1,#H0H0H0\n"
    "TEXT=1-{B+2},[ORDER] [SIDE],0,0,1,1\n"
    "CARDS=8\n");

TEST(ConcurrentRuns, DecksValidatedSideBySideLogWhatTheyLogAlone) {
    ExpectSameSideBySide({
        [] { return TTab(11).Validate(SeededScript); },
        [] { return TTab(12).Validate(OtherScript); },
        [] { return TTab(13).Validate(SeededScript); },
    });
}

TEST(ConcurrentRuns, AFixedSeedDrawsTheSameOnAWorkerThread) {
    const TRunResult onMain = TTab(21).Validate(SeededScript);
    TRunResult onWorker;
    std::thread([&] { onWorker = TTab(22).Validate(SeededScript); }).join();
    EXPECT_EQ(onWorker, onMain);
    EXPECT_EQ(onMain.Status, QStringLiteral("Deck valid"));
    // The shuffle this seed has always given.
    EXPECT_TRUE(onMain.Lines.join(u' ').contains(u"B|E|F|H|C|D|G|A"));
}

// What SPECIAL and COMMENT give one deck's run: a card marker "~" and comments opened by "'".
TRunResult ReadWithMarkers(int deckNumber, bool special) {
    TTab tab(deckNumber);
    TDeck& deck = tab.Deck;
    if (special) {
        deck.Run().Markers.CardNumberChar = u'~';
        deck.Run().Comments = TCommentStyle{0, QString()};
    }
    TRunResult result;
    deck.Run().Counters.CardNumber = 3;
    for (const QString& expression : {QStringLiteral("~*2"), QStringLiteral("§*2"), QStringLiteral("{~+1}")})
        result.Log.append(QString::number(deck.EvaluateWithCounters(expression)));
    result.Log.append(deck.ExpandCardRange(QStringLiteral("{~}-{§+1}")));
    deck.SetScriptLines(NumberedScriptLines({QStringLiteral("'old"), QStringLiteral(";kept"), QStringLiteral("TEXT=1,a ''cut ;;x")}));
    TValidationRun run(tab.Engine, deck);
    tab.Engine.ExpandIncludes(run, TEngine::IncludesMustExist);
    result.Lines = ScriptLineTexts(deck.ScriptLines());
    return result;
}

TEST(ConcurrentRuns, DecksWithOtherMarkersAndCommentsNeverSeeEachOthers) {
    const TRunResult special = ReadWithMarkers(31, true);
    const TRunResult plain = ReadWithMarkers(32, false);
    EXPECT_EQ(special.Log.first(), QStringLiteral("6"));
    EXPECT_EQ(plain.Log.value(1), QStringLiteral("6"));
    EXPECT_EQ(special.Lines, QStringList({";kept", "TEXT=1,a"}));
    EXPECT_EQ(plain.Lines, QStringList({"'old", "TEXT=1,a ''cut"}));
    std::vector<TJob> jobs;
    for (int deck = 0; deck < 6; ++deck) jobs.push_back([deck] { return ReadWithMarkers(40 + deck, deck % 2 == 0); });
    ExpectSameSideBySide(jobs);
}

}  // namespace
}  // namespace tavomir
