// Catches the addresses the program hands to the desktop for the schemes given while it lives, so that
// the window tests open no browser, mail program or file manager.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tavomir {

class TOpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit TOpenedUrls(const QString& scheme) : TOpenedUrls(QStringList{scheme}) {}
    explicit TOpenedUrls(const QStringList& schemes);
    ~TOpenedUrls() override;
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& url) { Urls.append(url); }

private:
    QStringList FSchemes;
};

}  // namespace tavomir
