// TContentScanPipeline: the end of a content stream's decoded bytes (a page's, or a form's that it
// draws) that counts them, follows how deep the saved graphics states ("q" ... "Q") nest, and
// notes the named objects drawn ("/Name Do"), as the bytes come. Included only by the files that
// include QPDF's own headers (compiled as C++17).
#pragma once

#include <qpdf/Pipeline.hh>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace tavomir {

// Each "q" keeps a whole copy of the drawing state in the renderer, so a page nesting hundreds of
// thousands of them takes gigabytes; and a stream a few kilobytes long may inflate to gigabytes
// of blanks, which the renderer reads through. The scan keeps only the word being read, the last
// name and a few flags: strings, comments and inline images are passed over. Once a bound is
// passed the scan stops the stream's decoding by throwing TStopped, so that no more is inflated.
class TContentScanPipeline : public Pipeline {
public:
    struct TStopped {};

    TContentScanPipeline(std::size_t maxDepth, std::uint64_t maxBytes)
        : Pipeline("content scan", nullptr), FMaxDepth(maxDepth), FMaxBytes(maxBytes) {}
    void write(unsigned char const* data, size_t length) override {
        if (Stopped()) return;
        if (length > FMaxBytes - FBytes) {
            FTooLarge = true;
            throw TStopped();
        }
        FBytes += length;
        for (size_t index = 0; index < length; ++index) {
            Take(char(data[index]));
            if (FTooDeep) throw TStopped();
        }
    }
    // Streams end between two words: the next stream starts afresh.
    void finish() override {
        if (!Stopped()) EndWord();
    }

    bool TooDeep() const { return FTooDeep; }
    bool TooLarge() const { return FTooLarge; }
    std::uint64_t Bytes() const { return FBytes; }
    // The names of the objects drawn ("Do"), each with how often, as the resources name them.
    const std::map<std::string, std::uint64_t>& Drawn() const { return FDrawn; }

private:
    enum class TPlace { Content, Comment, String, Escape, Name, InlineImage };

    // No operator is long, nor a name that resources hold; longer words are data.
    static constexpr std::size_t MaxWord = 4;
    static constexpr std::size_t MaxName = 256;

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
    static bool IsDelimiter(char c) {
        return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
               c == '%';
    }

    bool Stopped() const { return FTooDeep || FTooLarge; }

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
        case TPlace::Name:
            if (!IsSpace(c) && !IsDelimiter(c)) {
                if (FName.size() <= MaxName) FName += c;
                return;
            }
            EndName();
            break;
        case TPlace::Content:
            break;
        }
        if (IsSpace(c) || IsDelimiter(c)) {
            EndWord();
            if (c == '%') FPlace = TPlace::Comment;
            if (c == '(') FPlace = TPlace::String, FParentheses = 1;
            if (c == '/') FPlace = TPlace::Name, FName.clear();
            return;
        }
        if (FWord.size() < MaxWord) FWord += c;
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

    // A name is written with "#" and two hexadecimal digits for some of its bytes; resources hold
    // it decoded.
    void EndName() {
        FPlace = TPlace::Content;
        FLastName = FName.size() <= MaxName ? Decoded(FName) : std::string();
    }

    static std::string Decoded(const std::string& name) {
        std::string decoded;
        for (std::size_t index = 0; index < name.size(); ++index) {
            const int high = index + 2 < name.size() && name[index] == '#' ? HexValue(name[index + 1]) : -1;
            const int low = high >= 0 ? HexValue(name[index + 2]) : -1;
            if (low < 0) {
                decoded += name[index];
                continue;
            }
            decoded += char(high * 16 + low);
            index += 2;
        }
        return decoded;
    }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // An operator, or a number: "Do" draws the object the name just before it names.
    void EndWord() {
        if (FPlace == TPlace::Name) EndName();
        if (FWord.empty()) return;
        if (FWord == "q" && ++FDepth > FMaxDepth) FTooDeep = true;
        else if (FWord == "Q" && FDepth > 0) --FDepth;
        else if (FWord == "ID") FPlace = TPlace::InlineImage, FAfterSpace = false, FImageEnd = 0;
        else if (FWord == "Do" && !FLastName.empty()) ++FDrawn["/" + FLastName];
        FLastName.clear();
        FWord.clear();
    }

    std::size_t FMaxDepth;
    std::uint64_t FMaxBytes;
    std::size_t FDepth = 0;
    std::uint64_t FBytes = 0;
    bool FTooDeep = false;
    bool FTooLarge = false;
    TPlace FPlace = TPlace::Content;
    std::size_t FParentheses = 0;
    std::string FWord;
    std::string FName;
    std::string FLastName;
    std::map<std::string, std::uint64_t> FDrawn;
    bool FAfterSpace = false;
    int FImageEnd = 0;
};

}  // namespace tavomir
