// TSnippetCounters: the six counters a snippet's text may hold ("_#COUNTER1#_" to "_#COUNTER3#_"
// write numbers, "_#COUNTERA#_" to "_#COUNTERC#_" letters). They start at 0 with the program and
// are never reset while it runs.
#pragma once

#include <QString>

#include <array>

namespace tavomir {

class TSnippetCounters {
public:
    // The text with each counter it holds advanced by one and every occurrence of its placeholder
    // (letter case ignored) replaced: counters 1 to 3 by the decimal value between the
    // placeholder's underscores, A to C by the letter of that number (1 = "A") in the
    // underscores' place.
    QString Expand(const QString& snippet);

    // The counters in the order 1, 2, 3, A, B, C.
    static constexpr int Count = 6;
    int Value(int index) const { return FValues.at(std::size_t(index)); }

private:
    std::array<int, Count> FValues{};
};

}  // namespace tavomir
