// TLabelPickRequest: what the label picker ("Insert label", "Insert frame") is opened with, and
// TLabelPicker, the one call its callers make: the name the user picked, or none when cancelled.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavomir {

struct TLabelPickRequest {
    QString Caption;
    QStringList Names;
    QStringList Values;  // parallel to Names: label values, or frame definitions in frame mode
    // The lists are the deck's frame references rather than its labels.
    bool FrameMode = false;
    bool InsertTagsHidden = true;
    bool KeepDuplicates = true;
    // The name shown chosen when the picker opens; empty for none.
    QString Selected;
    // Selects the next occurrence of a name in the script (the middle button); none to skip.
    std::function<void(const QString&)> FindInScript;
};

using TLabelPicker = std::function<std::optional<QString>(const TLabelPickRequest&)>;

}  // namespace tavomir
