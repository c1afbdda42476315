// TfrmColor ("Choose a color"): the program's colour dialog. Red, green and blue by bars or
// numbers, saturation and brightness, the named colours under a filter, and the colour under the
// mouse; a linked script editor gets the colour written into its selection at every change.
#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>

#include "vocabulary/ColorTexts.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QTimer;
class QAction;
class QGridLayout;
class QsciScintilla;

namespace tavomir {

class TfrmColor : public QDialog {
    Q_OBJECT
public:
    static constexpr int PickerInterval = 100;  // milliseconds between two looks at the screen

    explicit TfrmColor(QWidget* parent = nullptr);
    ~TfrmColor() override;

    // The picker as every colour question uses it: preset, linked to the editor (or none), shown
    // modally; the chosen colour text, or nothing when the user cancelled.
    static std::optional<QString> PickColor(QWidget* parent, const QString& colorText, QsciScintilla* editor);

    // A text that does not read as a colour gives black.
    void SetColorText(const QString& colorText);
    QString GetColorText() const;
    void SetLinkedEditor(QsciScintilla* editor);
    bool Confirmed() const { return FConfirmed; }

    void btnConfirmClick();
    void btnCancelClick();
    // "Pick": the colour under the mouse is taken every PickerInterval until the dialog or the
    // application loses the focus.
    void actPickerExecute();
    void timPickerTimer();
    bool IsPicking() const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TChannel { Red, Green, Blue };

    // TfrmColor.cpp: the channels and the swatch.
    QSlider* ChannelBar(TChannel channel) const;
    QLineEdit* ChannelEdit(TChannel channel) const;
    void SetChannel(TChannel channel, int value);
    void SetChannels(const TRgbBytes& rgb);
    void ChannelEditChanged(TChannel channel);
    void RandomChannel(TChannel channel);
    void trbSaturationChange(int position);
    void trbBrightnessChange(int position);
    TColor CurrentColor() const;
    void RefreshSwatch();
    void BuildChannelRows(QGridLayout& grid);

    // TfrmColor_Names.cpp: the named colours and the linked editor.
    void RefreshName();
    void WriteIntoLinkedEditor();
    void edtFilterChange();
    void lboColorClick();

    // TfrmColor_Picker.cpp: the screen picker.
    void StopPicker();
    void ApplicationStateChanged(Qt::ApplicationState state);

    QSlider* trbRed = nullptr;
    QSlider* trbGreen = nullptr;
    QSlider* trbBlue = nullptr;
    QLineEdit* edtRed = nullptr;
    QLineEdit* edtGreen = nullptr;
    QLineEdit* edtBlue = nullptr;
    QLabel* shaColor = nullptr;
    QLabel* labColor = nullptr;
    QSlider* trbSaturation = nullptr;
    QSlider* trbBrightness = nullptr;
    QLineEdit* edtFilter = nullptr;
    QListWidget* lboColor = nullptr;
    QAction* actPicker = nullptr;
    QTimer* timPicker = nullptr;
    QPointer<QsciScintilla> FLinkedEditor;
    QMetaObject::Connection FApplicationWatch;
    bool FConfirmed = false;
};

}  // namespace tavomir
