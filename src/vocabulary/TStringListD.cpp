// Reading and writing the script's delimited texts.
#include "vocabulary/TStringListD.h"

#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

// One pass over a delimited text; each item is appended to the list as soon as it is complete.
class TDelimitedReader {
public:
    TDelimitedReader(QStringView text, QChar delimiter, QChar quoteChar, bool skipBlanks)
        : FText(text), FDelimiter(delimiter), FQuoteChar(quoteChar), FBlankLimit(skipBlanks ? 32 : 31),
          FKeepsGroups(delimiter == u',') {}

    // text -> [item {D item}] ; item -> blanks (quoted | unquoted) blanks
    // quoted -> Q {char | QQ} [Q]   (not when D is "|"; with D "," group markers around it are blanks)
    // unquoted -> {char other than D}
    void ReadInto(QStringList& items) {
        bool itemRead = false;
        while (FPosition < FText.size()) {
            if (itemRead && FText[FPosition] == FDelimiter) ++FPosition;
            SkipBlanks();
            if (FPosition >= FText.size()) {
                if (itemRead) items.append(QString());
                return;
            }
            if (FKeepsGroups) SkipOpenersOfQuotedItem();
            if (FText[FPosition] == FQuoteChar && FDelimiter != u'|') {
                items.append(ReadQuoted());
                if (FKeepsGroups) SkipClosersAfterQuotedItem();
            } else if (FKeepsGroups)
                items.append(UnwrapWholeGroup(ReadUnquoted()).toString());
            else
                items.append(TrimGroupMarkers(ReadUnquoted()).toString());
            itemRead = true;
            SkipBlanks();
        }
    }

private:
    bool IsBlank(QChar character) const {
        if (FKeepsGroups && (character == GroupOpenMarker || character == GroupCloseMarker)) return false;
        return character.unicode() <= FBlankLimit && character != FDelimiter;
    }

    void SkipBlanks() {
        while (FPosition < FText.size() && IsBlank(FText[FPosition])) ++FPosition;
    }

    // The label pass writes a sequence that holds commas as a quoted text between its group
    // markers ("\1\"a,b|c,d\"\2"): around a quoted item the markers count as blanks, so that the
    // quotes keep its commas.
    void SkipOpenersOfQuotedItem() {
        qsizetype position = FPosition;
        while (position < FText.size() && (FText[position] == GroupOpenMarker || IsBlank(FText[position]))) ++position;
        if (position > FPosition && position < FText.size() && FText[position] == FQuoteChar) FPosition = position;
    }

    void SkipClosersAfterQuotedItem() {
        while (FPosition < FText.size() && (FText[FPosition] == GroupCloseMarker || IsBlank(FText[FPosition]))) ++FPosition;
    }

    QStringView ReadUnquoted() {
        const qsizetype start = FPosition;
        while (FPosition < FText.size() && FText[FPosition] != FDelimiter) ++FPosition;
        return FText.sliced(start, FPosition - start);
    }

    // Starts on the opening quote; ends after the closing one, or at the end when there is none.
    QString ReadQuoted() {
        QString item;
        qsizetype position = FPosition + 1;
        qsizetype runStart = position;
        while (position < FText.size()) {
            if (FText[position] != FQuoteChar) {
                ++position;
                continue;
            }
            if (position + 1 < FText.size() && FText[position + 1] == FQuoteChar) {
                item += FText.sliced(runStart, position + 1 - runStart);  // keeps one of the two
                position += 2;
                runStart = position;
                continue;
            }
            AppendRun(item, FText.sliced(runStart, position - runStart));
            FPosition = position + 1;
            return item;
        }
        AppendRun(item, FText.sliced(runStart));
        FPosition = FText.size();
        return item;
    }

    // An item without doubled quotes is made at its own size: a quoted parameter may hold a
    // linked column's rows, and the parameter lists are remembered for the whole build.
    static void AppendRun(QString& item, QStringView run) {
        if (item.isEmpty() && !run.isEmpty()) item = run.toString();
        else item += run;
    }

    QStringView FText;
    QChar FDelimiter;
    QChar FQuoteChar;
    char16_t FBlankLimit;
    // A parameter list keeps the markers of a sequence the labels put at an item's start or end,
    // where each card takes its own item of it ("\1a|b\2.png"); an item that is one group
    // becomes the plain sequence.
    bool FKeepsGroups;
    qsizetype FPosition = 0;
};

}  // namespace

void TStringListD::SetDelimitedText(QStringView text) {
    FItems.clear();
    TDelimitedReader(text, FDelimiter, FQuoteChar, FSkipBlanks).ReadInto(FItems);
}

// Inner quotes stay single and "|" lists are quoted too: parameter texts written back into scripts
// keep the form they have always had.
QString TStringListD::QuoteItem(const QString& item) const {
    if (!item.contains(FQuoteChar) && !item.contains(FDelimiter)) return item;
    return FQuoteChar + item + FQuoteChar;
}

QString TStringListD::GetDelimitedText() const {
    if (FItems.size() == 1 && FItems.front().isEmpty()) return QString(2, FQuoteChar);
    QString text;
    for (qsizetype index = 0; index < FItems.size(); ++index) {
        if (index > 0) text += FDelimiter;
        text += QuoteItem(FItems[index]);
    }
    return text;
}

void TStringListD::SetCommaText(QStringView text) {
    const QChar ownDelimiter = FDelimiter;
    FDelimiter = u',';
    SetDelimitedText(text);
    FDelimiter = ownDelimiter;
}

QString TStringListD::GetCommaText() const {
    TStringListD commaList(u',');
    commaList.FQuoteChar = FQuoteChar;
    commaList.FItems = FItems;  // shares the data; nothing is copied
    return commaList.GetDelimitedText();
}

}  // namespace tavomir
