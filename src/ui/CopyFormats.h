// The forms in which the script goes to the clipboard for forums, chats and e-mail: BBCode for
// two board-game forums, indented code for Reddit, a code fence for Discord, and a mail link to
// the maker's support address.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// "[c][COLOR=#RRGGBB]" text "[/COLOR][/c]", then every "<" as "&lt;" and every ">" as "&gt;".
QString CopyTextBgg(const QString& text, TColor color);
// Every line behind four blanks, each line ended by CR LF. Lines of the text end at CR LF, LF or
// CR; a break after the last line adds no empty line.
QString CopyTextReddit(const QString& text);
// "[color=blue][size=12pt][font=courier]" before the first line and "[/font][/size][/color]"
// after the last, each line ended by CR LF.
QString CopyTextBgdf(const QString& text);
// Three backquotes before the first line and after the last, each line ended by CR LF.
QString CopyTextDiscord(const QString& text);

// "mailto:" address "?subject=Question about Tavomir&body=" with a greeting, a separator and the
// script's lines, and when the expanded script was written another separator and its lines. Each line ends
// with an encoded CR LF; "%", "&" and "#" in the lines are percent-encoded so that no line ends
// the body early.
QString SupportMailLink(const QString& address, const QStringList& scriptLines, const std::optional<QStringList>& expandedLines);

}  // namespace tavomir
