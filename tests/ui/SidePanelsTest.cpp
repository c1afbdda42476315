// The main window's side panels: the built-in hint strips and "hints_log", the tag list with the
// card flip, the to-do and version lists, log navigation and the panels' places.
#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "deck/ScriptVersions.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "deck/host/TLog.h"
#include "platform/WorkbookFiles.h"
#include "ui/BuiltInHints.h"
#include "ui/DataVersionTimes.h"
#include "ui/MainWindowFixture.h"
#include "ui/THintStrips.h"
#include "ui/TLogMemo.h"
#include "ui/TScriptEditor.h"
#include "ui/TTagListDelegate.h"
#include "ui/TTagPanel.h"
#include "ui/TCustomPanel.h"
#include "ui/TLeftBar.h"
#include "ui/TLogNavigation.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainHintPanel.h"
#include "ui/TSidePanels.h"
#include "ui/TScriptFiles.h"
#include "ui/TWindowConfiguration.h"

namespace tavomir {
namespace {

using SidePanelsTest = MainWindowTest;

QString S(const char* text) { return QString::fromUtf8(text); }

// Character n of the 20 in the string stands for hint n, and a 1 marks it as dismissed. Numbers
// outside 1 to 20 count as not pending. The setting is written before the window starts, so that
// the window finds it there.
TEST_F(SidePanelsTest, AHintsLogOfNineteenZerosAndAOneMarksOnlyHintTwenty) {
    ASSERT_TRUE(WriteIniString(S("main"), S("hints_log"), S("00000000000000000001")));
    TfrmMain& window = StartWindow();
    for (int hint = 1; hint <= 19; ++hint) EXPECT_TRUE(window.Hints().IsHintPending(hint)) << hint;
    EXPECT_FALSE(window.Hints().IsHintPending(20));
    EXPECT_FALSE(window.Hints().IsHintPending(0));
    EXPECT_FALSE(window.Hints().IsHintPending(21));
}

// Neither the second request for hint 12 nor the one for hint 21, which has no text, adds a strip.
TEST_F(SidePanelsTest, AHintShownTwiceGivesOneStripAndDismissingItIsKeptAtExit) {
    TfrmMain& window = StartWindow();
    window.Hints().ShowHintPanel(12);
    window.Hints().ShowHintPanel(12);
    window.Hints().ShowHintPanel(21);
    ASSERT_EQ(window.HintStrips().ShownTexts(), QStringList{BuiltInHintText(12)});
    window.Hints().ShowHintPanel(3);
    EXPECT_EQ(window.HintStrips().ShownTexts(), (QStringList{BuiltInHintText(12), BuiltInHintText(3)}));
    // The index counts the strips on show, not the hints: strip 0 is hint 12, shown first, and
    // hint 3 moves up once it is gone.
    window.HintStrips().DismissButton(0)->click();
    EXPECT_EQ(window.HintStrips().ShownTexts(), QStringList{BuiltInHintText(3)});
    EXPECT_FALSE(window.Hints().IsHintPending(12));
    EXPECT_TRUE(window.Hints().IsHintPending(3));
    // The log of dismissed hints is read after the window has ended, since it is saved at exit.
    // Hint 12 gives eleven zeros, a 1 and eight zeros.
    EndWindow();
    EXPECT_EQ(ReadIniString(S("main"), S("hints_log"), QString()), S("00000000000100000000"));
}

TEST_F(SidePanelsTest, TheRightButtonOnDismissClosesAllStripsDismissingNoneAndAResetBringsHintsBack) {
    TfrmMain& window = StartWindow();
    window.Hints().ShowHintPanel(5);
    window.Hints().ShowHintPanel(6);
    QTest::mouseClick(window.HintStrips().DismissButton(0), Qt::RightButton);
    // Pending events are handled before the strips are looked at, so that a removal put off to the
    // event loop has happened too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.HintStrips().ShownTexts().isEmpty());
    EXPECT_TRUE(window.Hints().IsHintPending(5));
    EXPECT_TRUE(window.Hints().IsHintPending(6));
    // Hint 5 can be shown again because the right click closed its strip without marking it. The
    // left click that follows does mark it, which gives ResetHints something to undo.
    window.Hints().ShowHintPanel(5);
    window.HintStrips().DismissButton(0)->click();
    EXPECT_FALSE(window.Hints().IsHintPending(5));
    window.Hints().ResetHints();
    EXPECT_TRUE(window.Hints().IsHintPending(5));
}

// The switch overrides the single marks: hint 1 has not been dismissed here, yet it is not
// pending, and ShowFirstHint adds no strip.
TEST_F(SidePanelsTest, WithHintsDisabledNoHintIsPendingAndTheFirstShowingShowsNone) {
    ASSERT_TRUE(WriteIniString(S("main"), S("hints_enabled"), S("0")));
    TfrmMain& window = StartWindow();
    EXPECT_FALSE(window.Hints().IsHintPending(1));
    window.Hints().ShowFirstHint();
    EXPECT_TRUE(window.HintStrips().ShownTexts().isEmpty());
}

TEST_F(SidePanelsTest, TheFirstShowingShowsHintOneAndValidationShowsTheEnginesHints) {
    TfrmMain& window = StartWindow();
    window.Hints().ShowFirstHint();
    EXPECT_EQ(window.HintStrips().ShownTexts(), QStringList{BuiltInHintText(1)});
    // Setting BORDER twice is what makes the engine ask for hint 10 during validation. The check
    // uses contains because hint 1 is still on show and other hints may join it.
    window.CurrentEditor()->setText(S("CARDSIZE=6,9\nBORDER=RECTANGLE\nBORDER=NONE\n"));
    window.actValidateExecute();
    EXPECT_TRUE(window.HintStrips().ShownTexts().contains(BuiltInHintText(10))) << window.LogText().toStdString();
}

// Ten built cards; cards 1-4 pair with 6-9 as DUPLEX would pair them, card 5 stays alone.
class TagListTest : public SidePanelsTest {
protected:
    TfrmMain& StartBuilt() {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
        window.actValidateExecute();
        window.actBuildExecute();
        // The map puts each card number in its own place, so the two ranges name the cards
        // directly: 1 pairs with 6, 2 with 7, 3 with 8 and 4 with 9. Card 10 has no partner
        // either.
        std::vector<int> cardMap;
        for (int card = 1; card <= 10; ++card) cardMap.push_back(card);
        window.CurrentDeck()->RecordFlipPairs(cardMap, S("1-4"), S("6-9"));
        return window;
    }
    // The deck's own current card, read apart from the list's selection, so that tests can check
    // that both have moved together.
    static int CurrentCard(TfrmMain& window) { return window.CurrentDeck()->CardStore().GetCurrentCardNum(); }
};

TEST_F(TagListTest, TheTagListShowsOneLinePerCardAndAClickMovesToItsCard) {
    TfrmMain& window = StartBuilt();
    QListWidget* tags = window.SidePanels().TagPanel().TagList();
    ASSERT_EQ(tags->count(), 10);
    EXPECT_EQ(tags->item(3)->text(), S("CARD 4"));
    // Rows count from 0 and cards from 1, so row 3 is card 4. Selecting the row is a separate step
    // from the click handler, which is what moves the deck to the card.
    window.SidePanels().TagPanel().SelectTagIndex(3);
    // A leftover return card is planted here. The click must clear it to 0, or the next flip would
    // go back to card 9 instead of to the partner of the card just chosen.
    window.CurrentDeck()->Cards().FlipReturnCard = 9;
    window.SidePanels().lboTagListClick();
    EXPECT_EQ(CurrentCard(window), 4);
    EXPECT_EQ(window.CurrentDeck()->Cards().FlipReturnCard, 0);
    window.SidePanels().lboTagListDblClick();
    EXPECT_TRUE(window.SidePanels().TagPanel().IsTagListSorted());
    EXPECT_EQ(tags->item(2)->text(), S("CARD 2"));  // "CARD 10" sorts before it as text
}

// FlipReturnCard decides which way a flip goes. At 0 the flip goes to the partner and stores the
// card it left: row 1 is card 2, its partner is card 7 in row 6, and 2 is stored. When a card is
// stored, the next flip returns to it and sets the field back to 0.
TEST_F(TagListTest, ACardFlipGoesToThePartnerAndASecondFlipReturns) {
    TfrmMain& window = StartBuilt();
    window.SidePanels().TagPanel().SelectTagIndex(1);
    window.Action(S("actCardFlip"))->trigger();
    EXPECT_EQ(window.SidePanels().TagPanel().SelectedTagIndex(), 6);
    EXPECT_EQ(CurrentCard(window), 7);
    EXPECT_EQ(window.CurrentDeck()->Cards().FlipReturnCard, 2);
    window.SidePanels().actCardFlipExecute();
    EXPECT_EQ(window.SidePanels().TagPanel().SelectedTagIndex(), 1);
    EXPECT_EQ(CurrentCard(window), 2);
    EXPECT_EQ(window.CurrentDeck()->Cards().FlipReturnCard, 0);

    window.SidePanels().TagPanel().SelectTagIndex(4);
    // The click makes card 5 current before the flip, so the two checks after it show that a card
    // without a partner leaves both the row and the deck's card as they were.
    window.SidePanels().lboTagListClick();
    window.SidePanels().actCardFlipExecute();  // card 5 has no partner
    EXPECT_EQ(window.SidePanels().TagPanel().SelectedTagIndex(), 4);
    EXPECT_EQ(CurrentCard(window), 5);
}

// Row 2 is card 3, whose partner is card 8 in row 7. The card to return to is card 1, the one
// selected before the flip, and not card 3 under the mouse.
TEST_F(TagListTest, TheRightButtonFlipsTheCardUnderTheMouse) {
    TfrmMain& window = StartBuilt();
    QListWidget* tags = window.SidePanels().TagPanel().TagList();
    window.SidePanels().TagPanel().SelectTagIndex(0);
    const QPoint onCardThree = tags->visualItemRect(tags->item(2)).center();
    window.SidePanels().lboTagListMouseUp(Qt::RightButton, onCardThree);
    EXPECT_EQ(window.SidePanels().TagPanel().SelectedTagIndex(), 7);
    EXPECT_EQ(CurrentCard(window), 8);
    EXPECT_EQ(window.CurrentDeck()->Cards().FlipReturnCard, 1);
}

TEST_F(TagListTest, TheRightButtonOnTheListFlipsWithoutSelectingTheLineUnderIt) {
    TfrmMain& window = StartBuilt();
    window.show();
    QListWidget* tags = window.SidePanels().TagPanel().TagList();
    window.SidePanels().TagPanel().SelectTagIndex(0);
    // The click goes to the viewport, because that is the widget of an item view which receives
    // the mouse, and visualItemRect gives its coordinates. Unlike a direct call of the handler,
    // this also runs the list's own mouse handling, which could select the line on the press. The
    // return card would then be 4 instead of 1.
    QTest::mouseClick(tags->viewport(), Qt::RightButton, {}, tags->visualItemRect(tags->item(3)).center());
    EXPECT_EQ(window.SidePanels().TagPanel().SelectedTagIndex(), 8);  // card 4's partner, flipped from card 1
    EXPECT_EQ(window.CurrentDeck()->Cards().FlipReturnCard, 1);
}

TEST_F(TagListTest, LinesOutsideThePrintRangeAreGreyAndTheOthersTakeTheEditorsColours) {
    TfrmMain& window = StartBuilt();
    window.CurrentDeck()->CardStore().SetPrintRange(S("2-3"));
    // The print range is set directly on the card store, so the list is refreshed by hand before
    // the painter is asked for its colours.
    window.SidePanels().RefreshTagList();
    const TTagListDelegate& painter = window.SidePanels().TagPanel().TagListPainter();
    const QPalette palette = window.SidePanels().TagPanel().TagList()->palette();
    EXPECT_EQ(painter.Back(), PackedColor(window.Settings().Colors.Back));
    EXPECT_EQ(painter.Front(), PackedColor(window.Settings().Colors.Front));
    EXPECT_EQ(painter.BackgroundOf(S("CARD 2"), palette), painter.Back());
    // The grey comes from the palette and not from the editor's colours: the disabled text colour
    // serves as the background of a line outside the range.
    EXPECT_EQ(painter.BackgroundOf(S("CARD 5"), palette), palette.color(QPalette::Disabled, QPalette::Text));
    // Right button on a card the print range leaves out does nothing.
    window.SidePanels().TagPanel().SelectTagIndex(0);
    window.SidePanels().lboTagListMouseUp(Qt::RightButton, window.SidePanels().TagPanel().TagList()->visualItemRect(window.SidePanels().TagPanel().TagList()->item(4)).center());
    EXPECT_EQ(window.SidePanels().TagPanel().SelectedTagIndex(), 0);
}

TEST_F(SidePanelsTest, TheToDoListFindsItsCommentAndTheToDoLineWritesOne) {
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = *window.CurrentEditor();
    editor.setText(S("CARDSIZE=6,9\n;TODO fix the border\n;todo more\n"));
    window.actValidateExecute();
    QListWidget* todo = window.SidePanels().TagPanel().TodoList();
    ASSERT_EQ(todo->count(), 2) << window.LogText().toStdString();
    todo->setCurrentRow(0);
    window.SidePanels().lboTodoListClick();
    EXPECT_EQ(editor.selectedText(), S("TODO fix the border"));
    todo->setCurrentRow(1);
    window.SidePanels().lboTodoListClick();
    EXPECT_EQ(editor.selectedText(), S("todo more"));

    // The editor is emptied first, so that the text afterwards is exactly what the action writes.
    editor.setText(QString());
    window.Action(S("actTodoLine"))->trigger();
    EXPECT_EQ(editor.text(), S(";TODO"));
}

// Two versions of the linked labels that differ for cards 2 and 7.
constexpr const char* ContextVersion = "[NAME]=a|X|c|d|e|f|Y|h\n[COST]=1|2|3|4|5|6|7|8";
// A value's place in its list is the card number: NAME differs at 2 (X against b) and at 7 (Y
// against g). COST is the same in both versions but still appears in the difference, with its
// values for those two cards, 2|7.
constexpr const char* ActiveVersion = "[NAME]=a|b|c|d|e|f|g|h\n[COST]=1|2|3|4|5|6|7|8";

// A difference needs two versions: the context version, set by SetContextVersion, and the active
// one, which is the checked line. The new version takes its values from the context version for
// the cards where the two differ.
TEST_F(SidePanelsTest, CreateDifferenceAddsTheContextValuesOfTheDifferingCards) {
    TfrmMain& window = StartWindow();
    TDeck& deck = *window.CurrentDeck();
    AddVersionAt(deck, S(ContextVersion), S("10:00:00"));
    AddVersionAt(deck, S(ActiveVersion), S("10:05:00"));
    // The versions were added straight to the deck, so the list has to be loaded before its rows
    // can be used.
    window.SidePanels().LoadVersionList();
    ASSERT_EQ(window.SidePanels().TagPanel().VersionList()->count(), 2);
    EXPECT_EQ(window.SidePanels().TagPanel().VersionList()->item(1)->text(), S("10:05:00"));

    // Three refusals in turn: no context version is set, then version 0 is set but none is
    // checked, then version 0 is both context and active. Each one logs its own message, and the
    // deck still holds two versions afterwards.
    window.SidePanels().actVersionDiffExecute();
    window.SidePanels().SetContextVersion(0);
    window.SidePanels().actVersionDiffExecute();
    window.SidePanels().CheckVersionItem(0);
    window.SidePanels().actVersionDiffExecute();
    const QString refusals = window.Log().GetText();
    EXPECT_TRUE(refusals.contains(S("You must select a version.")));
    EXPECT_TRUE(refusals.contains(S("You must have activated a version.")));
    EXPECT_TRUE(refusals.contains(S("You must select a different version than the active one.")));
    EXPECT_EQ(deck.Jobs().ScriptVersions().size(), 2u);

    window.SidePanels().CheckVersionItem(1);
    EXPECT_EQ(window.SidePanels().CheckedVersionIndex(), 1);
    window.SidePanels().actVersionDiffExecute();
    ASSERT_EQ(window.SidePanels().TagPanel().VersionList()->count(), 3);
    EXPECT_EQ(GetScriptVersionName(deck, 2), S("[NAME]=X|Y\n[COST]=2|7"));
    EXPECT_EQ(window.SidePanels().CheckedVersionIndex(), 1);  // the reload keeps the active version
    // The same difference again finds its version and activates it.
    window.SidePanels().actVersionDiffExecute();
    EXPECT_EQ(window.SidePanels().TagPanel().VersionList()->count(), 3);
    EXPECT_EQ(window.SidePanels().CheckedVersionIndex(), 2);
}

// The check marks exclude one another like radio buttons, except that the last one can also be
// cleared, which gives index -1. The state is set on the list items themselves, so this covers the
// list's reaction to a change and not CheckVersionItem.
TEST_F(SidePanelsTest, CheckingAVersionByHandUnchecksTheOthers) {
    TfrmMain& window = StartWindow();
    AddVersionAt(*window.CurrentDeck(), S(ContextVersion), S("10:00:00"));
    AddVersionAt(*window.CurrentDeck(), S(ActiveVersion), S("10:05:00"));
    window.SidePanels().LoadVersionList();
    QListWidget* versions = window.SidePanels().TagPanel().VersionList();
    versions->item(0)->setCheckState(Qt::Checked);
    versions->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(versions->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(window.SidePanels().CheckedVersionIndex(), 1);
    versions->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window.SidePanels().CheckedVersionIndex(), -1);
}

TEST_F(SidePanelsTest, ExportingAVersionWritesASheetNamedAfterItsTime) {
    TfrmMain& window = StartWindow();
    // The opened script supplies the folder and the first part of the export's name: deck.txt and
    // 14:03:59 give deck_14_03_59.xlsx beside the script.
    window.ScriptFiles().OpenScriptFile(WriteScript("deck.txt"));
    AddVersionAt(*window.CurrentDeck(), S(ContextVersion), S("14:03:59"));
    window.SidePanels().LoadVersionList();
    // No context version has been set yet, so this first export is refused with a message. Loading
    // the list does not choose a version by itself.
    window.SidePanels().actVersionExportExecute();
    EXPECT_TRUE(window.Log().GetText().contains(S("You must select a version.")));
    window.SidePanels().SetContextVersion(0);
    window.SidePanels().actVersionExportExecute();
    const QString fileName = Folder.filePath(S("deck_14_03_59.xlsx"));
    EXPECT_TRUE(window.Log().GetText().contains(S("Exported spreadsheet: ") + fileName)) << window.Log().GetText().toStdString();
    // The file is read back from disk, and the result is asserted before its value is used, so a
    // failed read stops the test with its reason.
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    ASSERT_TRUE(read) << read.Reason().toStdString();
    const TWorksheet* sheet = read.Value().FindSheet(S("14_03_59"));
    ASSERT_NE(sheet, nullptr);
    // One heading row and eight cards make 9 rows. Cell takes the row first, and with the headings
    // in row 0, row n holds card n: row 2 is card 2 with its value X.
    EXPECT_EQ(sheet->RowCount(), 9);
    EXPECT_EQ(sheet->Cell(0, 0)->Text, S("NAME"));
    EXPECT_EQ(sheet->Cell(2, 0)->Text, S("X"));
}

TEST_F(SidePanelsTest, ALogLineLeadsToItsScriptLineAndSelectsItsValue) {
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = *window.CurrentEditor();
    QStringList script;
    for (int line = 1; line <= 11; ++line) script.append(S("; line ") + QString::number(line) + S(" pic.png"));
    script.append(S("IMAGE=1, Pic.png, 0, 0, 6, 9"));
    editor.setText(script.join(u'\n'));
    window.Log().AddMessage(S("Deck error"));
    window.Log().AddMessage(S("3: Unknown label <nothing>"));
    window.Log().AddMessage(S("12: File not found <pic.png>"));
    // Lets the memo take over the new messages before its lines are searched.
    QCoreApplication::processEvents();
    const auto* memo = window.findChild<TLogMemo*>();
    // The message is looked up rather than assumed to be at a fixed row, since the log may already
    // hold lines from starting the window. The two messages added before it are then at logLine -
    // 1 and logLine - 2, which the assertion below keeps from being negative.
    const int logLine = static_cast<int>(memo->Lines().indexOf(S("12: File not found <pic.png>")));
    ASSERT_GE(logLine, 2);
    // "Deck error" names no script line, so there is nowhere to go and the call returns false.
    EXPECT_FALSE(window.LogNavigation().GotoLogLine(logLine - 2));
    ASSERT_TRUE(window.LogNavigation().GotoLogLine(logLine));
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    EXPECT_EQ(lineFrom, 11);
    EXPECT_EQ(editor.selectedText(), S("Pic.png"));
    // A line named by the log whose value is not there: the caret still goes to the line.
    EXPECT_FALSE(window.LogNavigation().GotoLogLine(logLine - 1));
    int caretLine = 0, caretIndex = 0;
    editor.getCursorPosition(&caretLine, &caretIndex);
    EXPECT_EQ(caretLine, 2);
    // "Label error" goes through the log to the first line it can follow.
    window.LogNavigation().actSearch_labellErrExecute();
    EXPECT_EQ(editor.selectedText(), S("Pic.png"));
}

TEST_F(SidePanelsTest, LabelErrorIsAvailableOnlyAfterAFailedValidation) {
    TfrmMain& window = StartWindow();
    QAction* labelError = window.Action(S("actSearch_labellErr"));
    auto* button = window.findChild<QPushButton*>(S("btnSearch_labelErr"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(labelError->isEnabled());
    // An ENDIF without an IF makes the validation fail. The action and its button are checked
    // separately, because the button has to follow the action's state in both directions.
    window.CurrentEditor()->setText(S("CARDSIZE=6,9\nENDIF\n"));
    window.actValidateExecute();
    EXPECT_TRUE(labelError->isEnabled()) << window.LogText().toStdString();
    EXPECT_TRUE(button->isEnabled());
    window.CurrentEditor()->setText(S("CARDSIZE=6,9\n"));
    window.actValidateExecute();
    EXPECT_FALSE(labelError->isEnabled());
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(SidePanelsTest, PanelsDockLeftRightOrHideAndKeepTheirWidths) {
    TfrmMain& window = StartWindow();
    TTagPanel& tags = window.SidePanels().TagPanel();
    auto* center = window.findChild<QWidget*>(S("pnCenter"));
    const auto* columns = qobject_cast<QBoxLayout*>(window.centralWidget()->layout());
    // The panel's place is judged against the editor's column, the direct member of the window's
    // layout. pnCenter lies inside that column, so its parent is the widget to look up.
    const QWidget* editorColumn = center->parentWidget();
    EXPECT_EQ(columns->indexOf(&tags), columns->indexOf(editorColumn) + 1);  // "tag_panel" 1 by default
    window.SidePanels().SetTagPanelPlace(0);
    EXPECT_EQ(columns->indexOf(&tags) + 1, columns->indexOf(editorColumn));
    window.SidePanels().SetTagPanelPlace(2);
    EXPECT_TRUE(tags.isHidden());
    // A place other than 0 for left and 1 for right hides the panel, as the out-of-range 7 shows.
    window.SidePanels().SetTagPanelPlace(7);
    EXPECT_TRUE(tags.isHidden());
    // At its designed width the window shows the panels as wide as set; a narrower window, as on
    // the small offscreen screen, narrows them.
    window.resize(1227, 731);
    window.SidePanels().SetTagPanelWidth(150);
    EXPECT_EQ(window.SidePanels().TagPanelWidth(), 150);
    EXPECT_EQ(tags.maximumWidth(), 150);
    window.CustomPanel().SetPlace(2);
    EXPECT_TRUE(window.findChild<QWidget*>(S("pnCustom"))->isHidden());
    // Both panels are hidden when their widths are set. A hidden panel still keeps its width, and
    // the width is saved when the window ends.
    window.CustomPanel().SetWidth(90);
    EXPECT_EQ(window.CustomPanel().Width(), 90);
    EndWindow();
    EXPECT_EQ(ReadIniString(S("main"), S("panel_tag_width"), QString()), S("150"));
    EXPECT_EQ(ReadIniString(S("main"), S("panel_custom_width"), QString()), S("90"));
}

TEST_F(SidePanelsTest, TheVersionListTakesTheLogsHeightWhenTheEditorAndLogAreResized) {
    TfrmMain& window = StartWindow();
    window.resize(1100, 760);
    window.show();
    QCoreApplication::processEvents();
    const auto* memo = window.findChild<TLogMemo*>();
    ASSERT_GT(memo->height(), 20);
    // The heights must differ beforehand, or the equality checked at the end would not show that
    // splCenterMoved brought it about. The handler is called directly in place of dragging the
    // splitter.
    ASSERT_NE(window.SidePanels().TagPanel().VersionList()->height(), memo->height());
    window.SidePanels().splCenterMoved();
    EXPECT_EQ(window.SidePanels().TagPanel().VersionList()->height(), memo->height());
}

TEST_F(SidePanelsTest, TheLeftBarsButtonsFollowItsRowsAndTakeTheFontSize) {
    TfrmMain& window = StartWindow();
    auto* bar = window.findChild<QWidget*>(S("pnLeft"));
    bar->resize(bar->width(), 660);
    // The window has not been shown, and Qt holds back the resize event of a hidden widget until
    // then, so the buttons are placed by an explicit call.
    window.LeftBar().PlaceButtons();
    const auto* setup = bar->findChild<QPushButton*>(S("btnSetup"));
    // At height 660 a row takes 660 / 22 = 30 pixels with a margin of 4, so row 22 starts at 4 +
    // 21 * 30 = 634 and row 2 at 4 + 30 = 34.
    EXPECT_EQ(setup->y(), 634);  // row 22
    EXPECT_EQ(setup->height(), 22);
    EXPECT_EQ(bar->findChild<QPushButton*>(S("btnOpen"))->y(), 34);  // row 2
    window.Configuration().SetButtonFontSize(*bar, 11);
    EXPECT_EQ(setup->font().pointSize(), 11);
    // The font size reaches the buttons inside the given bar. The label error button lies outside
    // it and must keep its own size.
    EXPECT_NE(window.findChild<QPushButton*>(S("btnSearch_labelErr"))->font().pointSize(), 11);
}

// Indexes count from 0. One past the end or below 0 gives an empty string instead of failing, so a
// caller can ask for a file without checking the count first.
TEST_F(SidePanelsTest, SavedFilesAreReadByIndex) {
    TfrmMain& window = StartWindow();
    window.Progress().AddSavedFile(S("/out/a.png"));
    window.Progress().AddSavedFile(S("/out/b.png"));
    EXPECT_EQ(window.Progress().SavedFileCount(), 2);
    EXPECT_EQ(window.Progress().GetSavedFile(1), S("/out/b.png"));
    EXPECT_EQ(window.Progress().GetSavedFile(2), QString());
    EXPECT_EQ(window.Progress().GetSavedFile(-1), QString());
    window.Progress().ClearSavedFiles();
    EXPECT_EQ(window.Progress().SavedFileCount(), 0);
}

}  // namespace
}  // namespace tavomir
