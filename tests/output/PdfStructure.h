// What the output tests read back from a written PDF file through QPDF: the document
// information, the XMP metadata, the output intents, the fonts, the pages' boxes and how the
// streams are compressed, and the size of its pictures.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavomir {

struct TPdfFontEntry {
    QString Name;
    QString Subtype;
    // The font program is in the file (or the font is a Type 3 font, which is its own program).
    bool Embedded = false;
};

struct TPdfStructure {
    bool Read = false;
    QString Failure;
    // The information dictionary's text entries, keyed without the slash.
    QMap<QString, QString> Info;
    QByteArray Xmp;
    bool XmpFiltered = false;
    // The /S of each output intent, and whether each has an embedded ICC profile.
    QStringList OutputIntents;
    bool OutputProfilesEmbedded = false;
    std::vector<TPdfFontEntry> Fonts;
    // Each page's MediaBox, from its lower-left to its upper-right corner, in points.
    std::vector<QRectF> MediaBoxes;
    // The compression level bits of each deflated stream's zlib header (0 fastest .. 3 maximum).
    std::vector<int> DeflateLevels;
    int Streams = 0;
    // The pixel size of each image XObject.
    std::vector<QSize> ImageSizes;
};

TPdfStructure ReadPdfStructure(const QString& fileName);

}  // namespace tavomir
