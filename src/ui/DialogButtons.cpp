// The small dialogs' row of buttons.
#include "ui/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace tavomir {

std::vector<QPushButton*> AddDialogButtons(QWidget& owner, QBoxLayout& layout,
                                           std::initializer_list<std::pair<const char*, const char*>> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    std::vector<QPushButton*> made;
    for (const auto& [name, caption] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &owner);
        button->setObjectName(QString::fromLatin1(name));
        // Only the first button takes Enter, also while another one has the focus.
        if (made.empty()) button->setDefault(true);
        else button->setAutoDefault(false);
        row->addWidget(button);
        made.push_back(button);
    }
    layout.addLayout(row);
    return made;
}

}  // namespace tavomir
