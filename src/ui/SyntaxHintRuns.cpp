// The runs of a syntax hint.
#include "ui/SyntaxHintRuns.h"

#include <QStringList>

namespace tavomir {

namespace {

// Cuts a syntax text into styled runs in one of two ways: with no first bold item the text is
// copied around its braces, otherwise the items after the equals sign are split, trimmed and
// joined again one by one. Both ways append through one helper, which drops empty texts and merges
// neighbours of one style, so the callers need not look at what was written before.
void AppendRun(std::vector<TSyntaxHintRun>& runs, const QString& text, bool bold, bool italic) {
    if (text.isEmpty()) return;
    if (!runs.empty() && runs.back().Bold == bold && runs.back().Italic == italic) runs.back().Text += text;
    else runs.push_back({text, bold, italic});
}

std::vector<TSyntaxHintRun> OptionalPartInItalics(const QString& syntax) {
    std::vector<TSyntaxHintRun> runs;
    const qsizetype open = syntax.indexOf(u'{');
    // Searched from the opening brace on, so a "}" before it does not count. Without a complete
    // pair the text stays whole, braces included.
    const qsizetype close = open < 0 ? -1 : syntax.indexOf(u'}', open);
    if (close < 0) {
        AppendRun(runs, syntax, false, false);
        return runs;
    }
    AppendRun(runs, syntax.left(open), false, false);
    AppendRun(runs, syntax.mid(open + 1, close - open - 1), false, true);
    AppendRun(runs, syntax.mid(close + 1), false, false);
    return runs;
}

}  // namespace

// The syntax texts separate their items by ", "; the items are trimmed so that "{" opens one.
std::vector<TSyntaxHintRun> SyntaxHintRuns(const QString& syntax, int firstBold, int lastBold) {
    if (firstBold < 0) return OptionalPartInItalics(syntax);
    std::vector<TSyntaxHintRun> runs;
    const qsizetype equals = syntax.indexOf(u'=');
    if (equals < 0) {
        AppendRun(runs, syntax, false, false);
        return runs;
    }
    AppendRun(runs, syntax.left(equals + 1), false, false);
    const QStringList items = syntax.mid(equals + 1).split(u',');
    const auto isBold = [&](int index) { return firstBold <= index && index <= lastBold; };
    bool italic = false;
    for (int index = 0; index < items.size(); ++index) {
        QString item = items[index].trimmed();
        // The separator is bold only between two bold items. It is written before the brace is
        // looked at, so the comma ahead of the first optional item is not yet italic.
        if (index > 0) AppendRun(runs, QStringLiteral(", "), isBold(index - 1) && isBold(index), italic);
        if (item.startsWith(u'{')) {
            italic = true;
            item.remove(0, 1);
        }
        if (item.endsWith(u'}')) item.chop(1);
        AppendRun(runs, item, isBold(index), italic);
    }
    return runs;
}

}  // namespace tavomir
