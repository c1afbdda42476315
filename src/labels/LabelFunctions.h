// The label functions registered by number: each family of functions lists its own in its file
// (LabelFunctions_<family>.cpp), and the evaluator finds a function's body here.
#pragma once

#include <QString>

#include <span>
#include <vector>

#include "labels/LabelFunctionCalls.h"

namespace tavomir {

struct TCardContext;
class TFunctionEvaluator;

// A label function takes the text between the call's parentheses and returns the text that
// replaces the call; problems go to the evaluator's log and clear its ok flag.
using TLabelFunctionBody = QString (*)(TFunctionEvaluator& evaluator, const TCardContext& card,
                                       const QString& argumentText);

struct TLabelFunctionEntry {
    TLabelFunction Number;
    TLabelFunctionBody Body;
};

// The families, each registering its functions once.
std::span<const TLabelFunctionEntry> RangeLabelFunctions();          // RANGEADD, AUTORANGE, INDEX, ...
std::span<const TLabelFunctionEntry> StringLabelFunctions();         // REPLACE, TOKENIZE, ...
std::span<const TLabelFunctionEntry> TextAndColourLabelFunctions();  // COLRGB, FONTNAME, COOFRAME, ...
std::span<const TLabelFunctionEntry> FileAndSystemLabelFunctions();  // FILEREAD, INFO, DIRFILES, ...
std::span<const TLabelFunctionEntry> PdfAndFileLabelFunctions();     // PDFMERGE, PDFMODULE, PDFPAGES, SAVELABEL
std::span<const TLabelFunctionEntry> ImageMakingLabelFunctions();    // GAMEICONS, IMAGECREATE
std::span<const TLabelFunctionEntry> CalculationLabelFunctions();    // CALC, FILTER, PRODUCT, LENGTH, ...
std::span<const TLabelFunctionEntry> SequenceLabelFunctions();       // AUTOLABEL, CONCAT, EXPAND, ...

// Bodies with a file of their own, registered by their family.
QString LabelFnCalc(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnFilter(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
// Selecting by position or comparison (LabelFunctions_Selection.cpp).
QString LabelFnAutoRange(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnIndex(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnJoinIf(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnLabelRange(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
// Mapping sequences to sequences (LabelFunctions_Mappings.cpp).
QString LabelFnLength(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnLookup(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnProduct(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnRepeat(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnSchema(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);
QString LabelFnTranslate(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText);

// The entries of every family, in family order.
std::vector<TLabelFunctionEntry> RegisteredLabelFunctions();

// The body registered for label function 1..63; any other number, or a function no family
// registers, gets a body that gives an empty text.
TLabelFunctionBody LabelFunctionBody(int number);

}  // namespace tavomir
