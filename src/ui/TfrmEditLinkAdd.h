// TfrmEditLinkAdd ("Column parameters"): the name and size of a column to add to a linked file.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QSpinBox;

namespace tavomir {

class TfrmEditLinkAdd : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditLinkAdd(QWidget* parent = nullptr);

    QString ColumnName() const;
    int ColumnSize() const;
    // Where the refusals go; a message box unless replaced.
    void SetMessenger(std::function<void(const QString&)> messenger) { FMessenger = std::move(messenger); }

    // Refuses an empty name, a name with a blank and a size of 0, and stays open then.
    void btnConfirmClick();

private:
    QLineEdit* edName = nullptr;
    QSpinBox* edSize = nullptr;
    std::function<void(const QString&)> FMessenger;
};

}  // namespace tavomir
