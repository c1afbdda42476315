// HTMLIMAGE keys replaced in HTML texts.
#include "text/HtmlImages.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

#include "deck/TDeck.h"
#include "text/HtmlPageBounds.h"
#include "text/THtmlImageKeys.h"
#include "vocabulary/PatternMatches.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/THImage.h"

namespace tavomir {

namespace {

const QString Quote = QStringLiteral("\"");

// The two boxes round a text key's image and text.
constexpr qsizetype TextKeyBoxes = 2;

double ImageScale(const THImage& image, double scale) { return image.FixedSize ? 1.0 : scale; }

// The elements the page will hold once its keys are replaced: its own and those each key found
// adds, counted as the keys are found and before any is replaced, so that a page the keys would
// take past the bound is refused before the work. The page's own are counted once, and only when
// a key adds any.
class TPageElements {
public:
    explicit TPageElements(const QString& page) : FPage(page) {}

    // The refusal, naming the bound, once the elements added take the page past it.
    QString Add(qsizetype elements) {
        FAdded += elements;
        if (FAdded == 0) return {};
        if (!FOwn) FOwn = CountHtmlElements(FPage);
        return HtmlElementsOverBound(*FOwn + FAdded);
    }

private:
    const QString& FPage;
    std::optional<qsizetype> FOwn;
    qsizetype FAdded = 0;
};

// The key's text up to its last character, then any text, then its last character: only the
// first "(" and a final ")" are taken literally, the rest keeps its pattern meaning.
QRegularExpression TextKeyPattern(const THImage& image) {
    const QString& key = image.Name;
    QString pattern = key.chopped(key.isEmpty() ? 0 : 1);
    if (const qsizetype open = pattern.indexOf(u'('); open >= 0) pattern.insert(open, u'\\');
    pattern += QStringLiteral(".*?");
    if (!key.isEmpty()) pattern += key.back() == u')' ? QStringLiteral("\\)") : QString(key.back());
    return QRegularExpression(pattern, image.CaseSensitive ? QRegularExpression::NoPatternOption
                                                           : QRegularExpression::CaseInsensitiveOption);
}

// The text a text key writes over its image: the match without the key's characters.
QString VariableText(const QString& found, qsizetype prefix) { return found.mid(prefix, found.size() - prefix - 1); }

// Each "key(text)" becomes a box holding the image and the text centred at the image's text
// position, over or (U) under it. Every match is found first, and the boxes' elements counted.
TResult<QString> ReplaceTextKeys(const THImage& image, const QString& text, double scale, bool marginsInPercent,
                                 bool& fontTagUsed, TPageElements& elements) {
    const QRegularExpression pattern = TextKeyPattern(image);
    if (!pattern.isValid()) return text;
    const qsizetype prefix = image.Name.size() - 1;
    const qsizetype boxElements = TextKeyBoxes + CountHtmlElements(WrapInHtmlTag(QString(), image.FontTag));
    QString refused;
    const std::vector<TPatternMatch> matches = FindPatternMatches(text, pattern, [&](const TPatternMatch& match) {
        const int count = static_cast<int>(VariableText(text.mid(match.Start, match.Length), prefix).size());
        refused = elements.Add(boxElements + image.TagCount(count));
        return refused.isEmpty();
    });
    if (!refused.isEmpty()) return TResult<QString>::Refused(refused);
    const QString x = FloatToPointText(image.TextX);
    const QString y = FloatToPointText(image.TextY);
    const QString textBox = QStringLiteral("<div style=") + Quote + QStringLiteral("position: absolute; top: ") + y +
                            QStringLiteral("%; left: ") + x + QStringLiteral("%; transform: translate(-") + x +
                            QStringLiteral("%, -") + y + QStringLiteral("%); ") +
                            (image.TextUnder ? QStringLiteral("z-index: -1; ") : QString()) + Quote + u'>';
    return ReplaceFoundMatches(text, matches, [&](const QString& found) {
        QString variable = VariableText(found, prefix);
        const int count = static_cast<int>(variable.size());
        if (!image.FontTag.isEmpty()) {
            variable = WrapInHtmlTag(variable, image.FontTag);
            fontTagUsed = true;
        }
        return QStringLiteral("<div style=") + Quote +
               QStringLiteral("display: inline-block; position: relative; text-align: center; ") + Quote + u'>' +
               image.BuildHtml(count, scale, marginsInPercent) + textBox + variable + QStringLiteral("</div></div>");
    });
}

// The "<" in the text less its ">".
qsizetype UnclosedBrackets(QStringView text) { return text.count(u'<') - text.count(u'>'); }

// What the character adds to the "<" less the ">".
int UnclosedBy(QChar character) { return character == u'<' ? 1 : character == u'>' ? -1 : 0; }

// The text after the scan's position as the keys replaced so far left it. The scan goes from the
// page's end to its start and replaces a key where it finds it, so all after the position is
// final: it is kept as pieces (stretches of the page, image tags), the first one last, and a key
// replaced adds a piece instead of moving the rest of the text, which made a page of many keys
// take time that grew with their square. Whatever the keys, the text comes out as replacing each
// in place would leave it.
class TReplacedTail {
public:
    TReplacedTail(const QString& page, const std::vector<QString>& tags) : FPage(page), FTags(tags) {}

    // The page's character at the position comes first now.
    void TakePageCharacter(qsizetype position) {
        ++FSize;
        if (!FPieces.empty() && FPieces.back().Tags < 0 && FPieces.back().Start == position + 1) {
            FPieces.back().Start = position;
            return;
        }
        FPieces.push_back({-1, position, position + 1});
    }

    // The key found at the position gives way to the image's tags: the page's character there
    // and as many of the tail's first characters as the key has more.
    void ReplaceKey(qsizetype keyLength, int image) {
        Drop(keyLength - 1);
        const qsizetype tagsLength = FTags[std::size_t(image)].size();
        if (tagsLength > 0) FPieces.push_back({image, 0, tagsLength});
        FSize += tagsLength;
    }

    // Gives read what the text holds from the position on, one character at a time: the page's
    // character there, then the tail's, until read answers false or the text ends.
    template <typename TRead>
    void ReadFrom(qsizetype position, TRead read) const {
        if (!read(FPage.at(position))) return;
        for (auto piece = FPieces.rbegin(); piece != FPieces.rend(); ++piece)
            for (const QChar character : Text(*piece))
                if (!read(character)) return;
    }

    // The characters after the position.
    qsizetype Size() const { return FSize; }

    QString Text() const {
        QString text;
        text.reserve(FSize);
        for (auto piece = FPieces.rbegin(); piece != FPieces.rend(); ++piece) text.append(Text(*piece));
        return text;
    }

private:
    // A stretch of the page (Tags -1) or of the tags of the image of that index.
    struct TPiece {
        int Tags = -1;
        qsizetype Start = 0;
        qsizetype End = 0;
    };

    QStringView Text(const TPiece& piece) const {
        const QString& source = piece.Tags < 0 ? FPage : FTags[std::size_t(piece.Tags)];
        return QStringView(source).sliced(piece.Start, piece.End - piece.Start);
    }

    // Removes the tail's first characters, as many as there are up to the count.
    void Drop(qsizetype count) {
        while (count > 0 && !FPieces.empty()) {
            TPiece& first = FPieces.back();
            const qsizetype length = first.End - first.Start;
            if (length > count) {
                first.Start += count;
                FSize -= count;
                return;
            }
            count -= length;
            FSize -= length;
            FPieces.pop_back();
        }
    }

    const QString& FPage;
    const std::vector<QString>& FTags;
    std::vector<TPiece> FPieces;
    qsizetype FSize = 0;  // the characters of the pieces
};

// The first image whose key the text holds from the position, where the page has the character,
// or -1: the keys are read along the text together, as far as any of them goes on.
int FirstKeyAt(const THtmlImageKeys& keys, const TReplacedTail& tail, QChar character, qsizetype position) {
    if (!keys.MayStartWith(character)) return -1;
    THtmlImageKeys::TMatch match = keys.MatchAt(1 + tail.Size());
    tail.ReadFrom(position, [&match](QChar next) { return match.Take(next); });
    return match.FirstImage();
}

// The other keys, found going from the text's end to its start; each position takes the first
// image whose key starts there, in the text as the keys after it left it. A ">" closes a tag when
// the text before it opens one more tag than it closes: the brackets before the position are
// counted once and kept as the scan moves on, which a replacement never changes, as it only
// rewrites the text from the position on. The text is built once every key is found, and not at
// all when the image tags they add would take the page past the bound on its elements.
TResult<QString> ReplaceImageKeys(const TCardState& state, const QString& text, bool replaceInsideTags, double scale,
                                  bool marginsInPercent, TPageElements& elements) {
    const TListHImage& images = state.Carried.HtmlImages;
    const THtmlImageKeys keys(images);
    if (keys.IsEmpty()) return text;
    // The same tags stand for every key of an image.
    std::vector<QString> tags(std::size_t(images.Count()));
    std::vector<bool> tagsMade(tags.size());
    TReplacedTail tail(text, tags);
    bool insideTag = false;
    qsizetype unclosedBefore = UnclosedBrackets(text);
    for (qsizetype position = text.size() - 1; position >= 0; --position) {
        const QChar character = text[position];
        unclosedBefore -= UnclosedBy(character);
        bool skipped = false;
        if (!replaceInsideTags) {
            if (insideTag) {
                insideTag = character != u'<';
                skipped = true;
            } else if (character == u'<') {
                skipped = true;
            } else if (character == u'>' && unclosedBefore == 1) {
                insideTag = true;
                skipped = true;
            }
        }
        const int found = skipped ? -1 : FirstKeyAt(keys, tail, character, position);
        if (found < 0) {
            tail.TakePageCharacter(position);
            continue;
        }
        const THImage& image = images.GetImage(found);
        if (!tagsMade[std::size_t(found)]) {
            tags[std::size_t(found)] = image.BuildHtml(0, ImageScale(image, scale), marginsInPercent);
            tagsMade[std::size_t(found)] = true;
        }
        tail.ReplaceKey(image.Name.size(), found);
        if (const QString refused = elements.Add(image.TagCount(0)); !refused.isEmpty())
            return TResult<QString>::Refused(refused);
    }
    return tail.Text();
}

}  // namespace

TResult<QString> ApplyHtmlImages(const TCardState& state, const QString& text, bool replaceInsideTags, double scale,
                                 bool& fontTagUsed) {
    const bool marginsInPercent = state.Carried.Run.Settings.HtmlImageMarginOld;
    TPageElements elements(text);
    QString result = text;
    for (int index = 0; index < state.Carried.HtmlImages.Count(); ++index) {
        const THImage& image = state.Carried.HtmlImages.GetImage(index);
        if (!image.TextKey) continue;
        TResult<QString> replaced = ReplaceTextKeys(image, result, ImageScale(image, scale), marginsInPercent, fontTagUsed, elements);
        if (!replaced) return replaced;
        result = std::move(replaced).Value();
    }
    return ReplaceImageKeys(state, result, replaceInsideTags, scale, marginsInPercent, elements);
}

}  // namespace tavomir
