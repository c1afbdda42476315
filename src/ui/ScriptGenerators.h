// The script texts the main window's generators write: dropped files, the "Lorem ipsum" text,
// the missing labels and fonts, a picture as encoding, a folder's files and an INCLUDE of a new
// script. Lines are joined with "\n", which the window writes as the editor's line end.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// What a file dropped on the main window stands for, tested in this order: linked data (".txt",
// ".csv", ".xls", ".xlsx", ".xlsm", ".ods"), a picture (TIFF included), a folder, or a script.
enum class TDroppedKind { LinkedData, Picture, Folder, Script };
TDroppedKind DroppedFileKind(const QString& fileName);

// LINK=name, the name in double quotes where it needs them.
QString DroppedLinkLine(const QString& fileName);
// IMAGE=,name,0,0,100%,100%,0,P
QString DroppedImageLine(const QString& fileName);
// [img]=DIRFILES("folder/*.*") and an IMAGE line that shows one file a card.
QStringList DroppedFolderLines(const QString& folder);

// One quoted parameter text of the four sentences.
QString LoremIpsumText();
// The labels validation found used but not defined: its to-do entries "Missing: [NAME]".
QStringList MissingLabelNames(const QStringList& todoItems);
// [name]=name1|name2|...|name10 a label, the names in lower case; empty for none.
QString MissingLabelLines(const QStringList& labelNames);
// FONTCHANGE=font,Arial a font; empty for none.
QString MissingFontLines(const QStringList& fontNames);
// IMAGEENC=name, the base64 lines, ENDIMAGEENC.
QString ImageEncodingText(const QString& bareName, const QStringList& base64Lines);
// {[name]="
// file|
// file"}   the folder's files as one sequence label; a folder without a name is "folder".
QString FolderSequenceText(const QString& folderName, const QStringList& files);
// INCLUDE=name, quoted where needed.
QString IncludeLine(const QString& fileName);

}  // namespace tavomir
