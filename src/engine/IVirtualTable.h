// IVirtualTable: what validation hands to the virtual table, the window on which the built decks
// and tokens are dealt: its deck, token and draw entries and the settings a TABLE line changes.
#pragma once

#include <QString>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

class TDeck;

// Where a deck or token is anchored on the table; Color means the anchor colour handed with it.
enum class TTableAnchor { Color = 0, TopLeft, TopRight, BottomLeft, BottomRight, Center, None };

// A deck on the table. Heights, positions and frames are texts the table works out itself: a
// text ending in "%" is a percentage, an empty position means automatic placement.
struct TDeckInfo {
    QString Range;
    QString Name;
    TColor Color = 0;
    TColor AnchorColor = 0;
    QString Height;
    bool RandomOrder = true;
    bool FaceUp = false;
    bool DeleteWhenEmpty = false;
    int BackCard = -1;     // the card shown on the back; -1 for none
    QString BackRange;     // or the cards whose images are the backs
    QString X;
    QString Y;
    QString StartingFrames;
    QString Frames;
    QString Rules;
    QString Names;
    QString Descriptions;
    TTableAnchor Anchor = TTableAnchor::None;
};

// A token: a piece with a formula for its face.
struct TTokenInfo {
    QString Formula;
    QString Width;
    QString Height;
    TColor FontColor = 0;
    TColor BackColor = 0;
    TColor AnchorColor = 0;
    int Number = 1;
    QString X;
    QString Y;
    QString Sequence;
    QString StartingFrames;
    QString Frames;
    QString Rules;
    QString Map;
    QString Rotation;
    TTableAnchor Anchor = TTableAnchor::None;
    bool InFront = false;
    bool InBack = false;
    bool LockWheel = false;
    bool LockDoubleClick = false;
    bool SixRotations = false;
};

// Cards drawn from one deck of the table into a new one.
struct TDrawInfo {
    QString DeckName;
    QString NewDeckName;
    QString X;
    QString Y;
    int Number = 0;
    bool FaceUp = false;
    bool KeepFrame = false;
    QString StartingFrames;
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
    // The table works on the deck and forgets its entries, which the directive checker fills again.
    virtual void Reset(TDeck& deck) = 0;
    virtual void AddDeckInfo(const TDeckInfo& info) = 0;
    virtual void AddTokenInfo(const TTokenInfo& info) = 0;
    virtual void AddDrawInfo(const TDrawInfo& info) = 0;
    virtual void SetDrawCount(int count) = 0;
    virtual void SetDrawPosition(TDrawPosition position) = 0;
    virtual void SetOption(TTableOption option, bool on) = 0;
};

}  // namespace tavomir
