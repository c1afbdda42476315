// A deck's list of named frames, in definition order: which frames a name mask selects, what a
// frame reference of a directive parameter expands to (placed at an anchor of each frame, sized
// by percentages of it, or stacked against earlier pieces by the snap sums), and the geometric
// relations between frames that path and network functions use.
#pragma once

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

#include "platform/WildcardMask.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TLabel.h"
#include "vocabulary/TScriptContext.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

// The side a snapped piece stacks against.
enum TSnapKind { SnapTop = 0, SnapRight = 1, SnapBottom = 2, SnapLeft = 3 };

class TListFrame {
public:
    TListFrame() = default;
    // A copy owns copies of the frames.
    TListFrame(const TListFrame& other);
    TListFrame& operator=(const TListFrame& other) {
        if (this != &other) *this = TListFrame(other);
        return *this;
    }
    TListFrame(TListFrame&&) noexcept = default;
    TListFrame& operator=(TListFrame&&) noexcept = default;

    // Appends; the index of the new frame.
    int Add(std::unique_ptr<TFrame> frame);
    int Add(TFrame frame) { return Add(std::make_unique<TFrame>(std::move(frame))); }
    // A frame defined by name: a new name is appended; without duplicates the first frame of the
    // name takes the texts. With duplicates allowed a name may stand for several frames (a frame
    // function's whole group), and a frame whose texts and group equal those of any frame of the
    // name is not stored again: frame functions that meet a frame twice (a row of a grid, the
    // corners of neighbouring triangles) or run twice give each frame once.
    void Store(const QString& name, const QString& left, const QString& top, const QString& width,
               const QString& height, bool allowDuplicates, const QString& group);
    void Delete(int index);
    // Removes the frames at the indexes (any order, repeats allowed) in one pass.
    void DeleteIndexes(std::vector<int> indexes);
    // A frame's name changes only through SetName, which keeps the lookup by name in step; the
    // other texts may be changed through GetFrame.
    TFrame& GetFrame(int index) { return *FFrames[std::size_t(index)]; }
    const TFrame& GetFrame(int index) const { return *FFrames[std::size_t(index)]; }
    void SetName(int index, const QString& name);
    int Count() const { return int(FFrames.size()); }
    // Every frame and every snap sum goes.
    void Clear();
    // Snapped pieces stack within one card only: the sums go before each card and validation.
    void ClearSnaps() { FSnaps.clear(); }
    // The first frame named like the upper-cased name; -1 when none.
    int IndexOfName(const QString& name) const;
    // Every frame of that name (upper-cased), in list order.
    std::vector<int> IndexesOfName(const QString& name) const;
    // Every frame of that name goes, or takes the new name.
    void DeleteByName(const QString& name);
    void RenameByName(const QString& name, const QString& newName);
    // The group of the first frame of that name; empty when none.
    QString GroupOf(const QString& name) const;
    // The name of the last frame whose coordinate text holds the text, its blanks left out.
    QString FindNameByCoords(const QString& text) const;
    // The name of the first frame whose four texts are those of the comma text.
    QString FindNameByExactCoords(const QString& text) const;

    // The indexes of the frames the mask selects, in selection order. The mask may hold brace
    // blocks (a block depending on the card matches anything), "*", "?" and sets; "n~mask" picks
    // n of the matches at random in random order, "n!mask" the first n.
    std::vector<int> SelectByMask(const QString& mask, TarCounters& counters, const TLabelList* labels,
                                  TScriptContext& script) const;
    // Every frame's name as a reference "<NAME>", and every frame's coordinate text.
    QStringList GetFrameRefs() const;
    QStringList GetFrameDefs() const;
    // One coordinate text per frame the reference selects ("x,y,w,h", or points), followed by "¦"
    // and the frame's name when asked. A mask with "!" consumes the frames it used.
    QStringList ExpandReference(const QString& reference, bool withNames, TarCounters& counters,
                                const TLabelList* labels, TScriptContext& script);

    // Adds the size to the snap sum of the frame's side. Top and Left give the total before this
    // piece (its offset from that edge), Right and Bottom the total including it.
    QString AccumulateSnap(const QString& name, const QString& size, TSnapKind kind);
    // The dimension less the sums of both sides across it: "(W-(Right+Left))" for Right and
    // Left, "(H-(Top+Bottom))" otherwise; the dimension itself when the frame has no sums.
    QString SnapRemaining(const QString& name, const QString& dimension, TSnapKind kind) const;
    const TSnapData* FindSnap(const QString& name) const;

    // Geometry of frames by index; texts that are no numbers count as 0.
    QPointF FrameCentre(int index) const;  // (0, 0) when any of the four texts is no number
    double FrameWidth(int index) const;
    double FrameHeight(int index) const;
    double FrameMaxSide(int index) const;
    double CentreDistance(int first, int second) const;
    double CentreManhattanDistance(int first, int second) const;
    double DistanceToPoint(int index, QPointF point) const;
    // Steps between the hexagons of a grid of that size holding the two centres (pointy-top with
    // the orientation switch); with the straight switch 2147483647 unless they share a line.
    double HexDistance(int first, int second, double hexagonSize, bool straightLines, bool pointyTop) const;
    // The centre of a lies strictly between those of b and c.
    bool IsBetweenHorizontally(int a, int b, int c) const;
    bool IsBetweenVertically(int a, int b, int c) const;
    // The first frame of the group whose centre lies near the indexed frame's centre in the
    // direction (1 up, 2 right, 3 down, 4 left); -1 when none or for another direction.
    int FindNeighbour(int index, int direction, const QString& group) const;
    int FindNeighbourUp(int index, const QString& group) const { return FindNeighbour(index, 1, group); }
    int FindNeighbourRight(int index, const QString& group) const { return FindNeighbour(index, 2, group); }
    int FindNeighbourDown(int index, const QString& group) const { return FindNeighbour(index, 3, group); }
    int FindNeighbourLeft(int index, const QString& group) const { return FindNeighbour(index, 4, group); }

private:
    struct TCompiledMask {
        TWildcardMask Mask;
        QString PlainEnd;
    };

    QString ExpandMaskBraces(QString mask, TarCounters& counters, const TLabelList* labels, TScriptContext& script) const;
    std::vector<int> MatchingIndexes(const QString& mask) const;
    const TCompiledMask& CompiledMask(const QString& mask) const;
    // The lookups by name, rebuilt on first use after a deletion or a renaming (the sorted
    // names also after an addition).
    void UpdateNameIndex() const;
    void UpdateSortedNames() const;
    const std::vector<int>* FindNameEntry(const QString& upperName) const;

    std::vector<std::unique_ptr<TFrame>> FFrames;
    std::map<QString, TSnapData> FSnaps;  // keyed by the upper-cased frame name

    // Every reference of every line of every card looks frames up by name or mask, on decks of
    // thousands of frames: names are indexed, and masks are compiled once.
    mutable QHash<QString, std::vector<int>> FNameIndex;  // upper-cased name -> indexes in list order
    mutable std::vector<std::pair<QString, int>> FSortedNames;  // by name, then index: prefix ranges
    mutable bool FNameIndexStale = false;
    mutable bool FSortedNamesStale = false;
    mutable QHash<QString, TCompiledMask> FMaskCache;
};

}  // namespace tavomir
