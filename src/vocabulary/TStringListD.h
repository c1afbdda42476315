// The script's own string list: how every parameter text is split into values and joined back.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tavomir {

// An ordered, unsorted list of texts (duplicates allowed) with the script's delimited-text rules:
// the double quote groups, a doubled quote inside quotes stands for one, blanks before an item are
// skipped, quotes are ordinary characters when the delimiter is "|", group markers (codes 1 and 2)
// come off the ends of unquoted items, and a trailing delimiter leaves an empty last item.
class TStringListD {
public:
    TStringListD() = default;
    explicit TStringListD(QChar delimiter) : FDelimiter(delimiter) {}

    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar delimiter) { FDelimiter = delimiter; }
    QChar QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(QChar quoteChar) { FQuoteChar = quoteChar; }
    // On: characters of code 32 and below are skipped around items; off: only those below 32.
    bool SkipBlanks() const { return FSkipBlanks; }
    void SetSkipBlanks(bool skipBlanks) { FSkipBlanks = skipBlanks; }

    void SetDelimitedText(QStringView text);
    QString GetDelimitedText() const;
    // The same with "," as delimiter for the call only.
    void SetCommaText(QStringView text);
    QString GetCommaText() const;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    const QString& operator[](int index) const { return FItems[index]; }
    QString& operator[](int index) { return FItems[index]; }
    void Add(const QString& item) { FItems.append(item); }
    void Insert(int index, const QString& item) { FItems.insert(index, item); }
    void Delete(int index) { FItems.removeAt(index); }
    void Put(int index, const QString& item) { FItems[index] = item; }
    void Clear() { FItems.clear(); }

    const QStringList& Items() const { return FItems; }
    QStringList& Items() { return FItems; }
    QStringList::const_iterator begin() const { return FItems.cbegin(); }
    QStringList::const_iterator end() const { return FItems.cend(); }

private:
    QString QuoteItem(const QString& item) const;

    QStringList FItems;
    QChar FDelimiter = u',';
    QChar FQuoteChar = u'"';
    bool FSkipBlanks = true;
};

}  // namespace tavomir
