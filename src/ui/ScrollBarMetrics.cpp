// Qt styles give one extent for both orientations of a scroll bar.
#include "ui/ScrollBarMetrics.h"

#include <QApplication>
#include <QStyle>

namespace tavomir {

namespace {

int ScrollBarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

}  // namespace

int GetHScrollBarHeight() { return ScrollBarExtent(); }

int GetVScrollBarWidth() { return ScrollBarExtent(); }

}  // namespace tavomir
