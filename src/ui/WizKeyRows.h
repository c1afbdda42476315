// The rows of the directive wizard as the parameter templates ask for them (fields, captions,
// choice groups, flag boxes, buttons and where each sits), and the small rules its controls
// follow (flag letters, choices, the wheel step); nothing here needs a window.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavomir {

// Every row is this high; columns are 160 px apart.
inline constexpr int WizRowHeight = 50;

enum class TWizButtonKind { PickColor, PickGradient, Empty, ChooseFont, Browse, SetRange, PickPoint, PickRect, SwitchPercent };

// What a "Browse" button asks for.
enum class TWizBrowseKind { None, ScriptFile, Folder, HtmlFile, PictureOpen, PictureSave, PdfSave, PdfOpen, RtfFile };

struct TWizFieldSpec {
    QString Caption;
    int Column = 1;  // 1-based
    int Width = 1;   // in units of 64 px
};

struct TWizButtonSpec {
    TWizButtonKind Kind = TWizButtonKind::PickColor;
    int Column = 2;
    // 0 centred, 1 top half, 2 bottom half, 3 to 5 the three thirds.
    int Position = 0;
    QString Caption() const;
};

struct TWizRowSpec {
    int Slot = 0;  // 1-based template slot of the directive
    int TemplateId = 0;
    bool Optional = false;
    std::vector<TWizFieldSpec> Fields;
    // A choice group: its items, how many columns they take and the column it sits in.
    QStringList Choices;
    int ChoiceColumns = 0;
    int ChoiceColumn = 2;
    std::vector<TWizButtonSpec> Buttons;
    TWizBrowseKind Browse = TWizBrowseKind::None;
    // One check box per flag letter, "B) Bold" style, from column 2.
    QStringList Flags;
    // The deck's HTML font names in a list in column 3.
    bool HtmlFontList = false;
    bool IsPoint() const { return HasButton(TWizButtonKind::PickPoint); }
    bool IsRect() const { return HasButton(TWizButtonKind::PickRect); }
    bool HasButton(TWizButtonKind kind) const;
};

struct TWizLayout {
    std::vector<TWizRowSpec> Rows;
    // "please contact the author" messages of templates that gave no row.
    QStringList Messages;
};

// The rows of directive 1..190 (none for any other number). A visual object edited by the wizard
// has no "Switch %" button.
TWizLayout WizardRowsOf(int directiveNumber, bool editsVisualObject);
// The row of one template in a slot; nothing for template 0 or an unknown one (the message says
// which).
std::optional<TWizRowSpec> WizardRowOf(int directiveNumber, int slot, int templateId, QString& message);

// Flag boxes: the box's letter is the first character of its caption; letters compare ignoring case.
QString AddFlagLetter(const QString& flags, QChar letter);
QString RemoveFlagLetter(const QString& flags, QChar letter);
bool HasFlagLetter(const QString& flags, QChar letter);
// The index of the item equal to the text ignoring case, or -1.
int ChoiceIndexOf(const QStringList& items, const QString& text);
// Ctrl and the wheel on an integer field, optionally followed by "%": one up for a positive delta,
// one down otherwise, the "%" kept; nothing for any other text.
std::optional<QString> WheelStepText(const QString& text, int delta);

// The syntax hint as rich text: the directive's name, "=" and its parameters, the optional ones
// in italics, the parameter at boldIndex (0-based, -1 for none) in bold.
QString WizardHintHtml(int directiveNumber, int boldIndex);

}  // namespace tavomir
