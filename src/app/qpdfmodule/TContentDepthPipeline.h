// TContentDepthPipeline: the end of a page's decoded content that follows how deep its saved
// graphics states ("q" ... "Q") nest, as the bytes come. Included only by the files that include
// QPDF's own headers (compiled as C++17).
#pragma once

#include <qpdf/Pipeline.hh>

#include <cstddef>
#include <string>

namespace tavomir {

// Each "q" keeps a whole copy of the drawing state in the renderer, so a page nesting hundreds of
// thousands of them takes gigabytes. The scan keeps only the word being read and a few flags:
// strings, comments and inline images are passed over, and once the bound is passed every
// further byte is ignored.
class TContentDepthPipeline : public Pipeline {
public:
    explicit TContentDepthPipeline(std::size_t maxDepth) : Pipeline("content depth", nullptr), FMaxDepth(maxDepth) {}
    void write(unsigned char const* data, size_t length) override {
        for (size_t index = 0; index < length && !FTooDeep; ++index) Take(char(data[index]));
    }
    void finish() override { EndWord(); }
    bool TooDeep() const { return FTooDeep; }

private:
    enum class TPlace { Content, Comment, String, Escape, InlineImage };

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
    static bool IsDelimiter(char c) {
        return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
               c == '%';
    }

    void Take(char c) {
        switch (FPlace) {
        case TPlace::Comment:
            if (c == '\n' || c == '\r') FPlace = TPlace::Content;
            return;
        case TPlace::Escape:
            FPlace = TPlace::String;
            return;
        case TPlace::String:
            if (c == '\\') FPlace = TPlace::Escape;
            else if (c == '(') ++FParentheses;
            else if (c == ')' && --FParentheses == 0) FPlace = TPlace::Content;
            return;
        case TPlace::InlineImage:
            TakeImageByte(c);
            return;
        case TPlace::Content:
            break;
        }
        if (IsSpace(c) || IsDelimiter(c)) {
            EndWord();
            if (c == '%') FPlace = TPlace::Comment;
            if (c == '(') FPlace = TPlace::String, FParentheses = 1;
            return;
        }
        // No operator is long; a longer word is data and only needs to stay no operator.
        if (FWord.size() < 4) FWord += c;
        else FWord = "data";
    }

    // An inline image's data ends at "EI" between white space.
    void TakeImageByte(char c) {
        const bool space = IsSpace(c);
        if (space && FImageEnd == 2) {
            FPlace = TPlace::Content;
            FImageEnd = 0;
            return;
        }
        if (space) FImageEnd = 0, FAfterSpace = true;
        else if (c == 'E' && FAfterSpace) FImageEnd = 1, FAfterSpace = false;
        else if (c == 'I' && FImageEnd == 1) FImageEnd = 2;
        else FImageEnd = 0, FAfterSpace = false;
    }

    void EndWord() {
        if (FWord == "q" && ++FDepth > FMaxDepth) FTooDeep = true;
        else if (FWord == "Q" && FDepth > 0) --FDepth;
        else if (FWord == "ID") FPlace = TPlace::InlineImage, FAfterSpace = false, FImageEnd = 0;
        FWord.clear();
    }

    std::size_t FMaxDepth;
    std::size_t FDepth = 0;
    bool FTooDeep = false;
    TPlace FPlace = TPlace::Content;
    std::size_t FParentheses = 0;
    std::string FWord;
    bool FAfterSpace = false;
    int FImageEnd = 0;
};

}  // namespace tavomir
