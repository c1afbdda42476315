// Wildcard masks for selecting names: "*" matches any run of characters, "?" one character,
// "[...]" one character of a set (single characters and ranges such as "a-f"), "[!...]" one
// character outside the set; every other character matches itself. Letter case is ignored.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace tavomir {

class TWildcardMask {
public:
    explicit TWildcardMask(QStringView mask);

    // False for a mask with an unclosed "[": it matches nothing.
    bool IsValid() const { return FValid; }
    bool Matches(QStringView text) const;

private:
    enum class TKind { Literal, AnyChar, AnyRun, Set };
    struct TToken {
        TKind Kind = TKind::Literal;
        QChar Character;
        bool Negated = false;
        std::vector<std::pair<QChar, QChar>> Ranges;  // inclusive, upper-cased
    };
    bool MatchesToken(const TToken& token, QChar character) const;

    std::vector<TToken> FTokens;
    bool FValid = true;
};

// Whether the text matches the mask; an invalid mask matches nothing.
bool MatchesMask(QStringView text, QStringView mask);

}  // namespace tavomir
