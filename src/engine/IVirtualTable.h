// IVirtualTable: what validation hands to the virtual table, the window on which the built decks
// and tokens are dealt: its deck, token and draw records and the settings a TABLE line changes.
#pragma once

#include <QString>

#include <cstdint>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

class TDeck;

// A position a line leaves out: the table places the deck, token or drawn cards itself.
inline constexpr int TableNotGiven = -999999;

// How a table object's picture is made transparent: by its chroma colour, by the colour of one of
// its pixels, or not at all.
enum TTableChromaMode : std::uint8_t {
    ChromaByColor = 0,
    ChromaTopLeft = 1,
    ChromaTopRight = 2,
    ChromaBottomLeft = 3,
    ChromaBottomRight = 4,
    ChromaCenter = 5,
    ChromaNone = 6,
};

inline constexpr TColor TableWhite = 0x00FFFFFF;

// A deck of cards on the table. Sizes and positions are pixels of the table's view, or percents
// when their flag says so; a position of TableNotGiven is placed by the table.
struct TDeckInfo {
    QString Range;  // braces expanded; empty for every card of the deck
    QString Name;
    QString BackRange;  // cards whose images are the backs, position by position
    QString StartFrames;
    QString Frames;
    QString Rules;
    QString CardNames;
    QString Descriptions;
    int Height = 0;  // HeightValue rounded
    int BackCard = -1;  // the card shown on the back; -1 for a coloured back
    double HeightValue = 0;
    double PosX = TableNotGiven;  // the deck's centre
    double PosY = TableNotGiven;
    bool HeightIsPercent = false;
    bool PosXIsPercent = false;
    bool PosYIsPercent = false;
    bool Shuffle = true;
    bool FaceUp = false;
    bool DeleteWhenEmpty = false;
    TColor Color = 0;
    TColor ChromaColor = TableWhite;
    std::uint8_t ChromaMode = ChromaNone;
};

// A kind of token: a piece with a formula for its face.
struct TTokenInfo {
    QString Formula;
    QString Sequence;
    QString StartFrames;
    QString Frames;
    QString Rules;
    QString Map;
    QString Rotation;
    int Width = 0;
    int Height = 0;
    int Count = 1;
    int PosX = TableNotGiven;
    int PosY = TableNotGiven;
    bool WidthIsPercent = false;
    bool HeightIsPercent = false;
    bool PosXIsPercent = false;
    bool PosYIsPercent = false;
    bool InFront = false;
    bool Behind = false;
    bool WheelLocked = false;
    bool DblClickLocked = false;
    bool SixRotation = false;
    TColor FontColor = 0;
    TColor BackColor = TableWhite;
    TColor ChromaColor = TableWhite;
    std::uint8_t ChromaMode = ChromaNone;
};

// Cards drawn from one deck of the table when it is reset.
struct TDrawInfo {
    QString DeckName;
    QString NewDeckName;  // empty: the cards are laid out one by one
    QString StartFrames;
    int Count = 0;
    int PosX = TableNotGiven;
    int PosY = TableNotGiven;
    bool FaceUp = false;
    bool PosXIsPercent = false;
    bool PosYIsPercent = false;
};

// Where cards drawn on the table go.
enum class TDrawPosition { Right = 0, Below, Left, Above };

// The check boxes of the table that a TABLE line sets.
enum class TTableOption {
    Rotate,
    RandomPosition,
    AlignToGrid,
    RandomRotation,
    ShowCanvas,
    CanvasProportional,
    AutoSelect,
    ShowTags,
    BringToFront,
    Sticky,
    HideHandles,
};
inline constexpr int TableOptionCount = 11;

class IVirtualTable {
public:
    virtual ~IVirtualTable() = default;

    // While the table is shown, validation hands it nothing and changes none of its settings.
    virtual bool IsShown() const = 0;
    // The table works on the deck and forgets its records, which the directive checker fills again.
    virtual void Reset(TDeck& deck) = 0;
    virtual void AddDeckInfo(const TDeckInfo& info) = 0;
    virtual void AddTokenInfo(const TTokenInfo& info) = 0;
    virtual void AddDrawInfo(const TDrawInfo& info) = 0;
    virtual void SetDrawCount(int count) = 0;
    virtual void SetDrawPosition(TDrawPosition position) = 0;
    virtual void SetOption(TTableOption option, bool on) = 0;
};

}  // namespace tavomir
