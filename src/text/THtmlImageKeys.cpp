// The keys of a card's HTMLIMAGE definitions held as a tree of their characters.
#include "text/THtmlImageKeys.h"

#include <QString>
#include <QStringView>

#include <algorithm>

#include "vocabulary/TListHImage.h"

namespace tavomir {

namespace {

bool Before(QChar first, QChar second) { return first.unicode() < second.unicode(); }

}  // namespace

// Each node takes the keys that start with its characters, as a stretch of the sorted keys, and
// makes a child for each next character they have; the nodes are made level by level, so the
// children of one node are made together.
void THtmlImageKeys::TTree::Build(std::vector<TKey>& keys) {
    std::sort(keys.begin(), keys.end(), [](const TKey& first, const TKey& second) {
        if (first.Name == second.Name) return first.Image < second.Image;
        return std::lexicographical_compare(first.Name.begin(), first.Name.end(), second.Name.begin(),
                                            second.Name.end(), Before);
    });
    struct TStretch {
        int Node;
        std::size_t From, To;
    };
    std::vector<TStretch> stretches{{0, 0, keys.size()}};
    for (std::size_t next = 0; next < stretches.size(); ++next) {
        auto [node, from, to] = stretches[next];
        const int depth = Nodes[std::size_t(node)].Depth;
        // A key defined twice is the first definition's.
        if (from < to && keys[from].Name.size() == depth) Nodes[std::size_t(node)].Image = keys[from].Image;
        while (from < to && keys[from].Name.size() == depth) ++from;
        Nodes[std::size_t(node)].FirstChild = int(Nodes.size());
        for (std::size_t start = from; start < to;) {
            const QChar character = keys[start].Name[depth];
            std::size_t end = start + 1;
            while (end < to && keys[end].Name[depth] == character) ++end;
            stretches.push_back({int(Nodes.size()), start, end});
            Nodes.push_back({-1, depth + 1, 0, 0});
            Characters.push_back(character);
            start = end;
        }
        Nodes[std::size_t(node)].Children = int(Nodes.size()) - Nodes[std::size_t(node)].FirstChild;
        Deepest = std::max(Deepest, depth);
    }
}

int THtmlImageKeys::TTree::Child(int node, QChar character) const {
    if (node < 0) return -1;
    const TNode& parent = Nodes[std::size_t(node)];
    const auto first = Characters.begin() + parent.FirstChild;
    const auto last = first + parent.Children;
    const auto child = std::lower_bound(first, last, character, Before);
    return child != last && *child == character ? int(child - Characters.begin()) : -1;
}

THtmlImageKeys::THtmlImageKeys(const TListHImage& images) {
    std::vector<TTree::TKey> asWritten;
    std::vector<TTree::TKey> upperCased;
    for (int index = 0; index < images.Count(); ++index) {
        const THImage& image = images.GetImage(index);
        if (image.TextKey || image.Name.isEmpty()) continue;
        (image.CaseSensitive ? asWritten : upperCased).push_back({image.Name, index});
    }
    FAsWritten.Build(asWritten);
    FUpperCased.Build(upperCased);
    // A character of plain ASCII upper-cases to one character.
    for (char16_t character = 0; character < FAsciiStarts.size(); ++character)
        FAsciiStarts[character] = FAsWritten.Child(0, QChar(character)) >= 0 ||
                                  FUpperCased.Child(0, QChar(character).toUpper()) >= 0;
}

THtmlImageKeys::TMatch::TMatch(const THtmlImageKeys& keys, qsizetype textLength)
    : FKeys(keys),
      FTextLength(textLength),
      FWrittenNode(keys.FAsWritten.IsEmpty() ? -1 : 0),
      FUpperCasing(!keys.FUpperCased.IsEmpty()) {}

bool THtmlImageKeys::TMatch::Take(QChar character) {
    ++FRead;
    if (FWrittenNode >= 0) {
        FWrittenNode = FKeys.FAsWritten.Child(FWrittenNode, character);
        Reached(FKeys.FAsWritten, FWrittenNode);
    }
    if (FUpperCasing) FUpperCasing = TakeUpperCased(character);
    return FWrittenNode >= 0 || FUpperCasing;
}

// toUpper upper-cases a text code point by code point, but leaves the high surrogates that end
// it as they are, and writes a lone surrogate after a changed character as U+FFFD: the text read
// so far is upper-cased as toUpper would upper-case it whole, and the high surrogates that end it
// wait for the next character, which tells whether the last of them is half of a pair.
bool THtmlImageKeys::TMatch::TakeUpperCased(QChar character) {
    const TTree& tree = FKeys.FUpperCased;
    if (character.isHighSurrogate()) {
        FHighSurrogates.append(character);
        FHighSurrogatesNode = tree.Child(FHighSurrogatesNode, character);
        Reached(tree, FHighSurrogatesNode);
        // Each of them adds at least one character once it is upper-cased.
        return tree.Nodes[std::size_t(FUpperNode)].Depth + FHighSurrogates.size() <= tree.Deepest;
    }
    const bool pairs = !FHighSurrogates.isEmpty() && character.isLowSurrogate();
    const qsizetype lone = FHighSurrogates.size() - (pairs ? 1 : 0);
    for (qsizetype index = 0; index < lone; ++index) AddLoneSurrogate(FHighSurrogates[index]);
    if (pairs) {
        const QChar pair[] = {FHighSurrogates.back(), character};
        AddCodePoint(QStringView(pair, 2));
    } else if (character.isLowSurrogate()) {
        AddLoneSurrogate(character);
    } else {
        AddCodePoint(QStringView(&character, 1));
    }
    FHighSurrogates.clear();
    FHighSurrogatesNode = FUpperNode;
    Reached(tree, FUpperNode);
    return FUpperNode >= 0;
}

void THtmlImageKeys::TMatch::AddCodePoint(QStringView codePoint) {
    const TTree& tree = FKeys.FUpperCased;
    if (codePoint.size() == 1 && codePoint.front().unicode() < 0x80) {
        const QChar upper = codePoint.front().toUpper();
        FChanged = FChanged || upper != codePoint.front();
        FUpperNode = tree.Child(FUpperNode, upper);
        return;
    }
    const QString upper = codePoint.toString().toUpper();
    FChanged = FChanged || upper != codePoint;
    for (const QChar character : upper) FUpperNode = tree.Child(FUpperNode, character);
}

void THtmlImageKeys::TMatch::AddLoneSurrogate(QChar surrogate) {
    FUpperNode = FKeys.FUpperCased.Child(FUpperNode, FChanged ? QChar(QChar::ReplacementCharacter) : surrogate);
}

// A key of the node's depth matches when the text read is as long as the key, or when the text
// ends before the key's length.
void THtmlImageKeys::TMatch::Reached(const TTree& tree, int node) {
    if (node < 0) return;
    const TTree::TNode& reached = tree.Nodes[std::size_t(node)];
    if (reached.Image < 0 || (reached.Depth != FRead && !(FRead == FTextLength && reached.Depth > FRead))) return;
    FFirstImage = FFirstImage < 0 ? reached.Image : std::min(FFirstImage, reached.Image);
}

}  // namespace tavomir
