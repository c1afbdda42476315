// Temporary files of this run: one private folder, and the names of the general, RTF and HTML
// temporary files, which carry the instance tag so that child copies keep their files apart.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavomir {

// The "/ID=" value of a child copy, empty in an ordinary run; set once at start-up.
void SetTempInstanceTag(const QString& instanceTag);
QString TempInstanceTag();

// The run's private temporary folder with a trailing "/"; empty when none could be made.
QString GetTempFolder();
// The name inside the temporary folder (inside the data folder when there is none).
QString TempFilePath(const QString& name);
// Prefix, instance tag, "_", a random number from 0 to 999999 and the extension, in the
// temporary folder: a name no file had, taken by making the file empty.
QString MakeTempFileName(const QString& prefix, const QString& extension);

// The text as lines each ended by CR LF, in UTF-8: what the temporary text files hold.
QByteArray CrLfLines(const QString& text);
// Writes the text as CR LF lines: under MakeTempFileName("temp", ".rtf") when asked or without a
// folder, else as the folder's "temp" + instance tag + ".rtf". The path, empty when not written.
QString WriteTempRtfFile(const QString& text, const QString& folder, bool useTempFolder);
// Writes the text as CR LF lines under "temp" (or "tmpa"), the instance tag, "_", the time stamp,
// "_" and the number as six digits, ".html", in the temporary folder when asked or without a
// folder, else in the folder. The path, empty when not written.
QString WriteTempHtmlFile(const QString& text, const QString& folder, bool useTempFolder,
                          bool alternatePrefix, int number);

}  // namespace tavomir
