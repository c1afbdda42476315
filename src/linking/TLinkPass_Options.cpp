// TLinkPass: the option directives of data linking. Each is consumed; a value the directive does
// not accept is a syntax error, a switch other than ON or OFF a warning that leaves the setting.
#include "linking/TLinkPass.h"

#include <array>

#include "deck/TDeck.h"
#include "linking/ILinkWindow.h"
#include "linking/LinkFilters.h"
#include "linking/TValidationRun.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Shown once, when LINKMULTI is first used.
constexpr int MultiplierHint = 11;
// Upper bound on the values LINKSTYLES takes. OptionStyles writes them at index 0 to 11 of the tag
// array, so this must not exceed the size of that array.
constexpr int LinkStyleCount = 12;

// Splits a "|" list and brings its names to one form, so " qty | Price " gives QTY and PRICE.
QStringList UpperSequence(const QString& text) {
    QStringList names = SplitSequence(text).Items();
    for (QString& name : names) name = name.trimmed().toUpper();
    return names;
}

}  // namespace

// The name must match an entry exactly, in upper case; any other name gives null. The table is
// static, so the returned pointer stays valid after the call.
const TLinkPass::TOptionEntry* TLinkPass::FindOption(const QString& name) {
    // The size has to grow with the table: too small does not compile, too large leaves blank
    // entries at the end that an empty name could match. LINKCSV and LINKREP have both flags off,
    // so square brackets in their values are taken literally and never make the line wait.
    static constexpr std::array<TOptionEntry, 27> Options{{
        {u"LINKSEP", true, true, &TLinkPass::OptionSeparator},
        {u"LINKNEW", true, true, &TLinkPass::OptionNewLine},
        {u"LINKTAB", true, true, &TLinkPass::OptionTab},
        {u"LINKBOOL", true, false, &TLinkPass::OptionBool},
        {u"LINKMULTI", true, true, &TLinkPass::OptionMulti},
        {u"LINKMULDIS", true, false, &TLinkPass::OptionMulDis},
        {u"LINKMULCOPY", true, false, &TLinkPass::OptionMulCopy},
        {u"LINKUNI", true, false, &TLinkPass::OptionUnicode},
        {u"LINKTRIM", true, false, &TLinkPass::OptionTrim},
        {u"LINKFONT", true, false, &TLinkPass::OptionFont},
        {u"LINKADO", true, false, &TLinkPass::OptionAdo},
        {u"LINKAUTO", true, false, &TLinkPass::OptionAuto},
        {u"LINKCACHE", true, false, &TLinkPass::OptionCache},
        {u"LABELMERGE", true, false, &TLinkPass::OptionLabelMerge},
        {u"LINKPOST", true, false, &TLinkPass::OptionPost},
        {u"LINKFILL", true, false, &TLinkPass::OptionFill},
        {u"LINKRANDOM", true, false, &TLinkPass::OptionRandom},
        {u"LINKCSV", false, false, &TLinkPass::OptionCsv},
        {u"LINKENCODE", true, false, &TLinkPass::OptionEncode},
        {u"LINKENCCSV", true, false, &TLinkPass::OptionEncodeCsv},
        {u"LINKREP", false, false, &TLinkPass::OptionReplace},
        {u"LINKSTYLES", true, false, &TLinkPass::OptionStyles},
        {u"LINKEXEC", true, false, &TLinkPass::OptionExec},
        {u"LINKFILTER", true, true, &TLinkPass::OptionFilter},
        {u"LINKCOLOR", true, false, &TLinkPass::OptionColor},
        {u"LINKSPLIT", true, false, &TLinkPass::OptionSplit},
        {u"LINKSORT", true, false, &TLinkPass::OptionSort},
    }};
    for (const TOptionEntry& option : Options)
        if (name == QStringView(option.Name)) return &option;
    return nullptr;
}

// A value still in square brackets in step 1 names a label defined later: the line waits for
// the next call, and so does every LINK line after it.
void TLinkPass::ApplyOption(const TOptionEntry& option, const QString& value) {
    // Substitution comes before the test for brackets, so a label that already has a value is
    // applied at once and only an unknown one, as in LINKSEP=[SEP], makes the line wait. Only the
    // first and last characters count: "a[SEP]" is applied as it stands.
    const QString applied = option.Substituted ? Substituted(value) : value;
    if (option.Deferrable && FStep == 1 && applied.startsWith(u'[') && applied.endsWith(u']')) {
        CopyLine(FIndex);
        // The option governs the LINK lines below it. If they were read now, their rows would be
        // built with the old setting.
        FDeferred = true;
        return;
    }
    (this->*option.Handler)(applied);
}

// Upper and lower case are equal here, but blanks are not trimmed. An empty result means the
// warning is already reported, so callers only have to leave their setting alone.
std::optional<bool> TLinkPass::SwitchOf(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == u"ON") return true;
    if (upper == u"OFF") return false;
    FRun.ReportWarningCommentOut(
        QStringLiteral("Invalid %1 switch value <%2>, only ON/OFF are accepted").arg(FName, text), FIndex);
    return std::nullopt;
}

// Exactly one value, ON or OFF; nothing after a syntax error or a warning.
std::optional<bool> TLinkPass::SingleSwitch(const QString& value) {
    const TStringListD values = Values(value);
    // A directive without a value ends here too, because Values gives an empty list for empty
    // text.
    if (values.Count() != 1) {
        ReportSyntaxError();
        return std::nullopt;
    }
    return SwitchOf(values[0]);
}

// Empty text must give a list without items: ReadLinkLine takes that as the sign that the rows
// follow inline.
TStringListD TLinkPass::Values(const QString& value) const {
    TStringListD values;
    if (!value.isEmpty()) values.SetCommaText(value);
    return values;
}

// LINKSEP=character, or the character code between two backslashes
void TLinkPass::OptionSeparator(const QString& value) {
    if (value.isEmpty()) return ReportSyntaxError();
    // With "\9\" the backslashes are at 0 and 2, the text between them is "9", and the separator
    // becomes the character with code 9. With fewer than two backslashes the first character of
    // the value is the separator, so a lone "\" stands for itself.
    const qsizetype first = value.indexOf(u'\\');
    const qsizetype second = first < 0 ? -1 : value.indexOf(u'\\', first + 1);
    if (second < 0) {
        FDeck.Link().LinkSeparator = value[0].unicode();
        return;
    }
    // The bounds keep the code within one UTF-16 unit, since AnsiSource makes a single QChar of
    // it.
    if (const std::optional<int> code = ParseInteger(value.mid(first + 1, second - first - 1).trimmed());
        code && *code > 0 && *code <= 0xFFFF)
        FDeck.Link().LinkSeparator = *code;
}

void TLinkPass::OptionNewLine(const QString& value) {
    if (value.isEmpty()) return ReportSyntaxError();
    // The value is stored whole, not split at commas, so the text may itself contain a comma.
    // LINKTAB works the same way.
    FDeck.Link().LinkNewLine = value;
}

void TLinkPass::OptionTab(const QString& value) {
    if (value.isEmpty()) return ReportSyntaxError();
    FDeck.Link().LinkTab = value;
}

// LINKBOOL=true text, false text
void TLinkPass::OptionBool(const QString& value) {
    const TStringListD values = Values(value);
    if (values.Count() != 2) return ReportSyntaxError();
    FDeck.Link().LinkTrueText = StripOuterQuotes(values[0]);
    FDeck.Link().LinkFalseText = StripOuterQuotes(values[1]);
}

void TLinkPass::OptionMulti(const QString& value) {
    if (value.isEmpty()) return ReportSyntaxError();
    // The whole value is one field name; unlike LINKMULDIS, a comma does not separate several.
    const QString field = StripOuterQuotes(value);
    FDeck.LinkFields().AddMultiField(field);
    FDeck.Link().LinkMultiUsed = false;
    if (FRun.LinkWindow) FRun.LinkWindow->SetDirectEditMultiField(field);
    ShowHintWhenPending(MultiplierHint);
}

void TLinkPass::OptionMulDis(const QString& value) {
    const TStringListD values = Values(value);
    if (values.IsEmpty()) return ReportSyntaxError();
    for (const QString& field : values) FDeck.LinkFields().AddMulDisField(StripOuterQuotes(field));
    // Naming fields here also switches LINKMULCOPY off, so of the two directives the later one
    // decides that setting.
    FDeck.Link().LinkMulCopy = false;
}

void TLinkPass::OptionMulCopy(const QString& value) {
    if (const std::optional<bool> on = SingleSwitch(value)) FDeck.Link().LinkMulCopy = *on;
}

void TLinkPass::OptionUnicode(const QString& value) {
    if (const std::optional<bool> on = SingleSwitch(value)) FDeck.Link().LinkUnicode = *on;
}

void TLinkPass::OptionTrim(const QString& value) {
    if (const std::optional<bool> on = SingleSwitch(value)) FDeck.Link().LinkTrim = *on;
}

void TLinkPass::OptionFont(const QString& value) {
    if (const std::optional<bool> on = SingleSwitch(value)) FDeck.Link().LinkFont = *on;
}

void TLinkPass::OptionAdo(const QString& value) {
    if (const std::optional<bool> on = SingleSwitch(value)) FDeck.Link().LinkAdo = *on;
}

void TLinkPass::OptionAuto(const QString& value) {
    // The switch is checked even when there is no link window, so a wrong value is reported in
    // either case.
    if (const std::optional<bool> on = SingleSwitch(value); on && FRun.LinkWindow)
        FRun.LinkWindow->SetLinkWatchEnabled(*on);
}

void TLinkPass::OptionCache(const QString& value) {
    // Read by FetchGoogleSheet: ON reuses a sheet already kept in the script's folder, OFF
    // downloads it again for each entry that names it.
    if (const std::optional<bool> on = SingleSwitch(value)) FOptions.Cache = *on;
}

// The label pass reads the line too, so it stays in the script.
void TLinkPass::OptionLabelMerge(const QString& value) {
    // ReadLinkLine uses this to count cards. After LINK lines of 5 and 3 cards the count is 8 with
    // ON and 5 with OFF.
    if (const std::optional<bool> on = SingleSwitch(value)) FOptions.Merge = *on;
    CopyLine(FIndex);
}

// LINKPOST=ON: the LINK lines wait for the last call, after the labels are defined.
void TLinkPass::OptionPost(const QString& value) {
    const std::optional<bool> on = SingleSwitch(value);
    if (!on) return;
    FDeferred = *on;
    // The copied line lets the next call meet the directive again. ReadLinkLine heeds the deferral
    // only in step 1, so setting it in a later step holds nothing back.
    if (*on && FStep == 1) CopyLine(FIndex);
}

// LINKFILL=switch [, column count]
void TLinkPass::OptionFill(const QString& value) {
    const TStringListD values = Values(value);
    if (values.Count() < 1 || values.Count() > 2) return ReportSyntaxError();
    if (const std::optional<bool> on = SwitchOf(values[0])) FDeck.Link().LinkFill = *on;
    // Cleared first, so a LINKFILL without a column count drops the count of an earlier one.
    FDeck.Link().LinkFillColumns = 0;
    if (values.Count() == 2)
        if (const std::optional<int> columns = ParseInteger(values[1])) FDeck.Link().LinkFillColumns = *columns;
}

void TLinkPass::OptionRandom(const QString& value) {
    const QString upper = value.trimmed().toUpper();
    // This directive does not go through SwitchOf: blanks around the word are allowed, and any
    // other text is a syntax error instead of a warning.
    if (upper != u"ON" && upper != u"OFF") return ReportSyntaxError();
    FDeck.Link().LinkRandom = upper == u"ON";
}

// LINKCSV=ANSI | UTF7 | UTF8 | UTF16 | UTF16BE
void TLinkPass::OptionCsv(const QString& value) {
    static constexpr std::array<const char16_t*, 5> Encodings{u"ANSI", u"UTF7", u"UTF8", u"UTF16", u"UTF16BE"};
    const TStringListD values = Values(value);
    if (values.Count() == 1)
        for (std::size_t code = 0; code < Encodings.size(); ++code)
            if (values[0].trimmed().toUpper() == QStringView(Encodings[code])) {
                // The position in the table is the stored code, for example 2 for UTF8. The order
                // must therefore agree with the CSV constants that the file readers compare with,
                // such as CSV_ANSI.
                FDeck.Link().CsvEncoding = static_cast<std::uint8_t>(code);
                return;
            }
    // Reached for an unknown name as well as for no value or several; the encoding then stays as
    // it was.
    ReportSyntaxError();
}

// Taken as it stands, with commas and blanks; an empty value is accepted and clears the setting.
// LINKENCCSV does the same for its own setting.
void TLinkPass::OptionEncode(const QString& value) { FDeck.Link().LinkEncodeChars = value; }

void TLinkPass::OptionEncodeCsv(const QString& value) { FDeck.Link().LinkEncodeCsvChars = value; }

// LINKREP=from, to
void TLinkPass::OptionReplace(const QString& value) {
    const TStringListD values = Values(value);
    if (values.Count() != 2) return ReportSyntaxError();
    // Pairs add up over several LINKREP lines and keep their order. The CSV and workbook readers
    // receive the list together with the two restore flags below.
    FOptions.Replacements.append({values[0], values[1]});
    if (values[0] == u"<" && values[1] == u"&lt;") FOptions.RestoreLess = false;
    if (values[0] == u">" && values[1] == u"&gt;") FOptions.RestoreGreater = false;
}

// LINKSTYLES=bold on {, bold off, italic on, ... , subscript off}
void TLinkPass::OptionStyles(const QString& value) {
    const TStringListD values = Values(value);
    if (values.Count() < 1 || values.Count() > LinkStyleCount) return ReportSyntaxError();
    THtmlTags tags = FDeck.Link().InlineStyleTags;
    // Only the leading tags are replaced: two values change bold on and bold off, and the
    // remaining tags keep what they had.
    for (int index = 0; index < values.Count(); ++index) tags[static_cast<std::size_t>(index)] = values[index];
    FDeck.Link().InlineStyleTags = tags;
}

void TLinkPass::OptionExec(const QString& value) {
    const TStringListD values = Values(value);
    if (values.IsEmpty()) return ReportSyntaxError();
    for (const QString& field : values) FDeck.LinkFields().AddExecField(StripOuterQuotes(field));
}

void TLinkPass::OptionFilter(const QString& value) {
    const QString condition = StripOuterQuotes(value);
    // The quotes are removed before the check, so the condition is tested in the same form in
    // which it is stored.
    if (!IsLinkFilterExpression(condition)) return ReportSyntaxError();
    FDeck.LinkFields().AddFilter(condition);
}

// LINKCOLOR=label, field [, F | B | N | S]
void TLinkPass::OptionColor(const QString& value) {
    static constexpr QStringView Kinds = u"FBNS";
    const TStringListD values = Values(value);
    if (values.Count() < 2 || values.Count() > 3) return ReportSyntaxError();
    const QString flag = values.Count() == 3 ? values[2].trimmed().toUpper() : QStringLiteral("B");
    // The kind is the position in "FBNS": F is 0, B is 1, N is 2, S is 3. The length test comes
    // first, because an empty flag has no first character and "FB" must not pass as F.
    qsizetype kind = flag.size() == 1 ? Kinds.indexOf(flag[0]) : -1;
    if (kind < 0) {
        // With two values the flag is "B" and always found, so this branch runs only when
        // values[2] exists. The color is still added, as kind B.
        ReportError(QStringLiteral("Invalid LINKCOLOR parameter <%1>, only F/B/N/S (or none) are accepted").arg(values[2]));
        kind = 1;
    }
    FDeck.LinkFields().AddColor(StripOuterQuotes(values[0]), StripOuterQuotes(values[1]), static_cast<int>(kind));
}

// LINKSPLIT=every row fields, odd row fields, even row fields (each a "|" list)
void TLinkPass::OptionSplit(const QString& value) {
    const TStringListD values = Values(value);
    if (values.Count() != 3) return ReportSyntaxError();
    // The three lists are assigned, not extended, so a later LINKSPLIT replaces an earlier one
    // completely.
    FOptions.SplitEvery = UpperSequence(values[0]);
    FOptions.SplitOdd = UpperSequence(values[1]);
    FOptions.SplitEven = UpperSequence(values[2]);
    FOptions.SplitOn = true;
}

// LINKSORT=field [, flags of D (descending) and N (numeric)]
void TLinkPass::OptionSort(const QString& value) {
    const TStringListD values = Values(value);
    if (values.Count() < 1 || values.Count() > 2) return ReportSyntaxError();
    // Set before the flags are checked, so rows are still sorted by this field when the flags are
    // refused.
    FOptions.SortField = StripOuterQuotes(values[0]);
    if (values.Count() < 2) return;
    const QString flags = values[1].toUpper();
    // Text with a brace skips the letter check. Otherwise "DN", "n d" and an empty text pass, the
    // last setting neither flag, while "DX" is refused as a whole and its D has no effect.
    const bool known = flags.contains(u'{') || flags.contains(u'}') ||
                       std::all_of(flags.cbegin(), flags.cend(), [](QChar letter) {
                           return letter == u'D' || letter == u'N' || letter == u' ';
                       });
    if (!known) return ReportError(QStringLiteral("Invalid LINKSORT parameter <%1>, only D/N are accepted").arg(values[1]));
    if (flags.contains(u'D')) FOptions.SortDescending = true;
    if (flags.contains(u'N')) FOptions.SortNumeric = true;
}

}  // namespace tavomir
