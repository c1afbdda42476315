// TfrmSymbol ("Insert symbol"): the characters 32 to 255 of a chosen font in a grid, a large
// preview of one of them, and the script text for it: the character itself or its code between
// two backslashes.
#pragma once

#include <QDialog>

#include "ui/SymbolRules.h"

class QFontComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace tavomir {


class TfrmSymbol : public QDialog {
    Q_OBJECT
public:
    // Starts with the remembered font (the first installed one when it is missing) and style.
    TfrmSymbol(const QString& symbolFont, TSymbolStyle style, QWidget* parent = nullptr);

    const QString& SymbolResult() const { return FSymbolResult; }
    QString SymbolFont() const;
    TSymbolStyle SymbolStyle() const;
    // The character the preview shows.
    QString ShownSymbol() const;

    void edFontChange();
    void stgSymbolSelectCell(int row, int column);
    void btnCharUpClick();
    void btnCharDownClick();
    void btnInsertClick();
    void btnCancelClick();
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillGrid();
    void ShowCode(int code);
    void SelectCellOfCode(int code);

    QFontComboBox* edFont = nullptr;
    QTableWidget* stgSymbol = nullptr;
    QLabel* labChar = nullptr;
    QRadioButton* rbSymbol = nullptr;
    QRadioButton* rbAsciiCode = nullptr;
    QString FSymbolResult;
};

}  // namespace tavomir
