// COUNTER and DICE through the build driver, and the warnings about counters read before
// anything set them. A recording LOG executor reads its second parameter for each card, its
// braces expanded with the deck's counters, the way every executor reads an expression.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "render/CounterExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TExecutorParameters.h"
#include "BuildTestDeck.h"

namespace tavomir {
namespace {

class CounterExecutorsTest : public TBuildTestDeck {
protected:
    CounterExecutorsTest() {
        RegisterCounterExecutors(Executors);
        AddCounterSteps(Steps, Log);
        Deck.Geometry().Dpi = 30;  // small cards: only the counters matter
        Executors.Register(u"LOG", [this](const TExecutorCall& call) {
            const TExecutorParameters parameters(call);
            if (!parameters.Applies()) return false;
            if (call.Card > 0) Logged.append(parameters.ForCard(1));
            return true;
        });
    }

    // Validates the deck-level lines, then builds the given lines as they stand.
    void Build(const QString& deckLines, const QStringList& lines) {
        Logged.clear();
        Engine.ValidateDeck(Deck, deckLines, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.SetScriptLines(NumberedScriptLines(lines));
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    }

    // One COUNTER or DICE line run on card 1 of an 11-card deck, outside any build.
    bool RunOnCard(const TDirectiveExecutor& executor, const QString& parameters, int card = 1) {
        return Call(executor, nullptr, parameters, card, 0);
    }

    void ValidateElevenCards() {
        Engine.ValidateDeck(Deck, u"CARDS=11"_qs, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    }

    const TarCounter& Integer(char16_t letter) const {
        return Deck.CardState().Carried.Run.Counters.Counters[letter - u'A'];
    }
    const TarCountfl& Real(char16_t letter) const {
        return Deck.CardState().Carried.Run.Counters.FloatCounters[letter - u'A'];
    }

    QStringList Logged;
};

TEST_F(CounterExecutorsTest, CountersFollowTheirRangesSequencesAndIncrementsAcrossCards) {
    const struct {
        QStringList Lines;
        QStringList Values;  // what the LOG line read on cards 1 to 4
    } cases[] = {
        // Cards outside the range keep what earlier cards left.
        {{u"COUNTER=1-2, B, 5|7"_qs, u"LOG=1-4, {B}"_qs}, {u"5"_qs, u"7"_qs, u"7"_qs, u"7"_qs}},
        {{u"COUNTER=1, A, 4"_qs, u"COUNTER=3, A, 9"_qs, u"LOG=1-4, {A}"_qs}, {u"4"_qs, u"4"_qs, u"9"_qs, u"9"_qs}},
        // Each reading adds the increment; passing the limit goes back to the start value.
        {{u"COUNTER=1, C, 1, 1, 3"_qs, u"LOG=1-4, {C}"_qs}, {u"1"_qs, u"2"_qs, u"1"_qs, u"2"_qs}},
        // The value may read the card number and other counters.
        {{u"COUNTER=1-4, D, {§*10}"_qs, u"COUNTER=1-4, E, {D+1}"_qs, u"LOG=1-4, {E}"_qs},
         {u"11"_qs, u"21"_qs, u"31"_qs, u"41"_qs}},
        {{u"COUNTER=1-4, FF, {§/4}"_qs, u"LOG=1-4, {FF}"_qs}, {u"0.25"_qs, u"0.5"_qs, u"0.75"_qs, u"1"_qs}},
    };
    for (const auto& entry : cases) {
        Build(u"CARDS=4"_qs, entry.Lines);
        EXPECT_EQ(Logged, entry.Values) << entry.Lines.join(u"; "_qs).toStdString();
    }
}

// With the setting "auto_counters" off, its default, a number written against a counter is text
// beside the counter's value; with it on, the number is added to the counter before it is read.
TEST_F(CounterExecutorsTest, ANumberBeforeACounterIsTextUnlessAutoCountersAreOn) {
    const QStringList lines{u"COUNTER=1, B, 5"_qs, u"LOG=1-2, {2B}"_qs, u"LOG=1-2, {B}"_qs};
    // {2B}, then {B}, on cards 1 and 2.
    Build(u"CARDS=2"_qs, lines);
    EXPECT_EQ(Logged, (QStringList{u"25"_qs, u"5"_qs, u"25"_qs, u"5"_qs}));
    Window.SetAutoCountersEnabled(true);
    Build(u"CARDS=2"_qs, lines);
    EXPECT_EQ(Logged, (QStringList{u"7"_qs, u"7"_qs, u"9"_qs, u"9"_qs}));
}

TEST_F(CounterExecutorsTest, IntegerCountersRoundHalvesToEvenAndLongerNamesSetRealCounters) {
    ValidateElevenCards();
    const struct {
        const char16_t* Parameters;
        char16_t Letter;
        bool IsReal;
        double Expected;
    } cases[] = {
        {u"1, A, 2.5", u'A', false, 2},   {u"1, A, 3.5", u'A', false, 4}, {u"1, a, -2.5", u'A', false, -2},
        {u"1, A, 7/2", u'A', false, 4},   {u"1, J, 1.49", u'J', false, 1},
        {u"1, AB, 1.5", u'A', true, 1.5},  // the real counter of the first letter, unrounded
        {u"1, jj, -0.25", u'J', true, -0.25},
        {u"1, B, 3|8", u'B', false, 3},     // the card's element of a sequence
    };
    for (const auto& entry : cases) {
        const QString parameters = QString::fromUtf16(entry.Parameters);
        EXPECT_TRUE(RunOnCard(ExecCounter, parameters)) << parameters.toStdString();
        const double value = entry.IsReal ? Real(entry.Letter).Value : Integer(entry.Letter).Value;
        EXPECT_EQ(value, entry.Expected) << parameters.toStdString();
        EXPECT_TRUE(entry.IsReal ? Real(entry.Letter).IsSet : Integer(entry.Letter).IsSet);
    }
}

TEST_F(CounterExecutorsTest, AnIncrementWithoutLimitKeepsTheEarlierLimitAndStart) {
    ValidateElevenCards();
    RunOnCard(ExecCounter, u"1, A, 1, 2, 10"_qs);
    RunOnCard(ExecCounter, u"1, A, 5, 3"_qs);
    EXPECT_EQ((std::array{Integer(u'A').Value, Integer(u'A').Increment, Integer(u'A').Limit, Integer(u'A').Start}),
              (std::array{5, 3, 10, 1}));
    RunOnCard(ExecCounter, u"1, BB, 0.5, 0.25, 2.5"_qs);
    RunOnCard(ExecCounter, u"1, BB, 1.5"_qs);
    EXPECT_EQ((std::array{Real(u'B').Value, Real(u'B').Increment, Real(u'B').Limit, Real(u'B').Start}),
              (std::array{1.5, 0.25, 2.5, 0.5}));
}

TEST_F(CounterExecutorsTest, LinesOutsideTheirRangeChangeNothingAndOtherLettersDoNothing) {
    ValidateElevenCards();
    const TarCounters before = Deck.Run().Counters;
    EXPECT_FALSE(RunOnCard(ExecCounter, u"1-10, B, 2"_qs, 11));
    EXPECT_FALSE(RunOnCard(ExecDice, u"1-10, B, 1-6, 4"_qs, 11));
    EXPECT_TRUE(RunOnCard(ExecCounter, u"1, K, 2"_qs));  // applies, but names no counter
    EXPECT_TRUE(RunOnCard(ExecDice, u"1, KK, 1-6"_qs));
    EXPECT_TRUE(RunOnCard(ExecDice, u"1, K, 1-6"_qs));
    for (int index = 0; index < CounterCount; ++index) {
        EXPECT_EQ(Deck.Run().Counters.Counters[index].Value, before.Counters[index].Value) << index;
        EXPECT_EQ(Deck.Run().Counters.Counters[index].IsDice, before.Counters[index].IsDice) << index;
        EXPECT_EQ(Deck.Run().Counters.Counters[index].IsSet, before.Counters[index].IsSet) << index;
        EXPECT_FALSE(Deck.Run().Counters.FloatCounters[index].IsSet) << index;
    }
    EXPECT_TRUE(Deck.Traces().GetCounterTraceText().isEmpty());
}

TEST_F(CounterExecutorsTest, EveryAppliedCounterIsTracedWithItsNameAsWritten) {
    Build(u"CARDS=3"_qs, {u"COUNTER=2-3, b, {§*2}"_qs, u"COUNTER=3, AB, 1.5"_qs});
    const QString trace = Deck.Traces().GetCounterTraceText();
    for (const char16_t* line : {u"2) b ==> 4", u"3) b ==> 6", u"3) AB ==> 1.5"})
        EXPECT_TRUE(trace.contains(QString::fromUtf16(line))) << trace.toStdString();
    EXPECT_FALSE(trace.contains(u"1) "_qs)) << trace.toStdString();
}

TEST_F(CounterExecutorsTest, DiceStoresItsFieldsAndMissingFieldsKeepTheirs) {
    ValidateElevenCards();
    const struct {
        const char16_t* Parameters;
        const char16_t* Count;
        std::int32_t DefaultX, DefaultY, Rerolls;
    } cases[] = {
        {u"1, A, 1-6, 4", u"4", 0, 0, 0},
        {u"1, A, 1-6", u"1", 0, 0, 0},
        {u"1, A, 1-6, 2, +, 3, 8, 2", u"2", 3, 8, 2},
        {u"1, A, 1-6, 2, +, x, 2.5, y", u"2", 1, 1, 0},  // not whole numbers: 1, 1 and 0
    };
    for (const auto& entry : cases) {
        Deck.Run().Counters.Counters[0] = TarCounter();
        const QString parameters = QString::fromUtf16(entry.Parameters);
        EXPECT_TRUE(RunOnCard(ExecDice, parameters));
        const TarCounter& die = Integer(u'A');
        EXPECT_TRUE(die.IsDice && die.IsSet) << parameters.toStdString();
        EXPECT_EQ(die.DiceFaces, u"1-6"_qs);
        EXPECT_EQ(die.DiceCount, QString::fromUtf16(entry.Count)) << parameters.toStdString();
        EXPECT_EQ((std::array{die.DiceDefaultX, die.DiceDefaultY, die.Rerolls}),
                  (std::array{entry.DefaultX, entry.DefaultY, entry.Rerolls}))
            << parameters.toStdString();
    }
    RunOnCard(ExecCounter, u"1, A, 3"_qs);
    EXPECT_FALSE(Integer(u'A').IsDice);
}

TEST_F(CounterExecutorsTest, ADieRollsOnEveryReadingAndASeedRepeatsTheRolls) {
    QStringList lines{u"DICE=1-40, A, 1-6"_qs, u"LOG=1-40, {A}"_qs};
    Build(u"CARDS=40\nSEED=1234"_qs, lines);
    const QStringList first = Logged;
    ASSERT_EQ(first.size(), 40);
    QSet<QString> faces;
    for (const QString& value : first) faces.insert(value);
    EXPECT_GT(faces.size(), 1);
    for (const QString& face : faces)
        EXPECT_TRUE(QStringList({u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}).contains(face))
            << face.toStdString();
    Build(u"CARDS=40\nSEED=1234"_qs, lines);
    EXPECT_EQ(Logged, first);
    // Outside its range the line leaves an ordinary counter.
    Build(u"CARDS=2"_qs, {u"COUNTER=1, B, 7"_qs, u"DICE=2, B, 4"_qs, u"LOG=1-2, {B}"_qs});
    EXPECT_EQ(Logged, (QStringList{u"7"_qs, u"4"_qs}));
}

TEST_F(CounterExecutorsTest, CountersReadBeforeAnythingSetThemAreReportedAfterTheBuild) {
    const struct {
        QStringList Lines;
        QStringList Warnings;
    } cases[] = {
        {{u"LOG=1-2, {C+1}"_qs}, {u"Warning: counter C used without initialization: C+1"_qs}},
        {{u"LOG=1, {HH*2}"_qs, u"LOG=1, {B}"_qs},
         {u"Warning: counter B used without initialization: B"_qs,
          u"Warning: counter HH used without initialization: HH*2"_qs}},
        {{u"COUNTER=1, C, 1"_qs, u"COUNTER=1, HH, 1"_qs, u"LOG=1, {C+HH}"_qs}, {}},
        {{u"FOR=E, 1, 2"_qs, u"LOG=1, {E}"_qs, u"NEXT"_qs}, {}},
        {{u"DICE=1, G, 1-6"_qs, u"LOG=1, {G}"_qs}, {}},
    };
    for (const auto& entry : cases) {
        View.Lines.clear();
        Build(u"CARDS=2"_qs, entry.Lines);
        QStringList warnings;
        for (const QString& line : View.Lines)
            if (line.contains(u"used without initialization"_qs)) warnings.append(line);
        EXPECT_EQ(warnings, entry.Warnings) << entry.Lines.join(u"; "_qs).toStdString();
    }
}

}  // namespace
}  // namespace tavomir
