// The texts of page headers and footers on each page: page tokens and brace blocks replaced.
#include <QDateTime>
#include <QLocale>

#include "deck/TDeck.h"
#include "output/TDeckPages.h"
#include "vocabulary/BraceExpansion.h"

namespace tavomir {

namespace {

// Every occurrence of the token, in any letter case, first to last.
QString ReplaceToken(QString text, QStringView token, const QString& value) {
    for (qsizetype at = text.indexOf(token, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(token, at + value.size(), Qt::CaseInsensitive))
        text.replace(at, token.size(), value);
    return text;
}

}  // namespace

QString ExpandPageTokens(TDeck& deck, const QString& text, int page, int pageCount) {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    QString expanded = ReplaceToken(text, u"{P}", QString::number(page));
    expanded = ReplaceToken(expanded, u"{N}", QString::number(pageCount));
    expanded = ReplaceToken(expanded, u"{D}", locale.toString(now.date(), QLocale::ShortFormat));
    expanded = ReplaceToken(expanded, u"{T}", locale.toString(now.time(), QLocale::ShortFormat));
    // Brace blocks see the page number where a card line sees the card's; the deck's own
    // counters stay as they are.
    TarCounters counters = deck.Run().Counters;
    counters.CardNumber = page;
    return ExpandBraces(expanded, counters, &deck.Labels(), false, deck.Run());
}

}  // namespace tavomir
