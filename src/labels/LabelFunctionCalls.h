// Finding label-function calls such as 'CALC(S, 30)' in a text: the numbers of the 63 label
// functions, the name in front of a "(" and the next call to evaluate.
#pragma once

#include <QString>
#include <QStringView>

namespace tavomir {

// The label functions by number: their 1-based position in FunctionNameTable.
enum TLabelFunction {
    LABELFN_NONE = 0,
    LABELFN_AUTOLABEL, LABELFN_AUTORANGE, LABELFN_CALC, LABELFN_CASESTRING, LABELFN_COLRGB,
    LABELFN_CONCAT, LABELFN_CONCAT1, LABELFN_COOFRAME, LABELFN_COOFRAMES, LABELFN_COOICON,
    LABELFN_DIRFILES, LABELFN_ENVIRONMENT, LABELFN_EVAL, LABELFN_EXPAND, LABELFN_FILEREAD,
    LABELFN_FILTER, LABELFN_FONTNAME, LABELFN_GAMEICONS, LABELFN_GRADIENTSEQ, LABELFN_GROUP,
    LABELFN_HTMLTOANSI, LABELFN_IMAGECREATE, LABELFN_INDEX, LABELFN_INFO, LABELFN_INFOFIELDS,
    LABELFN_INFOFILE, LABELFN_INFOSHEETS, LABELFN_JOIN, LABELFN_JOINIF, LABELFN_LABELRANGE,
    LABELFN_LABELSTRING, LABELFN_LABELSUB, LABELFN_LENGTH, LABELFN_LOOKUP, LABELFN_MEASURE,
    LABELFN_PDFMERGE, LABELFN_PDFMODULE, LABELFN_PDFPAGES, LABELFN_PRODUCT, LABELFN_RANGEADD,
    LABELFN_RANGECOUNT, LABELFN_RANGEINS, LABELFN_RANGEINT, LABELFN_RANGELABEL,
    LABELFN_RANGEMERGE, LABELFN_RANGEMUL, LABELFN_RANGEREM, LABELFN_RANGEREP, LABELFN_RANGEREV,
    LABELFN_RANGESUB, LABELFN_RANGETRANS, LABELFN_REPEAT, LABELFN_REPLACE, LABELFN_ROUND,
    LABELFN_SAVELABEL, LABELFN_SCHEMA, LABELFN_STRINGLABEL, LABELFN_STRINGSUB, LABELFN_TAGFRAME,
    LABELFN_TOKENIZE, LABELFN_TOKENIZESEQ, LABELFN_TRANSLATE, LABELFN_TRIMSTRING,
};

// One call in a text: 1-based positions of its "(" and its ")", and the function's number.
struct TLabelFunctionCall {
    int OpenPosition = 0;
    int ClosePosition = 0;
    int Number = LABELFN_NONE;

    bool IsComplete() const { return OpenPosition != 0 && ClosePosition != 0 && Number != 0; }
};

// The name of label function 1..63 with its "(", as the table holds it ("CALC("); empty for
// any other number.
const QString& LabelFunctionName(int number);
// The function's syntax text without its leading "[label]=": "CALC(flags ...{, value1, value2})";
// empty for a number that is no label function.
QString LabelFunctionSyntax(int number);

// The number of the label function whose name and "(" end at the 1-based position, any case;
// 0 when none. The character in front of the name is not looked at: 'XCALC(' calls CALC.
int MatchFunctionName(QStringView text, int position);

// The call to evaluate first: the innermost call closed first, scanning from the left. Quotes
// count only once a candidate call has been seen; a call whose ")" never comes is incomplete.
TLabelFunctionCall FindNextFunctionCall(QStringView text);

}  // namespace tavomir
