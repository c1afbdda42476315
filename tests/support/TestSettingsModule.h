// The settings module of a test run: its defaults, never written back to the settings file.
#pragma once

#include "deck/TDMBase.h"

namespace tavomir {

struct TTestSettings {
    TTestSettings() { Settings.SetNoIniSave(true); }
    TDMBase Settings;
};

}  // namespace tavomir
