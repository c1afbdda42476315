// The texts the Insert pickers write into a script: FONT and HTMLFONT lines, ICON and HTMLIMAGE
// lines made from a label's value, picked file names, and the colour picker's start colour.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace tavomir {

// A font as the font dialog gives it back.
struct TFontChoice {
    QString Name;
    int PointSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
    QColor Color = Qt::black;
};

// FONT="Arial",12,BI,#000000: the style letters B, I, U, S in this order, only those set.
QString FontLine(const TFontChoice& font);
// HTMLFONT=font<counter>, then the same parameters as FONT.
QString HtmlFontLine(int fontCounter, const TFontChoice& font);

// The key width of the ICON lines: a whole number as written, 1 for anything else.
int IconKeyWidth(const QString& widthText);
// The keys of a "|" sequence: every item cut into pieces of keyWidth characters, each trimmed;
// the non-empty pieces once each, sorted, both ignoring case. A width below 1 keeps each item whole.
QStringList IconKeys(const QString& labelValue, int keyWidth);
// One "ICON=,key,key.png" line per key, each ended by CR LF.
QString IconLines(const QString& labelValue, int keyWidth);

// The tag delimiters and the values of the HTMLIMAGE lines.
struct THtmlImageTags {
    QString Open;
    QString Close;
    QString Width;
    QString Height;
    QString Flags;
};

// The keys between the delimiters in order of discovery; each found tag leaves the value in
// every spelling before the next is looked for. Empty delimiters find nothing.
QStringList HtmlImageKeys(QString labelValue, const QString& open, const QString& close);
// One "HTMLIMAGE=,<open>key<close>,key.png,W,H,F" line per key, each ended by CR LF.
QString HtmlImageLines(const QString& labelValue, const THtmlImageTags& tags);

// The colour the picker starts with: the selected text when it may be a colour text (empty,
// holding a brace, or made of colour-text characters only), otherwise black.
QString ColorPickerStartText(const QString& selectedText);

// A file in the deck's working folder by its bare name, any other by its full name.
QString NameInWorkFolder(const QString& fileName, const QString& workFolder);
// A picked picture: its name in double quotes.
QString PictureNameText(const QString& fileName, const QString& workFolder);
// "INCLUDE=" or "LINK=" and the file's name, quoted when it holds a blank, "," or ";" or begins
// or ends with a blank.
QString FileDirectiveLine(const QString& directive, const QString& fileName, const QString& workFolder);

}  // namespace tavomir
