// The editor's insert menus and the custom panel made from the snippets file: which names and
// snippets get an item or a button, in which order, and where a new column or row starts.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/InsertMenus.h"
#include "ui/MainWindowFixture.h"
#include "ui/SnippetNames.h"
#include "ui/TScriptEditor.h"
#include "ui/WizKeyFixture.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

// Names "N00".."N59" shuffled, with "X" unknown: the sorted order and the column breaks.
TEST(InsertMenuNames, SortsKeepsKnownNamesAndBreaksColumns) {
    QStringList names{QStringLiteral("X")};
    for (int index = 59; index >= 0; --index) names.append(QStringLiteral("N%1").arg(index, 2, 10, QLatin1Char('0')));
    const auto numberOf = [](QStringView name) { return name.startsWith(u'N') ? name.mid(1).toInt() + 1 : 0; };
    const std::vector<TInsertMenuName> items = InsertMenuNames(names, numberOf);
    ASSERT_EQ(items.size(), 60u);
    std::vector<int> breaks;
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(items[index].Number, int(index) + 1);
        if (items[index].ColumnBreak) breaks.push_back(int(index));
    }
    // 16 names beside the edit items, then 25 per column.
    EXPECT_EQ(breaks, (std::vector<int>{16, 41}));
}

TEST(InsertMenuNames, VocabularyMenusHoldEveryNameWithItsNumber) {
    for (const auto& [items, expected] : {std::pair{DirectiveMenuNames(), KeywordCount},
                                          std::pair{FunctionMenuNames(), FunctionCount}}) {
        ASSERT_EQ(int(items.size()), expected);
        for (std::size_t index = 1; index < items.size(); ++index) EXPECT_LE(items[index - 1].Name, items[index].Name);
    }
    for (const TInsertMenuName& item : DirectiveMenuNames()) EXPECT_EQ(KeywordName(item.Number), item.Name);
}

struct TSnippetCase {
    const char* Text;
    std::vector<std::pair<QString, int>> Buttons;  // caption, row
};

TEST(SnippetNames, CustomButtonsFollowTheHeaderOrdinals) {
    const std::vector<TSnippetCase> cases{
        // Defaults: continuation lines count no ordinal.
        {"lLINK:LINK=data.xlsx\r\ntTEXT:FONT=Arial\r\nTEXT=1\r\niICON:ICON=,x\r\nIICONS:ICONS=1",
         {{"LINK", 1}, {"TEXT", 2}, {"ICON", 3}, {"ICONS", 4}}},
        // An empty name shows the letter; a ":" first is a continuation line.
        {"a:one\n:two\nB:three", {{"a", 1}, {"B", 2}}},
        // A header whose key is no letter still counts, but gives no button.
        {"1one:x\nzLast:y", {{"Last", 2}}},
        // The same ordinal cannot occur twice, but lower-case comes first within a row.
        {"Zup:1\naLow:2", {{"up", 1}, {"Low", 2}}},
        // A later header of the same letter replaces the earlier one.
        {"kOld:1\nkNew:2", {{"New", 2}}},
        // No colon at all: nothing.
        {"plain line\nanother", {}},
    };
    for (const TSnippetCase& test : cases) {
        std::vector<std::pair<QString, int>> buttons;
        for (const TCustomButtonPlace& place : CustomButtonPlaces(ParseSnippetNames(QString::fromUtf8(test.Text))))
            buttons.emplace_back(place.Caption, place.Row);
        EXPECT_EQ(buttons, test.Buttons) << test.Text;
    }
}

TEST(SnippetNames, SnippetsAfterTheTwentySecondGetNoButton) {
    QString text;
    for (int index = 0; index < 24; ++index) text += QChar(u'a' + index) + QStringLiteral(":x\n");
    const std::vector<TCustomButtonPlace> places = CustomButtonPlaces(ParseSnippetNames(text));
    ASSERT_EQ(places.size(), 22u);
    EXPECT_EQ(places.back().Caption, QStringLiteral("v"));
    EXPECT_EQ(places.back().Row, 22);
}

class InsertMenuWindowTest : public MainWindowTest {
protected:
    void TearDown() override {
        QFile::remove(DataFolder() + QStringLiteral("shortcuts.txt"));
        MainWindowTest::TearDown();
    }
};

TEST_F(InsertMenuWindowTest, TheMenusStartWithTheEditItemsAndInsertTheClickedName) {
    TfrmMain& window = StartWindow();
    for (const char* menuName : {"popEditDir", "popEditFun"}) {
        const QMenu* menu = window.findChild<QMenu*>(QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr) << menuName;
        const QList<QAction*> items = menu->actions();
        QStringList captions;
        for (int index = 0; index < 10; ++index) captions.append(items[index]->isSeparator() ? QStringLiteral("-") : items[index]->text());
        EXPECT_EQ(captions, (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "De&lete", "-", "Select &All", "-"}));
    }
    // The functions follow in columns; the directives in one submenu per initial letter, in order.
    const QList<QAction*> functionItems = window.findChild<QMenu*>(QStringLiteral("popEditFun"))->actions();
    EXPECT_EQ(functionItems[10]->text(), FunctionMenuNames().front().Name);
    EXPECT_FALSE(functionItems[10]->property("columnBreak").toBool());
    EXPECT_TRUE(functionItems[26]->property("columnBreak").toBool());
    QStringList directiveNames;
    for (const QAction* letter : window.findChild<QMenu*>(QStringLiteral("popEditDir"))->actions().mid(10)) {
        ASSERT_NE(letter->menu(), nullptr) << letter->text().toStdString();
        for (const QAction* name : letter->menu()->actions()) {
            EXPECT_TRUE(name->text().startsWith(letter->text())) << name->text().toStdString();
            EXPECT_EQ(name->data().toInt(), FindKeywordIndex(name->text()));
            directiveNames.append(name->text());
        }
    }
    QStringList expectedNames;
    for (const TInsertMenuName& entry : DirectiveMenuNames()) expectedNames.append(entry.Name);
    EXPECT_EQ(directiveNames, expectedNames);
    QMenu* directives = window.findChild<QMenu*>(QStringLiteral("popEditDir"))->actions()[10]->menu();
    window.CurrentEditor()->setText(QStringLiteral("ab"));
    window.CurrentEditor()->setCursorPosition(0, 1);
    // A directive with parameters is composed in the wizard first; confirmed unchanged, the line
    // holds the defaults of its mandatory parameters.
    QString composed;
    AnswerNextWizard([&composed](TfrmWizKey& wizard) {
        composed = wizard.ComposeParameters();
        wizard.actConfirmExecute();
    });
    directives->actions()[0]->trigger();
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("a") + DirectiveMenuNames().front().Name + u'=' + composed + u'b');
}

TEST_F(InsertMenuWindowTest, TheCustomPanelGetsOneButtonPerSnippet) {
    testing::WriteFile(DataFolder() + QStringLiteral("shortcuts.txt"), "lLINK:LINK=data.xlsx\r\nt:FONT=Arial\r\nTEXT=1\r\n");
    TfrmMain& window = StartWindow();
    const QWidget* panel = window.findChild<QWidget*>(QStringLiteral("pnCustom"));
    ASSERT_NE(panel, nullptr);
    std::vector<std::pair<QString, int>> buttons;
    for (const QPushButton* button : panel->findChildren<QPushButton*>())
        buttons.emplace_back(button->text(), button->property("tag").toInt());
    EXPECT_EQ(buttons, (std::vector<std::pair<QString, int>>{{"LINK", 1}, {"t", 2}}));
}

}  // namespace
}  // namespace tavomir
