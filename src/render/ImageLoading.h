// Image files read for the picture directives: the real format checked against the name, the
// private copy of a child run, the deck's image cache, and the resolution stored in the file.
#pragma once

#include <QImage>
#include <QString>

#include "deck/TPictureMemo.h"

namespace tavomir {

class TDeck;
class TLog;
struct TCardResult;
struct TCardState;

// One image file as the picture directives use it.
struct TLoadedPicture : TDecodedPicture {
    bool Ok = false;
};

// Reads an existing file. A file whose content is of another kind than its name says is read as
// what it is, after "Warning: image <path> is actually in <kind> format"; a WebP that does not
// decode logs "Image not loaded <path>", any other unreadable file "Image corrupted <path>".
// mayCache lets the deck's image cache serve the picture when the settings switch it on. The
// file is recorded among the card's used files for the directive.
TLoadedPicture LoadImageChecked(const TDeck& deck, const TCardState& state, TCardResult& result, TLog& log,
                                int lineIndex, const QString& path, bool mayCache, bool alternativeJpeg,
                                const QString& directive);

// Whether the picture the file's header claims is within the deck's budget (twice its larger work
// bitmap, at least the bitmap budget); a file whose size cannot be told passes, for its reader
// to refuse. Checked before the picture is decoded: a small file may claim gigapixels. False
// after "Image too large <reported>: W x H pixels is over the limit of N megapixels", the line
// refused in the card's result.
bool FitsPictureBudget(const TDeck& deck, TLog& log, TCardResult& result, const QString& reference,
                       const QString& file, const QString& reported);

// The line's message for a picture the deck did not find as a file: "Image corrupted <reported>"
// when something that is no regular file has the name (a FIFO, a device, a link that leads
// nowhere), which is left as it is; "Missing image file <reported>" when nothing has it.
QString UnfoundPictureMessage(const TDeck& deck, const TCardState& state, const QString& fileName,
                              const QString& reported);

}  // namespace tavomir
