// The deck's counters: ten integer counters A to J (which may be dice), ten real counters AA to
// JJ, and the measures of the last drawn text, image and object that expressions can read.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace tavomir {

inline constexpr int CounterCount = 10;

// One integer counter. In the dice texts "X" and "Y" stand for the numbers written before and
// after the counter's letter.
struct TarCounter {
    std::int32_t Value = 0;
    bool IsDice = false;
    QString DiceFaces;  // card-range text; a face may end with ">>", "<<" or "**"
    QString DiceCount;  // expression: how many dice are rolled
    QString DiceMode;   // operation character, number of dice kept, selection "+" or "-"
    std::int32_t DiceDefaultX = 0;
    std::int32_t DiceDefaultY = 0;
    std::int32_t Rerolls = 0;  // how often a face marked "**" is rolled again
    bool IsSet = false;        // set by COUNTER and DICE
    bool IsUsed = false;       // set when an expression used the counter
    QString FirstUse;          // the expression of the first use
    std::int32_t Increment = 0;
    std::int32_t Limit = 2147483647;  // reached or passed in the increment's direction: back to Start
    std::int32_t Start = 0;
};

// One real counter; its dice fields are kept but never read (a real counter is never a die).
struct TarCountfl {
    double Value = 0;
    bool IsDice = false;
    QString DiceFaces;
    QString DiceCount;
    QString DiceMode;
    std::int32_t DiceDefaultX = 0;
    std::int32_t DiceDefaultY = 0;
    std::int32_t Rerolls = 0;
    bool IsSet = false;
    bool IsUsed = false;
    QString FirstUse;
    double Increment = 0;
    double Limit = 2147483647.0;
    double Start = 0;
};

// The record is a plain value: the build copies it before every directive line and puts the copy
// back when the line does not apply.
struct TarCounters {
    TarCounters() { Reset(); }

    // Every counter back to 0 with no limit, every measure and switch cleared, counter D a
    // six-sided die ("D" rolls one, "2D6" two, "3D8" three eight-sided dice).
    void Reset();

    std::array<TarCounter, CounterCount> Counters;         // A..J
    std::array<TarCountfl, CounterCount> FloatCounters;    // AA..JJ
    std::int32_t TextLeft = 0;    // "TL", thousandths of the deck's unit
    std::int32_t TextTop = 0;     // "TT"
    std::int32_t TextRight = 0;   // "TR"
    std::int32_t TextBottom = 0;  // "TB"
    std::int32_t ImageWidth = 0;   // "IW"
    std::int32_t ImageHeight = 0;  // "IH"
    std::int32_t ObjectLeft = 0;    // "PL", thousandths of the deck's unit
    std::int32_t ObjectTop = 0;     // "PT"
    std::int32_t ObjectRight = 0;   // "PR"
    std::int32_t ObjectBottom = 0;  // "PB"
    std::int32_t CardNumber = 0;   // replaces the card-number character
    std::int32_t FrameNumber = 0;  // replaces the frame-number character
    double TextFit = 0;       // "TF": size the last fitted text was reduced to
    double TextUnfitted = 0;  // "TO": its size before
    bool ManualCounters = false;  // on: no automatic additions before and after a counter's use
};

}  // namespace tavomir
