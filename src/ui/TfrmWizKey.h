// TfrmWizKey: the directive wizard. Built at run time for one directive from its parameter
// templates, it composes the directive's parameter text, and either rewrites a script line while
// the user edits (editor mode), re-renders a visual object (visual mode) or hands the text back.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/TWizKeyModel.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QTimer;
class QWidget;

namespace tavomir {

class IHelpWindow;
class TDeck;
class TScriptEditor;

class TfrmWizKey : public QDialog {
    Q_OBJECT
public:
    // Renders the edited visual object from a parameter text; the visual editor provides it.
    using TVisualRender = std::function<void(const QString& parameterText)>;

    // Restores the placement of "form_wiz" and reads "uppercase" (FormCreate).
    explicit TfrmWizKey(QWidget* parent = nullptr);
    // Saves the placement and "uppercase" (FormDestroy).
    ~TfrmWizKey() override;

    void SetDirectiveNumber(int number) { FDirectiveNumber = number; }
    void SetDeck(TDeck* deck) { FDeck = deck; }
    void SetParameterText(const QString& text) { FParameterText = text; }
    void SetMandatoryCount(int count);
    void SetEditor(TScriptEditor* editor) { FEditor = editor; }
    void SetLineIndex(int index) { FLineIndex = index; }
    void SetEditorMode(bool on) { FEditorMode = on; }
    // Visual mode: the object is edited through this hook until the visual editor takes its place.
    void SetVisualRender(TVisualRender render) { FVisualRender = std::move(render); }
    void SetLiveUpdate(bool on) { FLiveUpdate = on; }
    void SetResultText(const QString& text) { FResultText = text; }
    void SetBuilding(bool on) { FBuilding = on; }
    void SetCaretParameter(int parameter) { FCaretParameter = parameter; }
    void SetInlineComment(const QString& comment) { FInlineComment = comment; }
    void SetLeadingSpaces(int count) { FLeadingSpaces = count; }
    void SetTrailingSpaces(int count) { FTrailingSpaces = count; }
    void SetAutoPickRect(bool on) { FAutoPickRect = on; }
    // The inline comment mark; the settings module's when not set.
    void SetInlineCommentMark(const QString& mark) { FInlineCommentMark = mark; }
    // Runs after every line the wizard writes (the main window's automatic "Build card").
    void SetLineWritten(std::function<void()> handler) { FLineWritten = std::move(handler); }
    // Makes the deck's card size and unit current ("Validate" when "Build deck" is disabled).
    void SetValidateFirst(std::function<void()> handler) { FValidateFirst = std::move(handler); }
    // The help window of "Help (F1)"; without one the button does nothing.
    void SetHelpWindow(IHelpWindow* window) { FHelpWindow = window; }
    // The main window's card picture, for "Show card" in the point and rectangle picker.
    void SetCardPicture(std::function<QImage()> picture) { FCardPicture = std::move(picture); }

    // The rows of the directive, filled from the parameter text.
    void BuildParameterForm();
    QString ComposeParameters() const;
    QString ResultText() const { return FResultText; }
    bool IsUppercase() const;
    bool Confirmed() const { return FConfirmed; }

    void actConfirmExecute();
    void actCancelExecute();
    void actHelpExecute();
    // The picker's "all" button closes the wizard a moment later, confirming it.
    void StartCloseTimer();

    // The wizard's fields in creation order, and the model behind them.
    int FieldCount() const { return static_cast<int>(FFieldEdits.size()); }
    QLineEdit* FieldEdit(int index) const { return FFieldEdits.at(index); }
    const TWizKeyModel* Model() const { return FModel.get(); }

protected:
    // FormActivate: the rectangle picker at once, or the caret's parameter focused.
    void showEvent(QShowEvent* event) override;
    // Every wheel turn of the program while the wizard is open, field double clicks and entries.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    struct TRowControls {
        QButtonGroup* Choices = nullptr;
        std::vector<QCheckBox*> Flags;
        QListWidget* Fonts = nullptr;
        std::vector<QPushButton*> Buttons;
    };

    // TfrmWizKey_Rows.cpp: the row widgets.
    void CreateWindowParts();
    void AddRow(int rowIndex, const TWizRowSpec& spec);
    int CaptionWidthFor(const std::vector<TWizRowSpec>& rows) const;
    void OpenWideEnoughForTheRows();
    void AddRowFields(QWidget& panel, int rowIndex, const TWizRowSpec& spec);
    void AddChoices(QWidget& panel, int rowIndex, const TWizRowSpec& spec);
    void AddFlags(QWidget& panel, int rowIndex, const TWizRowSpec& spec);
    void AddHtmlFontList(QWidget& panel, int rowIndex);
    void AddButtons(QWidget& panel, int rowIndex, const TWizRowSpec& spec);
    void FillFields(const QString& text);
    void ShowHint(int boldIndex);

    // TfrmWizKey.cpp: changes, modes and lines.
    void FieldChanged(int fieldIndex);
    void SyncRowControls(int rowIndex);
    void SetFieldText(int fieldIndex, const QString& text);
    void WriteEditorLine(const QString& parameterText);
    QString AppendInlineComment(const QString& text) const;
    void RenderVisualObject(const QString& parameterText);
    bool IsVisualMode() const { return static_cast<bool>(FVisualRender); }
    int FieldIndexOf(const QObject* object) const;
    void FocusField(int fieldIndex);
    bool HandleWheel(QEvent* event);

    // TfrmWizKey_Pickers.cpp: the buttons of the rows.
    void ButtonClicked(int rowIndex, TWizButtonKind kind);
    void PickColorClick(int fieldIndex);
    void PickGradientClick(int fieldIndex);
    void BrowseClick(int fieldIndex, TWizBrowseKind kind);
    void ChooseFontClick(int fieldIndex);
    void SetRangeClick(int fieldIndex);
    void PickPointClick(int rowIndex);
    void PickRectClick(int rowIndex);
    void PickPositionClick(int rowIndex, bool rectangle);
    void SwitchPercentClick(int rowIndex);
    void FieldDoubleClick(int fieldIndex);
    void ValidateFirst();
    QString InWorkFolder(const QString& fileName) const;
    std::optional<QString> BrowseFile(TWizBrowseKind kind, const QString& current);

    int FDirectiveNumber = 0;
    TDeck* FDeck = nullptr;
    QString FParameterText;
    std::optional<int> FMandatoryCount;
    TScriptEditor* FEditor = nullptr;
    int FLineIndex = -1;
    bool FEditorMode = false;
    TVisualRender FVisualRender;
    bool FLiveUpdate = false;
    QString FResultText;
    bool FBuilding = false;
    int FCaretParameter = 0;
    QString FInlineComment;
    int FLeadingSpaces = 0;
    int FTrailingSpaces = 0;
    bool FAutoPickRect = false;
    QString FInlineCommentMark;
    std::function<void()> FLineWritten;
    std::function<void()> FValidateFirst;
    IHelpWindow* FHelpWindow = nullptr;
    std::function<QImage()> FCardPicture;
    // The editor line as it was before the wizard first wrote it; Cancel puts it back.
    std::optional<QString> FOriginalLine;
    bool FConfirmed = false;
    bool FClosed = false;

    std::unique_ptr<TWizKeyModel> FModel;
    std::vector<QLineEdit*> FFieldEdits;
    std::vector<TRowControls> FRows;
    QPushButton* FFirstRectButton = nullptr;

    QScrollArea* sbWork = nullptr;
    QWidget* FWorkArea = nullptr;
    // The width of a column's caption or button, at least the designed 80 pixels and as wide as the
    // longest caption of the form needs; the column's field follows it.
    int FCaptionWidth = 80;
    QTextEdit* rieHint = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* cbUppercase = nullptr;
    QPushButton* btnConfirm = nullptr;
    QAction* actConfirm = nullptr;
    QAction* actCancel = nullptr;
    QAction* actHelp = nullptr;
    QTimer* timClose = nullptr;
};

}  // namespace tavomir
