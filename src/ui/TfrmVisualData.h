// TfrmVisualData ("Object properties"): the visual editor's small dialog for one object's comment,
// inline comment, group and the switches locked, snap to grid and size to grid. It only holds the
// values; the editor fills it, shows it and takes the values back when it was confirmed.
#pragma once

#include <QDialog>

#include <optional>

#include "ui/TObjectProperties.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QShowEvent;

namespace tavomir {

class TfrmVisualData : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVisualData(QWidget* parent = nullptr);
    // Only the place is kept in "form_vdt": the dialog's size is fixed.
    ~TfrmVisualData() override;

    QString Comment() const;
    void SetComment(const QString& comment);
    QString InlineComment() const;
    void SetInlineComment(const QString& comment);
    QString Group() const;
    void SetGroup(const QString& group);
    // The group box's list, one name a line.
    void SetGroupList(const QString& names);
    bool Locked() const;
    void SetLocked(bool locked);
    bool SnapToGrid() const;
    void SetSnapToGrid(bool snap);
    bool SizeToGrid() const;
    void SetSizeToGrid(bool size);
    // Greys "Locked" out, for objects placed by labels or expressions, which stay as they are.
    void DisableLocked();
    bool Confirmed() const { return FConfirmed; }

    void btnConfirmClick();
    void btnCancelClick();

    // The dialog as the visual editor's properties editor: filled from the properties, shown
    // modally, and its values when confirmed.
    static std::optional<TObjectProperties> Edit(QWidget* parent, const TObjectProperties& properties);
    void Fill(const TObjectProperties& properties);
    TObjectProperties Values(const TObjectProperties& shown) const;

protected:
    // Shown, the dialog comes to the front with the whole comment selected.
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* edtComment = nullptr;
    QLineEdit* edtInline = nullptr;
    QComboBox* cboGroup = nullptr;
    QCheckBox* chkLocked = nullptr;
    QCheckBox* chkSnap = nullptr;
    QCheckBox* chkSize = nullptr;
    bool FConfirmed = false;
};

}  // namespace tavomir
