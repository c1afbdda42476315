// The sections window offscreen: the check list kept in step with the SECTION lines, the moves of
// the editor, the buttons and the settings it keeps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/SettingsFile.h"
#include "ui/SectionsWindowHosts.h"
#include "ui/TfrmSections.h"

namespace tavomir {
namespace {

class SectionsWindowTest : public ::testing::Test {
protected:
    SectionsWindowTest() {
        Host.Lines = {"SECTION=Border,OFF", "RECTANGLE=1,0,0,1,1", "SECTION=inner,ON,N", "ENDSECTION",
                      "ENDSECTION",         "SECTION=Back,ON,,2",  "ENDSECTION"};
        Window.ShowSectionsWindow(false);
        // AddSection returns the row that SetSectionChecked needs. The arguments mirror the script
        // lines: the marks follow OFF, ON, ON, the second argument is true for inner with its N,
        // and the third is 2 for Back.
        Window.SetSectionChecked(Window.AddSection(QStringLiteral("Border"), false, 1, false), false);
        Window.SetSectionChecked(Window.AddSection(QStringLiteral("inner"), true, 1, false), true);
        Window.SetSectionChecked(Window.AddSection(QStringLiteral("Back"), false, 2, false), true);
    }
    QListWidget* List() const { return Window.findChild<QListWidget*>(QStringLiteral("clbSections")); }
    template <class T>
    T* Child(const char* name) const { return Window.findChild<T*>(QString::fromLatin1(name)); }

    // Declared before Window, which keeps a pointer to it: members are destroyed in reverse order,
    // so the host outlives the window.
    testing::TRecordingSectionsHost Host;
    TfrmSections Window{&Host, false};
};

TEST_F(SectionsWindowTest, TheListShowsEachSectionWithItsCheckMark) {
    EXPECT_EQ(Window.windowTitle(), "Sections");
    ASSERT_EQ(List()->count(), 3);
    EXPECT_EQ(List()->item(0)->text(), "Border");
    EXPECT_EQ(List()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(List()->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(Window.IsShownToUser());
    // The lookup ignores case: "BACK" finds the section written as "Back".
    EXPECT_EQ(Window.IndexOfSection(QStringLiteral("BACK")), 2);
    for (const char* name : {"btnValidate", "btnBuild", "btnCycleBuild", "btnCheckAll", "btnUncheckAll"})
        EXPECT_NE(Child<QPushButton>(name), nullptr) << name;
    EXPECT_EQ(Child<QPushButton>("btnCheckAll")->text(), "Enable all");
    EXPECT_EQ(Child<QPushButton>("btnUncheckAll")->text(), "Disable all");
    EXPECT_GE(Window.minimumWidth(), 200);
    EXPECT_GE(Window.minimumHeight(), 300);
    Window.HideSections();
    EXPECT_FALSE(Window.IsShownToUser());
}

TEST_F(SectionsWindowTest, CheckingAnItemWritesItsSwitchInTheCaseChosen) {
    // Without uppercase the keyword and the switch are written in lower case, while the section
    // name keeps its own.
    Child<QCheckBox>("chkUppercase")->setChecked(false);
    List()->item(0)->setCheckState(Qt::Checked);  // as a click does
    EXPECT_EQ(Host.Lines[0], "section=Border,on");
    // Each line must keep its other parameters, the empty one in ",,2" included.
    QTest::mouseClick(Child<QPushButton>("btnUncheckAll"), Qt::LeftButton);
    EXPECT_EQ(Host.Lines[0], "section=Border,off");
    EXPECT_EQ(Host.Lines[2], "section=inner,off,N");
    EXPECT_EQ(Host.Lines[5], "section=Back,off,,2");
    for (int row = 0; row < List()->count(); ++row) EXPECT_EQ(List()->item(row)->checkState(), Qt::Unchecked) << row;
}

TEST_F(SectionsWindowTest, AClickGoesToTheSectionLineAndADoubleClickToItsEnd) {
    Window.GoToSection(0);
    EXPECT_EQ(Host.Caret, 0);
    Window.GoToSectionEnd(0);
    EXPECT_EQ(Host.Caret, 4);  // past the nested block
    Host.Lines[5] = QStringLiteral("SECTION=Back,ON,N");
    Window.GoToSectionEnd(2);
    EXPECT_EQ(Host.Caret, 6);
    // A SECTION line with four parameters is no place to go to.
    Host.Lines[5] = QStringLiteral("SECTION=Back,ON,N,2");
    Host.Caret = 1;
    Window.GoToSection(2);
    EXPECT_EQ(Host.Caret, 1);
}

TEST_F(SectionsWindowTest, TheButtonsRunValidateBuildAndTheCycle) {
    QTest::mouseClick(Child<QPushButton>("btnValidate"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("btnBuild"), Qt::LeftButton);
    // The cycle switches sections through the script lines, so a copy is taken to show that they
    // are put back afterwards.
    const QStringList before = Host.Lines;
    QTest::mouseClick(Child<QPushButton>("btnCycleBuild"), Qt::LeftButton);
    // Inner, marked N, is on in all three builds. Border gets one build and Back two, matching the
    // 2 that ends its line; the last digit is the repetition.
    EXPECT_EQ(Host.Events, (QStringList{"validate", "build", "cycle Borderinner1", "cycle innerBack1",
                                        "cycle innerBack2"}));
    EXPECT_EQ(Host.Lines, before);
    EXPECT_EQ(List()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(List()->item(2)->checkState(), Qt::Checked);
}

TEST(SectionsWindowSettingsTest, UppercaseAndPdfMergeAreKeptBetweenRuns) {
    (void)WriteIniBool(QStringLiteral("form_section"), QStringLiteral("section_pdfmerge"), true);
    {
        // The block ends the window's life before the settings are read back below.
        TfrmSections window(nullptr, true);
        EXPECT_TRUE(window.findChild<QCheckBox*>(QStringLiteral("chkUppercase"))->isChecked());
        EXPECT_TRUE(window.findChild<QCheckBox*>(QStringLiteral("chkPDFmerge"))->isChecked());
        window.findChild<QCheckBox*>(QStringLiteral("chkUppercase"))->setChecked(false);
    }
    // The fallback is true, so a key that was never written would fail here. The width below works
    // the same way with its fallback of 0.
    EXPECT_FALSE(ReadIniBool(QStringLiteral("form_section"), QStringLiteral("section_uppercase"), true));
    EXPECT_GT(ReadIniInteger(QStringLiteral("form_sec"), QStringLiteral("win_width"), 0), 0);
}

}  // namespace
}  // namespace tavomir
