// The kind of an image file told from its first bytes, never from its name: a file whose name
// lies about its content is still read in its real format.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tavomir {

// How many leading bytes the detection looks at.
constexpr int ImageSignatureBytes = 130;

// ".tif", ".webp", ".bmp", ".png", ".jpg" or ".gif" for the bytes a file begins with; empty for
// anything else. "RIFF" alone counts as WebP.
QString DetectImageTypeOfBytes(QByteArrayView head);
// The same for a file; empty when the file cannot be read.
QString DetectImageType(const QString& fileName);
// Whether the extension names the detected type: ".jpeg" counts as ".jpg" and ".tiff" as ".tif".
// The detected type is the second argument.
bool IsSameImageExtension(const QString& extension, const QString& detected);
// The extension a downloaded file without one gets from its content: the detection above without
// WebP and without the TIFF version test; empty when none fits.
QString ExtensionBySignature(QByteArrayView head);
// Renames a downloaded file after its content (an existing file of the new name is replaced);
// the new name, or the old one when no signature fits or the rename failed.
QString AddExtensionBySignature(const QString& fileName);

}  // namespace tavomir
