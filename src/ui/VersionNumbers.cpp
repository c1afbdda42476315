// Program versions compared as dot-separated numbers.
#include "ui/VersionNumbers.h"

#include <QStringList>

#include <algorithm>

namespace tavomir {

namespace {

// Splits both texts at the dots, turns each piece into a digit text and an upper-case suffix, and
// lets the first pair of pieces that differs decide the order. CompareVersions drives this through
// SplitPart and CompareParts.
struct TVersionPart {
    // The leading digits without leading zeros, so that numbers of any length compare as texts.
    QString Digits;
    QString Suffix;
};

TVersionPart SplitPart(const QString& part) {
    // Only ASCII digits count as the number; any other character, a Unicode digit included, starts
    // the suffix.
    qsizetype digitCount = 0;
    while (digitCount < part.size() && part.at(digitCount).isDigit() && part.at(digitCount).unicode() < 128) ++digitCount;
    QString digits = part.left(digitCount);
    while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
    // A zero becomes empty like a missing part, which is what makes "1.3" equal "1.3.0".
    if (digits == u"0") digits.clear();
    return {digits, part.mid(digitCount).toUpper()};
}

int Sign(int value) { return (value > 0) - (value < 0); }

int CompareParts(const TVersionPart& first, const TVersionPart& second) {
    // Without leading zeros the longer digit text is the larger number: "10" beats "9" by length,
    // before any character is compared.
    if (first.Digits.size() != second.Digits.size()) return first.Digits.size() < second.Digits.size() ? -1 : 1;
    if (const int digits = first.Digits.compare(second.Digits); digits != 0) return Sign(digits);
    return Sign(first.Suffix.compare(second.Suffix));
}

}  // namespace

int CompareVersions(const QString& first, const QString& second) {
    const QStringList firstParts = first.trimmed().split(u'.');
    const QStringList secondParts = second.trimmed().split(u'.');
    const qsizetype count = std::max(firstParts.size(), secondParts.size());
    for (qsizetype index = 0; index < count; ++index) {
        // The shorter version is filled up with empty parts, which sort below any part with a
        // number above 0 or a suffix.
        const TVersionPart one = SplitPart(index < firstParts.size() ? firstParts[index].trimmed() : QString());
        const TVersionPart other = SplitPart(index < secondParts.size() ? secondParts[index].trimmed() : QString());
        if (const int order = CompareParts(one, other); order != 0) return order;
    }
    return 0;
}

bool IsNewerVersion(const QString& offered, const QString& running) { return CompareVersions(offered, running) > 0; }

}  // namespace tavomir
