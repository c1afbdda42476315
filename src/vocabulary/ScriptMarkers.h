// The marker characters and the comment style of scripts: program-wide settings that the settings
// module owns and changes (SPECIAL, COMMENT, each validation) and that the value parsers read.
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

// 0: comment lines begin with "'"; 1: with ";"; 2: with the custom mark.
struct TCommentStyle {
    int Style = 1;
    QString CustomMark;

    // The line's first character against the mark; a custom mark longer than one character never
    // matches, since it is compared with that one character as a whole text.
    bool IsCommentLine(QStringView line) const;
    // "'" (style 0), ";" (style 1), the custom mark (style 2); empty for any other style.
    QString Mark() const;
};

const TMarkerChars& CurrentMarkerChars();
void SetCurrentMarkerChars(const TMarkerChars& markers);
void ResetCurrentMarkerChars();

const TCommentStyle& CurrentCommentStyle();
void SetCurrentCommentStyle(const TCommentStyle& style);

}  // namespace tavomir
