// What a new user meets when the window validates, builds and exports through the tabs' sessions:
// a new tab builds its own whole deck, whatever range the tab before it had, and the Tabletop
// Simulator export writes a picture for every card its save names, after a build of one card too.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <nlohmann/json.hpp>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "support/DrawnCards.h"
#include "ui/TtsWindowFixture.h"

namespace tavomir {
namespace {

using testing::DrawnCards;

using TJson = nlohmann::ordered_json;

constexpr const char* SixCards = "CARDS=6\nCARDSIZE=2,3\nDPI=30\nRECTANGLE=\"1-6\", 0, 0, 2, 3, #00FF00\n";

TJson ReadJson(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    return TJson::parse(bytes.begin(), bytes.end());
}

QString RangeBox(const TfrmMain& window, const char* name) {
    return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

void TypeInto(TfrmMain& window, const char* name, const QString& text) {
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    box->selectAll();
    QTest::keyClicks(box, text);
}

void ValidateAndBuild(TfrmMain& window) {
    window.Action(QStringLiteral("actValidate"))->trigger();
    window.Action(QStringLiteral("actBuild"))->trigger();
}

TEST_F(MainWindowTest, ANewTabBuildsItsOwnWholeDeckNotTheRangeOfTheTabBefore) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm", SixCards));
    TypeInto(window, "edtRangeStart", QStringLiteral("2"));
    TypeInto(window, "edtRangeEnd", QStringLiteral("3"));
    ValidateAndBuild(window);
    TDeck& first = *window.CurrentDeck();
    EXPECT_EQ(DrawnCards(first), QList<int>({2, 3}));

    window.Action(QStringLiteral("actTabAdd"))->trigger();
    EXPECT_EQ(RangeBox(window, "edtRangeStart"), QString());
    window.ScriptFiles().OpenScriptFile(WriteScript("second.tvm", SixCards));
    ValidateAndBuild(window);
    TDeck& second = *window.CurrentDeck();
    ASSERT_NE(&second, &first);
    EXPECT_EQ(DrawnCards(second), QList<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(RangeBox(window, "edtRangeStart"), QStringLiteral("1"));
    EXPECT_EQ(RangeBox(window, "edtRangeEnd"), QStringLiteral("6"));

    // Back on the first tab, the boxes show its range again, and a build keeps to it.
    window.findChild<QTabWidget*>(QStringLiteral("pcEdit"))->setCurrentIndex(0);
    EXPECT_EQ(window.CurrentDeck(), &first);
    EXPECT_EQ(RangeBox(window, "edtRangeStart"), QStringLiteral("2"));
    EXPECT_EQ(RangeBox(window, "edtRangeEnd"), QStringLiteral("3"));
    window.Action(QStringLiteral("actBuild"))->trigger();
    EXPECT_EQ(DrawnCards(first), QList<int>({2, 3}));
}

// "Build card" leaves the range boxes on the card, and Build then draws that card alone; the save
// names all six cards all the same, and each of them gets its picture.
TEST_F(TtsWindowTest, AfterBuildingOneCardTheExportWritesEveryCardItsSaveNames) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("heroes.tvm", TtsDeck));
    window.Action(QStringLiteral("actBuildCard"))->trigger();
    window.Action(QStringLiteral("actBuild"))->trigger();
    ASSERT_EQ(DrawnCards(*window.CurrentDeck()), QList<int>({1}));
    SaveFile = WriteScript("game.json", EmptySave);
    RemakeDialog();
    Child<QLineEdit>("edtTTSfile")->setText(SaveFile);
    Child<QLineEdit>("edtFolder")->setText(Folder.path());
    ShowPage(0);
    QTest::mouseClick(Child<QPushButton>("btnExport"), Qt::LeftButton);

    const TJson written = ReadJson(SaveFile);
    ASSERT_EQ(written["ObjectStates"].size(), 2U);
    int pictures = 0;
    for (const TJson& deck : written["ObjectStates"])
        for (const auto& [key, entry] : deck["CustomDeck"].items())
            for (const char* side : {"FaceURL", "BackURL"}) {
                const QString file = QUrl(QString::fromStdString(entry[side].get<std::string>())).toLocalFile();
                EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
                ++pictures;
            }
    EXPECT_EQ(pictures, 10);
    for (int card = 1; card <= 6; ++card)
        EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("card%1.png").arg(card)))) << card;
    // The tab keeps the range the user was shown.
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("edtRangeEnd"))->text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace tavomir
