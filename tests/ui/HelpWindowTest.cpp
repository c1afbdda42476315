// The help window and its documents: every directive and function has one, "UNIT" and "END" are
// found under their resource names, and a name without help keeps the text shown.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/SettingsFile.h"
#include "text/TRtfReader.h"
#include "ui/HelpDocuments.h"
#include "ui/TfrmHelp.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

// Checks the help from the lookup of a name up to the window that shows it. HelpResourceName turns
// a directive or function name into a resource name, HelpDocument returns that resource or an
// empty optional, and TRtfReader fills a QTextDocument whose plain text the tests search. The
// window tests drive TfrmHelp through ShowDirectiveHelp and read back its title, text and
// visibility. Their fixture removes the settings file before and after each test, so nothing
// stored by one window reaches the next.
TEST(HelpDocumentsTest, ResourceNamesOfHelpNames) {
    // The name is matched whole and in any case: "unit" gives UNITX, while ENDIF and UNITS, which
    // only begin with a renamed name, come back unchanged.
    const std::pair<const char*, const char*> names[] = {
        {"UNIT", "UNITX"}, {"END", "ENDX"}, {"unit", "UNITX"}, {"ENDIF", "ENDIF"}, {"RECTANGLE", "RECTANGLE"}, {"UNITS", "UNITS"},
    };
    for (const auto& [name, resource] : names) EXPECT_EQ(HelpResourceName(name), resource) << name;
}

TEST(HelpDocumentsTest, EveryDirectiveAndFunctionHasADocumentTheReaderShows) {
    // Keyword numbers run from 1 to KeywordCount inclusive. The ASSERT ends the test at the first
    // missing document, because the optional is dereferenced right after it.
    for (int number = 1; number <= KeywordCount; ++number) {
        const QString name = KeywordName(number);
        const std::optional<QByteArray> document = HelpDocument(HelpResourceName(name));
        ASSERT_TRUE(document) << name.toStdString();
        QTextDocument shown;
        TRtfReader(shown).Read(*document);
        EXPECT_TRUE(shown.toPlainText().contains(DirectiveSyntaxText(number))) << name.toStdString();
    }
    for (int number = 1; number <= FunctionCount; ++number) {
        const QString name = QString::fromUtf16(Function(number).Name);
        const std::optional<QByteArray> document = HelpDocument(HelpResourceName(name));
        ASSERT_TRUE(document) << name.toStdString();
        QTextDocument shown;
        TRtfReader(shown).Read(*document);
        EXPECT_TRUE(shown.toPlainText().contains(QString::fromUtf16(Function(number).Syntax))) << name.toStdString();
    }
    // The document of UNIT is stored as UNITX only, so a lookup has to pass through
    // HelpResourceName first.
    EXPECT_FALSE(HelpDocument("UNIT"));
    EXPECT_FALSE(HelpDocument("NOSUCHNAME"));
}

TEST(HelpDocumentsTest, ADirectiveDocumentListsItsParametersAndFlags) {
    QTextDocument shown;
    TRtfReader(shown).Read(*HelpDocument("BRUSH"));
    const QString text = shown.toPlainText();
    EXPECT_TRUE(text.contains("Parameters"));
    EXPECT_TRUE(text.contains("Flags"));
    EXPECT_TRUE(text.contains("T) Transparent"));
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(HelpWindowTest, HelpForUnitReadsHelpUnit) {
    TfrmHelp help;
    help.ShowDirectiveHelp("UNIT");
    EXPECT_EQ(help.windowTitle(), "Help: UNIT");
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.HelpText().startsWith("UNIT"));
    EXPECT_TRUE(help.HelpText().contains(DirectiveSyntaxText(FindKeywordIndex(u"UNIT"))));
    // The caret stands at the start, so a long help text is shown from its first line.
    EXPECT_EQ(help.findChild<QTextEdit*>("redHelp")->textCursor().position(), 0);
}

TEST_F(HelpWindowTest, ANameWithoutHelpKeepsTheTextAndSaysSo) {
    TfrmHelp help;
    help.ShowDirectiveHelp("AUTOLABEL");
    const QString before = help.HelpText();
    help.ShowDirectiveHelp("editor");
    EXPECT_EQ(help.HelpText(), before);
    EXPECT_EQ(help.windowTitle(), "Help: AUTOLABEL");
    auto* message = help.findChild<QMessageBox*>("msgNoHelp");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "No help for editor");
    // LoadHelpResource takes a resource name as it is: END is stored as ENDX, so the unmapped name
    // fails.
    EXPECT_FALSE(help.LoadHelpResource("END"));
}

TEST_F(HelpWindowTest, CloseHidesTheWindowForTheNextHelp) {
    TfrmHelp help;
    help.ShowDirectiveHelp("RECTANGLE");
    // Close only hides the window; the same object takes the next help and shows itself again.
    help.findChild<QPushButton*>("btnClose")->click();
    EXPECT_FALSE(help.isVisible());
    help.ShowDirectiveHelp("ENDIF");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), "Help: ENDIF");
}

}  // namespace
}  // namespace tavomir
