// Label and frame functions work on the card they are handed: what they change goes to that card's
// state and result, never to another card's state nor to the deck's own. Two passes, each with a
// state of its own taken from the deck's as a build takes it, evaluate the same calls.
#include <gtest/gtest.h>

#include <QString>

#include <functional>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {
namespace {

// A call that changes what a card carries or gives the deck's lists: the label it defines for a
// frame function (none for a label function), what it gives the first and the second time on
// one state (null: not looked at), and whether a state and a result show what it did.
struct TChangingCall {
    const char* Name;
    const char* Label;
    const char* Call;
    const char* First;
    const char* Again;
    std::function<bool(const TCardState&, const TCardResult&)> Shows;
};

const TChangingCall ChangingCalls[] = {
    {"RANGESUB's cursor", nullptr, "RANGESUB(1-10, 0, 3)", "1-3", "4-6",
     [](const TCardState& state, const TCardResult&) { return !state.Carried.Run.RangeCursors.empty(); }},
    {"AUTORANGE's end", nullptr, "AUTORANGE(2)", "1-2", "3-4",
     [](const TCardState& state, const TCardResult&) { return state.AutoRangeEnd != 0; }},
    {"TAGFRAME's tags", nullptr, "TAGFRAME(A, gold)", "gold", "gold",
     [](const TCardState& state, const TCardResult&) { return state.Carried.FrameTags.GetFrameTag("A") == u"gold"; }},
    {"PDFMERGE's job", nullptr, "PDFMERGE(merged.pdf, part.pdf)", "merged.pdf", "merged.pdf",
     [](const TCardState& state, const TCardResult&) { return !state.Carried.OutputTables.PdfMerges().empty(); }},
    {"LABELRANGE's trace", nullptr, "LABELRANGE(1|0|1)", nullptr, nullptr,
     [](const TCardState&, const TCardResult& result) {
         return result.Traces.GetLabelRangeTraceText() == u"1|0|1 ==> 1,3\n";
     }},
    {"PDFMODULE's form field", nullptr, "PDFMODULE(out.pdf, form.pdf, 1, 1, 1, 2, 1)", "out.pdf", "out.pdf",
     [](const TCardState&, const TCardResult& result) { return !result.PdfModules.empty(); }},
    {"a frame function's frames", "[box]", "FRAMEBOX(0, 0, 2, 1, 1, 1, N)", nullptr, nullptr,
     [](const TCardState& state, const TCardResult&) { return state.Carried.Frames.IndexOfName("BOX2") >= 0; }},
    {"a frame function's label", "[c]", "FRAMECLOCK(0, 0, 4, 4, 1, 1, 2)", nullptr, nullptr,
     [](const TCardState& state, const TCardResult&) {
         return state.Carried.Labels.ValueOf(QStringLiteral("[C_ANG]")) == u"180|360";
     }},
};

class CardContextTest : public ::testing::Test {
protected:
    CardContextTest() {
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
        Deck.StoreFrame("A", "0", "0", "1", "1", true, QString());
        Engine.SetLineReference(QStringLiteral("7"));
    }

    QString Evaluate(const TChangingCall& call, TCardState& state, TCardResult& result) {
        const TCardContext card{Deck, state, result};
        if (call.Label == nullptr) return Engine.EvaluateLabelFunctions(card, QString::fromUtf8(call.Call));
        return Engine.EvaluateFrameFunctions(card, QString::fromUtf8(call.Label), QString::fromUtf8(call.Call));
    }

    TLog Log;
    TDeck Deck;
    TFunctionEvaluator Engine{Log};
};

TEST_F(CardContextTest, EachCallChangesTheStateAndResultItIsHandedAndNoOther) {
    for (const TChangingCall& call : ChangingCalls) {
        SCOPED_TRACE(call.Name);
        TCardState first = Deck.CardState();
        TCardState second = Deck.CardState();
        TCardResult firstResult;
        TCardResult secondResult;
        const QString once = Evaluate(call, first, firstResult);
        const QString twice = Evaluate(call, first, firstResult);
        const QString onTheOther = Evaluate(call, second, secondResult);
        if (call.First) EXPECT_EQ(once, QString::fromUtf8(call.First));
        if (call.Again) EXPECT_EQ(twice, QString::fromUtf8(call.Again));
        // The other pass starts from the deck's state as the first one did: it gives what the first
        // gave the first time.
        EXPECT_EQ(onTheOther, once);
        EXPECT_TRUE(call.Shows(first, firstResult));
        EXPECT_TRUE(call.Shows(second, secondResult));
        EXPECT_FALSE(call.Shows(Deck.CardState(), TCardResult{}));
        EXPECT_TRUE(Deck.Traces().GetLabelRangeTraceText().isEmpty());
        EXPECT_EQ(Deck.Jobs().PdfModules().Count(), 0);
        EXPECT_TRUE(Engine.Valid()) << Log.KeptLines().join(u'\n').toStdString();
    }
}

}  // namespace
}  // namespace tavomir
