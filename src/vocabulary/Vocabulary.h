// Lookups over the vocabulary tables, the derived syntax texts, and the small constant tables
// (highlight colours, block keywords, inline HTML tags, built-in hints, command-line actions).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>

#include "vocabulary/VocabularyTables.h"

namespace tavomir {

// Row access by 1-based number; a number outside the table gives a blank row (empty texts, zero
// numbers), in every build.
const TKeyword& Keyword(int directiveNumber);
const TKeyword_flags& KeywordFlags(int directiveNumber);
const TParaDefault& ParaDefault(int templateNumber);  // 0..404
const TFunction& Function(int functionNumber);
const TVisualTools& VisualTool(int toolNumber);
const TFrameInfo& FrameInfo(int codeNumber);

QString KeywordName(int directiveNumber);

// Directive number of an exact, case-sensitive name; 0 when it is none.
int FindKeywordIndex(QStringView name);
// Function number (1..84) of an exact, case-sensitive name; 0 when it is none.
int FindFunctionIndex(QStringView name);
// The call syntax of a function of that name as messages show it: "NAME(arguments)", without
// the "[label]=" it is written after; empty for a name that is no function.
QString FunctionSyntaxText(QStringView name);
// Group (1..6) of a frame position code, exact and case-sensitive; 0 when it is no code.
std::uint8_t FrameInfoGroup(QStringView code);

// The 63 label-function names, each followed by "(", in function-table order; the position
// (1..63) is the label function's number.
const QStringList& FunctionNameTable();

// The flag letters of a directive when its flags template is the given template; else empty.
QString GetFlagLetters(int directiveNumber, int templateNumber);
// 1-based position, among a line's comma-separated values, of the first value of a slot.
int ParamValuePosition(int directiveNumber, int slot);
// The default texts of every used slot in order, ValueCount of each.
QStringList DirectiveDefaultValues(int directiveNumber);
// "NAME=caption, caption, {optional, ...}" derived from the templates; the bare name without slots.
QString DirectiveSyntaxText(int directiveNumber);
// The 190 syntax texts, built once.
const QStringList& DirectiveSyntaxTexts();

// Whether a line of the directive may have this many parameter values. An empty accepted-counts
// text lists no count.
bool AcceptsParameterCount(int directiveNumber, int valueCount);

QString DirectiveSyntaxError(const QString& text);
QString FunctionSyntaxError(const QString& text);

// Colours of highlighted build lines: pair n (1..28) is background then foreground; empty for
// any other pair.
inline constexpr int HighlightPairCount = 28;
extern const std::array<const char16_t*, HighlightPairCount * 2> HighlightColorTable;
QString HighlightBackground(int pair);
QString HighlightForeground(int pair);

// Lines that begin with one of these (after leading blanks) are drawn in the block colour.
extern const std::array<const char16_t*, 15> BlockLineKeywords;
// Automatic indentation: opener i is closed by closer i.
extern const std::array<const char16_t*, 10> BlockOpeners;
extern const std::array<const char16_t*, 3> BlockMiddles;
extern const std::array<const char16_t*, 10> BlockClosers;

// Opening and closing tags for bold, italic, underline, strikeout, superscript and subscript.
using THtmlTags = std::array<QString, 12>;
THtmlTags DefaultHtmlTags();

// The built-in hints, 1..20; empty for any other number.
inline constexpr int HintCount = 20;
extern const std::array<const char16_t*, HintCount> HintTable;
QString Hint(int hintNumber);

// Actions collected from the command line, in their fixed order.
enum TCommandAction {
    ACTION_NONE,
    ACTION_PRINT,
    ACTION_EXEC,
    ACTION_CREATEBMP,
    ACTION_CREATEJPG,
    ACTION_CREATEPDF,
    ACTION_CREATEPDFA,
    ACTION_CREATEPNG,
    ACTION_CREATEGIF,
    ACTION_CREATETIF,
    ACTION_CREATETIFCMYK,
    ACTION_CREATEGIFA,
    ACTION_CANVAS,
    ACTION_EXPORTTTS,
};

}  // namespace tavomir
