// The settings module: its settings of section "main" with their defaults, comment style and
// markers, directive lookups, command-line presets, shared dialogs, zip jobs and visual options.
#include "deck/TDMBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

#include <deque>
#include <optional>

#include "deck/TRunContext.h"
#include "platform/TempFiles.h"
#include "support/FifoReaders.h"
#include "support/FileOpens.h"
#include "support/PermissionBits.h"
#include "support/SettingsHome.h"
#include "support/TestFiles.h"
#include "support/TRecordingMainWindow.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

using TDMBaseTest = SettingsHomeTest;

// Answers each dialog from a queue: a file name (empty cancels) and the filter entry chosen;
// remembers what each dialog looked like when shown.
class TScriptedDialogs : public ISharedDialogs {
public:
    struct TChoice {
        QString FileName;
        int FilterIndex = 1;
        QStringList Files = {};
    };
    std::deque<TChoice> Choices;
    QList<TFileDialogState> Shown;
    QString PickedColor;

    bool ExecuteFileDialog(TFileDialogKind, TFileDialogState& state) override {
        Shown.append(state);
        if (Choices.empty() || Choices.front().FileName.isEmpty()) {
            if (!Choices.empty()) Choices.pop_front();
            return false;
        }
        state.FileName = Choices.front().FileName;
        state.FilterIndex = Choices.front().FilterIndex;
        state.Files = Choices.front().Files;
        Choices.pop_front();
        return true;
    }
    std::optional<QString> PickColor(const QString&, const TDeck*) override {
        return PickedColor.isEmpty() ? std::nullopt : std::optional<QString>(PickedColor);
    }
};

TEST_F(TDMBaseTest, FreshStartHasEveryDefaultAndWritesItBack) {
    {
        TDMBase base;
        EXPECT_EQ(DMBase(), &base);
        EXPECT_FALSE(base.CheckVersion());
        EXPECT_TRUE(base.AutoSave());
        EXPECT_TRUE(base.CheckParentheses());
        EXPECT_EQ(base.PdfLevel(), 2);
        EXPECT_TRUE(base.PdfOpen());
        EXPECT_EQ(base.PdfAuthor(), QString());
        EXPECT_TRUE(base.NoShowScript());
        EXPECT_TRUE(base.UseLabelPlaceholders());
        EXPECT_FALSE(base.StopErrors());
        EXPECT_TRUE(base.FastRotate());
        EXPECT_EQ(base.EnableBatch(), 0);
        EXPECT_EQ(base.CardCount(), 0);
        EXPECT_EQ(base.HtmlEngine(), 2);
        EXPECT_EQ(base.HandleSizeVisual(), 3);
        EXPECT_EQ(base.HandleSizeTable(), 3);
        EXPECT_TRUE(base.BaseRangeOn());
        EXPECT_EQ(base.RandomSeed(), 0);
        EXPECT_EQ(base.FrameInception(), 2);
        EXPECT_EQ(base.FontMultiStep(), 1);
        EXPECT_FALSE(base.FactorizeDisplay());
        EXPECT_TRUE(base.ValidateIf());
        EXPECT_TRUE(base.IconRoundingOld());
        EXPECT_EQ(base.CommentStyle(), 1);
        EXPECT_TRUE(base.InlineComments());
        EXPECT_TRUE(base.OnWindows());
        EXPECT_TRUE(base.VersionCheckDue());
        EXPECT_FALSE(base.Running());
        EXPECT_TRUE(base.ShowPdfProgress());
        EXPECT_FALSE(base.NoIniSave());
        EXPECT_FALSE(base.IE11Asked());
        base.SetCardCount(base.CardCount() + 1);
    }
    EXPECT_EQ(DMBase(), nullptr);
    EXPECT_EQ(ReadIniInteger("main", "html_engine", -1), 2);
    EXPECT_EQ(ReadIniInteger("main", "card_count", -1), 1);
    EXPECT_EQ(ReadIniString("main", "autosave", "?"), "1");
    EXPECT_EQ(ReadIniString("main", "pdf_author", "?"), "");
    // The comment settings belong to the settings dialog.
    EXPECT_EQ(ReadIniString("main", "def_rem", "absent"), "absent");
}

TEST_F(TDMBaseTest, StoredValuesAreReadAndOddOnesMended) {
    WriteSettings("[main]\nautosave=0\npdf_level=3\npdf_author=Ann Smith\nhtml_engine=7\nframe_inception=0\n"
                  "show_hint=2\ndef_rem=0\ncust_rem=//\ninline_comment=0\n");
    TDMBase base;
    EXPECT_FALSE(base.AutoSave());
    EXPECT_EQ(base.PdfLevel(), 3);
    EXPECT_EQ(base.PdfAuthor(), "Ann Smith");
    EXPECT_EQ(base.HtmlEngine(), 0);
    EXPECT_EQ(base.FrameInception(), 1);
    EXPECT_TRUE(base.ShowHint());
    EXPECT_EQ(base.CommentStyle(), 0);
    EXPECT_EQ(base.CustomCommentMark(), "//");
    EXPECT_FALSE(base.InlineComments());
    base.SetCommentStyle(1);
}

// The main window's counters switch, which a run without the window reads from the file.
TEST_F(TDMBaseTest, AutoCountersAreOffUnlessTheFileTurnsThemOn) {
    EXPECT_FALSE(TDMBase().AutoCounters());
    WriteSettings("[main]\nauto_counters=1\n");
    EXPECT_TRUE(TDMBase().AutoCounters());
}

TEST_F(TDMBaseTest, ExistingFileWithoutEngineKeyGivesEngineZero) {
    WriteSettings("[main]\ncheckver=1\n");
    TDMBase base;
    EXPECT_EQ(base.HtmlEngine(), 0);
    EXPECT_TRUE(base.CheckVersion());
}

// Two copies of the program end one after the other: each writes the settings it changed, over
// what the other wrote, and the file keeps every key of both.
TEST_F(TDMBaseTest, TwoCopiesEndingKeepEachOthersChanges) {
    WriteSettings("[main]\nautosave=1\npdf_level=2\n");
    {
        TDMBase first;
        TDMBase second;
        first.SetAutoSave(false);
        second.SetPdfLevel(4);
    }
    EXPECT_EQ(ReadIniString("main", "autosave", "?"), "0");
    EXPECT_EQ(ReadIniString("main", "pdf_level", "?"), "4");
    EXPECT_EQ(ReadIniString("main", "validate_if", "?"), "1") << "keys the file lacked are added";
    EXPECT_EQ(QString::fromUtf8(ReadSettings()).count(u'\n'), 44) << "one section, each key once";
}

// At the start a settings file that is a FIFO would block for ever, and one without a data folder
// cannot be read: the defaults hold, the user is told, and nothing is written in its place.
TEST_F(TDMBaseTest, UnreadableSettingsGiveTheDefaultsAndSaySo) {
    ASSERT_EQ(mkfifo(SettingsFileName().toLocal8Bit().constData(), 0600), 0);
    {
        TRecordingMainWindow window;
        TDMBase base(&window, &window);
        EXPECT_TRUE(base.AutoSave());
        EXPECT_EQ(window.Messages, QStringList{"Settings file <" + SettingsFileName() +
                                               "> not read, not a regular file: default settings used"});
    }
    EXPECT_FALSE(QFileInfo(SettingsFileName()).isFile()) << "the FIFO stays a FIFO";
    const QString folder = DataFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    testing::WriteFile(folder.chopped(1), "a file where the data folder belongs");
    {
        TRecordingMainWindow window;
        TDMBase base(&window, &window);
        EXPECT_EQ(window.Messages, QStringList{"Data folder <" + folder +
                                               "> cannot be created: default settings used, none saved"});
    }
    EXPECT_EQ(DataFolder(), "");
    EXPECT_EQ(testing::ReadAll(folder.chopped(1)), "a file where the data folder belongs");
}

// A settings file of a section and then megabytes of line ends, one byte past the bound, is
// refused whole before it is read: the defaults hold, the user is told the bound, and the module
// ending writes nothing over it.
TEST_F(TDMBaseTest, SettingsFilePastTheSizeBoundGivesTheDefaultsAndStaysAsItWas) {
    const QByteArray head = "[main]\nautosave=0\n";
    const QByteArray bytes = head + QByteArray(qsizetype(MaxIniFileSize + 1) - head.size(), '\n');
    WriteSettings(bytes);
    {
        TRecordingMainWindow window;
        TDMBase base(&window, &window);
        EXPECT_TRUE(base.AutoSave());
        EXPECT_EQ(window.Messages, QStringList{"Settings file <" + SettingsFileName() + "> not read, larger than " +
                                               QString::number(MaxIniFileSize) + " bytes: default settings used"});
        base.SetPdfLevel(3);
    }
    EXPECT_TRUE(ReadSettings() == bytes);
}

// A settings file the program may not read is refused like one past the bound: the defaults
// hold, the user is told, and the module ending leaves the file as it was. A file of mode 000
// is still read by root, so a link to the reading process's own memory, which no read gets
// through, stands for it whoever runs the test.
TEST_F(TDMBaseTest, SettingsFileThatCannotBeReadGivesTheDefaultsAndStaysAsItWas) {
    const QString notice = "Settings file <" + SettingsFileName() + "> not read, cannot be read: default settings used";
    const QByteArray bytes = "[main]\nautosave=0\n";
    WriteSettings(bytes);
    ASSERT_TRUE(QFile::setPermissions(SettingsFileName(), QFileDevice::Permissions()));
    // Starts on the file, changes a setting and ends: the file is refused and nothing written.
    const auto startAndEndOnRefusedFile = [&] {
        TRecordingMainWindow window;
        TDMBase base(&window, &window);
        EXPECT_TRUE(base.AutoSave());
        EXPECT_TRUE(base.SettingsFileRefused());
        EXPECT_EQ(window.Messages, QStringList{notice});
        base.SetPdfLevel(3);
        EXPECT_TRUE(base.SaveSettingsAtEnd()) << "nothing is written over a refused file";
    };
    const bool modeKeepsOut = !QFile(SettingsFileName()).open(QIODevice::ReadOnly);
    if (modeKeepsOut) {
        startAndEndOnRefusedFile();
        ASSERT_TRUE(QFile::setPermissions(SettingsFileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_TRUE(ReadSettings() == bytes);
    }
    QFile::remove(SettingsFileName());
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), SettingsFileName()));
    startAndEndOnRefusedFile();
    EXPECT_EQ(QFileInfo(SettingsFileName()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Tavomir.ini"});
}

// A data folder the program may not enter (mode 000, or no search permission) hides a settings
// file that is there all the same: it is refused as one that cannot be read, the defaults hold,
// the user is told, the module's end writes nothing, and it is no first start (whose HTML engine
// differs). Root is kept out too.
TEST_F(TDMBaseTest, ASettingsFileInADataFolderThatMayNotBeEnteredIsRefusedAsUnreadable) {
    const QString notice = "Settings file <" + SettingsFileName() + "> not read, cannot be read: default settings used";
    const QByteArray bytes = "[main]\nautosave=0\n";
    WriteSettings(bytes);
    const QString folder = DataFolder();
    for (const QFileDevice::Permissions closed : {QFileDevice::Permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner}) {
        SCOPED_TRACE(int(closed));
        ASSERT_TRUE(QFile::setPermissions(folder, closed));
        {
            const testing::TPermissionBitsHeld held;
            ASSERT_FALSE(QFile(SettingsFileName()).open(QIODevice::ReadOnly)) << "the folder keeps the test out";
            TRecordingMainWindow window;
            TDMBase base(&window, &window);
            EXPECT_TRUE(base.AutoSave());
            EXPECT_TRUE(base.SettingsFileRefused());
            EXPECT_EQ(window.Messages, QStringList{notice});
            EXPECT_EQ(base.DefaultHtmlEngine(), 0);
            base.SetPdfLevel(3);
            EXPECT_TRUE(base.SaveSettingsAtEnd()) << "nothing is written over a refused file";
        }
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        EXPECT_TRUE(ReadSettings() == bytes);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{"Tavomir.ini"});
    }
}

// The folder above the data folder, as the user may have set it. One that may not be searched
// (mode 000, or no search permission) hides the data folder and the settings file in it as a
// closed data folder does: the file is refused as one that cannot be read, not taken for a first
// start without a data folder, and the module's end writes nothing. One that may be searched but
// not written keeps a data folder that is not there from being made, as before; under one the
// user owns the file is read, or a first start makes it. Root is kept out too.
TEST_F(TDMBaseTest, AFolderAboveTheDataFolderThatMayNotBeSearchedHidesTheSettingsFile) {
    const QString folder = DataFolder();
    const QString above = QFileInfo(folder.chopped(1)).path();
    const QString refused = "Settings file <" + SettingsFileName() + "> not read, cannot be read: default settings used";
    const QString notMade = "Data folder <" + folder + "> cannot be created: default settings used, none saved";
    const QByteArray bytes = "[main]\nautosave=0\n";
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const struct {
        const char* Name;
        QFileDevice::Permissions Above;
        bool WithSettingsFile;
        QStringList Messages;
        bool Refused;
        bool AutoSave;  // the file's 0, or the default
        bool Saved;     // the module's end wrote its settings
    } cases[] = {
        {"mode 000 above a settings file", {}, true, {refused}, true, true, false},
        {"no search permission above a settings file", QFileDevice::ReadOwner | QFileDevice::WriteOwner, true, {refused}, true,
         true, false},
        {"no write permission above no data folder", QFileDevice::ReadOwner | QFileDevice::ExeOwner, false, {notMade}, false,
         true, false},
        {"the user's own folder above a settings file", owner, true, {}, false, false, true},
        {"the user's own folder above no data folder", owner, false, {}, false, true, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Name);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        if (entry.WithSettingsFile) WriteSettings(bytes);
        ASSERT_TRUE(QFile::setPermissions(above, entry.Above));
        {
            const testing::TPermissionBitsHeld held;
            TRecordingMainWindow window;
            TDMBase base(&window, &window);
            EXPECT_EQ(window.Messages, entry.Messages) << window.Messages.join(u'\n').toStdString();
            EXPECT_EQ(base.SettingsFileRefused(), entry.Refused);
            EXPECT_EQ(base.AutoSave(), entry.AutoSave);
            EXPECT_EQ(base.DefaultHtmlEngine(), entry.WithSettingsFile ? 0 : 2) << "a first start only without the file";
            base.SetPdfLevel(3);
            EXPECT_EQ(bool(base.SaveSettingsAtEnd()), entry.Saved || entry.Refused);
        }
        ASSERT_TRUE(QFile::setPermissions(above, owner));
        // Before the settings are read back, which makes the data folder.
        EXPECT_EQ(QFileInfo(folder).isDir(), entry.WithSettingsFile || entry.Saved);
        EXPECT_EQ(ReadIniInteger("main", "pdf_level", -1), entry.Saved ? 3 : -1);
        if (entry.Refused) EXPECT_TRUE(ReadSettings() == bytes);
    }
}

// A FIFO where the lock file goes would block the module's save at the end of a run, or at the
// window's close, for ever: it is never opened, the save is refused saying why, and the settings
// file and the FIFO stay as they were.
TEST_F(TDMBaseTest, TheSaveAtTheEndRefusesALockFileThatIsAFifoWithoutOpeningIt) {
    const QByteArray bytes = "[main]\nautosave=0\n";
    WriteSettings(bytes);
    const QString lockName = SettingsFileName() + ".lock";
    ASSERT_EQ(mkfifo(QFile::encodeName(lockName).constData(), 0600), 0);
    TFileResult saved;
    const bool opened = testing::OpensFifoToRead(lockName, [&saved] {
        TRecordingMainWindow window;
        TDMBase base(&window, &window);
        base.SetPdfLevel(3);
        saved = base.SaveSettingsAtEnd();
    });
    EXPECT_FALSE(opened) << "the lock file was opened to read";
    EXPECT_EQ(saved.Reason(), "Unable to write to " + SettingsFileName() + ": the lock file <" + lockName +
                                  "> is not a regular file");
    EXPECT_TRUE(ReadSettings() == bytes);
    struct stat lock {};
    ASSERT_EQ(::lstat(QFile::encodeName(lockName).constData(), &lock), 0);
    EXPECT_TRUE(S_ISFIFO(lock.st_mode));
}

// A file of the user's own section and then a comment, 40 bytes under the bound: the module's keys
// would take it past the bound, so its save is refused saying why and the file keeps what it held,
// and the next start reads it as before.
TEST_F(TDMBaseTest, ASaveThatWouldPassTheSizeBoundIsRefusedAndTheFileReadAgain) {
    const QByteArray head = "[mine]\nkeep=me\n[main]\nautosave=0\n; ";
    const QByteArray bytes = head + QByteArray(qsizetype(MaxIniFileSize - 40) - head.size() - 1, 'x') + '\n';
    WriteSettings(bytes);
    ASSERT_TRUE(testing::DateFileBack(SettingsFileName()));  // read once, not once a key
    {
        TRecordingMainWindow window;
        TDMBase base(&window, &window);
        EXPECT_TRUE(window.Messages.isEmpty()) << window.Messages.join(u'\n').toStdString();
        const TFileResult saved = base.SaveSettingsAtEnd();
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.Reason(), "Unable to write to " + SettingsFileName() + ": the file would be larger than " +
                                      QString::number(MaxIniFileSize) + " bytes");
    }
    EXPECT_TRUE(ReadSettings() == bytes);
    TRecordingMainWindow window;
    TDMBase again(&window, &window);
    EXPECT_TRUE(window.Messages.isEmpty()) << window.Messages.join(u'\n').toStdString();
    EXPECT_FALSE(again.SettingsFileRefused());
    EXPECT_FALSE(again.AutoSave());
    EXPECT_EQ(ReadIniString("mine", "keep", "?"), "me");
}

// The module reads every key it holds from one read of the settings file.
TEST_F(TDMBaseTest, StartReadsTheSettingsFileOnce) {
    WriteSettings("[main]\nautosave=0\npdf_level=3\ndef_rem=0\n");
    ASSERT_TRUE(testing::DateFileBack(SettingsFileName()));
    std::optional<TDMBase> base;
    EXPECT_EQ(testing::OpensOfFile(SettingsFileName(), [&base] { base.emplace(); }), 1);
    EXPECT_FALSE(base->AutoSave());
    EXPECT_EQ(base->PdfLevel(), 3);
    EXPECT_EQ(base->CommentStyle(), 0);
}

TEST_F(TDMBaseTest, NoIniSaveLeavesTheSettingsFileAlone) {
    {
        TDMBase base;
        base.SetNoIniSave(true);
        base.SetAutoSave(false);
    }
    EXPECT_FALSE(HasSettingsFile());
}

TEST_F(TDMBaseTest, CommentMarksOfEachStyle) {
    TDMBase base;
    const struct {
        int Style;
        QString Custom;
        QString Line;
        bool IsComment;
        QString Mark;
        QString InlineMark;
    } cases[] = {
        {0, "", "'note", true, "'", "''"},
        {0, "", ";note", false, "'", "''"},
        {1, "", ";note", true, ";", ";;"},
        {2, "#", "#note", true, "#", "##"},
        {2, "//", "//note", false, "//", "////"},
        {2, "", "", false, "", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Line.toStdString());
        base.SetCommentStyle(testCase.Style);
        base.SetCustomCommentMark(testCase.Custom);
        EXPECT_EQ(base.IsCommentLine(testCase.Line), testCase.IsComment);
        EXPECT_EQ(base.GetCommentMark(), testCase.Mark);
        EXPECT_EQ(base.GetInlineCommentMark(), testCase.InlineMark);
    }
    base.SetCommentStyle(0);
    base.GetCommentMark();
    base.SetCommentStyle(5);  // unknown: no comment lines, the mark stays
    EXPECT_FALSE(base.IsCommentLine(QStringLiteral("'x")));
    EXPECT_EQ(base.GetCommentMark(), "'");
    base.SetCommentStyle(1);
    base.SetCustomCommentMark(QString());
}

TEST_F(TDMBaseTest, DirectiveNumbersAndDeckLevelDirectives) {
    TDMBase base;
    EXPECT_EQ(base.DirectiveNames().Count(), KeywordCount);
    EXPECT_EQ(base.DirectiveNumber(u"RECTANGLE"), FindKeywordIndex(u"RECTANGLE"));
    EXPECT_EQ(base.DirectiveNumber(u"TAVOMIR"), 133);
    EXPECT_EQ(base.DirectiveNumber(u"rectangle"), 0);
    EXPECT_EQ(base.DirectiveNumber(u"NOSUCH"), 0);
    EXPECT_EQ(base.DeckLevelDirectives().size(), 21);
    EXPECT_TRUE(base.IsDeckLevelDirective(u"display"));
    EXPECT_TRUE(base.IsDeckLevelDirective(u"THREADS"));
    EXPECT_FALSE(base.IsDeckLevelDirective(u"RECTANGLE"));
}

TEST_F(TDMBaseTest, LabelAndSectionPresets) {
    TDMBase base;
    base.AddLabelPreset("[Title]", "My Game");
    base.AddLabelPreset("Title", "ignored");
    base.AddLabelPreset("[Title]", "again");
    EXPECT_EQ(base.LabelPresets(), (TLabelList{{"[TITLE]", "My Game"}, {"[TITLE]", "again"}}));

    const auto sectionPreset = [&](const QString& name) {
        return TRunSettings::FromModule(&base).SectionPresetOn(name);
    };
    base.AddSectionPreset("(Intro)", "on");
    EXPECT_EQ(sectionPreset("intro"), true);
    base.AddSectionPreset("(Intro)", "off");
    EXPECT_EQ(sectionPreset("Intro"), false);
    EXPECT_EQ(base.SectionPresetNames(), QStringList({"INTRO"}));
    EXPECT_EQ(base.SectionPresetValues(), QStringList({"OFF"}));
    base.AddSectionPreset("Intro", "on");
    base.AddSectionPreset("[Other]", "on");
    EXPECT_EQ(sectionPreset("other"), std::nullopt);
    EXPECT_EQ(sectionPreset("intro"), false);
}

TEST_F(TDMBaseTest, InstanceTagNamesTemporaryFilesToo) {
    TDMBase base;
    base.SetInstanceTag("A7");
    EXPECT_EQ(TempInstanceTag(), "A7");
    base.SetInstanceTag(QString());
}

TEST_F(TDMBaseTest, SaveDialogsCompleteTheExtension) {
    TScriptedDialogs dialogs;
    TDMBase base(nullptr, nullptr, &dialogs);
    dialogs.Choices = {{"/tmp/deck", 2}, {"/tmp/deck", 1}, {"/tmp/deck.txt", 2}, {"/tmp/cards", 1},
                       {"/tmp/sheet", 1}, {"/tmp/store", 1}, {"/tmp/picture", 1}, {""}};
    EXPECT_EQ(base.SaveScriptDialog("deck", "/tmp").Value(), "/tmp/deck.zip");
    EXPECT_EQ(base.SaveScriptDialog("deck", QString()).Value(), "/tmp/deck.txt");
    EXPECT_EQ(base.SaveScriptDialog("deck", QString()).Value(), "/tmp/deck.txt");
    EXPECT_EQ(base.SaveTiffDialog("cards").Value(), "/tmp/cards.tiff");
    EXPECT_EQ(dialogs.Shown.last().DefaultExt, "tif");
    EXPECT_EQ(base.SavePdfDialog("sheet").Value(), "/tmp/sheet.pdf");
    EXPECT_EQ(base.SaveStoreDialog("store").Value(), "/tmp/store.tvs");
    EXPECT_EQ(base.SaveImageDialog().Value(), "/tmp/picture.bmp");
    EXPECT_TRUE(base.SaveGifDialog("anim").IsCancelled());

    EXPECT_EQ(dialogs.Shown[0].Filter,
              "All deck files (*.txt, *.tvm)|*.txt;*.tvm|Zip files (*.zip)|*.zip|All files (*.*)|*.*");
    EXPECT_EQ(dialogs.Shown[0].InitialDir, "/tmp");
    EXPECT_EQ(dialogs.Shown[0].FileName, "deck");
    EXPECT_EQ(dialogs.Shown[5].Filter, "Store files (*.tvs)|*.tvs|All files (*.*)|*.*");
    EXPECT_EQ(dialogs.Shown[6].Filter, "PNG Image File (*.png)|*.png|Bitmaps (*.bmp)|*.bmp");
}

TEST_F(TDMBaseTest, ScriptFilterFollowsTheDefaultExtension) {
    WriteSettings("[main]\ndef_ext=1\n");
    TScriptedDialogs dialogs;
    TDMBase base(nullptr, nullptr, &dialogs);
    EXPECT_EQ(base.DefaultScriptExt(), ".tvm");
    dialogs.Choices = {{"/tmp/deck", 1}};
    EXPECT_EQ(base.SaveScriptDialog("deck", QString()).Value(), "/tmp/deck.tvm");
    (void)base.OpenScriptDialog(false, QString());
    EXPECT_EQ(dialogs.Shown.last().Filter, "All deck files (*.tvm, *.txt)|*.tvm;*.txt|All files (*.*)|*.*");
}

TEST_F(TDMBaseTest, OpenDialogsClearTheNameOnlyWhenTheFilterChanges) {
    TScriptedDialogs dialogs;
    TDMBase base(nullptr, nullptr, &dialogs);
    dialogs.Choices = {{"/tmp/a.rtf"}, {"/tmp/b.rtf"}, {"/tmp/c.html"}, {"/tmp/x.dat"}, {"/tmp/y.dat"}};
    EXPECT_EQ(base.OpenRtfDialog().Value(), "/tmp/a.rtf");
    EXPECT_EQ(base.OpenRtfDialog().Value(), "/tmp/b.rtf");
    EXPECT_EQ(dialogs.Shown[1].FileName, "/tmp/a.rtf");
    EXPECT_EQ(base.OpenHtmlDialog().Value(), "/tmp/c.html");
    EXPECT_EQ(dialogs.Shown[2].FileName, QString());
    EXPECT_EQ(base.OpenAnyFileDialog("first.dat").Value(), "/tmp/x.dat");
    EXPECT_EQ(dialogs.Shown[3].FileName, "first.dat");
    EXPECT_EQ(dialogs.Shown[3].Filter, "All files (*.*)|*.*");
    EXPECT_EQ(base.OpenAnyFileDialog("second.dat").Value(), "/tmp/y.dat");
    EXPECT_EQ(dialogs.Shown[4].FileName, "/tmp/x.dat");
}

TEST_F(TDMBaseTest, OpenScriptsDialogGivesTheChosenNamesOrCancelled) {
    TScriptedDialogs dialogs;
    TDMBase base(nullptr, nullptr, &dialogs);
    dialogs.Choices = {{"/tmp/a.txt", 1, {"/tmp/a.txt", "/tmp/b.tvm"}}, {""}};
    EXPECT_EQ(base.OpenScriptsDialog().Value(), QStringList({"/tmp/a.txt", "/tmp/b.tvm"}));
    EXPECT_TRUE(dialogs.Shown[0].AllowMultiSelect);
    EXPECT_FALSE(base.OpenDialogState().AllowMultiSelect);
    EXPECT_TRUE(base.OpenScriptsDialog().IsCancelled());
}

TEST_F(TDMBaseTest, HeadlessDialogsAndPickerCancel) {
    TDMBase base;
    EXPECT_TRUE(base.OpenStoreDialog().IsCancelled());
    EXPECT_TRUE(base.PickColor("#FF0000", nullptr).IsCancelled());
    TScriptedDialogs dialogs;
    dialogs.PickedColor = "#00FF00";
    base.SetDialogs(&dialogs);
    EXPECT_EQ(base.PickColor("#FF0000", nullptr).Value(), "#00FF00");
}

TEST_F(TDMBaseTest, ZipJobsShowAndHideTheProgressMeters) {
    TRecordingMainWindow window;
    TDMBase base(&window, &window);
    QTemporaryDir folder;
    QFile file(folder.filePath("store.tvs"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("cards");
    file.close();
    const QString zipName = folder.filePath("deck.zip");
    EXPECT_TRUE(base.ZipFile(file.fileName(), zipName));
    QDir(folder.path()).mkpath("out");
    EXPECT_TRUE(base.UnzipFile(folder.filePath("out/store.tvs"), zipName));
    EXPECT_TRUE(QFile::exists(folder.filePath("out/store.tvs")));
    const TFileResult noEntry = base.UnzipFile(folder.filePath("out/other.tvs"), zipName);
    EXPECT_FALSE(noEntry);
    EXPECT_EQ(noEntry.Reason(), "Unable to unzip <" + zipName + ">: Entry not found in archive <other.tvs>");
    EXPECT_EQ(window.Calls.join(' ').toStdString(),
              "ShowZipProgress(true) ShowZipProgress(false) ShowZipProgress(true) ShowZipProgress(false) "
              "ShowZipProgress(true) ShowZipProgress(false)");

    EXPECT_TRUE(base.UnzipAll(zipName, folder.filePath("all/deeper")));
    EXPECT_TRUE(QFile::exists(folder.filePath("all/deeper/store.tvs")));
    const TFileResult noZip = base.UnzipAll(folder.filePath("missing.zip"), folder.filePath("none"));
    EXPECT_FALSE(noZip);
    EXPECT_EQ(noZip.Reason(), "Unable to unzip <" + folder.filePath("missing.zip") + ">: no such file");
    EXPECT_TRUE(base.ZipFiles(zipName, {folder.filePath("out/store.tvs")}));
}

TEST_F(TDMBaseTest, VisualOptionsRoundTrip) {
    TDMBase base;
    EXPECT_EQ(base.GetVisualOptions(), ", 10, 10");
    base.SetVisualOptions("hgy, 2.5, nonsense");
    EXPECT_EQ(base.GetVisualOptions(), "HGY, 2.5, 10");
    EXPECT_TRUE(ReadIniBool("form_vis", "vis_show_hruler", false));
    EXPECT_TRUE(ReadIniBool("form_vis", "vis_show_grid", false));
    EXPECT_TRUE(ReadIniBool("form_vis", "vis_snap_size_all", false));
    EXPECT_FALSE(ReadIniBool("form_vis", "vis_show_vruler", true));
    EXPECT_EQ(ReadIniFloat("form_vis", "vis_steph_grid", 0), 2.5);
    // A line without steps keeps the steps the settings hold.
    base.SetVisualOptions("VPSX");
    EXPECT_EQ(base.GetVisualOptions(), "VPSX, 2.5, 10");
    base.SetVisualOptions("HVGPSXY,4,12.5");
    EXPECT_EQ(base.GetVisualOptions(), "HVGPSXY, 4, 12.5");
    base.SetVisualOptions("");
    EXPECT_EQ(base.GetVisualOptions(), ", 4, 12.5");
}

TEST_F(TDMBaseTest, RegisteringTheScriptExtensionWritesTheDesktopFiles) {
    TRecordingMainWindow window;
    TDMBase base(&window, &window);
    base.RegisterScriptExtension();
    EXPECT_EQ(window.Messages.join('|').toStdString(), "Registered .tvm extension");
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QFile desktop(data + "/applications/Tavomir_script.desktop");
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    EXPECT_TRUE(entry.contains("MimeType=application/x-tavomir-script;"));
    EXPECT_TRUE(entry.contains(" %f\n"));
    EXPECT_TRUE(QFile::exists(data + "/mime/packages/Tavomir_script.xml"));
}

}  // namespace
}  // namespace tavomir
