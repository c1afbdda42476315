// The list of directive names, searched by exact ordinal comparison.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tavomir {

// Names kept in the order they were added, so that the position of a directive name plus 1 is its
// directive number. The search compares UTF-16 code units, never by locale, and finds the first
// equal name even where the table leaves ascending order.
class TStringListEx {
public:
    void Add(const QString& name) { FItems.append(name); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const QString& operator[](int index) const { return FItems[index]; }
    const QStringList& Items() const { return FItems; }
    void Clear() { FItems.clear(); }

    // Whether an item equals the text; index is its 0-based position, -1 when there is none.
    bool Find(QStringView text, int& index) const;
    int IndexOf(QStringView text) const;

private:
    QStringList FItems;
};

}  // namespace tavomir
