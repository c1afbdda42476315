// The row of buttons at the foot of the small dialogs: pushed to the right, the first one the
// default that Enter presses.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace tavomir {

// One button per object name and caption, made in the owner, in a new row at the end of the
// layout.
std::vector<QPushButton*> AddDialogButtons(QWidget& owner, QBoxLayout& layout,
                                           std::initializer_list<std::pair<const char*, const char*>> buttons);

}  // namespace tavomir
