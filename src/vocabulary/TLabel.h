// TLabel: one label of a script, its name in square brackets and its value, kept together so that
// no list of names can drift out of step with a list of values.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavomir {

// The rows of a linked field, one text per card, made once by the link pass and shared by its
// label and by the validated lines that name them.
using TLabelRows = std::shared_ptr<const QStringList>;

struct TLabel {
    QString Name;  // "[NAME]", in the letter case the script wrote
    QString Value;
    // Set when the value is these rows joined by "|" (in quotes or not): a card may read its row
    // by number.
    TLabelRows Rows{};

    bool operator==(const TLabel&) const = default;
};

using TLabelList = QList<TLabel>;

}  // namespace tavomir
