// Fuzzes sequences ("a|b|c", groups of alternatives) as label lines and directives give them,
// with the range whose cards they are spread over.
//
// Input lines: a range ("1-10"), then the sequence ("red|green|blue").
#include "FuzzInput.h"

#include "vocabulary/Sequences.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList fields = fuzz::FuzzFields(fuzz::FuzzText(data, size), 2);
    const QString& range = fields[0];
    const QString& sequence = fields[1];
    for (const int card : {1, 5, -3}) {
        SequenceItemForCard(range, sequence, card, false);
        SequenceItemForCard(range, sequence, card, true);
        ExpandSequence(range, sequence, card, false);
    }
    CountSequenceItems(sequence);
    CountSequenceItemsNested(sequence);
    SequenceToBracedItems(sequence);
    ExpandCounterSequence(sequence, 3);
    QuotedGroupToMarkers(GuillemetsToBrackets(BracketsToGuillemets(sequence)));
    StripGroupMarkers(sequence);
    return 0;
}
