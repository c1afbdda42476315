// The registration of label and frame functions by number: every function registered by exactly
// one family, nothing else registered, and unknown numbers answered safely.
#include <gtest/gtest.h>

#include <map>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/FrameFunctions.h"
#include "labels/LabelFunctions.h"
#include "labels/TFunctionEvaluator.h"

using namespace tavomir;

namespace {

// Every function from 1 to the count registered exactly once, and no other number: the numbers
// of the entries are counted, so that a failure names the stray or repeated one.
template <typename TEntry, typename TNumberOf, typename TNameOf>
void ExpectEachRegisteredOnce(const std::vector<TEntry>& entries, int functionCount, TNumberOf numberOf,
                              TNameOf nameOf) {
    std::map<int, int> counts;
    for (const TEntry& entry : entries) {
        ++counts[numberOf(entry)];
        EXPECT_NE(entry.Body, nullptr) << "number " << numberOf(entry);
    }
    for (const auto& [number, count] : counts) {
        const bool known = number >= 1 && number <= functionCount;
        EXPECT_TRUE(known) << "registered number " << number << " names no function";
        if (known) {
            EXPECT_EQ(count, 1) << nameOf(number);
        }
    }
    for (int number = 1; number <= functionCount; ++number)
        EXPECT_TRUE(counts.contains(number)) << "not registered: " << nameOf(number);
}

TEST(FunctionRegistryTest, EveryLabelFunctionIsRegisteredOnceAndNothingElse) {
    ExpectEachRegisteredOnce(
        RegisteredLabelFunctions(), LABELFN_TRIMSTRING,
        [](const TLabelFunctionEntry& entry) { return int(entry.Number); },
        [](int number) { return LabelFunctionName(number).toStdString(); });
}

TEST(FunctionRegistryTest, EveryFrameFunctionIsRegisteredOnceAndNothingElse) {
    ExpectEachRegisteredOnce(
        RegisteredFrameFunctions(), FrameFunctionCount,
        [](const TFrameFunctionEntry& entry) { return int(entry.Function); },
        [](int number) { return FrameFunctionName(TFrameFunction(number)).toStdString(); });
}

class RegisteredBodyTest : public ::testing::Test {
protected:
    void SetUp() override { Evaluator.SetLineReference(QStringLiteral("3")); }

    TLog Log;
    TDeck Deck;
    TCardResult Result;
    TCardContext Card{Deck, Deck.CardState(), Result};
    TFunctionEvaluator Evaluator{Log};
};

// Every label function has a body of its own: none is left to say that it is missing.
TEST_F(RegisteredBodyTest, EveryFunctionIsComputed) {
    for (int number = 1; number <= LABELFN_TRIMSTRING; ++number) {
        const QString name = LabelFunctionName(number).chopped(1);
        SCOPED_TRACE(name.toStdString());
        const qsizetype linesBefore = Log.KeptLines().size();
        (void)LabelFunctionBody(number)(Evaluator, Card, QStringLiteral("x"));
        for (const QString& line : Log.KeptLines().mid(linesBefore))
            EXPECT_FALSE(line.endsWith(u" is not available in this version")) << line.toStdString();
    }
}

TEST_F(RegisteredBodyTest, UnknownNumbersGiveAnEmptyTextOrTheErrorResult) {
    for (const int number : {0, -1, LABELFN_TRIMSTRING + 1}) {
        EXPECT_EQ(LabelFunctionBody(number)(Evaluator, Card, QStringLiteral("a, b")), QString()) << number;
        TFrameFnCall call;
        call.Function = TFrameFunction(number);
        call.Arguments.SetCommaText(QStringLiteral("a, b"));
        const TFrameFnResult result = FrameFunctionBody(number)(Evaluator, Card, call);
        EXPECT_EQ(result.Text, "ab") << number;
        EXPECT_FALSE(result.Completed) << number;
    }
    EXPECT_TRUE(Log.KeptLines().isEmpty());
    EXPECT_TRUE(Evaluator.Valid());
}

}  // namespace
