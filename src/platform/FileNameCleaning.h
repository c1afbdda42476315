// File names built from script text, cleaned of characters no file name should hold.
#pragma once

#include <QString>

namespace tavomir {

// Trimmed; with removing on, "*", "?", '"', "<" and ">" are dropped, otherwise those and "\",
// "/", ":" and "|" become "_" (a name from a web address, which must stay one file name).
QString SanitizeFileName(const QString& name, bool removing);
// Trimmed, the five characters above dropped, backslashes made "/", and each doubled separator
// made single in one pass from the left; a leading pair (a network path) stays.
QString NormalizeFilePath(const QString& path);

}  // namespace tavomir
