// The tag panel's three lists and their fill and check rules.
#include "ui/TTagPanel.h"

#include <QListWidget>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/TTagListDelegate.h"

namespace tavomir {

// Stacks three lists in a splitter and fills them from string lists handed in by the caller. The
// tag lines are kept as given, so sorting can be switched off again. The version list acts as a
// single choice made of check boxes, and a shared flag silences its signal while the panel itself
// changes the items.
TTagPanel::TTagPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnTag"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    FSplitter = new QSplitter(Qt::Vertical, this);
    lboTagList = new QListWidget(FSplitter);
    lboTagList->setObjectName(QStringLiteral("lboTagList"));
    lboTagList->setUniformItemSizes(true);
    FTagPainter = new TTagListDelegate(lboTagList);
    lboTagList->setItemDelegate(FTagPainter);
    lboTodoList = new QListWidget(FSplitter);
    lboTodoList->setObjectName(QStringLiteral("lboTodoList"));
    clbVerList = new QListWidget(FSplitter);
    clbVerList->setObjectName(QStringLiteral("clbVerList"));
    FSplitter->setStretchFactor(0, 3);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setStretchFactor(2, 1);
    layout->addWidget(FSplitter);
    // itemChanged also fires for changes made in code, so without the flag filling or checking the
    // list would be reported as the user's clicks.
    connect(clbVerList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!FSettingVersions) emit VersionCheckClicked(clbVerList->row(item));
    });
}

void TTagPanel::SetTagLines(const QStringList& lines) {
    FTagLines = lines;
    FillTagList();
}

void TTagPanel::ToggleTagSorting() {
    FTagSorted = !FTagSorted;
    FillTagList();
}

void TTagPanel::FillTagList() {
    // Sorts a copy, which leaves FTagLines in its given order for the next toggle.
    QStringList shown = FTagLines;
    if (FTagSorted) shown.sort();
    lboTagList->clear();
    lboTagList->addItems(shown);
}

int TTagPanel::SelectedTagIndex() const {
    const QList<QListWidgetItem*> selected = lboTagList->selectedItems();
    return selected.isEmpty() ? -1 : lboTagList->row(selected.front());
}

void TTagPanel::SelectTagIndex(int index) {
    if (index < 0 || index >= lboTagList->count()) return;
    lboTagList->setCurrentRow(index);
    lboTagList->scrollToItem(lboTagList->item(index));
}

void TTagPanel::SetTodoLines(const QStringList& lines) {
    lboTodoList->clear();
    lboTodoList->addItems(lines);
}

void TTagPanel::SetVersionTimes(const QStringList& times) {
    FSettingVersions = true;
    clbVerList->clear();
    for (const QString& time : times) {
        auto* item = new QListWidgetItem(time, clbVerList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FSettingVersions = false;
}

// Sets every row, so a check left elsewhere is removed; an index outside the list leaves the
// present check alone.
void TTagPanel::CheckVersion(int index) {
    if (index < 0 || index >= clbVerList->count()) return;
    FSettingVersions = true;
    for (int row = 0; row < clbVerList->count(); ++row)
        clbVerList->item(row)->setCheckState(row == index ? Qt::Checked : Qt::Unchecked);
    FSettingVersions = false;
}

int TTagPanel::CheckedVersion() const {
    for (int row = clbVerList->count() - 1; row >= 0; --row)
        if (clbVerList->item(row)->checkState() == Qt::Checked) return row;
    return -1;
}

// An item that was just unchecked returns early, so the list may end up with no version checked.
void TTagPanel::KeepSingleCheck(int index) {
    if (index < 0 || index >= clbVerList->count() || clbVerList->item(index)->checkState() != Qt::Checked) return;
    CheckVersion(index);
}

void TTagPanel::SetVersionListHeight(int height) {
    QList<int> sizes = FSplitter->sizes();
    if (sizes.size() != 3 || height < 0) return;
    const int total = sizes[0] + sizes[1] + sizes[2];
    // The to-do list keeps its size, and the limit stops the tag list from going below zero. With
    // sizes 300, 100, 100 and a height of 150, the result is 250, 100, 150.
    sizes[2] = std::min(height, total - sizes[1]);
    sizes[0] = total - sizes[1] - sizes[2];
    FSplitter->setSizes(sizes);
}

}  // namespace tavomir
