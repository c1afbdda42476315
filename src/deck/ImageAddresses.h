// Image parameters that name a web address: the picture is downloaded once into a folder and
// found there on later builds; and the file an HTML image parameter names.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
struct TCardState;
class TLog;

// The local name a downloaded address is kept under: the address's last part with the
// characters no file name may hold made "_", after a short hash of the whole address, so that
// two addresses ending alike never share a file.
QString DownloadedImageName(const QString& address);

// The file to load for an image parameter. A name that is no http or https address comes back
// unchanged. An address is looked for in the folder (the temporary folder when none is given)
// under its local name, also with the usual image extensions added; otherwise it is downloaded
// there, and a file without extension is named after its content. Empty after a failed download;
// the log says what happened against the line reference.
QString ResolveImageUrl(const QString& name, const QString& lineReference, const QString& folder, TLog& log);

// The file of an HTML image parameter: braces expanded over the card's counters, the name
// cleaned, then looked for as given, in the folder of an unpacked zipped script and in the card's
// work folder, and last as a web address.
QString ResolveImagePath(const TDeck& deck, TCardState& state, const QString& name, int lineIndex, TLog& log);

}  // namespace tavomir
