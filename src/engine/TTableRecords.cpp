// The virtual table's records kept without a window, and what the exports read of them.
#include "engine/TTableRecords.h"

#include <QStringList>

#include <functional>

#include "deck/TDeck.h"
#include "engine/ParameterTests.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

namespace {

// One entry per deck, joined by "|".
QString JoinDeckEntries(const std::vector<TDeckInfo>& decks, const std::function<QString(const TDeckInfo&)>& entry) {
    QStringList entries;
    for (const TDeckInfo& deck : decks) entries.append(entry(deck));
    return entries.join(u'|');
}

// Entries some decks lack: a deck without one writes nothing, an entry of any deck but the first
// opens with "|" (so a text whose first deck has none begins with "|").
QString JoinOptionalEntries(const std::vector<TDeckInfo>& decks,
                            const std::function<std::optional<int>(const TDeckInfo&)>& entry) {
    QString text;
    for (std::size_t index = 0; index < decks.size(); ++index) {
        const std::optional<int> value = entry(decks[index]);
        if (!value) continue;
        if (index > 0) text += u'|';
        text += QString::number(*value);
    }
    return text;
}

// The first item of a range when it is a whole number.
std::optional<int> FirstWholeItem(const QString& range) {
    const QStringList items = RangeToList(range, false);
    if (items.isEmpty()) return std::nullopt;
    return ParseWholeNumber(items.first());
}

// The back items of a deck: its back range, else its back card.
QStringList BackItems(const TDeckInfo& deck) {
    if (deck.BackRange.isEmpty()) return {QString::number(deck.BackCard)};
    return RangeToList(deck.BackRange, false);
}

}  // namespace

void TTableRecords::Reset(TDeck& deck) {
    Deck = &deck;
    if (IsShown()) return;
    Decks.clear();
    Tokens.clear();
    Draws.clear();
}

QString TTableRecords::GetDeckNames() const {
    return JoinDeckEntries(Decks, [](const TDeckInfo& deck) { return deck.Name; });
}

QString TTableRecords::GetDeckRanges() const {
    return JoinDeckEntries(Decks, [](const TDeckInfo& deck) { return deck.Range; });
}

QString TTableRecords::GetDeckBackRanges() const {
    return JoinDeckEntries(Decks, [](const TDeckInfo& deck) {
        return deck.BackRange.isEmpty() ? QString::number(deck.BackCard) : deck.BackRange;
    });
}

QString TTableRecords::GetDeckFrontOffsets() const {
    return JoinOptionalEntries(Decks, [](const TDeckInfo& deck) -> std::optional<int> {
        const std::optional<int> first = FirstWholeItem(deck.Range);
        if (!first) return std::nullopt;
        return 1 - *first;
    });
}

QString TTableRecords::GetDeckBackOffsets() const {
    return JoinOptionalEntries(Decks, [this](const TDeckInfo& deck) -> std::optional<int> {
        const QStringList backs = BackItems(deck);
        if (backs.isEmpty() || Deck == nullptr) return std::nullopt;
        const std::optional<int> back = ParseWholeNumber(backs.first());
        if (!back) return std::nullopt;
        const QStringList sheet = RangeToList(Deck->OutputTables().GetDisplayCardList(deck.Name), false);
        const qsizetype position = sheet.indexOf(backs.first());
        if (position < 0) return std::nullopt;
        return static_cast<int>(position) - *back + 1;
    });
}

}  // namespace tavomir
