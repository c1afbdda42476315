// A user's way to a Tabletop Simulator save: a deck of six cards built with the range boxes on
// two of them, the export button under the card, its "Tabletop Simulator" item, the save file
// and the image folder typed into the dialog and Export clicked. The save holds both decks and
// the folder the picture of every card of the deck, not only of the range built last.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include "support/TestFiles.h"
#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TfrmModTTS.h"

namespace tavomir {
namespace {

using TJson = nlohmann::ordered_json;
using TtsExportJourneyTest = JourneyTest;

TEST_F(TtsExportJourneyTest, TheExportWritesTheSaveAndThePictureOfEveryCard) {
    const QString script = WriteScript("heroes.tvm", "CARDS=6\nCARDSIZE=6,9\nRECTANGLE=\"1-6\", 0, 0, 6, 9, #00FF00\n"
                                                     "DECK=1-3|4-5, Heroes|Villains, #FFFFFF, 1, N, 6\n");
    QTemporaryDir images;
    ASSERT_TRUE(images.isValid());
    const QString save = testing::WriteFile(Folder.filePath("game.json"), R"({"SaveName": "Game", "ObjectStates": []})");
    TfrmMain& window = StartWithScript(script);
    TypeInto(window.findChild<QLineEdit*>(QStringLiteral("edtRangeStart")), QStringLiteral("2"));
    TypeInto(window.findChild<QLineEdit*>(QStringLiteral("edtRangeEnd")), QStringLiteral("3"));
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());

    QString log;
    bool answered = false;
    AnswerNextModal<TfrmModTTS>([&](TfrmModTTS& dialog) {
        answered = true;
        auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("pcMain"));
        if (pages != nullptr && pages->currentIndex() != 0)
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
        TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("edtTTSfile")), save);
        TypeInto(dialog.findChild<QLineEdit*>(QStringLiteral("edtFolder")), images.path());
        Click<QAbstractButton>(dialog, "btnExport");
        if (auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("meLog"))) log = memo->toPlainText();
        dialog.reject();
    });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnExport"));
    ASSERT_NO_FATAL_FAILURE(ClickMenuItem(window.findChild<QMenu*>(QStringLiteral("popExport")), QStringLiteral("Tabletop Simulator")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    EXPECT_EQ(log, QStringLiteral("Added deck Heroes in TTS file.\nAdded deck Villains in TTS file."));

    QFile written(save);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const TJson parsed = TJson::parse(written.readAll().toStdString(), nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    EXPECT_EQ(parsed["ObjectStates"].size(), 2U);
    for (int card = 1; card <= 6; ++card)
        EXPECT_TRUE(QFile::exists(QDir(images.path()).filePath(QStringLiteral("card%1.png").arg(card)))) << card;
}

}  // namespace
}  // namespace tavomir
