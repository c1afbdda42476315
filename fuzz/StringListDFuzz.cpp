// Fuzzes the reading of the script's delimited texts: TStringListD with the delimiters scripts
// use, and the list helpers that pick values, frame references and numbered names out of a line.
#include "FuzzInput.h"

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TStringListD.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::FuzzText(data, size);
    for (const QChar delimiter : {u',', u'|', u';', u'!', u' '}) {
        for (const bool skipBlanks : {true, false}) {
            TStringListD list(delimiter);
            list.SetSkipBlanks(skipBlanks);
            list.SetDelimitedText(text);
            list.GetDelimitedText();
            list.GetCommaText();
        }
        DelimitedItemTrimmed(text, delimiter, 2);
    }
    TStringListD commaList;
    commaList.SetCommaText(text);
    QStringList items = SplitCommaText(text);
    for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) ExpandNumberedNames(items, index);
    JoinListSliceWithReferences(items, 1, -1);
    SplitByExclamation(text);
    CommaItem(text, 1);
    FindAngleBracketField(text, 1, 20);
    DoubleSequenceItems(text, true, false);
    return 0;
}
