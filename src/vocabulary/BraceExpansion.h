// Brace blocks of a parameter text, computed for the card being built: numeric expressions, a
// label's n-th item, substrings, numbers through a mask and repeated texts; the same for blocks
// between delimiters of any length; and the item counts of labels written "(NAME)".
#pragma once

#include <QString>
#include <QStringList>

#include "vocabulary/TLabel.h"
#include "vocabulary/TScriptContext.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

// Expands every "{...}" block, innermost first. With labels (not null) the label forms "{NAME?n}",
// "(NAME)" and «NAME» are expanded too; with decodeCodes, "\n\" becomes
// the character of code n and "\\" one backslash. Label functions are not evaluated here. The run's
// markers stand for the counters' card and frame numbers, and its generator rolls the dice.
QString ExpandBraces(const QString& text, TarCounters& counters, const TLabelList* labels, bool decodeCodes,
                     TScriptContext& script);

// Every "(NAME)" of an existing label whose value is no "[...]" reference becomes the number of
// items of that value; with insideBracesOnly only where it stands inside a brace block.
QString CountLabelItemsInBraces(const QString& text, const TLabelList* labels, bool insideBracesOnly);

// Expands every block between the opener and the closer by the rules of brace blocks, with the
// given card and frame numbers, without the label-count, substring and «NAME» forms.
QString ExpandDelimitedBlocks(const QString& text, int cardNumber, int frameNumber, const TLabelList* labels,
                              TarCounters& counters, const QString& closer, const QString& opener,
                              TScriptContext& script);

}  // namespace tavomir
