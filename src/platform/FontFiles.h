// Font files found in folders and added to the program's font table at run time.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// Appends the full path of every ".ttf" and ".otf" file of the folder (any case), skipping a
// file whose name (without folder, any case) is listed already; depth first into sub-folders
// when asked. A folder that cannot be listed adds nothing.
void ListFontFiles(const QString& folder, QStringList& fontList, bool includeSubFolders);

// Adds the file's fonts to the font table; the number of fonts added, 0 for a missing or
// unreadable file.
int LoadFontFile(const QString& path);
// Removes the fonts one earlier LoadFontFile of the same file added.
void UnloadFontFile(const QString& path);
// A number that changes whenever LoadFontFile or UnloadFontFile changed the font table: what was
// measured with a family name before may resolve to another font after.
unsigned FontTableGeneration();

}  // namespace tavomir
