// The marker characters and the comment style of scripts. Each run of a deck carries its own
// copy (SPECIAL and COMMENT change them for that run only) and hands it to the value parsers.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace tavomir {

struct TMarkerChars {
    QChar CardNumberChar = u'§';   // stands for the current card's number
    QChar FrameNumberChar = u'°';  // stands for the current frame's number
    QChar FrameNameChar = u'µ';    // stands for the current frame's name
    QChar LineSplitChar = u'¶';    // divides one script line into several

    // The four in the order card number, frame number, frame name, line divider.
    QString Text() const {
        const QChar markers[] = {CardNumberChar, FrameNumberChar, FrameNameChar, LineSplitChar};
        return QString(markers, 4);
    }
};

// 0: comment lines begin with "'"; 1: with ";"; 2: with the custom mark. With inline comments
// on, the mark doubled ends a line's text.
struct TCommentStyle {
    int Style = 1;
    QString CustomMark;
    bool InlineComments = true;

    // The line's first character against the mark; a custom mark longer than one character never
    // matches, since it is compared with that one character as a whole text.
    bool IsCommentLine(QStringView line) const;
    // "'" (style 0), ";" (style 1), the custom mark (style 2); empty for any other style.
    QString Mark() const;
    // The line up to its inline comment (the mark doubled), when inline comments are on.
    QString CutInlineComment(const QString& line) const;
};

}  // namespace tavomir
