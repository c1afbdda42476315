// Lookups over the vocabulary tables and the small constant tables.
#include "vocabulary/Vocabulary.h"

#include <cstddef>

#include "platform/Checks.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

namespace {

// Turns 1-based numbers and exact names into rows of the constant vocabulary tables, and builds
// syntax texts, default values and value positions from those rows. Number lookups go through one
// bounds-checked helper that answers with a blank row, so a failed name search, which gives 0, can
// be passed straight on and ends as an empty text. Blank rows hold null pointers, which become
// empty views here before any text is compared or copied. The lists of function names and syntax
// texts are built on first use and then shared. The colour, block keyword and hint tables depend
// on position, so the order of their entries matters.
QStringView View(const char16_t* text) { return QStringView(text); }

// The row at the 0-based index; a blank row (empty texts, zero numbers) for an index outside
// the table, as numbers reach these lookups from names a script may misspell.
template <typename Table>
const auto& RowAt(const Table& table, long long index) {
    // Value-initialised, so numbers are zero and text pointers null. It is static because a
    // reference to it is returned and must outlive the call.
    static const typename Table::value_type blank{};
    // The sign is tested before the cast to an unsigned type, where -1 would turn into a huge
    // index.
    if (index < 0 || index >= static_cast<long long>(table.size())) return blank;
    return table[static_cast<std::size_t>(index)];
}

template <typename Table>
const auto& Row(const Table& table, int number) {
    // Widening before the subtraction keeps the lowest int from overflowing. Number 1 reads
    // element 0, and number 0 becomes -1 and gives the blank row.
    return RowAt(table, static_cast<long long>(number) - 1);
}

}  // namespace

// The references from these lookups point into a constant table or to the static blank row, so
// they stay valid and callers need not copy the row.
const TKeyword& Keyword(int directiveNumber) { return Row(KeywordTable, directiveNumber); }
const TKeyword_flags& KeywordFlags(int directiveNumber) { return Row(KeywordFlagsTable, directiveNumber); }
// Indexed without the shift by one, because row 0 is a real row here: the empty template that
// unused slots refer to.
const TParaDefault& ParaDefault(int templateNumber) { return RowAt(ParaDefaultTable, templateNumber); }
const TFunction& Function(int functionNumber) { return Row(FunctionTable, functionNumber); }
const TVisualTools& VisualTool(int toolNumber) { return Row(VisualToolsTable, toolNumber); }
const TFrameInfo& FrameInfo(int codeNumber) { return Row(FrameInfoTable, codeNumber); }

QString KeywordName(int directiveNumber) { return View(Keyword(directiveNumber).Name).toString(); }

int FindKeywordIndex(QStringView name) {
    // A linear scan in which the first equal name wins. The result is the element index plus one,
    // which leaves 0 free to mean "not found".
    for (int number = 1; number <= KeywordCount; ++number)
        if (View(KeywordTable[number - 1].Name) == name) return number;
    return 0;
}

int FindFunctionIndex(QStringView name) {
    for (int number = 1; number <= FunctionCount; ++number)
        if (View(FunctionTable[number - 1].Name) == name) return number;
    return 0;
}

QString FunctionSyntaxText(QStringView name) {
    // An unknown name needs no test of its own: the search gives 0, number 0 gives the blank row,
    // and its null syntax becomes an empty text.
    const QString syntax = View(Function(FindFunctionIndex(name)).Syntax).toString();
    const qsizetype equals = syntax.indexOf(u'=');
    // Cuts after the first "=" only, so a later one among the arguments survives. In
    // "[label]=NAME(a)" the sign is at index 7 and the text from index 8 is returned.
    return equals < 0 ? syntax : syntax.mid(equals + 1);
}

std::uint8_t FrameInfoGroup(QStringView code) {
    for (const TFrameInfo& info : FrameInfoTable)
        if (View(info.Code) == code) return info.Group;
    return 0;
}

const QStringList& FunctionNameTable() {
    static const QStringList names = [] {
        QStringList list;
        for (const TFunction& function : FunctionTable) {
            const QStringView name = View(function.Name);
            // Names beginning with FRAME are left out without disturbing the order of the rest.
            // The added "(" keeps a name from matching the start of a longer one.
            if (!name.startsWith(u"FRAME")) list.append(name.toString() + u'(');
        }
        // Positions in this list serve as label-function numbers, so a missing or extra name would
        // shift those after it. Of the 84 table rows, 21 have to be skipped to leave 63.
        TAVOMIR_CHECK_OR_RETURN(list.size() == LabelFunctionCount, list);
        return list;
    }();
    return names;
}

QString GetFlagLetters(int directiveNumber, int templateNumber) {
    const TKeyword_flags& flags = KeywordFlags(directiveNumber);
    // Both sides are compared as 16-bit values, the width in which a directive's slots store their
    // template numbers.
    if (static_cast<std::uint16_t>(flags.FlagsTemplate) == static_cast<std::uint16_t>(templateNumber))
        return View(flags.FlagLetters).toString();
    return {};
}

int ParamValuePosition(int directiveNumber, int slot) {
    const TKeyword& keyword = Keyword(directiveNumber);
    // Adds up the values taken by the slots before the wanted one. If the first two slots take 1
    // and 4 values, slot 3 starts at 1 + 1 + 4 = 6. Slot 1 or lower gives 1, and a slot number
    // that is too high stops adding at the last slot.
    int position = 1;
    for (int index = 0; index < slot - 1 && index < KeywordSlotCount; ++index)
        position += ParaDefault(keyword.Templates[index]).ValueCount;
    return position;
}

QStringList DirectiveDefaultValues(int directiveNumber) {
    QStringList values;
    for (std::uint16_t templateNumber : Keyword(directiveNumber).Templates) {
        if (templateNumber == 0) continue;
        const TParaDefault& para = ParaDefault(templateNumber);
        // ValueCount must not exceed the four elements of Defaults. A null default is still
        // appended, as an empty text, so the list keeps one entry per value and the entries of
        // later slots stay in place.
        for (int value = 0; value < para.ValueCount; ++value)
            values.append(View(para.Defaults[static_cast<std::size_t>(value)]).toString());
    }
    return values;
}

QString DirectiveSyntaxText(int directiveNumber) {
    const TKeyword& keyword = Keyword(directiveNumber);
    QString text = View(keyword.Name).toString();
    QStringList captions;
    bool optionalOpened = false;
    for (int slot = 0; slot < KeywordSlotCount; ++slot) {
        const std::uint16_t templateNumber = keyword.Templates[slot];
        if (templateNumber == 0) continue;
        QString caption = View(ParaDefault(templateNumber).Caption).toString();
        // MandatoryCount counts slots, not single values. The first used slot past it opens the
        // brace, and the flag keeps later ones from opening another. With one mandatory slot and
        // captions a, b and c, the result is "NAME=a, {b, c}".
        if (slot >= keyword.MandatoryCount && !optionalOpened) {
            caption.prepend(u'{');
            optionalOpened = true;
        }
        captions.append(caption);
    }
    // Returning here keeps a directive without used slots free of a trailing "=".
    if (captions.isEmpty()) return text;
    text += u'=' + captions.join(u", ");
    if (optionalOpened) text += u'}';
    return text;
}

const QStringList& DirectiveSyntaxTexts() {
    static const QStringList texts = [] {
        QStringList list;
        // Appended in number order, so the text of directive n is at index n - 1.
        for (int number = 1; number <= KeywordCount; ++number) list.append(DirectiveSyntaxText(number));
        return list;
    }();
    return texts;
}

bool AcceptsParameterCount(int directiveNumber, int valueCount) {
    // An unknown directive reaches the range test with an empty list, just like a known one whose
    // AcceptedCounts is empty, so the result alone does not tell the two apart.
    return RangeListContains(View(Keyword(directiveNumber).AcceptedCounts), valueCount);
}

QString DirectiveSyntaxError(const QString& text) {
    return QStringLiteral("Incorrect directive syntax <") + text + QStringLiteral("> : ");
}

QString FunctionSyntaxError(const QString& text) {
    return QStringLiteral("Incorrect function  syntax <") + text + QStringLiteral("> : ");
}

// A flat list: pair n has its background at index 2(n - 1) and its foreground right after it.
// Adding a pair also means raising HighlightPairCount, which sets the array's size.
const std::array<const char16_t*, HighlightPairCount * 2> HighlightColorTable = {
    u"#000000", u"#FFFFFF",
    u"#FF0000", u"#FFFFFF",
    u"#00FF00", u"#FFFFFF",
    u"#0000FF", u"#FFFFFF",
    u"#00FFFF", u"#FFFFFF",
    u"#FF00FF", u"#FFFFFF",
    u"#FFFF00", u"#000000",
    u"#404040", u"#FFFFFF",
    u"#808080", u"#FFFFFF",
    u"#C0C0C0", u"#000000",
    u"#660000", u"#FFFFFF",
    u"#990000", u"#FFFFFF",
    u"#CC0000", u"#000000",
    u"#006600", u"#FFFFFF",
    u"#009900", u"#FFFFFF",
    u"#00CC00", u"#000000",
    u"#000066", u"#FFFFFF",
    u"#000099", u"#FFFFFF",
    u"#0000CC", u"#FFFFFF",
    u"#66FF00", u"#000000",
    u"#99FF00", u"#000000",
    u"#CCFF00", u"#000000",
    u"#0066FF", u"#FFFFFF",
    u"#0099FF", u"#FFFFFF",
    u"#00CCFF", u"#000000",
    u"#FF0066", u"#FFFFFF",
    u"#FF0099", u"#FFFFFF",
    u"#FF00CC", u"#FFFFFF",
};

// Pair 3 reads index 4, "#00FF00", and its foreground index 5, "#FFFFFF". Pair 0 gives -2 and -1,
// and pair 29 gives 56 and 57, all outside the table, so both texts are empty.
QString HighlightBackground(int pair) { return View(RowAt(HighlightColorTable, 2LL * (pair - 1))).toString(); }
QString HighlightForeground(int pair) { return View(RowAt(HighlightColorTable, 2LL * (pair - 1) + 1)).toString(); }

// These work as line beginnings, so "END" also covers ENDIF and ENDFRAME, and "ELSE" covers
// ELSEIF.
const std::array<const char16_t*, 15> BlockLineKeywords = {
    u"IF", u"ELSE", u"FOR", u"NEXT", u"MACRO", u"END", u"CASE", u"FRAME",
    u"LAYER", u"LINK", u"SECTION", u"SELECT", u"SEQUENCE", u"VISUAL", u"IMAGEENC",
};
// Must keep the same order as BlockClosers, since an opener and its closer share an index: "FOR="
// and "NEXT" are both at 1, "MACRO=" and "END" both at 2.
const std::array<const char16_t*, 10> BlockOpeners = {
    u"IF=", u"FOR=", u"MACRO=", u"FRAME", u"LAYER", u"SECTION=", u"SELECT=", u"SEQUENCE=", u"VISUAL=", u"IMAGEENC",
};
// "ELSE" is also the beginning of "ELSEIF=", so the longer text stands first.
const std::array<const char16_t*, 3> BlockMiddles = {u"ELSEIF=", u"ELSE", u"CASE="};
const std::array<const char16_t*, 10> BlockClosers = {
    u"ENDIF", u"NEXT", u"END", u"ENDFRAME", u"ENDLAYER", u"ENDSECTION", u"ENDSELECT", u"ENDSEQUENCE", u"ENDVISUAL", u"ENDIMAGEENC",
};

// Each opening tag is at an even index with its closing tag next to it, so italic takes 2 and 3.
// The array is returned by value, and a caller may change its copy.
THtmlTags DefaultHtmlTags() {
    return {QStringLiteral("<b>"),   QStringLiteral("</b>"),   QStringLiteral("<i>"),   QStringLiteral("</i>"),
            QStringLiteral("<u>"),   QStringLiteral("</u>"),   QStringLiteral("<s>"),   QStringLiteral("</s>"),
            QStringLiteral("<sup>"), QStringLiteral("</sup>"), QStringLiteral("<sub>"), QStringLiteral("</sub>")};
}

// A hint's number is its position plus one, so inserting a text renumbers those after it. The
// texts carry inline HTML tags and need a display that interprets them.
const std::array<const char16_t*, HintCount> HintTable = {
    u"as a start, you can enter all card data into a spreadsheet (one row for each card, one column for each data), save it, and drag that file here.",
    u"in Windows it is better to add the <b>E</b> flag to <b>HTMLTEXT</b>, so the Explorer engine is used, which has more features than the internal one.",
    u"in <b>HTMLTEXT</b>, with the Explorer engine, is better to use <b>B</b> flag for the transparency, instead of <b>T</b>.",
    u"in <b>HTMLTEXT</b>, instead of the flags <b>2</b>/<b>4</b>/<b>8</b> is better to use an <b>OVERSAMPLE</b> line.",
    u"if key strings longer than one character are used in <b>ICON</b>, the length must be specified as the 14th parameter of the <b>ICONS</b> command.",
    u"if you use a spreadsheet, it is better to link directly the .xlsx/.xls/.ods file.",
    u"if you specify <b>1</b> as the range, the <b>ICON</b> line is applied only to the first card.",
    u"in Linux it is better to add the <b>A</b> flag to <b>HTMLTEXT</b>, so the alternative internal engine is used, which has more features than the old internal one.",
    u"the path for the Chrome executable in the Config is not valid.",
    u"you have used more than one <b>BORDER</b> line, only the last is considered.",
    u"remember that <b>LINKMULTI</b> makes copies of all duplicate cards. If you want to actually create them, you need to add a line <b>LINKMULCOPY=OFF</b> before it.",
    u"you can get the same results as the \"Save images\" button using the command SAVE in the script.",
    u"you can get the same results as the \"PDF\" button using the command SAVEPDF in the script.",
    u"you can get the same results as the \"GIFa\" button using the command SAVEGIFA in the script.",
    u"remember that vertical alignments in HTMLMARGINS do not work with the internal HTMLTEXT engine, better to indicate another engine (E, A, or K).",
    u"it is best to remove special characters from column names in your spreadsheet.",
    u"THREADS is not used when RENDER or a manual range render is present.",
    u"if you use the N flag to read transparency from .png files, you do not need to use the T flag as well.",
    u"if you save a script with the name \"newScriptTemplate.txt\" in the same folder as the program, it will be displayed every time you press the \"New\" button, instead of an empty script.",
    u"in the PAGE directive it is better to specify the HV flags so the result is always centered on the page.",
};

QString Hint(int hintNumber) { return View(Row(HintTable, hintNumber)).toString(); }

}  // namespace tavomir
