// The game-icon font package of the maker's web site: a zip archive holding the font file and a
// preview page, both named with the package's prefix; fetched into the data folder, unpacked
// there, and its preview page turned into the icon list "gameicons.txt".
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// The first 14 characters of the package's file names, lower case; a font file of the data
// folder whose name starts with them is the game-icon font.
inline const QString GameIconPackagePrefix = QStringLiteral("game-icons-fon");
inline const QString GameIconPackageName = QStringLiteral("game-icons-font.zip");
inline const QString GameIconPackagePath = QStringLiteral("/tavomir/game-icons-font.zip");

struct TGameIconPackageFiles {
    QString FontFile;
    QString PreviewFile;
};

// Downloads the package from the maker's site into the folder, extracts the font file and the
// preview page into it (each under its name without folders) and deletes the archive; why not
// when the download failed or the archive lacks either file.
TResult<TGameIconPackageFiles> FetchGameIconPackage(const QString& folder);

// Writes the icon list read from the preview page.
TFileResult WriteGameIconList(const QString& previewFile, const QString& listFile);

// The game-icon font file in the folder: a ".ttf" file whose name starts with the prefix; empty
// when there is none.
QString GameIconFontFileIn(const QString& folder);

// The family name the font file gives its font; empty when it cannot be read as a font.
QString FontFamilyOfFile(const QString& fontFile);

}  // namespace tavomir
