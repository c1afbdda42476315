// The rows of VisualToolsTable by name, for the code that treats a tool on its own.
#pragma once

#include <cstdint>

namespace tavomir::VisualToolNo {

// Numbers the tools from 0 by their row in VisualToolsTable; ToolDefaults uses the same numbers as
// keys. A number changed here alone would no longer match its row in that table.
inline constexpr std::uint8_t CardArea = 0;
// Neither this nor CardArea has a row in ToolDefaults, so ToolDefaultRequest returns nullopt for
// both.
inline constexpr std::uint8_t Background = 1;
// From here on the names run alphabetically, so a tool inserted by name shifts the numbers after
// it, and the table's rows have to shift with them.
inline constexpr std::uint8_t Brush = 2;
inline constexpr std::uint8_t Button = 3;
inline constexpr std::uint8_t Circle = 4;
inline constexpr std::uint8_t Edge = 5;
inline constexpr std::uint8_t Ellipse = 6;
inline constexpr std::uint8_t EndLayer = 7;
inline constexpr std::uint8_t Font = 8;
inline constexpr std::uint8_t FontRange = 9;
inline constexpr std::uint8_t Grid = 10;
inline constexpr std::uint8_t HexGrid = 11;
inline constexpr std::uint8_t HtmlBorder = 12;
inline constexpr std::uint8_t HtmlFile = 13;
inline constexpr std::uint8_t HtmlFont = 14;
inline constexpr std::uint8_t HtmlImage = 15;
inline constexpr std::uint8_t HtmlKey = 16;
inline constexpr std::uint8_t HtmlMargins = 17;
inline constexpr std::uint8_t HtmlText = 18;
inline constexpr std::uint8_t Icon = 19;
inline constexpr std::uint8_t Icons = 20;
inline constexpr std::uint8_t Image = 21;
inline constexpr std::uint8_t ImageFilter = 22;
inline constexpr std::uint8_t Layer = 23;
inline constexpr std::uint8_t Line = 24;
inline constexpr std::uint8_t LineRect = 25;
inline constexpr std::uint8_t Pie = 26;
inline constexpr std::uint8_t Polygon = 27;
inline constexpr std::uint8_t QrCode = 28;
inline constexpr std::uint8_t Rectangle = 29;
inline constexpr std::uint8_t Rhombus = 30;
inline constexpr std::uint8_t RoundRect = 31;
inline constexpr std::uint8_t RtfFile = 32;
inline constexpr std::uint8_t RtfText = 33;
inline constexpr std::uint8_t Star = 34;
inline constexpr std::uint8_t Symbol = 35;
inline constexpr std::uint8_t Text = 36;
inline constexpr std::uint8_t TextFont = 37;
inline constexpr std::uint8_t Track = 38;
inline constexpr std::uint8_t TrackRect = 39;
// The highest number. A tool added after it needs its own row in ToolDefaults, and a larger array
// size there, before ToolDefaultRequest can return a request for it.
inline constexpr std::uint8_t Vector = 40;

}  // namespace tavomir::VisualToolNo
