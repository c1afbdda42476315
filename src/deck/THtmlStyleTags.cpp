// THtmlStyleTags: the deck's HTML style tags and the lookups over them.
#include "deck/THtmlStyleTags.h"

#include <optional>

#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// HtmlStyleIsNoWrap looks for this exact text in a tag's Style, blanks and semicolon included, so
// a Style that spells the declaration differently does not count as no-wrap.
const QString NoWrapDeclaration = QStringLiteral("white-space: nowrap; ");

// The opening without its final `">`, so that it is found whatever the tag's text adds to it.
QString WithoutEnding(const QString& wrapper) {
    return wrapper.endsWith(QStringLiteral("\">")) ? wrapper.chopped(2) : wrapper;
}

// The wrapper with the width the composition gave the tag's box in place of the one HTMLMARGINS wrote.
QString CorrectedWrapper(const HtmlStyleTag& tag, QString wrapper) {
    // An empty text is found at position 0 of any wrapper, so without this return WidthAfter would
    // be put in front of it.
    if (tag.WidthBefore.isEmpty()) return wrapper;
    const qsizetype position = wrapper.indexOf(tag.WidthBefore);
    // Only the first occurrence is replaced; the same width further on in the wrapper stays.
    if (position >= 0) wrapper.replace(position, tag.WidthBefore.size(), tag.WidthAfter);
    return wrapper;
}

// The width is corrected before the ending is cut off, so that a WidthBefore reaching into the
// ending is still found.
QString OpeningOf(const HtmlStyleTag& tag, const QString& wrapper) {
    return WithoutEnding(CorrectedWrapper(tag, wrapper));
}

// An empty opening is in no text.
bool OpeningInText(const QString& text, const QString& opening) {
    return !opening.isEmpty() && text.contains(opening);
}

}  // namespace

// A plain scan in definition order. Names stay unique apart from letter case because
// SetHtmlStyleFont appends only when this finds nothing.
int THtmlStyleTags::FindHtmlStyleTag(const QString& name) const {
    for (std::size_t index = 0; index < FTags.size(); ++index)
        if (FTags[index].Name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(index);
    return -1;
}

// The -1 of FindHtmlStyleTag gives null here, so the callers can pass a lookup's result straight
// on. The pointer holds only until FTags next grows or loses an entry.
const HtmlStyleTag* THtmlStyleTags::At(int index) const {
    if (index < 0 || index >= HtmlStyleTagCount()) return nullptr;
    return &FTags[static_cast<std::size_t>(index)];
}

void THtmlStyleTags::SetHtmlStyleFont(const HtmlStyleTag& font) {
    const int index = FindHtmlStyleTag(font.Name);
    if (index < 0) {
        // Only a new tag takes the name, so a later font that writes it in other letter case
        // leaves the first spelling in place.
        HtmlStyleTag tag;
        tag.Name = font.Name;
        FTags.push_back(tag);
    }
    // The index is still -1 after the append, so the new tag is reached as the last entry. The
    // reference is taken only now because push_back may move the entries.
    HtmlStyleTag& tag = FTags[index < 0 ? FTags.size() - 1 : static_cast<std::size_t>(index)];
    tag.Style = font.Style;
    tag.Element = font.Element;
    tag.TableTag = font.TableTag;
    tag.NoAdjust = font.NoAdjust;
    tag.TableCell = font.TableCell;
    tag.KeepDecimals = font.KeepDecimals;
    tag.Proportional = font.Proportional;
    tag.Highlight = font.Highlight;
    tag.ExtraCss = font.ExtraCss;
    tag.SizePx = font.SizePx;
    tag.ListKind = font.ListKind;
}

void THtmlStyleTags::SetHtmlStyleBorder(const QString& name, const QString& borderCss, const QString& extent) {
    const int index = FindHtmlStyleTag(name);
    if (index < 0) return;
    HtmlStyleTag& tag = FTags[static_cast<std::size_t>(index)];
    tag.BorderCss = borderCss;
    tag.BorderExtent = extent;
}

// The tag is chosen by the name parameter alone; the Name inside margins is not read, nor are its
// font and border fields.
void THtmlStyleTags::SetHtmlStyleMargins(const QString& name, const HtmlStyleTag& margins) {
    const int index = FindHtmlStyleTag(name);
    if (index < 0) return;
    HtmlStyleTag& tag = FTags[static_cast<std::size_t>(index)];
    tag.Margins = margins.Margins;
    tag.WrapperA = margins.WrapperA;
    tag.WrapperB = margins.WrapperB;
    tag.WrapperC = margins.WrapperC;
    tag.LineHeight = margins.LineHeight;
    tag.VAlignCode = margins.VAlignCode;
    tag.Transform = margins.Transform;
    tag.MarginTopPx = margins.MarginTopPx;
    tag.MarginBottomPx = margins.MarginBottomPx;
}

void THtmlStyleTags::SetHtmlStyleWidths(int index, const QString& before, const QString& after) {
    // At serves only as the range check here, since it gives a const pointer; the write goes
    // through FTags itself.
    if (At(index) == nullptr) return;
    HtmlStyleTag& tag = FTags[static_cast<std::size_t>(index)];
    tag.WidthBefore = before;
    tag.WidthAfter = after;
}

QString THtmlStyleTags::HtmlStyleTagName(int index) const {
    const HtmlStyleTag* tag = At(index);
    return tag ? tag->Name : QString();
}

// The tags behind the deleted one move down by one, so an index fetched earlier may then mean
// another tag or none: after deleting index 1 of 3, the old index 2 is out of range.
void THtmlStyleTags::DeleteHtmlStyleTag(const QString& name) {
    const int index = FindHtmlStyleTag(name);
    if (index >= 0) FTags.erase(FTags.begin() + index);
}

double THtmlStyleTags::HtmlStyleSize(int index) const {
    const HtmlStyleTag* tag = At(index);
    double size = 0;
    if (tag == nullptr || !TextToReal(tag->SizePx, size)) return 0;
    return size;
}

double THtmlStyleTags::ScaleStepToTag(const QString& referenceName, const QString& tagName, double step) const {
    const int reference = FindHtmlStyleTag(referenceName);
    const int tag = FindHtmlStyleTag(tagName);
    // The size test prevents a division by zero, and also covers a reference whose SizePx is no
    // number. A step of 2 with a tag of 18 and a reference of 12 gives 2 * 18 / 12 = 3; a tag
    // without a size gives 0.
    if (reference < 0 || tag < 0 || HtmlStyleSize(reference) == 0) return step;
    return step * HtmlStyleSize(tag) / HtmlStyleSize(reference);
}

bool THtmlStyleTags::HtmlStyleHasMargins(const QString& name) const {
    const HtmlStyleTag* tag = At(FindHtmlStyleTag(name));
    return tag != nullptr && !tag->Margins.isEmpty();
}

// The name is trimmed here, unlike in HtmlStyleHasMargins, so blanks around it do not prevent a
// match.
bool THtmlStyleTags::HtmlStyleIsNoWrap(const QString& name) const {
    const HtmlStyleTag* tag = At(FindHtmlStyleTag(name.trimmed()));
    return tag != nullptr && tag->Style.contains(NoWrapDeclaration);
}

// Only the exact text "1" sets the flag; an empty field, as on a tag whose font never gave it,
// counts as not set.
bool THtmlStyleTags::HtmlStyleIsTableCell(int index) const {
    const HtmlStyleTag* tag = At(index);
    return tag != nullptr && tag->TableCell == u"1";
}

bool THtmlStyleTags::HtmlStyleKeepsDecimals(int index) const {
    const HtmlStyleTag* tag = At(index);
    return tag != nullptr && tag->KeepDecimals == u"1";
}

QString THtmlStyleTags::GetHtmlStyleHighlight(int index) const {
    const HtmlStyleTag* tag = At(index);
    return tag ? tag->Highlight : QString();
}

QString THtmlStyleTags::GetHtmlStyleCss(int index) const {
    const HtmlStyleTag* tag = At(index);
    return tag ? tag->ExtraCss : QString();
}

// The code must equal the tag's VAlignCode exactly, letter case included. Tags without a WrapperB
// never match, as their opening is empty.
bool THtmlStyleTags::HtmlWrapperInText(const QString& text, const QString& code) const {
    for (const HtmlStyleTag& tag : FTags)
        if (tag.VAlignCode == code && OpeningInText(text, OpeningOf(tag, tag.WrapperB))) return true;
    return false;
}

QString THtmlStyleTags::SwapHtmlWrappers(QString text, const QString& code) const {
    for (const HtmlStyleTag& tag : FTags) {
        // The opening carries the corrected width, as the composed text does once the composition
        // has changed it; searching for the raw WrapperB would then miss it.
        const QString from = OpeningOf(tag, tag.WrapperB);
        // An empty opening must be skipped, because replacing an empty text would insert the new
        // one between all characters. Every occurrence is swapped, and whatever follows the
        // opening in the text stays. The tags work on the same text in turn, so a later tag also
        // sees what an earlier one put in.
        if (tag.VAlignCode == code && !from.isEmpty()) text.replace(from, OpeningOf(tag, tag.WrapperC));
    }
    return text;
}

// The field is a pointer to the member to read, so that top and bottom share one search. Unlike
// HtmlWrapperInText, this takes tags of any alignment code.
int THtmlStyleTags::WrapperMargin(const QString& text, QString HtmlStyleTag::*field) const {
    int margin = 0;
    for (const HtmlStyleTag& tag : FTags) {
        if (!OpeningInText(text, OpeningOf(tag, tag.WrapperB))) continue;
        // The last match in the order of the tags wins, not the last in the text. A field that is
        // no integer leaves the earlier value: matching tags with "4" and then an empty field give
        // 4.
        if (const std::optional<int> pixels = ParseInteger(tag.*field)) margin = *pixels;
    }
    return margin;
}

int THtmlStyleTags::HtmlWrapperMarginTop(const QString& text) const { return WrapperMargin(text, &HtmlStyleTag::MarginTopPx); }

int THtmlStyleTags::HtmlWrapperMarginBottom(const QString& text) const {
    return WrapperMargin(text, &HtmlStyleTag::MarginBottomPx);
}

}  // namespace tavomir
