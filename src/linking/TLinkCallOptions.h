// TLinkCallOptions: the settings of data linking that live for one call of the link pass only
// (LINKREP, LINKSPLIT, LINKSORT, LINKCACHE, LABELMERGE as the pass sees it); the deck keeps the
// others from call to call.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tavomir {

struct TLinkCallOptions {
    // LINKREP pairs (from, to) in script order; the pairs "<", "&lt;" and ">", "&gt;" keep the
    // readers from turning those references back into characters.
    QList<QPair<QString, QString>> Replacements;
    bool RestoreLess = true;
    bool RestoreGreater = true;
    // LINKSPLIT: field names (upper case) doubled on every row, kept on odd rows, on even rows.
    bool SplitOn = false;
    QStringList SplitEvery;
    QStringList SplitOdd;
    QStringList SplitEven;
    // LINKSORT; an empty field sorts nothing.
    QString SortField;
    bool SortDescending = false;
    bool SortNumeric = false;
    // LINKCACHE: a downloaded sheet is kept in the work folder and used again.
    bool Cache = false;
    // LABELMERGE: the card counts of LINK lines add up instead of taking the largest.
    bool Merge = false;
};

}  // namespace tavomir
