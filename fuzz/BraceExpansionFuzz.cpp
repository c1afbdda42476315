// Fuzzes brace expansion as a build applies it to every parameter text: expressions, label
// items, substrings, masks and repeats in "{...}" blocks, label counts "(NAME)", and blocks
// between other delimiters.
//
// Input lines: the value of label [A], the value of label [B], then the text ("{[A]?2} {2*§}").
#include "FuzzInput.h"

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CanExpandNow.h"
#include "vocabulary/TScriptContext.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList fields = fuzz::FuzzFields(fuzz::FuzzText(data, size), 3);
    const TLabelList labels = {{QStringLiteral("[A]"), fields[0]},
                               {QStringLiteral("[B]"), fields[1]},
                               {QStringLiteral("[COLORS]"), QStringLiteral("red|green|blue")}};
    const QString& text = fields[2];
    TScriptContext script;
    script.Random.Seed(12345);
    TarCounters counters;
    counters.CardNumber = 3;
    counters.FrameNumber = 1;
    CanExpandNow(counters, text);
    ExpandBraces(text, counters, &labels, true, script);
    ExpandBraces(text, counters, nullptr, false, script);
    CountLabelItemsInBraces(text, &labels, true);
    CountLabelItemsInBraces(text, &labels, false);
    ExpandDelimitedBlocks(text, 3, 1, &labels, counters, QStringLiteral(">>"), QStringLiteral("<<"), script);
    return 0;
}
