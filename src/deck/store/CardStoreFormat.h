// Reading and writing the plain form of card store files (".tvs"): the field definitions and
// every record, card number and encoded card image.
#pragma once

#include "deck/store/TCardTable.h"

#include <QString>

#include <vector>

#include "platform/FileResult.h"

namespace tavomir {

// Writes the records to a temporary file beside the target and renames it over the target, so a
// failed write leaves an existing file as it was. Fails with the cause the file system gave.
TFileResult WriteCardStoreFile(const QString& fileName, const std::vector<TCardRecord>& records);

// Whether the file is a regular file that begins as a plain store file of this program does.
bool IsCardStoreFile(const QString& fileName);

// The records of a plain store file, or why not: the file cannot be read or is no store file.
TResult<std::vector<TCardRecord>> ReadCardStoreFile(const QString& fileName);

}  // namespace tavomir
