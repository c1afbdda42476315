// TSnippetCounters: the numbered and lettered counters of snippets.
#include "ui/TSnippetCounters.h"

namespace tavomir {

namespace {

// A snippet uses a counter when it holds the placeholder with its underscores. A number keeps
// them around it ("font_#COUNTER1#_" gives "font_1_", a name that stays apart from its
// neighbours), a letter takes their place ("_#COUNTERA#_.png" gives "A.png").
struct TCounterPlaceholder {
    const char16_t* Marked;
    const char16_t* Replaced;
    bool Letter;
};

constexpr std::array<TCounterPlaceholder, TSnippetCounters::Count> Placeholders{{
    {u"_#COUNTER1#_", u"#COUNTER1#", false},
    {u"_#COUNTER2#_", u"#COUNTER2#", false},
    {u"_#COUNTER3#_", u"#COUNTER3#", false},
    {u"_#COUNTERA#_", u"_#COUNTERA#_", true},
    {u"_#COUNTERB#_", u"_#COUNTERB#_", true},
    {u"_#COUNTERC#_", u"_#COUNTERC#_", true},
}};

// Past "Z" the letters go on through the characters that follow it, as the counter's code does.
QString CounterText(int value, bool letter) {
    return letter ? QString(QChar(char16_t(64 + value))) : QString::number(value);
}

}  // namespace

QString TSnippetCounters::Expand(const QString& snippet) {
    QString text = snippet;
    for (std::size_t index = 0; index < Placeholders.size(); ++index) {
        const TCounterPlaceholder& placeholder = Placeholders[index];
        if (!text.contains(QString::fromUtf16(placeholder.Marked), Qt::CaseInsensitive)) continue;
        ++FValues[index];
        text.replace(QString::fromUtf16(placeholder.Replaced), CounterText(FValues[index], placeholder.Letter),
                     Qt::CaseInsensitive);
    }
    return text;
}

}  // namespace tavomir
