// A deck on the default card (6 x 9 cm) for the tests of the frame functions: label values are
// evaluated as the label pass does, on the deck's own card state, and the frames they define are
// read back as "NAME=x,y,w,h" texts. Messages carry the line reference 7.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {

class FrameFunctionTestDeck : public ::testing::Test {
protected:
    void SetUp() override {
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
        Engine.SetLineReference(QStringLiteral("7"));
    }
    // The label's value after its frame functions ran.
    std::string Evaluate(const QString& label, const QString& value) {
        return Engine.EvaluateFrameFunctions(Card, label, value).toStdString();
    }
    // Every frame in list order, or those of one name.
    std::vector<std::string> Frames(const QString& name = QString()) const {
        std::vector<std::string> frames;
        for (int index = 0; index < Deck.CardState().Carried.Frames.Count(); ++index) {
            const TFrame& frame = Deck.CardState().Carried.Frames.GetFrame(index);
            if (name.isEmpty() || frame.Name == name.toUpper())
                frames.push_back((frame.Name + u'=' + frame.JoinFrameValue()).toStdString());
        }
        return frames;
    }
    // The values of the frames of one name, to compare with a tolerance.
    std::vector<std::array<double, 4>> FrameRects(const QString& name) const {
        std::vector<std::array<double, 4>> rects;
        for (int index = 0; index < Deck.CardState().Carried.Frames.Count(); ++index) {
            const TFrame& frame = Deck.CardState().Carried.Frames.GetFrame(index);
            if (frame.Name != name.toUpper()) continue;
            rects.push_back({frame.Left.toDouble(), frame.Top.toDouble(), frame.Width.toDouble(), frame.Height.toDouble()});
        }
        return rects;
    }
    static void ExpectRectsNear(const std::vector<std::array<double, 4>>& actual,
                                const std::vector<std::array<double, 4>>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t index = 0; index < actual.size(); ++index)
            for (std::size_t value = 0; value < 4; ++value)
                EXPECT_NEAR(actual[index][value], expected[index][value], 1e-9) << "frame " << index << " value " << value;
    }
    std::vector<std::string> FrameNames() const {
        std::vector<std::string> names;
        for (int index = 0; index < Deck.CardState().Carried.Frames.Count(); ++index)
            names.push_back(Deck.CardState().Carried.Frames.GetFrame(index).Name.toStdString());
        return names;
    }
    void DefineFrame(const QString& name, const QString& value, const QString& group = QString()) {
        Engine.DefineFrame(Card, u'<' + name + u'>', value, true, group);
    }
    std::string Label(const QString& name) const { return Deck.CardState().Carried.Labels.ValueOf(name).toStdString(); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> lines;
        for (const QString& line : Log.KeptLines()) lines.push_back(line.toStdString());
        return lines;
    }

    TLog Log;
    TDeck Deck;
    TCardResult Result;
    TCardContext Card{Deck, Deck.CardState(), Result};
    TFunctionEvaluator Engine{Log};
};

}  // namespace tavomir
