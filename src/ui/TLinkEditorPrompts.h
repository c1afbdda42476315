// TLinkEditorPrompts: the questions and messages of the linked-data editors, as functions that a
// test can replace; by default the program's dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace tavomir {

struct TColumnParameters {
    QString Name;
    int Size = 0;
};

struct TLinkEditorPrompts {
    std::function<void(const QString& text)> Message;
    // Yes or No.
    std::function<bool(const QString& question)> Ask;
    // "Column parameters"; nothing when cancelled.
    std::function<std::optional<TColumnParameters>()> ColumnParameters;
    // The list of columns under the caption ("Delete column", "Rename column"); nothing when
    // cancelled.
    std::function<std::optional<QString>(const QString& caption, const QStringList& columns)> ChooseColumn;
    // An input box with the caption, the prompt and the text to start from; nothing when cancelled.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& text)> InputText;

    // The dialogs of the program, owned by the window.
    static TLinkEditorPrompts Dialogs(QWidget* owner);
};

}  // namespace tavomir
