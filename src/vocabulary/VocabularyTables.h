// The constant vocabulary of the script language: types of the tables and the tables themselves.
#pragma once

#include <array>
#include <cstdint>

namespace tavomir {

inline constexpr int KeywordCount = 190;
inline constexpr int KeywordSlotCount = 18;
inline constexpr int ParaDefaultCount = 405;  // rows 0..404
inline constexpr int FunctionCount = 84;
inline constexpr int LabelFunctionCount = 63;
inline constexpr int VisualToolsCount = 41;
inline constexpr int FrameInfoCount = 46;

// One directive. Texts are UTF-16 literals so lookups compare against QString without conversion.
struct TKeyword {
    const char16_t* Name;
    int MandatoryCount;
    std::array<std::uint16_t, KeywordSlotCount> Templates;  // used slots first, the rest 0
    const char16_t* AcceptedCounts;                         // card-range syntax; empty = not tested
};

// The flags parameter of one directive (row n belongs to directive n).
struct TKeyword_flags {
    const char16_t* Name;  // informational only: rows are found by position
    int FlagsSlot;         // 1-based slot taking flag letters, 0 = none
    int FlagsTemplate;     // template number in that slot, 0 = none
    const char16_t* FlagLetters;  // "L) Caption|L) Caption..."
};

// One parameter template.
struct TParaDefault {
    int Id;          // equals the row number except row 68, which carries 69
    int ValueCount;  // 0, 1, 2 or 4
    int Kind;        // 1 = numeric, 0 = text
    std::array<const char16_t*, 4> Defaults;
    const char16_t* Caption;
};

// One label or frame function.
struct TFunction {
    const char16_t* Name;
    const char16_t* Syntax;
};

// One tool of the visual editor.
struct TVisualTools {
    const char16_t* Caption;
    const char16_t* Directive;
    std::uint8_t DrawMode;       // 0 opaque, 1 transparent, 2 by font, 3 by flag T or B
    std::uint8_t CardDependent;  // 0/1
    std::uint8_t Placement;      // 0 none, 1 x/y/w/h, 2 line end points, 3 rectangle corners
    std::uint8_t RangeFirst;     // 0/1
    int Tool;                    // palette number, -1 for the comment rows
    const char16_t* TextCaption;
};

// One frame position code.
struct TFrameInfo {
    const char16_t* Code;
    std::uint8_t Group;  // 1..6
};

// Tables are 0-based arrays; directive, function, tool and code n is element n - 1.
// ParaDefaultTable is indexed by template number directly (row 0 is the empty template).
extern const std::array<TKeyword, KeywordCount> KeywordTable;
extern const std::array<TKeyword_flags, KeywordCount> KeywordFlagsTable;
extern const std::array<TParaDefault, ParaDefaultCount> ParaDefaultTable;
extern const std::array<TFunction, FunctionCount> FunctionTable;
extern const std::array<TVisualTools, VisualToolsCount> VisualToolsTable;
extern const std::array<TFrameInfo, FrameInfoCount> FrameInfoTable;

}  // namespace tavomir
