// TfrmInsertHTMLimg: the fields of the HTMLIMAGE lines and their settings.
#include "ui/TfrmInsertHTMLimg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"
#include "ui/TagDialogSettings.h"

namespace tavomir {

namespace {

// Asks for the delimiters, width, height and flags of HTMLIMAGE lines and remembers them between
// uses. The constructor fills the boxes from the settings, and the destructor writes them back.
// Insert copies the boxes into FTags, so a caller tests Confirmed() and then takes Tags(), which
// is not filled on Cancel.
const QString PlacementSection = QStringLiteral("form_hti");

// Reads one kept field, with defaultText standing in when the settings hold none.
QString Kept(const QString& key, const char* defaultText) {
    return ReadIniString(TagDialogSettings::Section, key, QString::fromLatin1(defaultText));
}

}  // namespace

TfrmInsertHTMLimg::TfrmInsertHTMLimg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInsertHTMLimg"));
    setWindowTitle(QStringLiteral("Insert HTMLIMAGE"));
    // The boxes are created in reading order, which is also the order the Tab key follows.
    edtTagIni = AddField("edtTagIni", Kept(TagDialogSettings::TagStartKey, "("));
    edtTagEnd = AddField("edtTagEnd", Kept(TagDialogSettings::TagEndKey, ")"));
    edtWidth = AddField("edtWidth", Kept(TagDialogSettings::WidthKey, "10%"));
    edtHeight = AddField("edtHeight", Kept(TagDialogSettings::HeightKey, "10%"));
    edtFlags = AddField("edtFlags", Kept(TagDialogSettings::FlagsKey, "P"));
    // Created without a parent: addRow below hands it to the form, which puts both delimiters on
    // one row.
    auto* delimiters = new QHBoxLayout;
    delimiters->addWidget(edtTagIni);
    delimiters->addWidget(edtTagEnd);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tag delimiters"), delimiters);
    form->addRow(QStringLiteral("Width"), edtWidth);
    form->addRow(QStringLiteral("Height"), edtHeight);
    form->addRow(QStringLiteral("Flags"), edtFlags);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    const std::vector<QPushButton*> buttons = AddDialogButtons(*this, *layout, {{"btnConfirm", "Insert"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmInsertHTMLimg::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    RestoreFormPlacement(*this, PlacementSection, 300, 200);
    // Comes after the placement is restored and fixes the size from the contents, so a restored
    // size has no lasting effect. The width is at least 300: a hint of 240 by 180 becomes 300 by
    // 180.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

// Runs after Cancel as well, so edits that were not inserted still come back next time. The boxes
// can be read here because child widgets are deleted only after this body. Failed writes are
// ignored.
TfrmInsertHTMLimg::~TfrmInsertHTMLimg() {
    (void)SaveFormPlacement(*this, PlacementSection);
    (void)WriteIniString(TagDialogSettings::Section, TagDialogSettings::TagStartKey, edtTagIni->text());
    (void)WriteIniString(TagDialogSettings::Section, TagDialogSettings::TagEndKey, edtTagEnd->text());
    (void)WriteIniString(TagDialogSettings::Section, TagDialogSettings::WidthKey, edtWidth->text());
    (void)WriteIniString(TagDialogSettings::Section, TagDialogSettings::HeightKey, edtHeight->text());
    (void)WriteIniString(TagDialogSettings::Section, TagDialogSettings::FlagsKey, edtFlags->text());
}

QLineEdit* TfrmInsertHTMLimg::AddField(const char* name, const QString& text) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

void TfrmInsertHTMLimg::btnConfirmClick() {
    // The texts go in by position, so this order has to match the members of THtmlImageTags.
    FTags = {edtTagIni->text(), edtTagEnd->text(), edtWidth->text(), edtHeight->text(), edtFlags->text()};
    FConfirmed = true;
    accept();
}

}  // namespace tavomir
