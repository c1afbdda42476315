// Wildcard masks: the mask is cut into tokens once, then matched with the usual backtracking over
// the last "*", which needs no recursion and stays linear for masks with few stars.
#include "platform/WildcardMask.h"

namespace tavomir {

namespace {

// Mask and text both go through this before any comparison, which is what makes matching ignore
// case; a character compared without it would break that.
QChar Upper(QChar character) { return character.toUpper(); }

}  // namespace

// mask -> { "*" | "?" | "[" ["!"] { char ["-" char] } "]" | char }
TWildcardMask::TWildcardMask(QStringView mask) {
    for (qsizetype index = 0; index < mask.size(); ++index) {
        TToken token;
        const QChar character = mask[index];
        if (character == u'*') {
            token.Kind = TKind::AnyRun;
            // Stars in a row collapse into one token: "a**b" becomes A, AnyRun, B, so Matches has
            // a single place to return to for the whole run.
            if (FTokens.empty() || FTokens.back().Kind != TKind::AnyRun) FTokens.push_back(std::move(token));
            continue;
        }
        if (character == u'?') {
            token.Kind = TKind::AnyChar;
        } else if (character == u'[') {
            token.Kind = TKind::Set;
            qsizetype position = index + 1;
            // "!" negates only right after "[". The next "]" closes the set even when nothing
            // stands in it, so "[]" matches no character and "[!]" matches any one character.
            if (position < mask.size() && mask[position] == u'!') {
                token.Negated = true;
                ++position;
            }
            while (position < mask.size() && mask[position] != u']') {
                const QChar from = Upper(mask[position]);
                QChar to = from;
                // A "-" makes a range only with a character other than "]" behind it: "[a-f]"
                // gives the range A to F, while "[a-]" gives the two single characters A and "-".
                if (position + 2 < mask.size() && mask[position + 1] == u'-' && mask[position + 2] != u']') {
                    to = Upper(mask[position + 2]);
                    position += 2;
                }
                token.Ranges.emplace_back(from, to);
                ++position;
            }
            // The mask ended before a "]" was met. The tokens read so far are dropped, and Matches
            // refuses on FValid before it looks at any token.
            if (position >= mask.size()) {
                FValid = false;
                FTokens.clear();
                return;
            }
            // Leaves index on the "]", so that the loop's own increment steps to the character
            // after the set.
            index = position;
        } else {
            token.Character = Upper(character);
        }
        FTokens.push_back(std::move(token));
    }
}

bool TWildcardMask::MatchesToken(const TToken& token, QChar character) const {
    switch (token.Kind) {
        case TKind::Literal: return Upper(character) == token.Character;
        case TKind::AnyChar: return true;
        // Matches handles a run before it asks about a token, so a run has no single character to
        // accept here.
        case TKind::AnyRun: return false;
        case TKind::Set: break;
    }
    const QChar upper = Upper(character);
    bool inSet = false;
    for (const auto& [from, to] : token.Ranges) inSet = inSet || (upper >= from && upper <= to);
    return inSet != token.Negated;
}

bool TWildcardMask::Matches(QStringView text) const {
    if (!FValid) return false;
    std::size_t tokenIndex = 0;
    qsizetype textIndex = 0;
    std::size_t starToken = FTokens.size();  // none yet
    qsizetype starText = 0;
    while (textIndex < text.size()) {
        if (tokenIndex < FTokens.size() && FTokens[tokenIndex].Kind == TKind::AnyRun) {
            // The star first takes no characters at all; starToken and starText record where to
            // resume when what follows it does not fit.
            starToken = tokenIndex++;
            starText = textIndex;
        } else if (tokenIndex < FTokens.size() && MatchesToken(FTokens[tokenIndex], text[textIndex])) {
            ++tokenIndex;
            ++textIndex;
        } else if (starToken < FTokens.size()) {
            // The last star takes one character more and the tokens after it start again. With
            // "*b" on "abb" the star grows over "a", "b" matches, text is left over, the star
            // grows to "ab" and the last "b" ends the match.
            tokenIndex = starToken + 1;
            textIndex = ++starText;
        } else {
            return false;
        }
    }
    while (tokenIndex < FTokens.size() && FTokens[tokenIndex].Kind == TKind::AnyRun) ++tokenIndex;
    // Stars left over match the empty rest; any other token left means the text was too short.
    return tokenIndex == FTokens.size();
}

bool MatchesMask(QStringView text, QStringView mask) { return TWildcardMask(mask).Matches(text); }

}  // namespace tavomir
