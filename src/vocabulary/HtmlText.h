// Conversions between script texts, HTML markup and Unicode: line breaks and "<br>", vertical text,
// inline tags, entities, and UTF-8 lines from files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tavomir {

// A line break after every character but the last; in HTML mode "<br>", kept out of tags and entities.
QString MakeVerticalText(const QString& text, bool html);
QString CrLfToBrLines(QString text);
// "#LINE#BREAK#", then "\13\", then "<br>" (letter case ignored) replaced by the replacement.
QString ReplaceLineBreakTokens(QString text, const QString& replacement);
QString StripInlineTags(QString text);
QString LeadingBlanksToNbsp(const QString& text);
// Each piece between separators wrapped in "<T_secondary_font>" ... "</T_secondary_font>", T being
// the piece's item of the tag sequence.
QString WrapSecondaryFont(const QString& text, const QString& tagSequence, const QString& separator);
// Inside every "<name ...> ... </name>" element each "<br>" becomes "</li><li>".
QString BrToListItems(QString text, const QString& tagName);
int CharBalance(QStringView text, QChar first, QChar second);

QString DecodeHtmlEntities(QStringView text);
bool HasHexEntity(QStringView text);
QString DecodeHexEntities(QString text);
QString WideToHexEntities(QStringView text);

bool HasUtf8Bom(const QByteArray& text);
bool HasUtf8Bom(QStringView text);
// Lines of UTF-8 bytes as texts whose characters from 128 on are written "&#n;". A byte order mark
// at the start of the first line is removed from the given list too.
QStringList Utf8LinesToEntities(QList<QByteArray>& lines);
// Lines of UTF-8 bytes as program texts; a byte order mark is removed as above.
QStringList Utf8LinesToSingleByte(QList<QByteArray>& lines);

}  // namespace tavomir
