// The main window's script generators: dropped files, the automatic layouts, Convert TEXT in
// HTMLTEXT and the inserts that write script from the deck, a file or a folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QUrl>

#include "deck/TDeck.h"
#include "platform/FileOperations.h"
#include "platform/FileReads.h"
#include "support/TestFiles.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Puts a script in the editor, runs a generator by a drop or an action, and compares the text it
// leaves, often to the last character. Start comes first in each test, since the helpers reach the
// editor and the deck through the window it makes. Text comes in through SetText, or from disk
// through LoadScript, and Read shows what a file holds at that moment. Answers to questions, file
// dialogs and the folder prompt are set before the action that needs them, because the action
// waits for them.
class MainWindowGeneratorsTest : public MainWindowTest {
protected:
    TfrmMain& Start() {
        TfrmMain& window = StartWindow();
        // QTemporaryDir gives its path without a closing slash, so one is added here.
        window.CurrentDeck()->Document().WorkFolder = Folder.path() + u'/';
        return window;
    }
    TScriptEditor& Editor() { return *Window->CurrentEditor(); }
    void SetText(const QString& text) {
        Editor().setText(text);
        Editor().setCursorPosition(Editor().lines() - 1, static_cast<int>(Editor().text(Editor().lines() - 1).size()));
    }
    // Both events are sent directly, so the drop and any questions it asks are over when this
    // returns, and the data on the stack lives long enough. If the target refuses the drag, the
    // drop is not sent and the test is marked as failed.
    void Drop(QObject& target, const QStringList& files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files) urls.append(QUrl::fromLocalFile(file));
        data.setUrls(urls);
        // The application hands a drop to the widget that took the drag as it entered.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }
    QString Read(const QString& fileName) const { return QString::fromUtf8(ReadFileBounded(fileName).Bytes); }
};

// Pictures become an IMAGE line, data files a LINK line, and a script is opened in place of the
// text. Of two dropped pictures just the second appears.
TEST_F(MainWindowGeneratorsTest, TheLastDroppedFileIsTakenByItsKind) {
    Start();
    const QString first = WriteScript(QStringLiteral("first.png"), "");
    const QString second = WriteScript(QStringLiteral("second.png"), "");
    SetText(QString());
    Drop(*Editor().viewport(), {first, second});
    // Only %1 is replaced here; the percent signs after 100 are followed by commas and stay as
    // they are.
    EXPECT_EQ(Editor().text(), QStringLiteral("IMAGE=,%1,0,0,100%,100%,0,P").arg(second));
    EXPECT_TRUE(Window->CurrentDeck()->Document().Modified);

    // The folder's name has a space, and the path is therefore written in quotes; the data file in
    // the next test has none around its path.
    QDir(Folder.path()).mkdir(QStringLiteral("My cards"));
    const QString data = WriteScript(QStringLiteral("My cards/data.csv"), "Name\nOgre\n");
    SetText(QString());
    Drop(*Window, {data});
    EXPECT_EQ(Editor().text(), QStringLiteral("LINK=\"%1\"").arg(data));

    const QString script = WriteScript(QStringLiteral("other.tvm"), "CARDSIZE=5,5\n");
    // The drops above left the deck modified. Cleared, it has no unsaved change when the dropped
    // script takes its place.
    Window->CurrentDeck()->SetModified(false);
    Drop(*Window, {script});
    EXPECT_EQ(Window->CurrentDeck()->Document().FileName, script);
    EXPECT_EQ(Editor().text(), QStringLiteral("CARDSIZE=5,5\n"));
}

// Answers the next question Yes, then calls the next answer (none: no more questions).
void AnswerYes(QStringList& questions, int count) {
    // Ends the chain: with a count of 2, the first question sets up the answer to the second, and
    // the second calls this with 0 and sets up nothing.
    if (count == 0) return;
    AnswerNextModal<QMessageBox>([&questions, count](QMessageBox& box) {
        questions.append(box.text());
        // The next answer must be ready before the click, because the click closes this box and
        // the program may ask its next question straight away. The count is caught by value, as
        // the call that set this answer has returned by then; the list is caught by reference and
        // must outlive the questions.
        AnswerYes(questions, count - 1);
        QPushButton* yes = qobject_cast<QPushButton*>(box.button(QMessageBox::Yes));
        if (yes != nullptr) yes->click();
        else box.reject();
    });
}

TEST_F(MainWindowGeneratorsTest, ADroppedDataFileIsLaidOutAndBuiltWhenTheUserSaysSo) {
    Start();
    const QString data = WriteScript(QStringLiteral("cards.csv"), "Name,Cost\nOgre,3\nElf,2\n");
    const QString script = WriteScript(QStringLiteral("deck.tvm"), "CARDSIZE=6,9\n");
    Window->ScriptFiles().LoadScript(script);
    Window->show();
    Editor().setCursorPosition(1, 0);
    QStringList questions;
    AnswerYes(questions, 2);
    Drop(*Editor().viewport(), {data});
    EXPECT_EQ(questions, (QStringList{QStringLiteral("Do you want to create a layout based on this file?"),
                                      QStringLiteral("Do you want to validate and build the deck?")}));
    const QString text = Editor().text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("CARDSIZE=6,9\nLINK=%1\nVISUAL=").arg(data))) << text.toStdString();
    // The two columns share the card's height: 100% / 2 is 50% each, and Cost, the second, starts
    // at 50%.
    EXPECT_TRUE(text.contains(QStringLiteral("<FRAME_COST>=0%,50%,100%,50%")));
    EXPECT_TRUE(Window->CurrentDeck()->Document().Built) << Window->LogText().toStdString();
    // Unless the build saved it first, the script is modified.
    EXPECT_EQ(Window->CurrentDeck()->Document().Modified, Read(script) != text);
    Window->hide();
}

// The editor is empty, so the drop also writes the lines that start a deck, CARDSIZE among them.
// The folder holds no files, yet its DIRFILES line is written just the same. Nothing is validated:
// the deck stays modified and not valid.
TEST_F(MainWindowGeneratorsTest, ADroppedFolderStartsADeckThatShowsItsFiles) {
    Start();
    SetText(QString());
    const QString art = Folder.filePath(QStringLiteral("art"));
    QDir().mkpath(art);
    Drop(*Editor().viewport(), {art});
    const QString text = Editor().text();
    EXPECT_TRUE(text.contains(QStringLiteral("CARDSIZE="))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("[img]=DIRFILES(\"%1/*.*\")\nIMAGE=1-{(img)},[img],0,0,100%,100%\n").arg(art)))
        << text.toStdString();
    EXPECT_TRUE(Window->CurrentDeck()->Document().Modified);
    EXPECT_FALSE(Window->CurrentDeck()->Document().Valid);
}

TEST_F(MainWindowGeneratorsTest, TheAutomaticLayoutAppendsTheBlockAndValidates) {
    Start();
    WriteScript(QStringLiteral("cards.csv"), "Name,Cost\nOgre,3\nElf,2\n");
    const QString script = WriteScript(QStringLiteral("deck.tvm"), "CARDSIZE=6,9\nLINK=cards.csv\n");
    // The data file lies beside the script, so the bare name in LINK finds it.
    Window->ScriptFiles().LoadScript(script);
    Window->Action(QStringLiteral("actAutoLayoutMonoInv"))->trigger();
    const QString text = Editor().text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\nVISUAL="))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n<FRAME_NAME>=0%,0%,100%,50%\n<FRAME_COST>=0%,50%,100%,50%\n")));
    // This is the inverted layout: white text, #FFFFFF, on a black ground, #000000.
    EXPECT_TRUE(text.contains(QStringLiteral("FONT=Arial,24,F,#FFFFFF,#000000\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("ENDVISUAL\n")));
    EXPECT_TRUE(Window->CurrentDeck()->Document().Valid) << Window->LogText().toStdString();
    EXPECT_TRUE(Window->CurrentDeck()->Document().Modified);
    EXPECT_EQ(Read(script), QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\n"));  // saved before the layout
    // One undo takes the whole block away, so it went in as a single step.
    Editor().undo();
    EXPECT_EQ(Editor().text(), QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\n"));

    const QAction* random = Window->Action(QStringLiteral("actAutoLayoutColorRandom"));
    EXPECT_EQ(random->text(), QStringLiteral("Color (random)"));
    EXPECT_EQ(random->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F2));
}

// The FONT line turns into a named HTMLFONT that takes the horizontal alignment, LEFT, from the
// TEXT line. The vertical one, TOP, moves to HTMLMARGINS, and HTMLTEXT refers to both by font1. A
// single undo must bring back both old lines.
TEST_F(MainWindowGeneratorsTest, ConvertTextIsOnePasteOverTheWholeScript) {
    Start();
    SetText(QStringLiteral("FONT=Arial,12,B,#000000\nTEXT=1,Hello,1,1,4,2,LEFT,TOP"));
    Window->Action(QStringLiteral("actConvertTEXT"))->trigger();
    EXPECT_EQ(Editor().text(), QStringLiteral("HTMLFONT=font1,Arial,12,B,#000000,LEFT\nHTMLMARGINS=font1,0,0,0,0,TOP\n"
                                              "HTMLTEXT=1,Hello,1,1,4,2,#FFFFFF,0,E,100,font1"));
    Editor().undo();
    EXPECT_EQ(Editor().text(), QStringLiteral("FONT=Arial,12,B,#000000\nTEXT=1,Hello,1,1,4,2,LEFT,TOP"));
}

TEST_F(MainWindowGeneratorsTest, MissingLabelsAndFontsBecomeLines) {
    Start();
    const QString script = QStringLiteral("CARDSIZE=6,9\nFONT=Arial,12,,#000000\nTEXT=1,[Score],0,0,6,1\n");
    SetText(script);
    Window->actValidateExecute();
    Window->Action(QStringLiteral("actMissingFonts"))->trigger();
    EXPECT_EQ(Editor().text(), script);  // every font is installed
    Window->Action(QStringLiteral("actMissingLabels"))->trigger();
    // The label is used as [Score] but defined nowhere. Its line is written in lower case with ten
    // sample values, score1 to score10.
    EXPECT_EQ(Editor().text(), script + QStringLiteral("[score]=score1|score2|score3|score4|score5|score6|score7|score8|score9|score10"))
        << Window->LogText().toStdString();

    SetText(QStringLiteral("CARDSIZE=6,9\nFONT=Zorvu Missing Face,12,,#000000\nTEXT=1,A,0,0,6,1\n"));
    Window->actValidateExecute();
    // The text is emptied after the validation, and the command still writes the missing font: it
    // works from what the last validation found, not from the text in the editor.
    SetText(QString());
    Window->Action(QStringLiteral("actMissingFonts"))->trigger();
    EXPECT_EQ(Editor().text(), QStringLiteral("FONTCHANGE=Zorvu Missing Face,Arial")) << Window->LogText().toStdString();
    // That validation met no undefined label, so this command adds nothing.
    Window->Action(QStringLiteral("actMissingLabels"))->trigger();
    EXPECT_EQ(Editor().text(), QStringLiteral("FONTCHANGE=Zorvu Missing Face,Arial"));
}

TEST_F(MainWindowGeneratorsTest, SelectedLinesBecomeAnIncludedScriptThatOpenAllOpens) {
    Start();
    SetText(QStringLiteral("CARDSIZE=6,9\nRECTANGLE=1,0,0,1,1,#FF0000\n"));
    // Without a selection the command only logs a message and leaves the text alone.
    Window->Action(QStringLiteral("actIncludeCreate"))->trigger();
    EXPECT_TRUE(Window->LogText().contains(QStringLiteral("Select the lines to transform into a separate script.")));
    EXPECT_EQ(Editor().text(), QStringLiteral("CARDSIZE=6,9\nRECTANGLE=1,0,0,1,1,#FF0000\n"));

    const QString part = Folder.filePath(QStringLiteral("my part.tvm"));
    Dialogs.Choice = part;
    Editor().setSelection(1, 0, 2, 0);
    Window->Action(QStringLiteral("actIncludeCreate"))->trigger();
    EXPECT_EQ(Read(part), QStringLiteral("RECTANGLE=1,0,0,1,1,#FF0000\n"));
    EXPECT_EQ(Editor().text(), QStringLiteral("CARDSIZE=6,9\nINCLUDE=\"%1\"").arg(part));

    // The included script opens in a second tab that becomes the current one, so Editor() below is
    // the new tab's editor.
    Window->Action(QStringLiteral("actIncludeOpenAll"))->trigger();
    ASSERT_EQ(Window->DeckCount(), 2) << Window->LogText().toStdString();
    EXPECT_EQ(Window->CurrentDeck()->Document().FileName, part);
    EXPECT_EQ(Editor().text(), QStringLiteral("RECTANGLE=1,0,0,1,1,#FF0000\n"));
}

TEST_F(MainWindowGeneratorsTest, AFolderAndAPictureAreWrittenAsScript) {
    Start();
    const QString art = Folder.filePath(QStringLiteral("art"));
    QDir().mkpath(art);
    // Written in the order b, a, while the result must list a.png first. The folder "inner" must
    // not appear among the files.
    WriteScript(QStringLiteral("art/b.png"), "b");
    WriteScript(QStringLiteral("art/a.png"), "a");
    QDir(art).mkdir(QStringLiteral("inner"));
    SetFolderPrompt([&](const QString& caption, const QString&) -> std::optional<QString> {
        EXPECT_EQ(caption, QStringLiteral("Select a folder"));
        return art;
    });
    SetText(QString());
    Window->Action(QStringLiteral("actPickFolder"))->trigger();
    // The prompt refers to a local variable of this test, so it is taken away before that variable
    // is gone.
    SetFolderPrompt(nullptr);
    EXPECT_EQ(Editor().text(), QStringLiteral("{[art]=\"\n%1/a.png|\n%1/b.png\"}").arg(art));

    Window->Module().OpenPictureDialogState().FileName.clear();
    Dialogs.Choice = WriteScript(QStringLiteral("dot.png"), "PNG");
    SetText(QString());
    Window->Action(QStringLiteral("actImageEnc"))->trigger();
    // The three bytes "PNG" make exactly four Base64 characters, UE5H, with no padding. The
    // picture lies in the deck's work folder and is written by its bare name.
    EXPECT_EQ(Editor().text(), QStringLiteral("IMAGEENC=dot.png\nUE5H\nENDIMAGEENC"));
}

}  // namespace
}  // namespace tavomir
