// The label functions that this version does not compute yet: each logs that it is missing and
// gives an empty text, so that scripts using them still validate and build.
#include "labels/TEngineCore.h"

namespace tavomir {

// The dispatcher has already chosen this method by its place in the table; the constant passed
// here serves only to name the function in the log. The two must agree, or the message would name
// a different function from the one called.
QString TEngineCore::LabelFnAutoLabel(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_AUTOLABEL); }
QString TEngineCore::LabelFnAutoRange(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_AUTORANGE); }
// The argument text is not looked at, so even "1+2" gives an empty text and not 3.
QString TEngineCore::LabelFnCalc(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_CALC); }
QString TEngineCore::LabelFnCaseString(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_CASESTRING); }
QString TEngineCore::LabelFnColRgb(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_COLRGB); }
QString TEngineCore::LabelFnConcat(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_CONCAT); }
QString TEngineCore::LabelFnConcat1(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_CONCAT1); }
QString TEngineCore::LabelFnCooFrame(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_COOFRAME); }
QString TEngineCore::LabelFnCooFrames(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_COOFRAMES); }
QString TEngineCore::LabelFnCooIcon(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_COOICON); }
// No directory is read, so the empty result says nothing about whether files exist.
QString TEngineCore::LabelFnDirFiles(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_DIRFILES); }
QString TEngineCore::LabelFnEnvironment(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_ENVIRONMENT); }
QString TEngineCore::LabelFnEval(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_EVAL); }
// SplitLabelFnArguments is not called, so braces in the argument text are not expanded; they
// vanish together with the call.
QString TEngineCore::LabelFnExpand(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_EXPAND); }
// No file is opened. Since the result is empty, each such rewriting makes the text shorter, and
// the endless rewriting that the guards stop cannot come from this function.
QString TEngineCore::LabelFnFileRead(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_FILEREAD); }
QString TEngineCore::LabelFnFilter(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_FILTER); }
QString TEngineCore::LabelFnFontName(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_FONTNAME); }
QString TEngineCore::LabelFnGameIcons(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_GAMEICONS); }
QString TEngineCore::LabelFnGradientSeq(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_GRADIENTSEQ); }
QString TEngineCore::LabelFnGroup(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_GROUP); }
QString TEngineCore::LabelFnHtmlToAnsi(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_HTMLTOANSI); }
// No image is made, and the empty result gives the surrounding text no name to refer to.
QString TEngineCore::LabelFnImageCreate(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_IMAGECREATE); }
QString TEngineCore::LabelFnIndex(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_INDEX); }
QString TEngineCore::LabelFnInfo(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_INFO); }
QString TEngineCore::LabelFnInfoFields(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_INFOFIELDS); }
QString TEngineCore::LabelFnInfoFile(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_INFOFILE); }
QString TEngineCore::LabelFnInfoSheets(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_INFOSHEETS); }
// When this call stands inside the arguments of another, it is replaced first, and the outer
// function then sees nothing in its place. "a", this call and "b" written together become "ab".
QString TEngineCore::LabelFnJoin(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_JOIN); }
QString TEngineCore::LabelFnJoinIf(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_JOINIF); }
QString TEngineCore::LabelFnLabelRange(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_LABELRANGE); }
QString TEngineCore::LabelFnLabelString(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_LABELSTRING); }
QString TEngineCore::LabelFnLabelSub(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_LABELSUB); }
// The result is an empty text, not "0", so a function around this call receives no number.
QString TEngineCore::LabelFnLength(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_LENGTH); }
QString TEngineCore::LabelFnLookup(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_LOOKUP); }
QString TEngineCore::LabelFnMeasure(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_MEASURE); }
// No document is read or written; the log line is the only effect.
QString TEngineCore::LabelFnPdfMerge(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_PDFMERGE); }
QString TEngineCore::LabelFnPdfModule(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_PDFMODULE); }
QString TEngineCore::LabelFnPdfPages(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_PDFPAGES); }
QString TEngineCore::LabelFnProduct(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_PRODUCT); }
// The number of arguments is not checked either. A call with too few or too many logs the same
// message as a correct one, without a syntax error, and leaves the ok flag as it was.
QString TEngineCore::LabelFnRangeAdd(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEADD); }
// Empty for an empty range and a filled one alike, so the result cannot be used to tell them
// apart.
QString TEngineCore::LabelFnRangeCount(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGECOUNT); }
QString TEngineCore::LabelFnRangeIns(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEINS); }
QString TEngineCore::LabelFnRangeInt(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEINT); }
QString TEngineCore::LabelFnRangeLabel(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGELABEL); }
QString TEngineCore::LabelFnRangeMerge(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEMERGE); }
QString TEngineCore::LabelFnRangeMul(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEMUL); }
QString TEngineCore::LabelFnRangeRem(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEREM); }
QString TEngineCore::LabelFnRangeRep(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEREP); }
QString TEngineCore::LabelFnRangeRev(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGEREV); }
QString TEngineCore::LabelFnRangeSub(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGESUB); }
QString TEngineCore::LabelFnRangeTrans(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_RANGETRANS); }
// The arguments are never read, so a call asking for a huge number of repetitions costs no more
// than a small one. A real body would need a bound on its result, which TBoundedText provides.
QString TEngineCore::LabelFnRepeat(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_REPEAT); }
QString TEngineCore::LabelFnReplace(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_REPLACE); }
QString TEngineCore::LabelFnRound(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_ROUND); }
// The deck is not touched, so no label is stored. Later arguments that are expanded with the
// deck's label names and values find nothing added by this call.
QString TEngineCore::LabelFnSaveLabel(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_SAVELABEL); }
QString TEngineCore::LabelFnSchema(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_SCHEMA); }
QString TEngineCore::LabelFnStringLabel(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_STRINGLABEL); }
QString TEngineCore::LabelFnStringSub(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_STRINGSUB); }
QString TEngineCore::LabelFnTagFrame(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_TAGFRAME); }
QString TEngineCore::LabelFnTokenize(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_TOKENIZE); }
QString TEngineCore::LabelFnTokenizeSeq(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_TOKENIZESEQ); }
QString TEngineCore::LabelFnTranslate(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_TRANSLATE); }
// This constant is also the size of the method table and the upper limit in the dispatcher, 63 in
// both. A label function numbered after it needs a new last constant in those two places as well
// as its own table entry; otherwise the dispatcher answers its number with an empty text and no
// message.
QString TEngineCore::LabelFnTrimString(TDeck&, const QString&) { return LabelFnNotYetAvailable(LABELFN_TRIMSTRING); }

}  // namespace tavomir
