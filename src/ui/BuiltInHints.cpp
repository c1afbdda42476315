// The texts of the built-in hints, numbered as the engine and the window ask for them.
#include "ui/BuiltInHints.h"

#include <array>

namespace tavomir {

namespace {

// Holds the tips in hint order and hands one out, with its bold heading, when asked by number. A
// tip's position is its number less one, so inserting or moving an entry renumbers those after it,
// while changing a text in place affects no other hint. Neighbouring literals without a comma
// between them form one tip; a comma lost between two tips would join them and shift the rest
// down. The array's size comes from BuiltInHintCount, so the count and the entries have to change
// together: too many entries do not compile, and too few leave null pointers at the end.
constexpr std::array<const char16_t*, BuiltInHintCount> HintTips = {
    u"as a start, you can enter all card data into a spreadsheet (one row for each card, one column for each data), "
    u"save it, and drag that file here.",
    u"in Windows it is better to add the <b>E</b> flag to <b>HTMLTEXT</b>, so the Explorer engine is used, which has "
    u"more features than the internal one.",
    u"in <b>HTMLTEXT</b>, with the Explorer engine, is better to use <b>B</b> flag for the transparency, instead of "
    u"<b>T</b>.",
    u"in <b>HTMLTEXT</b>, instead of the flags <b>2</b>/<b>4</b>/<b>8</b> is better to use an <b>OVERSAMPLE</b> line.",
    u"if key strings longer than one character are used in <b>ICON</b>, the length must be specified as the 14th "
    u"parameter of the <b>ICONS</b> command.",
    u"if you use a spreadsheet, it is better to link directly the .xlsx/.xls/.ods file.",
    u"if you specify <b>1</b> as the range, the <b>ICON</b> line is applied only to the first card.",
    u"in Linux it is better to add the <b>A</b> flag to <b>HTMLTEXT</b>, so the alternative internal engine is used, "
    u"which has more features than the old internal one.",
    u"the path for the Chrome executable in the Config is not valid.",
    u"you have used more than one <b>BORDER</b> line, only the last is considered.",
    u"remember that <b>LINKMULTI</b> makes copies of all duplicate cards. If you want to actually create them, you "
    u"need to add a line <b>LINKMULCOPY=OFF</b> before it.",
    u"you can get the same results as the \"Save images\" button using the command SAVE in the script.",
    u"you can get the same results as the \"PDF\" button using the command SAVEPDF in the script.",
    u"you can get the same results as the \"GIFa\" button using the command SAVEGIFA in the script.",
    u"remember that vertical alignments in HTMLMARGINS do not work with the internal HTMLTEXT engine, better to "
    u"indicate another engine (E, A, or K).",
    u"it is best to remove special characters from column names in your spreadsheet.",
    u"THREADS is not used when RENDER or a manual range render is present.",
    u"if you use the N flag to read transparency from .png files, you do not need to use the T flag as well.",
    u"if you save a script with the name \"newScriptTemplate.txt\" in the same folder as the program, it will be "
    u"displayed every time you press the \"New\" button, instead of an empty script.",
    u"in the PAGE directive it is better to specify the HV flags so the result is always centered on the page.",
};

}  // namespace

QString BuiltInHintText(int hintNumber) {
    // The range check must come before the index is computed: hint 0 would give -1, which as
    // std::size_t is a huge index, and the array's operator[] does not check it.
    if (hintNumber < 1 || hintNumber > BuiltInHintCount) return {};
    // Hint 9 reads entry 8, the tip about the Chrome path. fromUtf16 gets no length, so it reads
    // up to the literal's closing zero.
    return QStringLiteral("<b>Hint:</b> ") + QString::fromUtf16(HintTips[std::size_t(hintNumber - 1)]);
}

}  // namespace tavomir
