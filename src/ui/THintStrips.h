// The strips of built-in hints above the script editor: each shows one hint with a "Dismiss"
// button; the newest strip is the lowest.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tavomir {

class THintStrips : public QObject {
    Q_OBJECT
public:
    static constexpr int StripHeight = 28;
    static constexpr int DismissWidth = 100;

    // The strips go into the layout, made by the owner at the top of the centre panel.
    explicit THintStrips(QVBoxLayout& stripColumn, QObject* parent = nullptr);
    ~THintStrips() override;

    // A dismissed strip's hint number goes to dismissed; changed follows every strip made or
    // removed.
    void SetHandlers(std::function<void(int)> dismissed, std::function<void()> changed);
    // Shows hint n (1 to 20) unless a strip shows its text already; false when nothing was made.
    bool Show(int hintNumber);
    // Removes the strip of the button and reports its hint as dismissed.
    void Dismiss(QPushButton* button);
    // Removes every strip, newest first; no hint counts as dismissed.
    void CloseAll();
    // The texts of the strips shown, oldest first.
    QStringList ShownTexts() const;
    QPushButton* DismissButton(int stripIndex) const;

private:
    struct TStrip {
        QWidget* Panel;
        QPushButton* Button;
        QString Text;
        int HintNumber;
    };
    QWidget* MakeStrip(int hintNumber, const QString& text, QPushButton*& button);
    void Remove(std::size_t stripIndex);
    void Changed() const;

    QVBoxLayout& FColumn;
    std::vector<TStrip> FStrips;
    std::function<void(int)> FDismissed;
    std::function<void()> FChanged;
};

}  // namespace tavomir
