// What a person would see wrong in a shown window's layout: a window larger than the screen's
// room, a caption wider or taller than its control, a control cut off by the edge of what holds
// it, and controls lying over one another.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include "ui/ScreenCapture.h"

namespace tavomir {

namespace layout_faults_detail {

inline QString NameOf(const QWidget& widget) {
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                       : widget.objectName();
    return name + QStringLiteral(" of ") + widget.window()->objectName();
}

// The caption as drawn: a mnemonic "&" takes no room, "&&" shows one "&".
inline QString ShownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

inline int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Controls inside a scroll area's viewport scroll into view; the window does not have to show
// them whole, only their own parents do.
inline bool IsScrolledContent(const QWidget& widget, const QWidget& window) {
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent) != nullptr) return true;
    return false;
}

// The room a caption needs inside its control, or an empty size for controls that show no caption.
inline QSize NeededForCaption(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle* style = widget.style();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        const int frame = label->frameWidth() * 2 + label->margin() * 2;
        const int indent = label->indent() > 0 ? label->indent() : 0;
        const QString text = label->hasSelectedText() || label->textInteractionFlags() != Qt::NoTextInteraction
                                  ? label->text()
                                  : ShownText(label->text());
        return {WidestLine(metrics, text) + frame + indent, metrics.height() + frame};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        if (box->title().isEmpty()) return {};
        int indicator = 0;
        if (box->isCheckable())
            indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget)
                        + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
        return {metrics.horizontalAdvance(ShownText(box->title())) + indicator + 8, metrics.height()};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (button == nullptr || button->text().isEmpty()) return {};
    if (const auto* tool = qobject_cast<const QToolButton*>(button); tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly
                                                                        && !tool->icon().isNull())
        return {};
    const QString text = ShownText(button->text());
    if (qobject_cast<const QCheckBox*>(button) != nullptr || qobject_cast<const QRadioButton*>(button) != nullptr) {
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                 nullptr, &widget)
                              + style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                                   nullptr, &widget);
        return {WidestLine(metrics, text) + indicator, metrics.height()};
    }
    // A push or tool button draws its caption inside its frame.
    int icon = 0;
    if (!button->icon().isNull()) icon = button->iconSize().width() + 4;
    return {WidestLine(metrics, text) + icon + 4, metrics.height() - 2};
}

inline bool IsControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr || qobject_cast<const QLabel*>(&widget) != nullptr
           || qobject_cast<const QGroupBox*>(&widget) != nullptr || qobject_cast<const QLineEdit*>(&widget) != nullptr
           || qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr || qobject_cast<const QComboBox*>(&widget) != nullptr
           || qobject_cast<const QSlider*>(&widget) != nullptr;
}

// Widgets the controls own themselves (a spin box's edit, a combo box's parts) are not laid out by the window.
inline bool IsPartOfAControl(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && (qobject_cast<const QAbstractSpinBox*>(parent) != nullptr
                                 || qobject_cast<const QComboBox*>(parent) != nullptr
                                 || qobject_cast<const QTabBar*>(parent) != nullptr);
}

}  // namespace layout_faults_detail

// The faults of the shown window, one line each; an empty list when a person sees every control whole.
inline QStringList LayoutFaults(const QWidget& window) {
    using namespace layout_faults_detail;
    QStringList faults;
    const QRect room = window.screen() != nullptr ? window.screen()->availableGeometry() : QRect();
    const QRect frame = ShownFrame(window);
    if (room.isValid() && !room.contains(frame))
        faults << QStringLiteral("%1 lies at %2,%3 %4x%5, outside the screen's %6x%7")
                      .arg(window.objectName())
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(room.width())
                      .arg(room.height());
    // A window manager's title bar shows the title in a bold face beside about three buttons.
    constexpr int TitleBarButtons = 96;
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const int titleNeeds = QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + TitleBarButtons;
    if (!window.windowTitle().isEmpty() && titleNeeds > frame.width())
        faults << QStringLiteral("%1's title needs %2 pixels and the window is %3 wide")
                      .arg(window.objectName())
                      .arg(titleNeeds)
                      .arg(frame.width());
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (widget->isWindow() || !widget->isVisibleTo(&window) || IsPartOfAControl(*widget)) continue;
        const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const QRect parentInWindow(widget->parentWidget()->mapTo(&window, QPoint(0, 0)), widget->parentWidget()->size());
        QRect visible = inWindow.intersected(parentInWindow);
        if (!IsScrolledContent(*widget, window)) visible = visible.intersected(window.rect());
        if (IsControl(*widget) && visible != inWindow && widget->width() > 0 && widget->height() > 0)
            faults << QStringLiteral("%1 is cut: %2x%3 of %4x%5 shown")
                          .arg(NameOf(*widget))
                          .arg(visible.width())
                          .arg(visible.height())
                          .arg(widget->width())
                          .arg(widget->height());
        const QSize needed = NeededForCaption(*widget);
        if (!needed.isEmpty() && (needed.width() > widget->width() || needed.height() > widget->height()))
            faults << QStringLiteral("%1 needs %2x%3 for its caption and has %4x%5")
                          .arg(NameOf(*widget))
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(widget->width())
                          .arg(widget->height());
    }
    // Controls of one parent must not lie over one another.
    for (const QWidget* widget : widgets) {
        if (widget->isWindow() || !widget->isVisibleTo(&window) || !IsControl(*widget) || IsPartOfAControl(*widget)) continue;
        for (const QObject* object : widget->parentWidget()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (sibling == nullptr || sibling <= widget || sibling->isWindow() || !sibling->isVisibleTo(&window)
                || !IsControl(*sibling))
                continue;
            const QRect overlap = widget->geometry().intersected(sibling->geometry());
            if (overlap.width() > 1 && overlap.height() > 1)
                faults << QStringLiteral("%1 and %2 overlap by %3x%4")
                              .arg(NameOf(*widget), NameOf(*sibling))
                              .arg(overlap.width())
                              .arg(overlap.height());
        }
    }
    return faults;
}

}  // namespace tavomir
