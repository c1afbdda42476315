// The fixture of the linked-data editors' tests: a host that notes what the editor asked of the
// main window, prompts that answer as the test says and note the messages, and a folder for the
// linked files.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include <deque>
#include <optional>

#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/ILinkEditorHost.h"
#include "ui/TLinkEditorPrompts.h"

namespace tavomir {

class TRecordingEditorHost : public ILinkEditorHost {
public:
    QStringList Calls;
    QString EditorPath = QStringLiteral("/no/such/editor");

    QList<QAction*> RunActions() const override { return {}; }
    void ValidateDeck() override { Calls.append(QStringLiteral("Validate")); }
    void BuildDeck() override { Calls.append(QStringLiteral("Build")); }
    void SetRangeToCard(int cardNumber) override { Calls.append(QStringLiteral("Range %1").arg(cardNumber)); }
    void MarkDeckModified() override { Calls.append(QStringLiteral("Modified")); }
    QString RtfEditorPath() const override { return EditorPath; }
    QWidget* ProgramWindow() const override { return nullptr; }
};

class LinkEditorTest : public ::testing::Test {
protected:
    // Every test starts from the window's default settings.
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        (void)EraseIniSection(QStringLiteral("formedit"));
    }
    void TearDown() override { (void)EraseIniSection(QStringLiteral("formedit")); }

    QString AddFile(const QString& name, const QByteArray& bytes) { return testing::WriteFile(Folder.filePath(name), bytes); }
    QByteArray FileBytes(const QString& fileName) const {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Prompts that answer from the queues below and keep every message and question.
    TLinkEditorPrompts RecordingPrompts() {
        TLinkEditorPrompts prompts;
        prompts.Message = [this](const QString& text) { Messages.append(text); };
        prompts.Ask = [this](const QString& question) {
            Questions.append(question);
            return AnswerYes;
        };
        prompts.ColumnParameters = [this] { return NextColumn; };
        prompts.ChooseColumn = [this](const QString& caption, const QStringList& columns) {
            Questions.append(caption + u':' + columns.join(u','));
            return ChosenColumn;
        };
        prompts.InputText = [this](const QString& caption, const QString& prompt, const QString& text) -> std::optional<QString> {
            Questions.append(caption + u'/' + prompt + u'/' + text);
            return TypedText;
        };
        return prompts;
    }

    QTemporaryDir Folder;
    TRecordingEditorHost Host;
    QStringList Messages;
    QStringList Questions;
    bool AnswerYes = true;
    std::optional<TColumnParameters> NextColumn;
    std::optional<QString> ChosenColumn;
    std::optional<QString> TypedText;
};

}  // namespace tavomir
