// TSearchBars: the search and replace bars' controls and their order.
#include "ui/TSearchBars.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/MenuPlaces.h"

namespace tavomir {

namespace {

QWidget* MakeBar(QWidget* parent, const QString& name) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 1, 2, 1);
    bar->hide();
    return bar;
}

QLineEdit* MakeEdit(QWidget* bar, const QString& name) {
    auto* edit = new QLineEdit(bar);
    edit->setObjectName(name);
    bar->layout()->addWidget(edit);
    return edit;
}

// The button follows the action's caption and enabled state, as the left bar's buttons do.
void AddActionButton(QWidget* bar, const QString& name, QAction* action) {
    if (action == nullptr) return;
    auto* button = new QPushButton(bar);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    ShowActionOnButton(*button, *action);
    bar->layout()->addWidget(button);
}

}  // namespace

TSearchBars::TSearchBars(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnSearchBars"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pnSearch = MakeBar(this, QStringLiteral("pnSearch"));
    pnReplace = MakeBar(this, QStringLiteral("pnReplace"));
    column->addWidget(pnSearch);
    column->addWidget(pnReplace);
    edtSearch = MakeEdit(pnSearch, QStringLiteral("edtSearch"));
    edtReplace = MakeEdit(pnReplace, QStringLiteral("edtReplace"));
    labSearch = new QLabel(pnSearch);
    labSearch->setObjectName(QStringLiteral("labSearch"));
    labSearch->setMinimumWidth(70);
}

// The search bar: text, Next, Prev, status, Close; the replace bar: text and its three commands.
void TSearchBars::AddButtons(const TActions& actions) {
    AddActionButton(pnSearch, QStringLiteral("btnSearchNext"), actions.Next);
    AddActionButton(pnSearch, QStringLiteral("btnSearchPrev"), actions.Prev);
    pnSearch->layout()->addWidget(labSearch);
    AddActionButton(pnSearch, QStringLiteral("btnSearchClose"), actions.Close);
    AddActionButton(pnReplace, QStringLiteral("btnReplaceNext"), actions.Replace);
    AddActionButton(pnReplace, QStringLiteral("btnReplaceAll"), actions.ReplaceAll);
    AddActionButton(pnReplace, QStringLiteral("btnReplaceAllSel"), actions.ReplaceAllSel);
}

bool TSearchBars::IsSearchShown() const { return !pnSearch->isHidden(); }

bool TSearchBars::IsReplaceShown() const { return !pnReplace->isHidden(); }

void TSearchBars::ShowSearch() { pnSearch->show(); }

// The replace bar sits directly under the search bar, which is shown with it.
void TSearchBars::ShowReplace() {
    pnSearch->show();
    pnReplace->show();
}

void TSearchBars::HideBoth() {
    pnReplace->hide();
    pnSearch->hide();
}

}  // namespace tavomir
