// The label lines of data versions compared and filtered by card, and the names a version is
// exported under.
#pragma once

#include <QString>

namespace tavomir {

// The cards whose values differ between two versions, as a compact range ("2,7", "3-5"): each
// label line "NAME=a|b|c" of the active version is compared with the context version's line of
// the same name, value k of the active line against value k modulo the context line's value
// count; a differing value k gives card k + 1. Empty when no value differs.
QString DiffLabelVersions(const QString& contextText, const QString& activeText);
// The version's label lines keeping only the values of the cards in the range; lines without
// "=" stay as they are.
QString FilterLabelVersion(const QString& versionText, const QString& range);

// The version time with its ":" made "_": the sheet's name and the end of the file's name.
QString VersionSheetName(const QString& versionTime);
// "<script without extension>_<sheet>.xlsx" beside the script, or "<data folder><sheet>.xlsx" for
// a script without a file name (the data folder given with its trailing "/").
QString VersionExportFileName(const QString& scriptFile, const QString& dataFolder, const QString& versionTime);

}  // namespace tavomir
