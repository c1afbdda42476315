// TLabel: one label of a script, its name in square brackets and its value, kept together so that
// no list of names can drift out of step with a list of values.
#pragma once

#include <QList>
#include <QString>

namespace tavomir {

struct TLabel {
    QString Name;  // "[NAME]", in the letter case the script wrote
    QString Value;

    bool operator==(const TLabel&) const = default;
};

using TLabelList = QList<TLabel>;

}  // namespace tavomir
