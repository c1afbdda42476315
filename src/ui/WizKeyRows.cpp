// The wizard's row table: which fields, choices, flag boxes and buttons each parameter template
// gets, and the rules of the flag boxes, choices and wheel.
#include "ui/WizKeyRows.h"

#include <algorithm>
#include <initializer_list>

#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Turns a directive's template numbers into row descriptions that are plain data. WizardRowsOf
// walks the slots and asks WizardRowOf for each; that one handles flag templates itself, then
// tries ChoiceRow, ColorRow, PickerRow and MultiFieldRow, and falls back to a single plain field.
// Rows are built by value: OneField or ItemFields starts one, and the With helpers add choices and
// buttons to it. The functions at the end work on texts alone, for the flag boxes, choices, wheel
// and syntax hint.
constexpr int HighestTemplateId = 404;

bool IsOneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
bool IsIn(int id, int first, int last) { return id >= first && id <= last; }

QString OwnCaption(int templateId) { return QString::fromUtf16(ParaDefault(templateId).Caption); }

// An empty caption gives an empty word, since value(0) does not fail on an empty list.
QString FirstWord(int templateId) {
    return OwnCaption(templateId).trimmed().split(u' ', Qt::SkipEmptyParts).value(0).trimmed();
}

// "transparent ON/OFF" shows as "transparent": the choice group says the rest.
QString WithoutChoiceWords(int templateId, const QString& words) {
    QString caption = OwnCaption(templateId);
    // The words must match exactly, case included; a caption without them is kept whole apart from
    // its outer blanks.
    const qsizetype at = caption.indexOf(words);
    if (at >= 0) caption.remove(at, words.size());
    return caption.trimmed();
}

// One template caption can name several fields, separated by commas; ItemFields hands them out in
// order.
QStringList CaptionItems(int templateId) {
    QStringList items = OwnCaption(templateId).split(u',');
    for (QString& item : items) item = item.trimmed();
    return items;
}

// The field sits in column 1. With columns 160 px apart and widths in units of 64 px, a width of 3
// is 192 px and reaches into column 2, which is why such rows have their button in column 3.
TWizRowSpec OneField(const QString& caption, int width = 1) {
    TWizRowSpec row;
    row.Fields.push_back({caption, 1, width});
    return row;
}

// Item k goes to column k + 1. A caption with fewer items than count leaves the remaining fields
// without a caption instead of failing.
TWizRowSpec ItemFields(int captionTemplate, int count) {
    const QStringList items = CaptionItems(captionTemplate);
    TWizRowSpec row;
    for (int index = 0; index < count; ++index) row.Fields.push_back({items.value(index), index + 1, 1});
    return row;
}

// The choices come as one text separated by "/". The parameter columns says how many columns the
// items are spread over, column where the group starts.
TWizRowSpec WithChoice(TWizRowSpec row, const char* choices, int columns, int column = 2) {
    row.Choices = QString::fromLatin1(choices).split(u'/');
    row.ChoiceColumns = columns;
    row.ChoiceColumn = column;
    return row;
}

TWizRowSpec WithButton(TWizRowSpec row, TWizButtonKind kind, int column, int position) {
    row.Buttons.push_back({kind, column, position});
    return row;
}

// Sets the browse kind together with its button, so that a row with a "Browse" button also tells
// which dialog it wants.
TWizRowSpec WithBrowse(TWizRowSpec row, TWizBrowseKind kind) {
    row.Browse = kind;
    return WithButton(std::move(row), TWizButtonKind::Browse, 3, 0);
}

// Templates whose row is one field and a choice group.
std::optional<TWizRowSpec> ChoiceRow(int id) {
    if (IsOneOf(id, {1, 9, 30})) return WithChoice(OneField(OwnCaption(id)), "LEFT/CENTER/RIGHT", 2);
    if (IsOneOf(id, {2, 6, 31})) return WithChoice(OneField(OwnCaption(id)), "TOP/CENTER/BOTTOM", 2);
    if (IsIn(id, 3, 5) || id == 8 || IsIn(id, 10, 20) || IsIn(id, 22, 25) || IsOneOf(id, {32, 131, 149, 308}))
        return WithChoice(OneField(WithoutChoiceWords(id, QStringLiteral("ON/OFF"))), "ON/OFF", 2);
    // The whole group of words is taken out here; removing "ON/OFF" alone would leave "/HOR/VER"
    // in the caption.
    if (id == 132) return WithChoice(OneField(WithoutChoiceWords(id, QStringLiteral("ON/OFF/HOR/VER"))), "ON/OFF/HOR/VER", 2);
    if (id == 7) return WithChoice(OneField(OwnCaption(id)), "LEFT/CENTER/RIGHT/JUSTIFY", 2);
    if (id == 21)
        return WithChoice(OneField(OwnCaption(id)), "TOP/CENTER/BOTTOM/WORDWRAP/CHARWRAP/WWTOP/WWCENTER/WWBOTTOM", 4);
    // For these templates only the first word of the caption labels the field; the choice group
    // shows the possible values.
    struct TFirstWordChoice {
        int Id;
        const char* Choices;
        int Columns;
    };
    static constexpr TFirstWordChoice firstWordChoices[] = {
        {33, "RECTANGLE/DOTTED/DASHED/DOUBLE/GROOVE/RIDGE/INSET/OUTSET/NONE", 3},
        {34, "RECTANGLE/ROUNDED/MARK/NONE", 2},
        {35, "SOLID/DIAGLEFT/DIAGRIGHT/CROSS/SQUARE/HORIZONTAL/VERTICAL/CUSTOM", 4},
        {56, "ANSI/UTF7/UTF8/UTF16/UTF16BE", 3},
        {57, "AUTO/GRAY/RGB/CMYK/YCBCR/YCBCRK/YCCK", 3},
        {67, "SOLID/INSIDE/DOT/DASH/DASHDOT/DASHDOTDOT/NULL/CUSTOM", 4},
        {68, "ROUND/SQUARE/FLAT", 4},
        {69, "ROUND/BEVEL/MITER", 4},
        {133, "NONE/SOLID/DOTTED/DASHED/MARK/MARKDOT/MARKDASH/CROSS/CROSSDOT/CROSSDASH/LINE/LINEDOT/LINEDASH", 5},
        {283, "LANDSCAPE/PORTRAIT", 1},
        {289, "TEXT/CHECKBOX", 1},
        {290, "NONE/SUB/UP/AVERAGE/PAETH", 2},
        {401, "CM/MM/INCH", 2},
    };
    for (const TFirstWordChoice& entry : firstWordChoices)
        if (entry.Id == id) return WithChoice(OneField(FirstWord(id)), entry.Choices, entry.Columns);
    if (id == 73) return WithChoice(OneField(OwnCaption(id)), "INLINE", 1);
    if (id == 141)
        return WithChoice(OneField(QStringLiteral("imagefilter")),
                          "SOLID/ADD/SUB/MOD/DIV/DARKEN/LIGHTEN/SCREEN/DODGE/BURN/DIFFERENCE/EXCLUSION/AVERAGE/SCALE/BLENDADD/BLENDMOD", 8);
    if (id == 142)
        return WithChoice(OneField(QStringLiteral("imagefilter")), "NEAREST/DRAFT/LINEAR/COSINE/SPLINE/LANCZOS/MITCHELL", 4);
    if (id == 281) return WithChoice(OneField(OwnCaption(id)), "BMP/JPG/PNG/GIF/GIFA/TIF/PDF", 4);
    return std::nullopt;
}

// Colour fields and their pickers.
std::optional<TWizRowSpec> ColorRow(int id) {
    if (IsIn(id, 40, 45) || id == 50) return WithButton(OneField(OwnCaption(id)), TWizButtonKind::PickColor, 2, 0);
    // The rows below share the caption of template 50 instead of using their own.
    const QString colorCaption = OwnCaption(50);
    if (id == 46) {
        // Positions 3, 4 and 5 are the thirds of the row's height, so the three buttons stack in
        // column 2.
        TWizRowSpec row = WithButton(OneField(colorCaption), TWizButtonKind::PickColor, 2, 3);
        row = WithButton(std::move(row), TWizButtonKind::PickGradient, 2, 4);
        return WithButton(std::move(row), TWizButtonKind::Empty, 2, 5);
    }
    if (IsOneOf(id, {47, 48}))
        return WithButton(WithButton(OneField(colorCaption), TWizButtonKind::PickColor, 2, 1), TWizButtonKind::PickGradient, 2, 2);
    // The button takes column 2, so the choice group moves on to column 3.
    if (id == 53)
        return WithChoice(WithButton(OneField(colorCaption), TWizButtonKind::PickColor, 2, 0),
                          "TOPLEFT/TOPRIGHT/BOTTOMLEFT/BOTTOMRIGHT/CENTER/NULL", 2, 3);
    return std::nullopt;
}

// File, folder, font and range fields with the button that fills them.
std::optional<TWizRowSpec> PickerRow(int id) {
    if (id == 126) return WithButton(OneField(OwnCaption(id)), TWizButtonKind::ChooseFont, 2, 0);
    if (IsOneOf(id, {72, 75})) return WithBrowse(OneField(OwnCaption(id), 3), TWizBrowseKind::ScriptFile);
    if (IsOneOf(id, {74, 285})) return WithBrowse(OneField(OwnCaption(id), 3), TWizBrowseKind::Folder);
    if (id == 137) return WithBrowse(OneField(OwnCaption(id), 3), TWizBrowseKind::HtmlFile);
    // Both templates show the caption of template 143.
    if (IsOneOf(id, {143, 144})) return WithBrowse(OneField(OwnCaption(143), 3), TWizBrowseKind::PictureOpen);
    if (id == 145) return WithBrowse(OneField(OwnCaption(id), 3), TWizBrowseKind::PictureSave);
    if (IsOneOf(id, {286, 287})) return WithBrowse(OneField(OwnCaption(id), 3), TWizBrowseKind::PdfSave);
    if (id == 288) return WithBrowse(OneField(OwnCaption(id), 3), TWizBrowseKind::PdfOpen);
    if (id == 307) return WithBrowse(OneField(OwnCaption(id), 2), TWizBrowseKind::RtfFile);
    if (IsIn(id, 300, 306)) return WithButton(OneField(OwnCaption(id), 3), TWizButtonKind::SetRange, 3, 0);
    if (IsOneOf(id, {71, 129, 316})) return OneField(OwnCaption(id), 3);
    if (id == 148) return OneField(FirstWord(id), 3);
    if (id == 399) {
        TWizRowSpec row = OneField(OwnCaption(id));
        row.HtmlFontList = true;
        return row;
    }
    return std::nullopt;
}

// Rows of two or four fields: pairs, margins, points and rectangles.
std::optional<TWizRowSpec> MultiFieldRow(int id, bool editsVisualObject) {
    if (IsOneOf(id, {36, 58, 122, 130, 284, 299, 394}) || IsIn(id, 311, 315)) return ItemFields(id, 2);
    // The three templates share the two captions of template 140.
    if (IsIn(id, 138, 140)) return ItemFields(140, 2);
    if (IsOneOf(id, {150, 151})) return ItemFields(id, 4);
    if (IsIn(id, 292, 295)) return WithButton(ItemFields(id, 2), TWizButtonKind::PickPoint, 3, 0);
    if (IsIn(id, 296, 298)) {
        // Four fields fill columns 1 to 4, so the buttons follow in columns 5 and 6. IsRect
        // recognises the row by its PickRect button, so that button must stay on it.
        TWizRowSpec row = WithButton(ItemFields(id, 4), TWizButtonKind::PickRect, 5, 0);
        if (!editsVisualObject) row = WithButton(std::move(row), TWizButtonKind::SwitchPercent, 6, 0);
        return row;
    }
    return std::nullopt;
}

// None of these numbers is handled by the row functions above; WizardRowOf tests for them first
// because they need the directive's own letters.
bool IsFlagTemplate(int id) { return IsIn(id, 76, 121) || IsOneOf(id, {123, 124, 127}); }

}  // namespace

QString TWizButtonSpec::Caption() const {
    switch (Kind) {
    case TWizButtonKind::PickColor: return QStringLiteral("Pick a color");
    case TWizButtonKind::PickGradient: return QStringLiteral("Pick a gradient");
    case TWizButtonKind::Empty: return QStringLiteral("EMPTY");
    case TWizButtonKind::ChooseFont: return QStringLiteral("Choose font");
    case TWizButtonKind::Browse: return QStringLiteral("Browse");
    case TWizButtonKind::SetRange: return QStringLiteral("Set range");
    case TWizButtonKind::PickPoint: return QStringLiteral("Pick point");
    case TWizButtonKind::PickRect: return QStringLiteral("Pick rect.");
    case TWizButtonKind::SwitchPercent: return QStringLiteral("Switch %");
    }
    // Each kind returns above, so only a value outside the enumeration gets here.
    return {};
}

bool TWizRowSpec::HasButton(TWizButtonKind kind) const {
    return std::any_of(Buttons.begin(), Buttons.end(), [kind](const TWizButtonSpec& button) { return button.Kind == kind; });
}

// The message is written only when a template is refused and is otherwise left as it was, so the
// caller must pass an empty one to tell the cases apart. The directive number is used without a
// check here; WizardRowsOf checks it beforehand.
std::optional<TWizRowSpec> WizardRowOf(int directiveNumber, int slot, int templateId, QString& message) {
    if (templateId > HighestTemplateId) {
        message = QStringLiteral("Unexpected parameter template, please contact the author.");
        return std::nullopt;
    }
    // A slot without a template is normal and gives neither a row nor a message.
    if (templateId <= 0) return std::nullopt;
    std::optional<TWizRowSpec> row;
    if (IsFlagTemplate(templateId)) {
        const QString letters = GetFlagLetters(directiveNumber, templateId);
        if (letters.isEmpty()) {
            message = QStringLiteral("Flag template not found, please contact the author.");
            return std::nullopt;
        }
        row = OneField(FirstWord(templateId));
        // Each piece between the "|" becomes one check box.
        row->Flags = letters.split(u'|');
    }
    // No template number is claimed by two of these functions, so their order does not change the
    // result. A new number must keep to that, or the earlier function wins.
    if (!row) row = ChoiceRow(templateId);
    if (!row) row = ColorRow(templateId);
    if (!row) row = PickerRow(templateId);
    if (!row) row = MultiFieldRow(templateId, false);
    // A template without a rule of its own still gets a usable row: one field under its full
    // caption.
    if (!row) row = OneField(OwnCaption(templateId));
    row->Slot = slot;
    row->TemplateId = templateId;
    // The mandatory parameters come first: with a MandatoryCount of 2, slots 1 and 2 are required
    // and slot 3 onwards is optional.
    row->Optional = slot > Keyword(directiveNumber).MandatoryCount;
    return row;
}

TWizLayout WizardRowsOf(int directiveNumber, bool editsVisualObject) {
    TWizLayout layout;
    // Leaves with an empty layout before the keyword tables are read with a number outside their
    // range.
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return layout;
    const TKeyword& keyword = Keyword(directiveNumber);
    for (int slot = 1; slot <= KeywordSlotCount; ++slot) {
        const int templateId = keyword.Templates[slot - 1];
        // Must be new for each slot; a message kept from an earlier slot would be appended again
        // for the next ones.
        QString message;
        std::optional<TWizRowSpec> row = WizardRowOf(directiveNumber, slot, templateId, message);
        if (!message.isEmpty()) layout.Messages.append(message);
        if (!row) continue;
        // WizardRowOf builds rectangle rows with the "Switch %" button in any case, so it is taken
        // off here for a visual object.
        if (editsVisualObject && row->IsRect()) {
            std::erase_if(row->Buttons, [](const TWizButtonSpec& button) { return button.Kind == TWizButtonKind::SwitchPercent; });
        }
        layout.Rows.push_back(std::move(*row));
    }
    return layout;
}

// A letter already there in either case leaves the flags alone: adding "B" to "bn" gives "bn".
// Otherwise it goes to the end, as it was given.
QString AddFlagLetter(const QString& flags, QChar letter) {
    return HasFlagLetter(flags, letter) ? flags : flags + letter;
}

// Takes out the first match in either case and keeps the order of the rest: "Bn" without "b" gives
// "n".
QString RemoveFlagLetter(const QString& flags, QChar letter) {
    QString result = flags;
    const qsizetype at = result.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0) result.remove(at, 1);
    return result;
}

bool HasFlagLetter(const QString& flags, QChar letter) { return flags.contains(letter, Qt::CaseInsensitive); }

// The first match wins when items differ only in case.
int ChoiceIndexOf(const QStringList& items, const QString& text) {
    for (int index = 0; index < items.size(); ++index)
        if (items[index].compare(text, Qt::CaseInsensitive) == 0) return index;
    return -1;
}

// Only the sign of delta counts, so one call moves by one however far the wheel turned: "50%" with
// 120 gives "51%", with -120 "49%".
std::optional<QString> WheelStepText(const QString& text, int delta) {
    const bool percent = text.endsWith(u'%');
    // The conversion also fails on an empty text, so "" and a lone "%" give nothing, like "1.5" or
    // a word.
    bool isInteger = false;
    const qlonglong value = QStringView(text).chopped(percent ? 1 : 0).toLongLong(&isInteger);
    if (!isInteger) return std::nullopt;
    return QString::number(delta > 0 ? value + 1 : value - 1) + (percent ? QStringLiteral("%") : QString());
}

// The syntax text's parameters are its ", "-separated items, so each item is one field of the
// wizard; "{" opens the optional ones.
QString WizardHintHtml(int directiveNumber, int boldIndex) {
    const QString syntax = DirectiveSyntaxText(directiveNumber);
    const qsizetype equals = syntax.indexOf(u'=');
    // A syntax text without "=" has no parameters to mark up.
    if (equals < 0) return syntax.toHtmlEscaped();
    QString html = syntax.left(equals + 1).toHtmlEscaped();
    // The split works on the plain text, and each piece is escaped afterwards, so the tags added
    // below are the only markup in the result.
    const QStringList items = syntax.mid(equals + 1).split(QStringLiteral(", "));
    bool optional = false;
    for (int index = 0; index < items.size(); ++index) {
        if (index > 0) html += QStringLiteral(", ");
        const QString& item = items[index];
        // Once an item opens with "{" the flag stays set to the end: in "a, {b, c}" both b and c
        // turn italic, although only b carries the brace.
        optional = optional || item.startsWith(u'{');
        QString piece = item.toHtmlEscaped();
        // Bold goes inside italics, so an optional parameter at boldIndex shows both; -1 matches
        // no index.
        if (index == boldIndex) piece = QStringLiteral("<b>") + piece + QStringLiteral("</b>");
        if (optional) piece = QStringLiteral("<i>") + piece + QStringLiteral("</i>");
        html += piece;
    }
    return html;
}

}  // namespace tavomir
