// THtmlStyleTags: the deck's named HTML style tags that HTMLFONT, HTMLBORDER and HTMLMARGINS fill and
// the HTML composition reads, with the wrappers HTMLTEXT looks for in a composed text.
#pragma once

#include <QString>

#include <vector>

namespace tavomir {

// One style tag. Every field is a text as the composition pastes it; flags are "1" or "0".
struct HtmlStyleTag {
    QString Name;  // as first written, braces expanded
    // HTMLFONT
    QString Style;         // the whole attribute: style="..."
    QString Element;       // "span", or "div" with an alignment
    QString TableTag;      // "1" for tr, th and td
    QString NoAdjust;      // flag N: the auto-fit leaves the size alone
    QString TableCell;     // flag T
    QString KeepDecimals;  // flag D
    QString Proportional;  // flag P
    QString Highlight;
    QString ExtraCss;
    QString SizePx;
    QString ListKind;  // "U", "O" or empty
    // HTMLBORDER
    QString BorderCss;
    QString BorderExtent;
    // HTMLMARGINS
    QString Margins;
    QString WrapperA;
    QString WrapperB;
    QString WrapperC;
    QString LineHeight;
    QString VAlignCode;
    QString Transform;
    QString MarginTopPx;
    QString MarginBottomPx;
    // The composition: the width in WrapperA and the one that replaced it once the border's share
    // was taken off.
    QString WidthBefore;
    QString WidthAfter;
};

// The tags in the order they were first defined, found by name with letter case ignored.
class THtmlStyleTags {
public:
    const std::vector<HtmlStyleTag>& Tags() const { return FTags; }
    // The index, or -1.
    int FindHtmlStyleTag(const QString& name) const;
    // HTMLFONT: replaces the fields from Style to ListKind of an existing tag and keeps the rest,
    // or appends the tag.
    void SetHtmlStyleFont(const HtmlStyleTag& font);
    // HTMLBORDER and HTMLMARGINS: nothing for an unknown tag. The margins' fields from Margins to
    // MarginBottomPx are taken.
    void SetHtmlStyleBorder(const QString& name, const QString& borderCss, const QString& extent);
    void SetHtmlStyleMargins(const QString& name, const HtmlStyleTag& margins);
    // The composition's record of the width it changed in the tag's box.
    void SetHtmlStyleWidths(int index, const QString& before, const QString& after);
    int HtmlStyleTagCount() const { return static_cast<int>(FTags.size()); }
    // Empty when the index is not a tag's.
    QString HtmlStyleTagName(int index) const;
    void DeleteHtmlStyleTag(const QString& name);
    void ClearHtmlStyleTags() { FTags.clear(); }
    // SizePx as a number; 0 when it is none.
    double HtmlStyleSize(int index) const;
    // The step in proportion to the tag's size against the reference's; the step unchanged when
    // either is missing or the reference has no size.
    double ScaleStepToTag(const QString& referenceName, const QString& tagName, double step) const;
    bool HtmlStyleHasMargins(const QString& name) const;
    bool HtmlStyleIsNoWrap(const QString& name) const;
    bool HtmlStyleIsTableCell(int index) const;
    bool HtmlStyleKeepsDecimals(int index) const;
    QString GetHtmlStyleHighlight(int index) const;
    QString GetHtmlStyleCss(int index) const;

    // Whether the text holds the opening WrapperB of a tag placed with the alignment code.
    bool HtmlWrapperInText(const QString& text, const QString& code) const;
    // Each such WrapperB opening becomes the tag's WrapperC opening.
    QString SwapHtmlWrappers(QString text, const QString& code) const;
    // The top or bottom margin in pixels of the last tag whose WrapperB opening the text holds; 0
    // for none.
    int HtmlWrapperMarginTop(const QString& text) const;
    int HtmlWrapperMarginBottom(const QString& text) const;

private:
    const HtmlStyleTag* At(int index) const;
    int WrapperMargin(const QString& text, QString HtmlStyleTag::*field) const;

    std::vector<HtmlStyleTag> FTags;
};

}  // namespace tavomir
