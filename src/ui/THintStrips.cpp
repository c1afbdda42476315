// The hint strips: made on demand, each freed with its button when dismissed or closed.
#include "ui/THintStrips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/BuiltInHints.h"
#include "ui/TEventHook.h"

namespace tavomir {

// Shows hints as panels in the window's column and keeps FStrips in step with that layout. Show
// appends a strip to both, while Dismiss and CloseAll take strips out of both through Remove. Each
// ends in Changed, so the owner hears of it once the list is up to date. The column is held by
// reference and must outlive the calls that use it.
THintStrips::THintStrips(QVBoxLayout& stripColumn, QObject* parent) : QObject(parent), FColumn(stripColumn) {}

// The strips belong to the window's widgets, which may be gone already.
THintStrips::~THintStrips() = default;

// Either handler may be empty; both are tested before they are called.
void THintStrips::SetHandlers(std::function<void(int)> dismissed, std::function<void()> changed) {
    FDismissed = std::move(dismissed);
    FChanged = std::move(changed);
}

bool THintStrips::Show(int hintNumber) {
    const QString text = BuiltInHintText(hintNumber);
    // Duplicates are found by text, not number, so two numbers with the same text would share one
    // strip.
    if (text.isEmpty() || ShownTexts().contains(text)) return false;
    QPushButton* button = nullptr;
    QWidget* panel = MakeStrip(hintNumber, text, button);
    FColumn.addWidget(panel);
    FStrips.push_back({panel, button, text, hintNumber});
    Changed();
    return true;
}

// The HTML text on the left fills the strip; "Dismiss" keeps to the right edge. A right-button
// release on it closes every strip.
QWidget* THintStrips::MakeStrip(int hintNumber, const QString& text, QPushButton*& button) {
    // The panel is a child of the column's parent widget, so Qt frees it with the window if it was
    // not removed earlier.
    auto* panel = new QWidget(FColumn.parentWidget());
    panel->setObjectName(QStringLiteral("pnBuiltInHint"));
    panel->setProperty("tag", hintNumber);
    panel->setMinimumHeight(StripHeight);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 4, 4, 4);
    auto* html = new QLabel(text, panel);
    html->setObjectName(QStringLiteral("htmlHint"));
    html->setTextFormat(Qt::RichText);
    html->setWordWrap(true);
    html->setMargin(4);
    html->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(html, 1);
    button = new QPushButton(QStringLiteral("Dismiss"), panel);
    button->setObjectName(QStringLiteral("btnDismissHint"));
    button->setFixedWidth(DismissWidth);
    row->addWidget(button, 0, Qt::AlignTop);
    connect(button, &QPushButton::clicked, this, [this, button] { Dismiss(button); });
    auto* rightButton = new TEventHook(button, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            QMetaObject::invokeMethod(this, &THintStrips::CloseAll, Qt::QueuedConnection);
    });
    rightButton->Watch(button);
    return panel;
}

void THintStrips::Dismiss(QPushButton* button) {
    const auto found = std::find_if(FStrips.begin(), FStrips.end(), [button](const TStrip& strip) { return strip.Button == button; });
    if (found == FStrips.end()) return;
    // Copied first, because Remove erases the element that found points to.
    const int hintNumber = found->HintNumber;
    Remove(static_cast<std::size_t>(found - FStrips.begin()));
    if (FDismissed) FDismissed(hintNumber);
    Changed();
}

void THintStrips::CloseAll() {
    // Without strips there is nothing to report, so Changed is not called.
    if (FStrips.empty()) return;
    while (!FStrips.empty()) Remove(FStrips.size() - 1);
    Changed();
}

void THintStrips::Remove(std::size_t stripIndex) {
    QWidget* panel = FStrips[stripIndex].Panel;
    FStrips.erase(FStrips.begin() + static_cast<std::ptrdiff_t>(stripIndex));
    FColumn.removeWidget(panel);
    panel->hide();
    // Deleted later, because the click that leads here is still being delivered by a button inside
    // this panel.
    panel->deleteLater();
}

QStringList THintStrips::ShownTexts() const {
    QStringList texts;
    for (const TStrip& strip : FStrips) texts.append(strip.Text);
    return texts;
}

QPushButton* THintStrips::DismissButton(int stripIndex) const {
    // An index outside the list gives null instead of reading past the vector.
    if (stripIndex < 0 || stripIndex >= static_cast<int>(FStrips.size())) return nullptr;
    return FStrips[std::size_t(stripIndex)].Button;
}

void THintStrips::Changed() const {
    if (FChanged) FChanged();
}

}  // namespace tavomir
