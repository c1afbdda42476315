// The main window's own keys of section "main": read once when the window is created, written
// once when it is destroyed. Booleans are stored as 0 and 1, colours as packed colour values
// (red in the lowest byte).
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "output/GhostscriptConversions.h"
#include "platform/FileResult.h"

namespace tavomir {

// Where a side panel docks: left, right, or hidden.
enum class TPanelDock { Left = 0, Right = 1, Hidden = 2 };

struct TEditorColors {
    std::uint32_t Front = 0;
    std::uint32_t Back = 16777215;
    std::uint32_t High = 15790320;
    std::uint32_t Structure = 16711680;
    std::uint32_t ErrFront = 16777215;
    std::uint32_t ErrBack = 0;
    std::uint32_t Text = 32768;
    std::uint32_t Number = 16711680;
    std::uint32_t Keyword = 255;
    std::uint32_t Comment = 16711680;
    std::uint32_t BracketFront = 255;
    std::uint32_t BracketBack = 16777215;
    std::uint32_t GutterText = 0;
    std::uint32_t GutterStart = 16777215;
    std::uint32_t GutterEnd = 15790320;
    std::uint32_t CopyBackground = 16711680;
};

struct TMainSettings {
    static constexpr int HintCount = 20;

    int VbButtons = 0;
    QString SymbolFont = QStringLiteral("Arial");
    int SymbolType = 0;
    bool TestLink = false;
    bool TestLinkDis = false;
    QString EditorRtf;
    QString InkscapeExe;
    bool InkscapeOld = false;
    QString PdfConvertExe;
    QString GhostscriptCommand;
    QString ChromeExe;
    QString ChromeCommand;
    bool AutoBuild = false;
    bool Partial = false;
    bool Highlight = false;
    int RunGlobal = 0;
    int LogHeight = 133;
    int PanelRightWidth = 217;
    bool ShowPreview = false;
    bool ShowCanvas = false;
    bool LogVisible = false;
    TEditorColors Colors;
    int FontSize = 10;
    int ButtonSize = 8;
    bool EditorTab = true;
    int SpacesTab = 4;
    bool NewTabNewOpen = false;
    bool AutoCounters = false;
    bool AutoComplete = true;
    bool AutoClosing = true;
    bool DataPreview = true;
    bool FontAutoload = true;
    bool PasteModeAlt = false;
    bool RightClickAlt = false;
    bool SaveLinkStates = false;
    bool BeepBuild = false;
    bool JustOne = false;
    bool KeepImageCreate = false;
    bool HintsEnabled = true;
    int CustomPanel = 0;
    int TagPanel = 1;
    int WidthMemoPreview = 15;
    int WidthImagePreview = 15;
    int WidthColorPreview = 15;
    // Whether each built-in hint was viewed.
    std::array<bool, HintCount> HintsViewed{};
    int PanelCustomWidth = 100;
    int PanelTagWidth = 120;
    bool LastWork = true;

    // Reads every key; missing keys take the defaults above. The command templates read every
    // backslash before a double quote as a plain double quote.
    static TMainSettings Read();
    // Writes the keys the window writes back; with noIniSave only "panel_custom_width" and
    // "panel_tag_width".
    TFileResult Write(bool noIniSave) const;

    // "hints_log": character n is "1" when hint n was viewed.
    QString HintsLogText() const;
    void SetHintsLogText(const QString& text);
    // The text and background colours, black on white when the two are the same colour.
    void MendEqualEditorColors();
};

// The main window's placement section and the keys of "main" that only "Read" knows.
inline constexpr char16_t MainFormSection[] = u"form_main";

// The command templates keep double quotes as backslash and quote in the settings file; the
// default of "gscript_cmd" is DefaultGhostscriptCommand.

}  // namespace tavomir
