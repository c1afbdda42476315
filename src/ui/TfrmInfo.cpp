// TfrmInfo: the about box's labels and the links they open.
#include "ui/TfrmInfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/Downloads.h"
#include "ui/TfrmWoow.h"

namespace tavomir {

namespace {

// A label that runs the action when clicked.
class TClickLabel : public QLabel {
public:
    TClickLabel(const QString& text, std::function<void()> click, QWidget* parent)
        : QLabel(text, parent), FClick(std::move(click)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { FClick(); }

private:
    std::function<void()> FClick;
};

const QString LicenceLine = QStringLiteral("Free for any use. Written by the Tavomir authors.");

// The system the program runs on, named as the user knows it.
QString SystemText() { return IsRunningOnWine() ? QStringLiteral("Wine") : QSysInfo::prettyProductName(); }

}  // namespace

TfrmInfo::TfrmInfo(const TAboutCounts& counts, QWidget* parent) : QDialog(parent) {
    // Child widgets get object names as well, which gives code outside the dialog a way to find
    // them by name.
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Tavomir - Ver. ") + QCoreApplication::applicationVersion());
    // 212 of 255 makes the whole window about 83 percent opaque.
    setWindowOpacity(212.0 / 255.0);
    // The click action holds this pointer. That holds good because the label is a child of the
    // dialog and is destroyed with it.
    auto* logo = new TClickLabel(QStringLiteral("Tavomir"), [this] {
        TfrmWoow animation(this);
        // exec() blocks until the animation closes, so the dialog object can live on the stack of
        // the click action.
        animation.exec();
    }, this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    QFont logoFont = logo->font();
    logoFont.setPointSize(28);
    logoFont.setBold(true);
    logo->setFont(logoFont);
    // Label text and link both come from WebAddress(), so they cannot drift apart. The mail label
    // does the same and adds the mailto: scheme only when clicked.
    auto* web = new TClickLabel(WebAddress(), [] { QDesktopServices::openUrl(QUrl(WebAddress())); }, this);
    web->setObjectName(QStringLiteral("labWeb"));
    auto* mail = new TClickLabel(MailAddress(), [] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + MailAddress())); }, this);
    mail->setObjectName(QStringLiteral("labMail"));
    auto* btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    // Reads the window title back for its first line, so the title must be set before this point.
    layout->addWidget(MakeLabel(QStringLiteral("labProduct"), windowTitle() + u'\n' + LicenceLine));
    layout->addWidget(web);
    layout->addWidget(mail);
    layout->addWidget(MakeLabel(QStringLiteral("labCards"), CardsText(counts.CardCount)));
    layout->addWidget(MakeLabel(QStringLiteral("labSystem"), SystemText()));
    layout->addWidget(MakeLabel(QStringLiteral("labBuilds"), BuildsText(counts.RunBuilds, counts.TotalBuilds)));
    layout->addWidget(btnClose, 0, Qt::AlignRight);
}

// The label is a child of the dialog, which deletes it. The caller only has to place it in the
// layout.
QLabel* TfrmInfo::MakeLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

QString TfrmInfo::WebAddress() { return QStringLiteral("https://tavomir.example.org"); }

QString TfrmInfo::MailAddress() { return QStringLiteral("tavomir@example.org"); }

QString TfrmInfo::CardsText(qint64 cardCount) {
    QLocale locale;
    // Clears options such as OmitGroupSeparator that the default locale may carry. In US English,
    // 1234567 then gives "Cards: 1,234,567".
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return QStringLiteral("Cards: ") + locale.toString(cardCount);
}

QString TfrmInfo::BuildsText(int runBuilds, int totalBuilds) {
    // Each arg() fills the lowest numbered marker left, so the order of the calls matters: 3 and
    // 120 give "Current: 3 / All time: 120".
    return QStringLiteral("Current: %1 / All time: %2").arg(runBuilds).arg(totalBuilds);
}

}  // namespace tavomir
