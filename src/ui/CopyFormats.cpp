// The clipboard forms of the script for forums, chats and e-mail.
#include "ui/CopyFormats.h"

#include "platform/TextLines.h"

namespace tavomir {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString MailLineEnd = QStringLiteral("%0D%0A");

// The lines with the prefix before the first and the suffix after the last (an empty text is
// one empty line, so that the frame shows), each ended by CR LF.
QString FramedLines(const QString& text, const QString& prefix, const QString& suffix) {
    QStringList lines = SplitScriptLines(text);
    if (lines.isEmpty()) lines.append(QString());
    lines.first().prepend(prefix);
    lines.last().append(suffix);
    return lines.join(LineEnd) + LineEnd;
}

// "%" first, so that the codes written for the other two stay as they are.
QString MailBodyLine(QString line) {
    line.replace(u'%', QStringLiteral("%25"));
    line.replace(u'&', QStringLiteral("%26"));
    line.replace(u'#', QStringLiteral("%23"));
    return line + MailLineEnd;
}

QString MailSeparator() { return QString(20, u'=') + MailLineEnd; }

}  // namespace

QString CopyTextBgg(const QString& text, TColor color) {
    QString copy = QStringLiteral("[c][COLOR=") + ColorToHex(color) + u']' + text + QStringLiteral("[/COLOR][/c]");
    copy.replace(u'<', QStringLiteral("&lt;"));
    copy.replace(u'>', QStringLiteral("&gt;"));
    return copy;
}

QString CopyTextReddit(const QString& text) {
    QString copy;
    for (const QString& line : SplitScriptLines(text)) copy += QStringLiteral("    ") + line + LineEnd;
    return copy;
}

QString CopyTextBgdf(const QString& text) {
    return FramedLines(text, QStringLiteral("[color=blue][size=12pt][font=courier]"),
                       QStringLiteral("[/font][/size][/color]"));
}

QString CopyTextDiscord(const QString& text) {
    const QString fence(3, QChar(96));
    return FramedLines(text, fence, fence);
}

QString SupportMailLink(const QString& address, const QStringList& scriptLines, const std::optional<QStringList>& expandedLines) {
    QString link = QStringLiteral("mailto:") + address + QStringLiteral("?subject=Question about Tavomir&body=") +
                   QStringLiteral("Hi Zorvu, I have a question:") + MailLineEnd.repeated(4) + MailSeparator();
    for (const QString& line : scriptLines) link += MailBodyLine(line);
    if (!expandedLines) return link;
    link += MailSeparator();
    for (const QString& line : *expandedLines) link += MailBodyLine(line);
    return link;
}

}  // namespace tavomir
