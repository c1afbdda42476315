// The keys of section "main" that the configuration dialog edits: for each, who keeps it and
// where its value sits in the dialog's value (TSetupValues).
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

#include "ui/TSetupValues.h"

namespace tavomir {

// Who reads and writes a key: the settings file itself (when the dialog opens and on OK), the
// settings module, or the main window.
enum class TSetupKeeper { File, Module, Window };

// One key; exactly one of the four accessors is set, by the kind of its value.
struct TSetupField {
    const char16_t* Key;
    TSetupKeeper Keeper;
    bool& (*Bool)(TSetupValues&) = nullptr;
    int& (*Integer)(TSetupValues&) = nullptr;
    QString& (*Text)(TSetupValues&) = nullptr;
    std::uint32_t& (*Color)(TSetupValues&) = nullptr;

    QString Name() const { return QString::fromUtf16(Key); }
    // The value as the settings file stores it: booleans "1" and "0", numbers and colours in
    // decimal.
    QString StoredText(const TSetupValues& values) const;
    // False when the text is no value of the field's kind; the value is then unchanged.
    bool SetStoredText(TSetupValues& values, const QString& text) const;
    // Copies this field's value alone.
    void Copy(const TSetupValues& from, TSetupValues& to) const;
};

// Every key the dialog edits, in the order of its tabs.
const std::vector<TSetupField>& SetupFields();
// nullptr when the dialog has no such key.
const TSetupField* FindSetupField(QStringView key);

}  // namespace tavomir
