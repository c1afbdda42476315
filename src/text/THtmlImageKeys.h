// The keys of a card's HTMLIMAGE definitions held as a tree of their characters, so that the first
// definition whose key starts at a place of a text is found by reading the text from there once.
#pragma once

#include <QChar>
#include <QStringView>
#include <QVarLengthArray>
#include <QtGlobal>

#include <array>
#include <vector>

namespace tavomir {

class TListHImage;

// The keys of the images without G. Trying each definition's key in turn at every place of a
// page made a page of n places and k definitions whose keys start alike take time that grew with
// n times k: 10,000 definitions and a page of 40,000 characters took 43 s. The tree is read along
// the text instead, as far as some key goes on, whatever the number of definitions.
class THtmlImageKeys {
    // The keys of one kind (compared as they are, or with the text upper-cased), one character a
    // level; a node that ends a key knows the first definition of that key. A node's children lie
    // side by side, in the order of their characters.
    struct TTree {
        struct TKey {
            QStringView Name;
            int Image = 0;
        };
        struct TNode {
            int Image = -1;  // the list index of the first definition whose key ends here
            int Depth = 0;
            int FirstChild = 0;
            int Children = 0;
        };
        std::vector<TNode> Nodes{TNode{}};
        std::vector<QChar> Characters{QChar()};  // the character that leads to each node
        int Deepest = 0;

        // The tree of the keys, which it sorts.
        void Build(std::vector<TKey>& keys);
        // The node after the character; -1 for none, and for the node -1.
        int Child(int node, QChar character) const;
        bool IsEmpty() const { return Nodes.size() == 1; }
    };

public:
    explicit THtmlImageKeys(const TListHImage& images);

    bool IsEmpty() const { return FAsWritten.IsEmpty() && FUpperCased.IsEmpty(); }
    // Whether a key may start with the character: false tells at once that none does, as it
    // does for most places of a page.
    bool MayStartWith(QChar character) const {
        return character.unicode() >= FAsciiStarts.size() || FAsciiStarts[character.unicode()];
    }

    // One place of the text, fed the text from there one character at a time. A key written
    // with C matches the text's characters as they are; another matches them upper-cased as
    // QString::toUpper upper-cases the text of the key's length, which can be longer than that
    // text ("ß" is "SS"), so at the text's end a key may be matched by fewer characters.
    class TMatch {
    public:
        // Reads the next character; false once no key can match the text read so far.
        bool Take(QChar character);
        // The list index of the first definition whose key the text read holds; -1 for none.
        int FirstImage() const { return FFirstImage; }

    private:
        friend class THtmlImageKeys;
        TMatch(const THtmlImageKeys& keys, qsizetype textLength);

        bool TakeUpperCased(QChar character);
        void AddCodePoint(QStringView codePoint);
        void AddLoneSurrogate(QChar surrogate);
        void Reached(const TTree& tree, int node);

        const THtmlImageKeys& FKeys;
        qsizetype FTextLength;
        qsizetype FRead = 0;
        int FFirstImage = -1;
        int FWrittenNode = 0;  // in the keys with C: the text read as it is
        bool FUpperCasing = false;
        // In the other keys: the upper-cased text read, less the high surrogates at its end, which
        // toUpper leaves as they are and which may pair with a low surrogate read next; and with
        // them.
        int FUpperNode = 0;
        QVarLengthArray<QChar, 4> FHighSurrogates;
        int FHighSurrogatesNode = 0;
        // Once toUpper changed a character of a text, it writes each lone surrogate after it as
        // U+FFFD; it leaves those before it as they are.
        bool FChanged = false;
    };

    // The match at a place from which the text holds textLength characters.
    TMatch MatchAt(qsizetype textLength) const { return TMatch(*this, textLength); }

private:
    TTree FAsWritten;   // the keys with C
    TTree FUpperCased;  // the others, upper-cased when they were defined
    std::array<bool, 128> FAsciiStarts{};  // by character of plain ASCII
};

}  // namespace tavomir
