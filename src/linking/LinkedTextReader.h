// The reader of linked CSV and text files and of inline data: the bytes decoded in the encoding
// LINKCSV names (a byte-order mark wins), and the records turned into rows of linked values.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/TResult.h"

namespace tavomir {

// LINKCSV: 0 ANSI, 1 UTF-7, 2 UTF-8, 3 UTF-16 little-endian, 4 UTF-16 big-endian.
enum TCsvEncoding : int { CSV_ANSI = 0, CSV_UTF7, CSV_UTF8, CSV_UTF16, CSV_UTF16BE };

// What the CSV reader of the encoded kinds does to every cell, in this order: characters from
// code 128 on as "&#x..;" references (Unicode), tabs as the tab text, the replacement pairs,
// then the linked-value conversion (line breaks, "&lt;" and "&gt;", codes).
struct TCsvCellRules {
    QChar Separator = u',';
    bool Unicode = true;
    QString TabText;
    QString LineBreakText = QStringLiteral("#LINE#BREAK#");
    QString CodeChars;
    QList<QPair<QString, QString>> Replacements;
    bool RestoreLess = true;
    bool RestoreGreater = true;
};

struct TDeckLink;

// The rules the deck's link settings give; the replacements and restorations are the LINK
// line's own.
TCsvCellRules CsvCellRulesOfLink(const TDeckLink& link);

// The text of the bytes. A byte-order mark chooses its own encoding and is dropped; without one
// the encoding decides. ANSI is taken as UTF-8 where the bytes are valid UTF-8, else as the
// Western code page (Windows-1252).
QString DecodeLinkedText(const QByteArray& bytes, int encoding);

// ANSI reads: the lines as they stand, each character of the code characters (LINKENCCSV) as
// its code; a file that begins with the UTF-8 byte-order mark has its characters from code 128
// on written as decimal references, one with another byte-order mark is read in its encoding.
// Rows are separated by the LINKSEP character.
QStringList AnsiRowsOfBytes(const QByteArray& bytes, const QString& codeChars);
QStringList AnsiRowsOfLines(QStringList lines, const QString& codeChars);

// The records of a CSV text (a quoted cell may hold separators, doubled quotes and line breaks;
// records end at CR LF, LF or CR), each cell converted by the rules and joined by tabs; or which
// record passes the bounds of LinkLimits.
TResult<QStringList> CsvRowsOfText(const QString& text, const TCsvCellRules& rules);

}  // namespace tavomir
