// The label-function evaluator: rewriting a text call by call, and the steps every label function
// shares (splitting, expansion, count check, syntax error with its line, quoting).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/TokenTools.h"

using namespace tavomir;

namespace {

// An engine whose functions are the test's own: each gets the argument text and returns the
// result; every call is noted as "NAME(arguments)".
class TFakeFunctionsEngine : public TFunctionEvaluator {
public:
    using TFunction = std::function<QString(TFakeFunctionsEngine&, const TCardContext&, const QString&)>;

    using TFunctionEvaluator::TFunctionEvaluator;
    using TFunctionEvaluator::CheckLabelFnArgumentCount;
    using TFunctionEvaluator::LabelFnErrorResult;
    using TFunctionEvaluator::SplitLabelFnArguments;

    std::map<int, TFunction> Functions;
    QStringList Calls;

    void SetRunawayGuards(int rewritings, qint64 work) {
        FMaxRewritings = rewritings;
        FMaxRewritingWork = work;
    }

protected:
    QString DispatchLabelFunction(const TCardContext& card, int number, const QString& argumentText) override {
        Calls.append(LabelFunctionName(number) + argumentText + u')');
        const auto function = Functions.find(number);
        if (function == Functions.end()) return TFunctionEvaluator::DispatchLabelFunction(card, number, argumentText);
        return function->second(*this, card, argumentText);
    }
};

QString Constant(const QString& result) { return result; }

// A function written the way every label function is: split and expand the arguments, check
// their count, and on a wrong count log the syntax error and give the error result.
QString SkeletonFunction(TFakeFunctionsEngine& engine, const TCardContext& card, int number, QStringView accepted,
                         const QString& argumentText) {
    const TStringListD arguments = engine.SplitLabelFnArguments(card, argumentText);
    if (!engine.CheckLabelFnArgumentCount(number, arguments, accepted, argumentText))
        return TFakeFunctionsEngine::LabelFnErrorResult(arguments);
    return QuoteIfNeeded(arguments.Items().join(u'/'));
}

class EvaluatorTest : public ::testing::Test {
protected:
    TLog Log;
    TDeck Deck;
    TCardResult Result;
    TCardContext Card{Deck, Deck.CardState(), Result};
    TFakeFunctionsEngine Engine{Log};

    void SetUp() override { Engine.SetLineReference(QStringLiteral("12")); }

    void Define(int number, TFakeFunctionsEngine::TFunction function) {
        Engine.Functions[number] = std::move(function);
    }
    void DefineConstant(int number, const QString& result) {
        Define(number,
               [result](TFakeFunctionsEngine&, const TCardContext&, const QString&) { return Constant(result); });
    }
    void DefineSkeleton(int number, const QString& accepted) {
        Define(number, [number, accepted](TFakeFunctionsEngine& engine, const TCardContext& card, const QString& text) {
            return SkeletonFunction(engine, card, number, accepted, text);
        });
    }
    QString Evaluate(const QString& text) { return Engine.EvaluateLabelFunctions(Card, text); }
};

TEST_F(EvaluatorTest, ACallIsReplacedAndTheTextAroundItStaysAsWritten) {
    DefineConstant(LABELFN_CALC, QStringLiteral("0.5"));
    EXPECT_EQ(Evaluate(QStringLiteral("x CALC(S, 30) y")), "x 0.5 y");
    // The character in front of the name belongs to the text, not to the name.
    EXPECT_EQ(Evaluate(QStringLiteral("XCALC(S,30)")), "X0.5");
    EXPECT_EQ(Evaluate(QStringLiteral("calc(S,30)")), "0.5");
    EXPECT_EQ(Engine.Calls, QStringList({"CALC(S, 30)", "CALC(S,30)", "CALC(S,30)"}));
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(EvaluatorTest, InnerCallsGoFirstAndTheirResultsBecomeArguments) {
    Define(LABELFN_CONCAT1, [](TFakeFunctionsEngine&, const TCardContext&, const QString& text) {
        return QString(text).remove(u',').remove(u' ');
    });
    Define(LABELFN_EVAL,
           [](TFakeFunctionsEngine&, const TCardContext&, const QString& text) { return u'<' + text + u'>'; });
    EXPECT_EQ(Evaluate(QStringLiteral("EVAL(CONCAT1(a, b))")), "<ab>");
    EXPECT_EQ(Evaluate(QStringLiteral("JOIN(EVAL(a), EVAL(b))")), "<a><b>");
    EXPECT_EQ(Engine.Calls, QStringList({"CONCAT1(a, b)", "EVAL(ab)", "EVAL(a)", "EVAL(b)", "JOIN(<a>, <b>)"}));
}

TEST_F(EvaluatorTest, AResultThatHoldsACallIsEvaluatedInItsTurn) {
    DefineConstant(LABELFN_FILEREAD, QStringLiteral("[CALC(1)]"));
    DefineConstant(LABELFN_CALC, QStringLiteral("one"));
    EXPECT_EQ(Evaluate(QStringLiteral("FILEREAD(a.txt)!")), "[one]!");
}

TEST_F(EvaluatorTest, IncompleteCallsAndTextsWithoutCallsStayUnchanged) {
    DefineConstant(LABELFN_CALC, QStringLiteral("0.5"));
    for (const QString& text : {QStringLiteral("CALC(S, 30"), QStringLiteral("(1+2)*3"), QString()})
        EXPECT_EQ(Evaluate(text), text);
    // A complete call before an incomplete one is still evaluated.
    EXPECT_EQ(Evaluate(QStringLiteral("CALC(1) and CALC(2")), "0.5 and CALC(2");
    EXPECT_EQ(Engine.Calls, QStringList{"CALC(1)"});
}

TEST_F(EvaluatorTest, AWrongArgumentCountLogsTheSyntaxErrorWithTheLineAndGivesTheArguments) {
    DefineSkeleton(LABELFN_AUTOLABEL, QStringLiteral("2-5"));
    EXPECT_EQ(Evaluate(QStringLiteral("AUTOLABEL(1)")), "1");
    EXPECT_FALSE(Engine.Valid());
    EXPECT_EQ(Log.KeptLines(),
              QStringList{"12: Incorrect function  syntax <AUTOLABEL(start, end{, step, separator, padding})> : 1"});
}

TEST_F(EvaluatorTest, TheErrorResultRunsTheArgumentsTogetherAndDoesNotCallAgain) {
    DefineSkeleton(LABELFN_TRIMSTRING, QStringLiteral("1-2"));
    // The argument text is logged as the call held it, the result is the arguments after
    // splitting, without line breaks, quoted when it holds a blank.
    EXPECT_EQ(Evaluate(QStringLiteral("TRIMSTRING(\"a b\", R, {1+1})")), "\"a bR2\"");
    EXPECT_EQ(Evaluate(QStringLiteral("TRIMSTRING(x\r\n, y\n, z)")), "xyz");
    EXPECT_EQ(Log.KeptLines().size(), 2);
    EXPECT_TRUE(Log.KeptLines()[0].endsWith(" : \"a b\", R, {1+1}"));
    // Once replaced, the call is gone: each text called the function once.
    EXPECT_EQ(Engine.Calls.size(), 2);
}

TEST_F(EvaluatorTest, ArgumentsAreSplitAtCommasOutsideQuotesAndExpanded) {
    DefineSkeleton(LABELFN_CONCAT1, QStringLiteral("0-9"));
    // The comma in the result makes it quoted, so that it stays one parameter of a directive.
    EXPECT_EQ(Evaluate(QStringLiteral("CONCAT1(  a, \"b,c\", {2*3.5})")), "\"a/b,c/7\"");
    EXPECT_EQ(Evaluate(QStringLiteral("CONCAT1()")), "");
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(EvaluatorTest, ArgumentsThatDependOnTheCardWaitForTheBuild) {
    DefineSkeleton(LABELFN_CONCAT1, QStringLiteral("1-9"));
    // Validation: no card yet, so "§" and "?}" are left for the build.
    Deck.Run().Counters.CardNumber = 0;
    EXPECT_EQ(Evaluate(QStringLiteral("CONCAT1({§+1}, {1+1})")), "{§+1}/2");
    Deck.Run().Counters.CardNumber = 4;
    EXPECT_EQ(Evaluate(QStringLiteral("CONCAT1({§+1}, {1+1})")), "5/2");
}

TEST_F(EvaluatorTest, ResultsWithBlanksOrCommasAreQuotedOnce) {
    Define(LABELFN_DIRFILES,
           [](TFakeFunctionsEngine&, const TCardContext&, const QString& text) { return QuoteIfNeeded(text); });
    EXPECT_EQ(Evaluate(QStringLiteral("DIRFILES(C:\\My Files\\a.png)")), "\"C:\\My Files\\a.png\"");
    EXPECT_EQ(Evaluate(QStringLiteral("DIRFILES(\"a b\")")), "\"a b\"");
    EXPECT_EQ(Evaluate(QStringLiteral("DIRFILES(plain)")), "plain");
}

TEST_F(EvaluatorTest, AResultThatCallsItselfAgainIsStoppedWithAMessage) {
    DefineConstant(LABELFN_FILEREAD, QStringLiteral("FILEREAD(self.txt)"));
    const QString text = QStringLiteral("start FILEREAD(self.txt) end");
    Engine.SetRunawayGuards(50, TFunctionEvaluator::MaxLabelFunctionWork);
    EXPECT_EQ(Evaluate(text), text);
    EXPECT_EQ(Engine.Calls.size(), 50);
    EXPECT_FALSE(Engine.Valid());
    EXPECT_EQ(Log.KeptLines(), QStringList{"12: Label functions stopped after 50 calls, a result may hold its own "
                                           "call again: " + text});
}

TEST_F(EvaluatorTest, ATextThatGrowsWithEveryCallIsStoppedBeforeLong) {
    DefineConstant(LABELFN_FILEREAD, QStringLiteral("again FILEREAD(self.txt) and again"));
    Engine.SetRunawayGuards(TFunctionEvaluator::MaxLabelFunctionRewritings, 100000);
    const QString result = Evaluate(QStringLiteral("FILEREAD(self.txt)"));
    EXPECT_TRUE(result.contains(QStringLiteral("FILEREAD(self.txt)")));
    EXPECT_LT(Engine.Calls.size(), 200);
    EXPECT_FALSE(Engine.Valid());
    EXPECT_EQ(Log.KeptLines().size(), 1);
}

}  // namespace
