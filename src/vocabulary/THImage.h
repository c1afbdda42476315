// One HTMLIMAGE definition, found in its deck's list by its name (the key it replaces), and the
// image tags it puts in place of its key.
#pragma once

#include <QString>

namespace tavomir {

// Where the image stands in its line of text.
enum class THImageAlignment {
    None,
    Top,
    Middle,
    Bottom,
    FloatLeft,
    FloatRight,
    FloatLeftClear,
    FloatRightClear,
};

// How a text key fills its length: one picture, one stretched picture, the pictures repeated,
// or a first, repeated middle and last picture.
enum class THImageStretch {
    None,
    Stretch,
    Repeat,
    Slice,
};

struct THImage {
    QString Name;
    QString File;            // one file, or with a sequence the files joined by "|"
    int ImageCount = 1;      // the files in File
    int Width = 0;           // pixels at scale 1, or hundredths of an em relative to the font
    int Height = 0;          // 0 lets the engine choose it
    THImageAlignment Alignment = THImageAlignment::None;
    bool CaseSensitive = false;    // C
    bool FixedSize = false;        // D: the auto-fit never scales it
    bool OverText = false;         // H: placed absolutely, over the text
    bool ScaledMargins = false;    // A: the margins follow the auto-fit's scale
    bool Pixelated = false;        // X: scaled without smoothing
    bool TextKey = false;          // G: a text inside the key is written over the image
    bool TextUnder = false;        // U: that text goes under the image
    bool FontRelative = false;     // F: sizes in hundredths of an em
    int Angle = 0;
    QString MarginTop = QStringLiteral("0");
    QString MarginLeft = QStringLiteral("0");
    QString MarginRight = QStringLiteral("0");
    QString MarginBottom = QStringLiteral("0");
    QString FontTag;               // the style tag of the G text
    double TextX = 50;             // the G text's centre, percent of the image
    double TextY = 50;
    int Alpha = 100;
    QString Css;
    THImageStretch Stretch = THImageStretch::None;

    // The image tags that replace the key: one for each picture the stretch mode asks for a key
    // text of characterCount characters, sized by scale. Margins are percentages of the card
    // with marginsInPercent, else pixels.
    QString BuildHtml(int characterCount, double scale, bool marginsInPercent) const;
    // How many image tags BuildHtml writes for a key text of characterCount characters, told
    // without writing them.
    qsizetype TagCount(int characterCount) const;
};

// "<tag>text</tag>", or the text unchanged for an empty tag.
QString WrapInHtmlTag(const QString& text, const QString& tag);

}  // namespace tavomir
