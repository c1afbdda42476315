// Searches of label texts for their brackets and braces. Sequences that combine with the text
// around them make lines of up to a million characters, and an expansion searches the whole line
// at every reference it replaces: these searches jump from one of the characters they look for to
// the next with the library's character search instead of reading every character themselves.
#pragma once

#include <QChar>
#include <QStringView>

namespace tavomir {

// The places of two characters in a text, front to back.
class TForwardCharPairScan {
public:
    TForwardCharPairScan(QStringView text, QChar first, QChar second);
    // The first place at or after from that holds either character; the text's size when none does.
    qsizetype Next(qsizetype from);

private:
    qsizetype NextOf(QChar character, qsizetype& known, qsizetype from) const;

    QStringView FText;
    QChar FFirst;
    QChar FSecond;
    // The last place found of each character; -1 before the first search.
    qsizetype FFirstAt = -1;
    qsizetype FSecondAt = -1;
};

// The places of two characters in a text, back to front.
class TBackwardCharPairScan {
public:
    TBackwardCharPairScan(QStringView text, QChar first, QChar second);
    // The last place at or before upTo that holds either character; -1 when none does.
    qsizetype Previous(qsizetype upTo);

private:
    qsizetype PreviousOf(QChar character, qsizetype& known, qsizetype upTo) const;

    QStringView FText;
    QChar FFirst;
    QChar FSecond;
    // The last place found of each character; the text's size before the first search.
    qsizetype FFirstAt;
    qsizetype FSecondAt;
};

// The last opener in the text that no later closer matches; -1 when every opener is closed.
int FindUnclosedOpen(QStringView text, QChar opener, QChar closer);
// The first closer in the text that closes no opener of the text; -1 when there is none.
int FindUnmatchedClose(QStringView text, QChar opener, QChar closer);

}  // namespace tavomir
