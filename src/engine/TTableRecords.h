// TTableRecords: the virtual table's records and settings as validation hands them over, kept
// without a window; a run without windows (batch mode, tests) fills it in place of the table, and
// the table window keeps its own.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/IVirtualTable.h"

namespace tavomir {

class TTableRecords : public IVirtualTable {
public:
    bool IsShown() const override { return Shown; }
    void Reset(TDeck& deck) override;
    void AddDeckInfo(const TDeckInfo& info) override { Decks.push_back(info); }
    void AddTokenInfo(const TTokenInfo& info) override { Tokens.push_back(info); }
    void AddDrawInfo(const TDrawInfo& info) override { Draws.push_back(info); }
    void SetDrawCount(int count) override { DrawCount = count; }
    void SetDrawPosition(TDrawPosition position) override { DrawPosition = position; }
    void SetOption(TTableOption option, bool on) override { Options[static_cast<std::size_t>(option)] = on; }

    std::optional<bool> Option(TTableOption option) const { return Options[static_cast<std::size_t>(option)]; }

    // What the Screentop export asks of the decks, one entry per DECK record joined by "|": the
    // names, the ranges, the back of each (its range, else its back card), and the offsets from
    // card numbers to the positions of the fronts and of the backs in their sheets.
    QString GetDeckNames() const;
    QString GetDeckRanges() const;
    QString GetDeckBackRanges() const;
    QString GetDeckFrontOffsets() const;
    QString GetDeckBackOffsets() const;

    // Set by the table window while it is shown: validation then keeps the records it has, so
    // that the next reset still lays out the script's decks.
    bool Shown = false;
    TDeck* Deck = nullptr;
    std::vector<TDeckInfo> Decks;
    std::vector<TTokenInfo> Tokens;
    std::vector<TDrawInfo> Draws;
    // The settings, as a window's controls keep them from one validation to the next; unset
    // until a TABLE line sets them.
    std::optional<int> DrawCount;
    std::optional<TDrawPosition> DrawPosition;
    std::array<std::optional<bool>, TableOptionCount> Options{};
};

}  // namespace tavomir
