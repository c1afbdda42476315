// TfrmEditLinkDel: a list of a linked file's columns to pick one from ("Delete column",
// "Rename column", as the caller captions it).
#pragma once

#include <QDialog>

#include <functional>

class QListWidget;

namespace tavomir {

class TfrmEditLinkDel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditLinkDel(QWidget* parent = nullptr);

    // The grid's column titles, each once.
    void SetColumns(const QStringList& columns);
    QString ChosenColumn() const;
    void SetMessenger(std::function<void(const QString&)> messenger) { FMessenger = std::move(messenger); }

    // Without a choice says "You must choose a column" and stays open.
    void btnConfirmClick();

private:
    QListWidget* lbColumns = nullptr;
    std::function<void(const QString&)> FMessenger;
};

}  // namespace tavomir
