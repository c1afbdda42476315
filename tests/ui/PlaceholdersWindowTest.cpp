// The placeholders window on the offscreen platform: filled by a valid validation in name order,
// its buttons writing white pictures or copying the user's own, and what a build keeps after it.
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "platform/FormPlacement.h"
#include "ui/MainWindowFixture.h"
#include "ui/RecordingQuestions.h"
#include "ui/TEngineWindows.h"
#include "ui/TfrmPlaceholders.h"
#include "ui/TScriptFiles.h"
#include "ui/TTabStrip.h"

namespace tavomir {
namespace {

// Works the placeholders window through its own buttons and judges it by the rows left in its
// list, the files in the test's folder and the messages recorded. Validated() builds the windows,
// ties them to the engine and runs a validation; a test then selects a row, clicks and looks at
// the result. The engine and the main window are handed plain pointers to objects the fixture
// owns, so TearDown() takes these back before it frees the objects. The last test skips that
// wiring and makes short-lived windows of its own.
class PlaceholdersWindowTest : public MainWindowTest {
protected:
    // The main window with the placeholders window as the engine's, validated on a script whose
    // first card draws the missing pictures named.
    TfrmMain& Validated(const QStringList& pictures) {
        TfrmMain& window = StartWindow();
        Placeholders = std::make_unique<TfrmPlaceholders>(&window.Module(), &User);
        // Holds a reference to the placeholders window, so that one has to exist first; both must
        // be in place before the validation below, which fills the list through them.
        EngineWindows = std::make_unique<TEngineWindows>(window.Engine(), *Placeholders, window);
        window.Engine().SetWindows(EngineWindows.get());
        window.SetPlaceholdersWindow(Placeholders.get());
        QByteArray script = "CARDSIZE=6,9\n";
        // Each picture covers the whole 6 x 9 card: "a.png" gives "IMAGE=1,a.png,0,0,6,9". The
        // names are relative, while the list shows full paths.
        for (const QString& picture : pictures) script += "IMAGE=1," + picture.toUtf8() + ",0,0,6,9\n";
        window.ScriptFiles().OpenScriptFile(WriteScript("holders.tvm", script));
        window.actValidateExecute();
        return window;
    }
    void TearDown() override {
        // Window is null when a test failed before starting it.
        if (Window) {
            Window->Engine().SetWindows(nullptr);
            Window->SetPlaceholdersWindow(nullptr);
        }
        // Freed in the reverse order of creation, and before the base class's teardown, because
        // the placeholders window was given the main window's module.
        EngineWindows.reset();
        Placeholders.reset();
        MainWindowTest::TearDown();
    }
    QListWidget& List() const { return *Placeholders->findChild<QListWidget*>("lboPlaceholders"); }
    QStringList Shown() const {
        QStringList names;
        for (int row = 0; row < List().count(); ++row) names.append(List().item(row)->text());
        return names;
    }
    void Click(const char* button) const { QTest::mouseClick(Placeholders->findChild<QPushButton*>(button), Qt::LeftButton); }
    static bool IsWhite300(const QString& fileName) {
        const QImage picture(fileName);
        // A file that can't be read gives a null image of size 0 x 0, so the size test stops the
        // chain before pixel() is asked for a point outside it. The mask drops the alpha byte,
        // leaving only the colour to compare.
        return picture.size() == QSize(300, 300) && (picture.pixel(0, 0) & 0xFFFFFF) == 0xFFFFFF &&
               (picture.pixel(150, 150) & 0xFFFFFF) == 0xFFFFFF && (picture.pixel(299, 299) & 0xFFFFFF) == 0xFFFFFF;
    }

    // Declared before the window that gets its address, so it is destroyed after it.
    TRecordingQuestions User;
    std::unique_ptr<TfrmPlaceholders> Placeholders;
    std::unique_ptr<TEngineWindows> EngineWindows;
};

TEST_F(PlaceholdersWindowTest, AValidationListsTheMissingPicturesInNameOrder) {
    // Named against the alphabet, so that a list in script order would fail.
    TfrmMain& window = Validated({"b.png", "a.png"});
    ASSERT_TRUE(window.CurrentDeck()->Document().Valid) << window.LogText().toStdString();
    EXPECT_EQ(Shown(), (QStringList{Folder.filePath("a.png"), Folder.filePath("b.png")}));
    EXPECT_EQ(Placeholders->windowTitle(), "Placeholders");
    EXPECT_FALSE(Placeholders->isVisible()) << "the main window is not shown: nobody would see it";
}

TEST_F(PlaceholdersWindowTest, AllWritesThreeWhitePicturesAndEmptiesTheList) {
    Validated({"one.png", "two.jpg", "three.bmp"});
    ASSERT_EQ(List().count(), 3);
    Click("btnCreateAll");
    EXPECT_EQ(List().count(), 0);
    for (const char* name : {"one.png", "two.jpg", "three.bmp"})
        EXPECT_TRUE(IsWhite300(Folder.filePath(name))) << name;
}

TEST_F(PlaceholdersWindowTest, ABuildDeletesTheUntouchedPlaceholderAndKeepsTheOneTaken) {
    TfrmMain& window = Validated({"kept.png", "gone.png"});
    // The row is looked up by its path because the list is sorted: "gone.png" is row 0 and
    // "kept.png" row 1, the reverse of the script.
    List().setCurrentRow(Shown().indexOf(Folder.filePath("kept.png")));
    Click("btnCreateEmpty");
    // Creating the picture takes its name off the list; the name still listed is the one whose
    // file must be gone after the build.
    EXPECT_EQ(Shown(), QStringList{Folder.filePath("gone.png")});
    window.actBuildExecute();
    ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    EXPECT_TRUE(IsWhite300(Folder.filePath("kept.png")));
    EXPECT_FALSE(QFile::exists(Folder.filePath("gone.png")));
}

TEST_F(PlaceholdersWindowTest, SelectImageCopiesTheChosenPictureAndShowsNoDialogForAnSvg) {
    Validated({"art.png"});
    // No placeholder can be written for a drawing; listed all the same, it gets no dialog.
    Placeholders->AddPlaceholder(Folder.filePath("logo.svg"));
    ASSERT_EQ(List().count(), 2);
    // Read before any click, to compare with the filter after the dialog has been used.
    const QString ownFilter = Window->Module().OpenPictureDialogState().Filter;
    // The content is plain text and no real PNG, so finding it again in "art.png" shows the file
    // was copied as it is, not decoded and saved anew.
    Dialogs.Choice = testing::WriteFile(Folder.filePath("mine/own.png"), "own picture");
    List().setCurrentRow(Shown().indexOf(Folder.filePath("logo.svg")));
    Click("btnSelectImage");
    EXPECT_EQ(Dialogs.Shown, 0);
    EXPECT_EQ(List().count(), 2);

    List().setCurrentRow(Shown().indexOf(Folder.filePath("art.png")));
    Click("btnSelectImage");
    // The count runs on from the SVG click, which left it at 0.
    EXPECT_EQ(Dialogs.Shown, 1);
    EXPECT_EQ(testing::ReadAll(Folder.filePath("art.png")), "own picture");
    EXPECT_EQ(Shown(), QStringList{Folder.filePath("logo.svg")});
    EXPECT_EQ(Window->Module().OpenPictureDialogState().Filter, ownFilter) << "the dialog's own filter is back";
}

TEST_F(PlaceholdersWindowTest, AFailedCopyKeepsTheNameAndSaysWhy) {
    Validated({"art.png"});
    // No such file is ever written, so the copy has nothing to read.
    Dialogs.Choice = Folder.filePath("vanished.png");
    List().setCurrentRow(0);
    Click("btnSelectImage");
    EXPECT_EQ(List().count(), 1);
    ASSERT_EQ(User.Messages.size(), 1);
    EXPECT_TRUE(User.Messages[0].contains("vanished.png")) << User.Messages[0].toStdString();
}

// Closing the tab of the deck the window lists lets go of it: the buttons write nothing more.
TEST_F(PlaceholdersWindowTest, AClosedDeckIsNoLongerReached) {
    TfrmMain& window = Validated({"late.png"});
    // With a second tab added, the first is selected again so that the deck closed is the
    // validated one.
    window.actTabAddExecute();
    window.SelectDeckTab(0);
    window.TabStrip().actTabDelExecute();
    EXPECT_EQ(Placeholders->Placeholders().Deck(), nullptr);
    List().setCurrentRow(0);
    Click("btnCreateEmpty");
    // The name stays listed after the deck is gone, and the click does not take it off.
    EXPECT_EQ(List().count(), 1);
}

// The window's size is kept in "form_hol", except in a run told "/NOINISAVE".
TEST_F(PlaceholdersWindowTest, ThePlacementIsKeptUnlessTheRunKeepsTheSettingsUntouched) {
    TfrmMain& window = StartWindow();
    // Reads the stored placement anew at each call; the 200 passed in differs from both widths set
    // below.
    const auto keptWidth = [] { return RestoreFormPlacement("form_hol", 200, 300, false, TScreenLayout::Current()).Width; };
    {
        // The inner block ends the window's life, and the width is looked up only after that.
        TfrmPlaceholders placeholders(&window.Module(), nullptr);
        placeholders.resize(260, 310);
    }
    EXPECT_EQ(keptWidth(), 260);
    window.Module().SetNoIniSave(true);
    {
        TfrmPlaceholders placeholders(&window.Module(), nullptr);
        placeholders.resize(280, 310);
    }
    // Still the first window's 260; 280 would mean the second one had stored its size.
    EXPECT_EQ(keptWidth(), 260);
}

}  // namespace
}  // namespace tavomir
