// The gradient dialog's text: written from the dialog's state and read back into it.
#include <gtest/gtest.h>

#include "ui/TGradientDialogState.h"

namespace tavomir {
namespace {

// Checks the text form of a gradient both ways: Compose() writes it from the state and Load()
// reads it back. The text starts with the end colour, goes through the stops backwards and
// finishes with the start colour. After that comes either "@" with an angle or, in random mode,
// the marks for stripes, "!", "%", "$" and "&". The helpers build states for the tables, and a
// round trip ties both directions together.
const QString Stripe = QString(QChar(0x00E7));

TGradientDialogState GreenToRedWithTwoStops() {
    TGradientDialogState state;
    state.StartColor = QStringLiteral("#FF0000");
    state.EndColor = QStringLiteral("#00FF00");
    state.Stops = {QStringLiteral("#111111"), QStringLiteral("#222222")};
    return state;
}

struct TComposeRow {
    const char* Case;
    TGradientDialogState State;
    QString Expected;
};

// Works on its own copy of the state, so a table row can describe a variant in one expression
// without touching another row.
TGradientDialogState Changed(TGradientDialogState state, const std::function<void(TGradientDialogState&)>& change) {
    change(state);
    return state;
}

TEST(GradientDialogStateTest, ComposesTheEndColourTheStopsBackwardsAndTheStartColour) {
    // A fresh state is red to blue at angle 0, hence "#0000FF#FF0000@0". Random mode drops the
    // angle, and numbers left at 0 are not written at all. The "!" depends on stripes, so without
    // them it is missing even when NoContinuation is set.
    const TComposeRow rows[] = {
        {"fresh dialog", TGradientDialogState(), QStringLiteral("#0000FF#FF0000@0")},
        {"radial", Changed(GreenToRedWithTwoStops(), [](auto& s) { s.Angle = TGradientDialogState::RadialAngle; }),
         QStringLiteral("#00FF00#222222#111111#FF0000@360")},
        {"random with stripes",
         Changed(GreenToRedWithTwoStops(),
                 [](auto& s) { s.RandomMode = true; s.Stripes = 3; s.NoContinuation = true; s.Percentage = 20; }),
         QStringLiteral("#00FF00#222222#111111#FF0000") + Stripe.repeated(3) + QStringLiteral("!%20")},
        {"no stripes never writes the mark",
         Changed(TGradientDialogState(), [](auto& s) { s.RandomMode = true; s.NoContinuation = true; }),
         QStringLiteral("#0000FF#FF0000")},
        {"every random part in its order",
         Changed(TGradientDialogState(), [](auto& s) { s.RandomMode = true; s.Percentage = 20; s.Smoothness = 5; s.Noise = 10; }),
         QStringLiteral("#0000FF#FF0000%20$5&10")},
        {"an empty end colour gives nothing", Changed(TGradientDialogState(), [](auto& s) { s.EndColor.clear(); }), QString()},
    };
    for (const TComposeRow& row : rows) EXPECT_EQ(row.State.Compose(), row.Expected) << row.Case;
}

TEST(GradientDialogStateTest, ReadsModesAndNumbers) {
    TGradientDialogState state;
    state.Load(QStringLiteral("#0000FF#FF0000%20$5"));
    EXPECT_TRUE(state.RandomMode);
    EXPECT_EQ(state.Percentage, 20);
    EXPECT_EQ(state.Smoothness, 5);
    EXPECT_EQ(state.StartColor, QStringLiteral("#FF0000"));
    EXPECT_EQ(state.EndColor, QStringLiteral("#0000FF"));
    EXPECT_TRUE(state.Stops.isEmpty());

    TGradientDialogState angle;
    angle.Load(QStringLiteral("#0000FF#FF0000@720"));
    EXPECT_FALSE(angle.RandomMode);
    // 720 is above the limit and is cut to MaxAngle, not rejected.
    EXPECT_EQ(angle.Angle, TGradientDialogState::MaxAngle);

    TGradientDialogState notANumber;
    notANumber.Angle = 45;
    // What follows the first "@" is "90@30", which is no number. The angle keeps its earlier 45,
    // while the colours in front are still read.
    notANumber.Load(QStringLiteral("#0000FF#FF0000@90@30"));
    EXPECT_EQ(notANumber.Angle, 45);
    EXPECT_EQ(notANumber.StartColor, QStringLiteral("#FF0000"));
}

// Without markers the text is a random gradient, and the numbers it does not name stay.
TEST(GradientDialogStateTest, ATextWithoutMarkersKeepsTheEditsAsTheyWere) {
    TGradientDialogState state;
    state.Percentage = 35;
    state.Smoothness = 7;
    state.Noise = 4;
    state.Load(QStringLiteral("#00FF00#FF0000"));
    EXPECT_TRUE(state.RandomMode);
    EXPECT_EQ(state.Percentage, 35);
    EXPECT_EQ(state.Smoothness, 7);
    EXPECT_EQ(state.Noise, 4);
    EXPECT_EQ(state.EndColor, QStringLiteral("#00FF00"));
}

// An empty text resets what was there: the two stops go, random mode is switched off and the
// default colours return.
TEST(GradientDialogStateTest, AnEmptyTextGivesRedToBlueAsAGradient) {
    TGradientDialogState state = GreenToRedWithTwoStops();
    state.RandomMode = true;
    state.Load(QString());
    EXPECT_FALSE(state.RandomMode);
    EXPECT_EQ(state.StartColor, QStringLiteral("#FF0000"));
    EXPECT_EQ(state.EndColor, QStringLiteral("#0000FF"));
    EXPECT_TRUE(state.Stops.isEmpty());
}

TEST(GradientDialogStateTest, AComposedTextReadsBackTheSameState) {
    const TGradientDialogState states[] = {
        Changed(GreenToRedWithTwoStops(), [](auto& s) { s.Angle = TGradientDialogState::ConicAngle; }),
        Changed(GreenToRedWithTwoStops(), [](auto& s) { s.RandomMode = true; s.Stripes = 3; s.NoContinuation = true; }),
        Changed(GreenToRedWithTwoStops(), [](auto& s) { s.RandomMode = true; s.Smoothness = 9; }),
        Changed(TGradientDialogState(), [](auto& s) { s.RandomMode = true; s.Noise = 60; }),
    };
    for (const TGradientDialogState& written : states) {
        TGradientDialogState read;
        // Reading starts from a fresh state, so a value the text does not carry shows up as a
        // default. The fields are compared one by one as well, because two equal texts alone would
        // not show that each part landed in its own field.
        read.Load(written.Compose());
        EXPECT_EQ(read.Compose(), written.Compose());
        EXPECT_EQ(read.Stops, written.Stops);
        EXPECT_EQ(read.RandomMode, written.RandomMode);
        EXPECT_EQ(read.Stripes, written.Stripes);
        EXPECT_EQ(read.NoContinuation, written.NoContinuation);
    }
}

TEST(GradientDialogStateTest, ReversingSwapsTheEndsAndTheStops) {
    TGradientDialogState state = GreenToRedWithTwoStops();
    state.Stops.append(QStringLiteral("#333333"));
    state.Reverse();
    // Reversing turns the stops 1, 2, 3 into 3, 2, 1. As the text writes them backwards, they
    // appear as 1, 2, 3 again, now between red as the end colour and green as the start.
    EXPECT_EQ(state.Compose(), QStringLiteral("#FF0000#111111#222222#333333#00FF00@0"));
}

}  // namespace
}  // namespace tavomir
