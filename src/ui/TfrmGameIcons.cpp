// TfrmGameIcons: the game-icon dialog and the icon font it holds for the whole run.
#include "ui/TfrmGameIcons.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/MakerSite.h"
#include "platform/SettingsFile.h"
#include "text/THtmlLayout.h"
#include "ui/DialogButtons.h"

namespace tavomir {

namespace {

// Lets the user filter, preview and select icons of a game-icon font, and turns the selection into
// text for the caller to insert. PrepareIconFont comes first: it readies the font and list in
// FIcons, and the filter then fills the list box. Rows carry their index into the full icon list,
// and the preview and both insert buttons work with that index, not with the row number. The
// insert buttons leave their text in FInsertResult and accept. The services are optional, so each
// is tested before it is called.
constexpr int PreviewSize = 160;
const QString CollectionSitePath = QStringLiteral("/tavomir/gameicons/");

// The focused icon as the HTML panel shows it, centred: a paragraph's own margin of one line
// would push a 128-pixel glyph out of the panel.
QImage PreviewPicture(const QString& reference, const QString& family) {
    // A line as high as the panel centres the glyph vertically: 160 less 128 leaves about 16
    // pixels above and below. The family is escaped because it goes into an attribute, while the
    // reference goes in as markup. One arg call with three values fills the places in a single
    // pass, so a "%2" inside a font name is not replaced.
    const QString page = QStringLiteral("<html><body style=\"margin: 0;\"><p style=\"font-family:'%1'; font-size:128px; "
                                        "margin: 0; text-align: center; line-height: %3px;\">%2</p></body></html>")
                             .arg(family.toHtmlEscaped(), reference, QString::number(PreviewSize));
    QImage picture(PreviewSize, PreviewSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    THtmlLayout layout(page, QString());
    layout.Layout(PreviewSize, PreviewSize, 1);
    layout.Paint(picture);
    return picture;
}

}  // namespace

TfrmGameIcons::TfrmGameIcons(IUserQuestions& questions, TGameIconServices services, QWidget* parent)
    : QDialog(parent), FQuestions(questions), FServices(std::move(services)), FIcons(&questions) {
    setObjectName(QStringLiteral("frmGameIcons"));
    setWindowTitle(QStringLiteral("Game icons"));
    // Without this service FIcons keeps the loader it was made with.
    if (FServices.LoadPrivateFont) FIcons.SetFontLoader(FServices.LoadPrivateFont);
    CreateControls();
    resize(620, 480);
}

void TfrmGameIcons::CreateControls() {
    edtIconDescFilter = new QLineEdit(this);
    edtIconDescFilter->setObjectName(QStringLiteral("edtIconDescFilter"));
    edtIconDescFilter->setPlaceholderText(QStringLiteral("Filter"));
    connect(edtIconDescFilter, &QLineEdit::textChanged, this, &TfrmGameIcons::edtIconDescFilterChange);
    lboIconDesc = new QListWidget(this);
    lboIconDesc->setObjectName(QStringLiteral("lboIconDesc"));
    lboIconDesc->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The preview follows the focused name, whether the mouse or the keys moved it.
    connect(lboIconDesc, &QListWidget::currentRowChanged, this, &TfrmGameIcons::lboIconDescClick);
    htpSelected = new QLabel(this);
    htpSelected->setObjectName(QStringLiteral("htpSelected"));
    htpSelected->setFixedSize(PreviewSize, PreviewSize);
    cboUseAuto = new QCheckBox(QStringLiteral("Use automatic code"), this);
    cboUseAuto->setObjectName(QStringLiteral("cboUseAuto"));
    cboAddFont = new QCheckBox(QStringLiteral("Add a HTMLFONT line"), this);
    cboAddFont->setObjectName(QStringLiteral("cboAddFont"));
    connect(cboAddFont, &QCheckBox::toggled, this, &TfrmGameIcons::cboAddFontClick);
    btnFontColor = new QPushButton(QStringLiteral("Font color"), this);
    btnFontColor->setObjectName(QStringLiteral("btnFontColor"));
    // Push buttons in a QDialog are auto-default, so Enter in the filter could press one. This is
    // turned off here and for btnErase, where a stray Enter would start a deletion.
    btnFontColor->setAutoDefault(false);
    // The check box starts unchecked and toggled is emitted only on a change, so the matching
    // first state is set by hand.
    btnFontColor->setEnabled(false);
    connect(btnFontColor, &QPushButton::clicked, this, &TfrmGameIcons::btnFontColorClick);
    auto* btnErase = new QPushButton(QStringLiteral("Delete the game-icon font"), this);
    btnErase->setObjectName(QStringLiteral("btnErase"));
    btnErase->setAutoDefault(false);
    connect(btnErase, &QPushButton::clicked, this, &TfrmGameIcons::btnEraseClick);
    // The link target is only a marker: the label does not open links itself but emits
    // linkActivated, and labSiteClick supplies the real address.
    auto* labSite = new QLabel(QStringLiteral("<a href=\"site\">Game icons: Creative Commons Attribution 3.0</a>"), this);
    labSite->setObjectName(QStringLiteral("labSite"));
    connect(labSite, &QLabel::linkActivated, this, &TfrmGameIcons::labSiteClick);

    auto* side = new QVBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{htpSelected, cboUseAuto, cboAddFont, btnFontColor, btnErase})
        side->addWidget(control);
    side->addStretch(1);
    auto* list = new QVBoxLayout;
    list->addWidget(edtIconDescFilter);
    list->addWidget(lboIconDesc, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(list, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(labSite);
    const std::vector<QPushButton*> buttons = AddDialogButtons(
        *this, *layout, {{"btnConfirm1", "Insert HTMLKEY"}, {"btnConfirm2", "Insert GAMEICONS"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmGameIcons::btnConfirm1Click);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmGameIcons::btnConfirm2Click);
    connect(buttons[2], &QPushButton::clicked, this, &TfrmGameIcons::btnCancelClick);
}

// Empties the insert text first, so that a failed preparation cannot leave an earlier one behind.
// On failure the list box stays as it was; on success it is rebuilt under the filter text still in
// the edit.
bool TfrmGameIcons::PrepareIconFont(const QString& family, bool mayAskToDownload) {
    FInsertResult.clear();
    if (!FIcons.PrepareIconFont(family, mayAskToDownload)) return false;
    edtIconDescFilterChange();
    return true;
}

void TfrmGameIcons::edtIconDescFilterChange() {
    // Painting is held back while the rows are replaced, so a long list is drawn once. Clearing
    // also drops the selection, which does not survive a change of filter.
    lboIconDesc->setUpdatesEnabled(false);
    lboIconDesc->clear();
    const TGameIconList& icons = FIcons.List();
    for (const int index : icons.FilteredIndexes(edtIconDescFilter->text())) {
        auto* item = new QListWidgetItem(icons.Names().at(index), lboIconDesc);
        // Row and icon index differ under a filter: when icons 3 and 7 pass, in that order, row 1
        // holds 7.
        item->setData(Qt::UserRole, index);
    }
    lboIconDesc->setUpdatesEnabled(true);
}

void TfrmGameIcons::lboIconDescClick() {
    const QListWidgetItem* item = lboIconDesc->currentItem();
    // Clearing the list leaves no current item; the preview then keeps its last picture.
    if (item != nullptr) ShowPreview(item->data(Qt::UserRole).toInt());
}

void TfrmGameIcons::ShowPreview(int iconIndex) {
    htpSelected->setPixmap(QPixmap::fromImage(PreviewPicture(FIcons.List().Reference(iconIndex), FIcons.Family())));
}

// Collects the icon indexes in row order, not in the order they were clicked. It reports an empty
// selection itself, so the callers just return and the dialog stays open.
QList<int> TfrmGameIcons::SelectedIcons() const {
    QList<int> indexes;
    for (int row = 0; row < lboIconDesc->count(); ++row)
        if (lboIconDesc->item(row)->isSelected()) indexes.append(lboIconDesc->item(row)->data(Qt::UserRole).toInt());
    if (indexes.isEmpty()) FQuestions.ShowMessage(QStringLiteral("You must select one or more icons."));
    return indexes;
}

void TfrmGameIcons::btnConfirm1Click() {
    const QList<int> indexes = SelectedIcons();
    if (indexes.isEmpty()) return;
    // The color counts only while the box is checked; unchecking leaves FFontColor stored for the
    // next time.
    const QString fontLine = cboAddFont->isChecked() ? GameIconFontLine(FIcons.Family(), FFontColor) : QString();
    FInsertResult = FIcons.List().HtmlKeyInsert(indexes, cboUseAuto->isChecked(), fontLine);
    accept();
}

void TfrmGameIcons::btnConfirm2Click() {
    const QList<int> indexes = SelectedIcons();
    if (indexes.isEmpty()) return;
    FInsertResult = FIcons.List().GameIconsInsert(indexes);
    accept();
}

void TfrmGameIcons::btnCancelClick() { reject(); }

void TfrmGameIcons::cboAddFontClick() { btnFontColor->setEnabled(cboAddFont->isChecked()); }

void TfrmGameIcons::btnFontColorClick() {
    // With no picker, or when it returns no color, FFontColor becomes empty instead of keeping the
    // earlier color.
    const std::optional<QString> color = FServices.PickColor ? FServices.PickColor(FFontColor) : std::nullopt;
    FFontColor = color.value_or(QString());
}

// The list goes with the font: without the font its names would show nothing.
void TfrmGameIcons::btnEraseClick() {
    const QString fontFile = FServices.IconFontFile ? FServices.IconFontFile() : QString();
    if (fontFile.isEmpty()) {
        FQuestions.ShowMessage(QStringLiteral("The game-icon font was not found."));
        return;
    }
    if (!FQuestions.AskYesNo(QStringLiteral("Are you sure?"), false)) return;
    // Unloaded before the removal, because a system such as Windows can refuse to delete a file
    // that is in use.
    if (FServices.UnloadPrivateFont) FServices.UnloadPrivateFont();
    QFile::remove(fontFile);
    // With an empty folder the path would be the bare file name, taken relative to the working
    // directory, so nothing is removed then.
    if (const QString folder = DataFolder(); !folder.isEmpty()) QFile::remove(folder + GameIconListFileName);
    FIcons.Forget();
    lboIconDesc->clear();
    // Closes as cancelled, since no icons are left to choose from.
    reject();
}

void TfrmGameIcons::labSiteClick() { QDesktopServices::openUrl(QUrl(MakerSiteFile(CollectionSitePath))); }

}  // namespace tavomir
