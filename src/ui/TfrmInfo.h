// TfrmInfo: the about box: version, web and mail addresses, the cards and builds counted, and
// the logo that opens the hidden animation.
#pragma once

#include <QDialog>

class QLabel;

namespace tavomir {

// The counts the about box shows.
struct TAboutCounts {
    qint64 CardCount = 0;  // every card built, all time
    int RunBuilds = 0;     // builds of this run
    int TotalBuilds = 0;   // builds of all time
};

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(const TAboutCounts& counts, QWidget* parent = nullptr);

    static QString WebAddress();
    static QString MailAddress();
    // "Cards: " and the count with thousands separators of the user's number settings.
    static QString CardsText(qint64 cardCount);
    static QString BuildsText(int runBuilds, int totalBuilds);

private:
    QLabel* MakeLabel(const QString& name, const QString& text);
};

}  // namespace tavomir
