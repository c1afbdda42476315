// The fixture of The Game Crafter window's tests: the main window with a built script of twelve
// cards and two DECK lines sharing cards and a back card, a server of the test's own on 127.0.0.1
// answering as the service does (a test may change an answer), and the window made on demand,
// pointed at that server by its settings file.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "platform/TIniFile.h"
#include "support/LocalHttpServer.h"
#include "table/TTgcUpload.h"
#include "ui/MainWindowFixture.h"
#include "ui/RecordingQuestions.h"
#include "ui/TfrmModTGC.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

class TgcWindowTest : public MainWindowTest {
protected:
    static constexpr const char* TgcDeck =
        "CARDS=12\nCARDSIZE=2,3\nRECTANGLE=\"1-12\", 0, 0, 2, 3, #00FF00\n"
        "DECK=1-10|3-4, Heroes|Pair, #FF0000, 1, N, 11\n";
    static constexpr const char* Password = "pass WORD-77";
    static constexpr const char* SessionId = "SESSION-4711";

    static QByteArray Ok(const QByteArray& json) { return testing::TLocalHttpServer::Response(200, json); }

    // The service's answers; the images of a downloaded deck come from a second server on the
    // same host, as the service's files come from its own file host.
    QMap<QByteArray, QByteArray> ServiceAnswers() const {
        const QByteArray files = FileServer.Url({}).toUtf8().mid(5);  // "//127.0.0.1:port"
        return {
            {"/api/session", Ok(R"({"result":{"id":"SESSION-4711","user_id":"U1"}})")},
            {"/api/session/SESSION-4711", Ok(R"({"result":{"success":1}})")},
            {"/api/user/U1", Ok(R"({"result":{"root_folder_id":"ROOT"}})")},
            {"/api/user/U1/folders", Ok(R"({"result":{"items":[{"name":"Cards","id":"F1","user_id":"U1","parent_id":"ROOT"}]}})")},
            {"/api/user/U1/designers", Ok(R"({"result":{"items":[{"name":"Ann","id":"D1"}]}})")},
            {"/api/designer/D1/games", Ok(R"({"result":{"items":[{"name":"Zed","id":"G2"},{"name":"Alpha","id":"G1"}]}})")},
            {"/api/game/G1/decks",
             Ok(R"({"result":{"items":[{"name":"Old deck","id":"K1","_relationships":{"cards":"/api/deck/K1/cards"}}]}})")},
            {"/api/deck/K1/cards", Ok(R"({"result":{"items":[{"name":"../x.png","id":"RC1"},{"name":"y.png","id":"RC2"}]}})")},
            {"/api/card/RC1", Ok(R"({"result":{"face_id":"FF1","back_id":"FB1"}})")},
            {"/api/card/RC2", Ok(R"({"result":{"face_id":"FF2"}})")},
            {"/api/file/FF1", Ok(R"({"result":{"file_uri":")" + files + R"(/files/x.png"}})")},
            {"/api/file/FB1", Ok(R"({"result":{"file_uri":")" + files + R"(/files/back.png"}})")},
            {"/api/file/FF2", Ok(R"({"result":{"file_uri":"//elsewhere.invalid/y.png"}})")},
            {"/api/file", Ok(R"({"result":{"id":"FILE-9"}})")},
            {"/api/folder", Ok(R"({"result":{"id":"F2"}})")},
            {"/api/deck", Ok(R"({"result":{"id":"NEWDECK"}})")},
            {"/api/deck/K1", Ok(R"({"result":{"success":1}})")},
            {"/api/card", Ok(R"({"result":{"id":"C1"}})")},
        };
    }

    void TearDown() override {
        Dialog.reset();
        MainWindowTest::TearDown();
    }

    // The main window with the script built, the service answering, and the window on its deck.
    TfrmModTGC& OpenDialog(const QMap<QByteArray, QByteArray>& changedAnswers = {}) {
        QMap<QByteArray, QByteArray> answers = ServiceAnswers();
        for (auto answer = changedAnswers.begin(); answer != changedAnswers.end(); ++answer)
            answers.insert(answer.key(), answer.value());
        Server = std::make_unique<testing::TLocalHttpServer>(answers);
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript(QStringLiteral("heroes.tvm"), TgcDeck));
        window.actValidateExecute();
        window.actBuildExecute();
        EXPECT_TRUE(window.CurrentDeck()->Document().Built);
        IniFile = Folder.filePath(QStringLiteral("mod_TGC.ini"));
        EXPECT_TRUE(TIniFile(IniFile).WriteValue(QStringLiteral("main"), QStringLiteral("apibase"), Server->Url(QStringLiteral("/api"))));
        EXPECT_TRUE(TIniFile(IniFile).WriteValue(QStringLiteral("main"), QStringLiteral("site"), Server->Url({})));
        return RemakeDialog();
    }
    TfrmModTGC& RemakeDialog() {
        Dialog.reset();
        TfrmMain& window = *Window;
        Dialog = std::make_unique<TfrmModTGC>(*window.CurrentDeck(), window.Module(), Questions, IniFile, &window);
        for (const TDeckTGC& deck : TgcDecksOfTable(window.Engine().TableRecords().Decks, window.CurrentDeck()->Cards().CardCount))
            Dialog->AddDeck(deck);
        return *Dialog;
    }
    // Logged in with the password typed, as the user does.
    void LogIn(bool debug = false) {
        Dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
        Child<QCheckBox>("chkDebug")->setChecked(debug);
        Child<QLineEdit>("edtUsername")->setText(QStringLiteral("ann"));
        Child<QLineEdit>("edtPassword")->setText(QString::fromLatin1(Password));
        Child<QLineEdit>("edtApiKey")->setText(QStringLiteral("PUBLICKEY"));
        Click("btnLogin");
    }
    void Click(const char* name) {
        auto* button = Child<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    template <typename TWidget>
    TWidget* Child(const char* name) const {
        return Dialog->findChild<TWidget*>(QString::fromLatin1(name));
    }
    QString LogText() const { return Child<QPlainTextEdit>("meLog")->toPlainText(); }
    // The requests of the server whose head starts with the method and path.
    QList<QByteArray> RequestsTo(const QByteArray& methodAndPath) const {
        QList<QByteArray> found;
        for (const QByteArray& request : Server->Requests())
            if (request.startsWith(methodAndPath + ' ') || request.startsWith(methodAndPath + '?')) found.append(request);
        return found;
    }

    testing::TLocalHttpServer FileServer{{{"/files/x.png", Ok("FACE-IMAGE")}, {"/files/back.png", Ok("BACK-IMAGE")}}};
    std::unique_ptr<testing::TLocalHttpServer> Server;
    QString IniFile;
    TRecordingQuestions Questions;
    std::unique_ptr<TfrmModTGC> Dialog;
};

}  // namespace tavomir
