// The records a deck keeps in its tables: frames, snap sums, icons, track spaces, layers, page
// shapes and texts, PDF entries and form fields, placed images, rectangles and SECTION blocks.
// Plain values: fields are read and written directly and the deck's tables own them.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <utility>

#include "vocabulary/TDrawParams.h"

namespace tavomir {

// A rectangle given by its four sides, right and bottom exclusive.
struct TRectLTRB {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// One named frame. The position texts stay as the definition wrote them.
struct TFrame {
    QString Width;
    QString Top;
    QString Height;
    QString Left;
    QString Name;   // upper case
    QString Group;  // the frame function's target name that made it; empty for a frame line

    TFrame(const QString& name, QString left, QString top, QString width, QString height, QString group)
        : Width(std::move(width)), Top(std::move(top)), Height(std::move(height)), Left(std::move(left)),
          Name(name.toUpper()), Group(std::move(group)) {}

    // "left,top,width,height", without blanks: how the deck finds a frame by its position.
    QString JoinFrameValue() const {
        return Left + QLatin1Char(',') + Top + QLatin1Char(',') + Width + QLatin1Char(',') + Height;
    }
};

// The sizes already snapped to each side of a frame, grown as expressions.
struct TSnapData {
    QString Top = QStringLiteral("0");
    QString Left = QStringLiteral("0");
    QString Right = QStringLiteral("0");
    QString Bottom = QStringLiteral("0");
};

// One ICON definition; its key is the table's key and its image file is kept beside the table.
// A second ICON line with the same key replaces the whole record.
struct TIconData {
    QString File;              // the image file, or the characters, drawn for the key
    QString WidthFactor = QStringLiteral("100");
    QString HeightFactor = QStringLiteral("100");
    QString OffsetX = QStringLiteral("0");
    QString OffsetY = QStringLiteral("0");
    QString Angle = QStringLiteral("0");
    QString Boundary;          // empty when not given
    QString Number;            // copies in a random layout; empty when not given
    bool AlphaGiven = false;   // the ICON line's own alpha, else the ICONS line's applies
    TDrawParams Placement;
};

// One stored LAYER: its picture, the size of the card when it was made, and how ENDLAYER
// placed it.
struct TObjLayer {
    int OffsetY = 0;
    int OffsetX = 0;
    double Angle = 0.0;
    double ZoomY = 100.0;
    double ZoomX = 100.0;
    TRectLTRB SourceRect;
    TRectLTRB TargetRect;
    QImage Image;  // opaque (24-bit) picture, black when made
    TDrawParams Placement;

    TObjLayer(int width, int height);
};

// One PAGESHAPE entry, keyed by its flags; lengths in the deck's unit.
struct TObjShape {
    double Y = 0.0;
    double X = 0.0;
    double Height = 0.0;
    double Width = 0.0;
    std::uint32_t Color = 0;
    QString PageRange;  // the pages it is drawn on; empty for every page
};

// One PAGETEXT entry, keyed by its flags; colour and font come from the last PAGEFONT line.
struct TObjText {
    double Y = 0.0;
    double X = 0.0;
    double Height = 0.0;
    double Width = 0.0;
    std::uint32_t Color = 0;
    QString Text;
    int FontSize = 0;
    QString FontName;
    std::uint8_t FontStyle = 0;
    int Angle = 0;
};

// One SAVEPDF entry, keyed by the PDF file's name.
struct TPDFData {
    bool Jpeg = false;       // J
    bool ScaleDown = false;  // S
    bool PdfA = false;       // A
    bool Cmyk = false;       // C: converted with Ghostscript through the ICC profile
    QString IccProfile;
    std::uint8_t Compression = 2;  // N 0, L 1, D 2, M 3
    bool OpenAfter = false;        // O
};

// One form field to add to a PDF, keyed by result file, "|" and source file. Positions and sizes
// are in screen pixels; the font values are those of the last FONT line. Made with all sixteen
// values in this order.
struct TModulePDF {
    double Width = 0.0;
    double Height = 0.0;
    double X = 0.0;
    double Y = 0.0;
    int Page = 0;
    int FontSize = 0;
    QString ResultFile;
    QString FontName;
    QString SourceFile;
    QString Alignment;  // "LEFT", "CENTER" or "RIGHT"
    std::uint32_t FontColor = 0;
    std::uint32_t BackgroundColor = 0;
    bool Multiline = false;
    bool Transparent = false;
    QString DefaultText;
    int Type = 0;  // 0 text box, 1 check box
};

// One image file placed on a sheet by the image packing.
struct TImageData {
    int Height = 0;
    int Width = 0;
    int Sheet = 0;
    int Top = 0;
    int Left = 0;
    QString FileName;

    TImageData(QString fileName, int left, int top, int width, int height, int sheet)
        : Height(height), Width(width), Sheet(sheet), Top(top), Left(left), FileName(std::move(fileName)) {}
};

// An identifier with a rectangle given by left, top, width and height.
struct TRectData {
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
    int Id = 0;

    explicit TRectData(int id) : Id(id) {}
    void SetRect(int left, int top, int right, int bottom) {
        Left = left;
        Top = top;
        Width = right - left;
        Height = bottom - top;
    }
};

// One SECTION block of the Sections window.
struct TSectData {
    bool Exclusive = false;  // O: enabling it disables the others
    bool NotCycled = false;  // N: left out of the cycle build
    int Loops = 1;           // how many times the section is built

    TSectData(bool notCycled, bool exclusive, int loops = 1)
        : Exclusive(exclusive), NotCycled(notCycled), Loops(loops) {}
};

}  // namespace tavomir
