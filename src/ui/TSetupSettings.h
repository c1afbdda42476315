// Moves the configuration dialog's values between their keepers (the settings file, the settings
// module and the main window's settings) and the dialog's one plain value.
#pragma once

#include "platform/FileResult.h"
#include "ui/TSetupValues.h"

namespace tavomir {

class TDMBase;

class TSetupSettings {
public:
    // The file's keys from section "main" with their defaults, the module's values, and the
    // window's settings. An "html_engine" outside the four engines reads as the first.
    static TSetupValues Read(const TMainSettings& window, const TDMBase& module);
    // The file's keys to section "main" in one write.
    [[nodiscard]] static TFileResult WriteFileKeys(const TSetupValues& values);
    // The module's values through its setters, with the comment style and custom mark, which it
    // also keeps for the validations to come.
    static void ApplyToModule(const TSetupValues& values, TDMBase& module);
    // The fields the dialog shows, and the file's keys the window keeps a copy of; the window's
    // other settings stay as they are.
    static void ApplyToWindow(const TSetupValues& values, TMainSettings& window);
};

}  // namespace tavomir
