// Inserting into the script from the main window: the clipboard insertion and its direct form,
// the directive and function menus, the "Insert >" menu and each picker's line, with dialogs
// that answer from the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

#include "deck/TDeck.h"
#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"
#include "vocabulary/Vocabulary.h"
#include "vocabulary/VocabularyTables.h"
#include "ui/TMainEditorView.h"
#include "ui/TRunSwitches.h"
#include "ui/TInsertCommands.h"

namespace tavomir {
namespace {

// The pickers' dialogs answer what the test set and remember what they were shown.
class TRecordingPickers : public IScriptPickers {
public:
    // These four are the answers. An empty optional stands for a cancelled dialog, which is also
    // how each starts, so a test sets its answer before it triggers the action.
    std::optional<TFontChoice> Font;
    std::optional<QString> Gradient;
    std::optional<TSymbolChoice> Symbol;
    std::optional<TLabelPick> Label;
    QString ShownCaption;
    QString ShownGradient;
    QString ShownSymbolFont;
    // Starts at -1, so that finding mode 0 later proves the picker was really called.
    int ShownSymbolMode = -1;
    TLabelPickRequest ShownLabels;
    // Kept only to compare with the window's current deck; it stays null until the gradient picker
    // is called.
    const TDeck* ShownDeck = nullptr;

    std::optional<TFontChoice> ChooseFont(QWidget*) override { return Font; }
    std::optional<QString> PickGradient(QWidget*, TDeck* deck, const QString& gradientText) override {
        ShownDeck = deck;
        ShownGradient = gradientText;
        return Gradient;
    }
    std::optional<TSymbolChoice> PickSymbol(QWidget*, const QString& caption, const QString& fontName, int mode) override {
        ShownCaption = caption;
        ShownSymbolFont = fontName;
        ShownSymbolMode = mode;
        return Symbol;
    }
    std::optional<TLabelPick> PickLabel(QWidget*, const TLabelPickRequest& request) override {
        ShownLabels = request;
        return Label;
    }
};

// File dialogs choose as the fixture's do; the colour picker answers Colour.
class TColourDialogs : public TChoosingDialogs {
public:
    // Empty stands for a cancelled colour picker, as with the script pickers.
    std::optional<QString> Colour;
    QString ShownColour;
    const TDeck* ShownDeck = nullptr;
    std::optional<QString> PickColor(const QString& colorText, const TDeck* editorDeck) override {
        ShownColour = colorText;
        ShownDeck = editorDeck;
        return Colour;
    }
};

// Kind keeps its default, and the picked text is then inserted as it stands.
TLabelPick PlainPick(const QString& text) {
    TLabelPick pick;
    pick.Text = text;
    return pick;
}

// Asks for one ICON line per key of the label. The key width is a text, so a test can also pass
// one that is no number.
TLabelPick IconPick(const QString& labelName, const QString& keyWidth) {
    TLabelPick pick;
    pick.Kind = TLabelPickKind::IconLines;
    pick.LabelName = labelName;
    pick.KeyWidth = keyWidth;
    return pick;
}

// Asks for one HTMLIMAGE line per tag found in the label's text. The tags carry the opening and
// closing mark, followed by the three fields that end each line.
TLabelPick HtmlImagePick(const QString& labelName, const THtmlImageTags& tags) {
    TLabelPick pick;
    pick.Kind = TLabelPickKind::HtmlImageLines;
    pick.LabelName = labelName;
    pick.Tags = tags;
    return pick;
}

// Runs a real main window whose dialogs are replaced by the recorders above. Tests set an answer,
// fill the editor, trigger an action by its name and compare the editor's text.
class InsertIntoScriptTest : public MainWindowTest {
protected:
    TfrmMain& Start() {
        TfrmMain& window = StartWindow();
        window.Module().SetDialogs(&Colours);
        window.Inserts().SetScriptPickers(&Pickers);
        // Ends in a slash because tests put file names straight after it.
        WorkFolder = Folder.path() + u'/';
        window.CurrentDeck()->Document().WorkFolder = WorkFolder;
        return window;
    }
    TScriptEditor& Editor() { return *Window->CurrentEditor(); }
    void Trigger(const char* action) { Window->Action(QString::fromLatin1(action))->trigger(); }
    // The editor holds text with the caret at its end.
    void SetText(const QString& text) {
        Editor().setText(text);
        // Insertion happens at the caret, so placing it behind the last character makes the
        // inserted text follow what is there. The last line has no line end, so its length is the
        // end column.
        Editor().setCursorPosition(Editor().lines() - 1, static_cast<int>(Editor().text(Editor().lines() - 1).size()));
    }
    // Written as line:index pairs counted from 0, so "0:6-0:13" is seven characters of the first
    // line.
    QString Selection() {
        int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
        Editor().getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        return QStringLiteral("%1:%2-%3:%4").arg(lineFrom).arg(indexFrom).arg(lineTo).arg(indexTo);
    }

    TRecordingPickers Pickers;
    TColourDialogs Colours;
    QString WorkFolder;
};

TEST_F(InsertIntoScriptTest, InsertTextPastesAndGivesTheClipboardItsTextBack) {
    Start();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("earlier"));
    SetText(QStringLiteral("A=1"));
    // Selects the "1" behind the equals sign; inserting replaces a selection, so "22" takes its
    // place.
    Editor().setSelection(0, 2, 0, 3);
    Window->Inserts().InsertText(&Editor(), QStringLiteral("22"));
    EXPECT_EQ(Editor().text(), "A=22");
    EXPECT_EQ(clipboard->text(), "earlier");

    // With nothing on the clipboard beforehand, the inserted text must not remain there either.
    clipboard->clear();
    // The parts are inserted one after the other in the order of the arguments, each behind the
    // one before.
    Window->Inserts().InsertText2(&Editor(), QStringLiteral(",3"), QStringLiteral(",4"));
    Window->Inserts().InsertText3(&Editor(), QStringLiteral(",5"), QStringLiteral(",6"), QStringLiteral(",7"));
    EXPECT_EQ(Editor().text(), "A=22,3,4,5,6,7");
    EXPECT_TRUE(clipboard->mimeData() == nullptr || !clipboard->mimeData()->hasText()) << clipboard->text().toStdString();
    // Each text is its own paste: one undo takes back the last alone.
    Editor().undo();
    EXPECT_EQ(Editor().text(), "A=22,3,4,5,6");
}

TEST_F(InsertIntoScriptTest, PasteModeAltWritesWithoutTouchingTheClipboard) {
    // The setting is stored before the window is created, so the window already finds it.
    ASSERT_TRUE(WriteIniBool(QStringLiteral("main"), QStringLiteral("paste_mode_alt"), true));
    Start();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    // The spy is created after the test's own setText, so any change it counts would come from the
    // insertion.
    QSignalSpy changes(clipboard, &QClipboard::dataChanged);
    SetText(QStringLiteral("A=1"));
    Editor().setSelection(0, 2, 0, 3);
    Window->Inserts().InsertText3(&Editor(), QStringLiteral("7"), QStringLiteral(",8"), QStringLiteral(",9"));
    EXPECT_EQ(Editor().text(), "A=7,8,9");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(clipboard->text(), "kept");
    // Here too each part is its own undo step: only ",9" goes.
    Editor().undo();
    EXPECT_EQ(Editor().text(), "A=7,8");
}

// The role the core calls (visual block, card point) inserts the same way.
TEST_F(InsertIntoScriptTest, TheDeckRoleInsertsIntoTheDecksEditor) {
    Start();
    QApplication::clipboard()->setText(QStringLiteral("earlier"));
    SetText(QStringLiteral("X"));
    Window->EditorView().InsertText(*Window->CurrentDeck(), QStringLiteral("YZ"));
    EXPECT_EQ(Editor().text(), "XYZ");
    EXPECT_EQ(QApplication::clipboard()->text(), "earlier");
}

TEST_F(InsertIntoScriptTest, TheMenusInsertADirectiveWithoutTemplatesAndAFunctionWithItsBracket) {
    Start();
    // Looks for a directive whose template ids are all 0, instead of naming one, so the test
    // follows the table. Such a directive has nothing to fill in behind its equals sign.
    const auto bare = std::find_if(KeywordTable.begin(), KeywordTable.end(), [](const TKeyword& keyword) {
        return std::all_of(keyword.Templates.begin(), keyword.Templates.end(), [](auto id) { return id == 0; });
    });
    // Without this check the next line would read past the end of the table if every directive had
    // a template.
    ASSERT_NE(bare, KeywordTable.end());
    const QString name = QString::fromUtf16(bare->Name);
    QMenu* directives = Window->findChild<QMenu*>(QStringLiteral("popEditDir"));
    QMenu* functions = Window->findChild<QMenu*>(QStringLiteral("popEditFun"));
    ASSERT_TRUE(directives != nullptr && functions != nullptr);
    // The item, also in a submenu (the directives sit in one per letter).
    const std::function<QAction*(QMenu*, const QString&)> item = [&item](QMenu* menu, const QString& caption) -> QAction* {
        // Searches depth first and stops at the first match. A submenu without the caption gives
        // null, and the search goes on with the next action.
        for (QAction* action : menu->actions()) {
            if (action->text() == caption) return action;
            if (action->menu() != nullptr)
                if (QAction* inner = item(action->menu(), caption)) return inner;
        }
        return nullptr;
    };
    QAction* directive = item(directives, name);
    QAction* function = item(functions, QStringLiteral("CALC"));
    ASSERT_TRUE(directive != nullptr && function != nullptr);
    SetText(QString());
    directive->trigger();
    // The caret is left behind the equals sign, which is why the function chosen next lands there
    // and gives "=CALC(".
    EXPECT_EQ(Editor().text(), name + u'=');
    function->trigger();
    EXPECT_EQ(Editor().text(), name + QStringLiteral("=CALC("));
}

TEST_F(InsertIntoScriptTest, TheInsertMenuOpensAtTheInsertButtonWithThePickers) {
    Start();
    QMenu* menu = Window->Inserts().InsertMenu();
    ASSERT_NE(menu, nullptr);
    Trigger("actInsert");
    ASSERT_TRUE(menu->isVisible());
    QStringList captions;
    for (QAction* action : menu->actions()) {
        if (action->menu() == nullptr) {
            captions.append(action->text());
            continue;
        }
        // A submenu is flattened into one caption with its entries in brackets, such as "Font
        // (Font/HTMLfont)", so a single list covers both levels.
        QStringList inner;
        for (QAction* innerAction : action->menu()->actions()) inner.append(innerAction->text());
        captions.append(action->text() + QStringLiteral(" (") + inner.join(u'/') + u')');
    }
    // The comparison covers wording and order, so any entry added, renamed or moved has to be
    // changed here as well.
    EXPECT_EQ(captions, QStringList({"Label", "Frame", "Color", "Gradient", "Expression", "Image", "Font (Font/HTMLfont)", "Symbol",
                                     "Game icons", "Link", "Folder", "Include (Include script/Create script/Open all)",
                                     "Auto layout (Black/white/Color/White/black/Black/white (random)/Color (random)/"
                                     "White/black (random))",
                                     "Convert TEXT in HTMLTEXT", "\"Lorem ipsum\" text", "Validation check (Missing labels/Missing fonts)",
                                     "Image as encoding", "PDF module as script (With names in text/Without names in text)",
                                     "List of object frames"}));
    const auto* button = Window->findChild<QPushButton*>(QStringLiteral("btnInsert"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Insert >");
    EXPECT_TRUE(button->isEnabled());
    // The popup is closed by hand, since no entry was chosen that would have closed it.
    menu->close();
}

TEST_F(InsertIntoScriptTest, FontPickersWriteFontAndNumberedHtmlFontLines) {
    Start();
    // Of the four flags the first two are set, which gives the style BI; black is written as
    // #000000.
    Pickers.Font = TFontChoice{QStringLiteral("Arial"), 12, true, true, false, false, Qt::black};
    SetText(QString());
    // Both HTML font lines use the same choice but get the names font1 and font2; the plain FONT
    // line has no name. The newline after the first two starts a new line for the next pick.
    for (const char* action : {"actPickHTMLfont", "actPickHTMLfont", "actPickFont"}) {
        Trigger(action);
        if (QLatin1String(action) != QLatin1String("actPickFont")) SetText(Editor().text() + u'\n');
    }
    EXPECT_EQ(Editor().text(), "HTMLFONT=font1,\"Arial\",12,BI,#000000\nHTMLFONT=font2,\"Arial\",12,BI,#000000\n"
                               "FONT=\"Arial\",12,BI,#000000");
    // A cancelled dialog uses up no number. After font1 and font2 the next line is font3, although
    // the editor was emptied in between, so the count does not come from the script's text.
    Pickers.Font.reset();
    Trigger("actPickHTMLfont");
    Pickers.Font = TFontChoice{QStringLiteral("Arial"), 8, false, false, false, false, Qt::black};
    SetText(QString());
    Trigger("actPickHTMLfont");
    EXPECT_EQ(Editor().text(), "HTMLFONT=font3,\"Arial\",8,,#000000");
}

TEST_F(InsertIntoScriptTest, ImagesInTheWorkFolderAreWrittenByTheirNameInQuotes) {
    Start();
    // Climbs out of the work folder, so the picture lies beside it. A path outside is written in
    // full, one inside only by its name, and both in quotes.
    const QString other = QDir::cleanPath(Folder.path() + QStringLiteral("/../elsewhere.png"));
    const std::pair<QString, QString> cases[] = {
        {WorkFolder + QStringLiteral("pic.png"), QStringLiteral("\"pic.png\"")},
        {other, u'"' + other + u'"'},
    };
    for (const auto& [chosen, written] : cases) {
        Colours.Choice = chosen;
        SetText(QStringLiteral("IMAGE=1,"));
        Trigger("actPickImage");
        EXPECT_EQ(Editor().text(), QStringLiteral("IMAGE=1,") + written);
    }
    // An empty choice acts as a cancelled file dialog and leaves the line as it was.
    Colours.Choice.clear();
    SetText(QStringLiteral("IMAGE=1,"));
    Trigger("actPickImage");
    EXPECT_EQ(Editor().text(), "IMAGE=1,");
}

TEST_F(InsertIntoScriptTest, IncludeAndLinkWriteExistingFilesQuotedWhereNeeded) {
    Start();
    // These files have to exist, since include and link write nothing for a missing one. The image
    // picker accepts names that were never created.
    testing::WriteFile(WorkFolder + QStringLiteral("my deck.txt"), "CARDSIZE=6,9\n");
    testing::WriteFile(WorkFolder + QStringLiteral("deck.txt"), "CARDSIZE=6,9\n");
    testing::WriteFile(WorkFolder + QStringLiteral("data.csv"), "a\n1\n");
    struct TCase {
        const char* Action;
        QString Chosen;
        QString Written;
    };
    // Quotes appear only for the name with a blank: "my deck.txt" gets them, deck.txt does not.
    // The missing files expect an empty editor.
    const TCase cases[] = {
        {"actPickInclude", WorkFolder + QStringLiteral("my deck.txt"), QStringLiteral("INCLUDE=\"my deck.txt\"")},
        {"actPickInclude", WorkFolder + QStringLiteral("deck.txt"), QStringLiteral("INCLUDE=deck.txt")},
        {"actPickInclude", WorkFolder + QStringLiteral("missing.txt"), QString()},
        {"actPickLink", WorkFolder + QStringLiteral("data.csv"), QStringLiteral("LINK=data.csv")},
        {"actPickLink", WorkFolder + QStringLiteral("gone.csv"), QString()},
    };
    for (const TCase& row : cases) {
        Colours.Choice = row.Chosen;
        SetText(QString());
        Trigger(row.Action);
        EXPECT_EQ(Editor().text(), row.Written) << row.Chosen.toStdString();
    }
}

TEST_F(InsertIntoScriptTest, ColourPickerReplacesTheSelectionAndKeepsItsPlace) {
    Start();
    SetText(QStringLiteral("COLOR=#FF0000,red"));
    // "COLOR=" takes six places, so 6 to 13 covers #FF0000 and leaves ",red" outside.
    Editor().setSelection(0, 6, 0, 13);
    Colours.Colour = QStringLiteral("#00FF00");
    Trigger("actPickColor");
    EXPECT_EQ(Colours.ShownColour, "#FF0000");
    // With Auto build off the picker is given no deck.
    EXPECT_EQ(Colours.ShownDeck, nullptr);
    EXPECT_EQ(Editor().text(), "COLOR=#00FF00,red");
    // The new colour is selected afterwards, so the picker can be opened on it again at once.
    EXPECT_EQ(Selection(), "0:6-0:13");

    // Cancelled: the selected text stays as it was. A text that is no colour starts from black,
    // and with Auto build on the picker works for the deck's editor.
    Window->Switches().SetAutoBuild(true);
    // 14 to 17 is the word red, behind the comma at 13.
    Editor().setSelection(0, 14, 0, 17);
    Colours.Colour.reset();
    Trigger("actPickColor");
    EXPECT_EQ(Colours.ShownColour, "#000000");
    EXPECT_EQ(Colours.ShownDeck, Window->CurrentDeck());
    EXPECT_EQ(Editor().text(), "COLOR=#00FF00,red");
    EXPECT_EQ(Selection(), "0:14-0:17");
    Window->Switches().SetAutoBuild(false);
}

TEST_F(InsertIntoScriptTest, GradientPickerGetsTheSelectionAndReplacesIt) {
    Start();
    SetText(QStringLiteral("GRADIENT=1,0,0,6,9,#FF0000,#0000FF"));
    // "GRADIENT=" takes 9 places and "1,0,0,6,9," another 10, so the selection from 19 to 34 is
    // exactly the two colours with their comma.
    Editor().setSelection(0, 19, 0, 34);
    // No gradient answer is set yet, so this first call is a cancelled one: the picker still sees
    // the selection, but the text stays.
    Trigger("actPickGradient");
    EXPECT_EQ(Pickers.ShownDeck, Window->CurrentDeck());
    EXPECT_EQ(Pickers.ShownGradient, "#FF0000,#0000FF");
    EXPECT_EQ(Editor().text(), "GRADIENT=1,0,0,6,9,#FF0000,#0000FF");
    Pickers.Gradient = QStringLiteral("#000000,#FFFFFF");
    // Needs no new selection, because cancelling left the old one in place.
    Trigger("actPickGradient");
    EXPECT_EQ(Editor().text(), "GRADIENT=1,0,0,6,9,#000000,#FFFFFF");
    EXPECT_EQ(Selection(), "0:19-0:34");
}

TEST_F(InsertIntoScriptTest, SymbolPickerRemembersItsFontAndModeInTheSettings) {
    Start();
    SetText(QStringLiteral("TEXT=1,"));
    Pickers.Symbol = TSymbolChoice{QStringLiteral("\\65\\"), QStringLiteral("DejaVu Sans"), 1};
    Trigger("actPickSymbol");
    EXPECT_EQ(Pickers.ShownCaption, "Insert symbol");
    // With no earlier choice stored, the picker opens with Arial and mode 0.
    EXPECT_EQ(Pickers.ShownSymbolFont, "Arial");
    EXPECT_EQ(Pickers.ShownSymbolMode, 0);
    EXPECT_EQ(Editor().text(), "TEXT=1,\\65\\");
    // The settings are read once the window has ended, and the second window then has to pick them
    // up.
    EndWindow();
    EXPECT_EQ(ReadIniString(QStringLiteral("main"), QStringLiteral("symbol_font"), QString()), "DejaVu Sans");
    EXPECT_EQ(ReadIniString(QStringLiteral("main"), QStringLiteral("symbol_type"), QString()), "1");
    Start();
    // The picker is cancelled this time, so the font and mode it is shown can only come from the
    // stored settings.
    Pickers.Symbol.reset();
    Trigger("actPickSymbol");
    EXPECT_EQ(Pickers.ShownSymbolFont, "DejaVu Sans");
    EXPECT_EQ(Pickers.ShownSymbolMode, 1);
}

TEST_F(InsertIntoScriptTest, LabelPickerWritesTheTextOrTheIconAndHtmlImageLines) {
    Start();
    SetText(QStringLiteral("CARDSIZE=6,9\n[ICONS]=AB|BA|AB\n[TAGS]=\"x {a} y {b} {a}\"\n"));
    // Validating gives the deck its labels. The icon and image lines are made from these, so they
    // still work after the loop below has emptied the editor.
    Window->actValidateExecute();
    struct TCase {
        TLabelPick Pick;
        QString Written;
    };
    const THtmlImageTags tags{QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("P")};
    // With key width 1, AB|BA|AB holds only the keys A and B, and each gets one line however often
    // it occurs. The width "one" is no number and gives the same lines. In [TAGS] the tag {a}
    // occurs twice but is written once, and the picture's name drops the braces. The label's name
    // is found in any case and with or without its brackets; an unknown one writes nothing.
    const TCase cases[] = {
        {PlainPick(QStringLiteral("[ICONS]")), QStringLiteral("[ICONS]")},
        {IconPick(QStringLiteral("[icons]"), QStringLiteral("1")), QStringLiteral("ICON=,A,A.png\nICON=,B,B.png\n")},
        {IconPick(QStringLiteral("ICONS"), QStringLiteral("one")), QStringLiteral("ICON=,A,A.png\nICON=,B,B.png\n")},
        {HtmlImagePick(QStringLiteral("[TAGS]"), tags), QStringLiteral("HTMLIMAGE=,{a},a.png,1,2,P\nHTMLIMAGE=,{b},b.png,1,2,P\n")},
        {IconPick(QStringLiteral("[NONE]"), QStringLiteral("1")), QString()},
    };
    for (const TCase& row : cases) {
        Pickers.Label = row.Pick;
        SetText(QString());
        Trigger("actPickLabel");
        EXPECT_EQ(Editor().text(), row.Written) << row.Pick.LabelName.toStdString();
    }
    EXPECT_EQ(Pickers.ShownLabels.Caption, "Insert label");
    EXPECT_FALSE(Pickers.ShownLabels.FrameMode);
    EXPECT_TRUE(Pickers.ShownLabels.Names.contains(QStringLiteral("[ICONS]"))) << Pickers.ShownLabels.Names.join(u' ').toStdString();
    // Names and values are parallel lists, so entry i of one belongs to entry i of the other.
    EXPECT_EQ(Pickers.ShownLabels.Names.size(), Pickers.ShownLabels.Values.size());
}

TEST_F(InsertIntoScriptTest, FramePickerOpensTheLabelDialogInFrameMode) {
    Start();
    SetText(QStringLiteral("TEXT=1,X,"));
    // A frame is picked through the same PickLabel call as a label; only the caption and FrameMode
    // tell the two apart.
    Pickers.Label = PlainPick(QStringLiteral("<A1>"));
    Trigger("actPickFrame");
    EXPECT_EQ(Pickers.ShownLabels.Caption, "Insert frame");
    EXPECT_TRUE(Pickers.ShownLabels.FrameMode);
    EXPECT_EQ(Editor().text(), "TEXT=1,X,<A1>");
    // Cancelling leaves the frame inserted before, and adds nothing.
    Pickers.Label.reset();
    Trigger("actPickFrame");
    EXPECT_EQ(Editor().text(), "TEXT=1,X,<A1>");
}

// F2 ("(F2)" on its button) leaves an empty line alone and refuses a comment line.
TEST_F(InsertIntoScriptTest, F2RefusesACommentLineAndLeavesAnEmptyLineAlone) {
    Start();
    const auto* button = Window->findChild<QPushButton*>(QStringLiteral("btnModify"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "(F2)");
    const QString refusal = QStringLiteral("Unrecognized keyword");
    SetText(QStringLiteral("\n"));
    // SetText leaves the caret at the end, so it is moved to the first line, which is empty.
    Editor().setCursorPosition(0, 0);
    Trigger("actModify");
    EXPECT_EQ(Window->LogText().count(refusal), 0);
    SetText(QStringLiteral("; a note"));
    Trigger("actModify");
    // The log is counted as a whole: none after the empty line and one now, so the comment line
    // caused this message.
    EXPECT_EQ(Window->LogText().count(refusal), 1);
    EXPECT_EQ(Editor().text(), "; a note");
}

}  // namespace
}  // namespace tavomir
