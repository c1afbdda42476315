// The images of a deck of The Game Crafter fetched into a folder.
#include "table/TgcDeckDownload.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/Downloads.h"
#include "table/TTgcClient.h"

namespace tavomir {

namespace {

// Only the last suffix moves behind the mark: "a.b.png" becomes "a.b_back.png", and "ace" becomes
// "ace_back" without a trailing dot.
QString BackFileName(const QString& faceName) {
    const QFileInfo info(faceName);
    const QString suffix = info.suffix();
    return info.completeBaseName() + QStringLiteral("_back") + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

// One file of a card: its address read from the service, checked to be the service's, fetched.
void DownloadCardFile(TTgcClient& client, const QString& fileId, const QString& target,
                      const std::function<void(const QString&)>& log) {
    const QString fileName = QFileInfo(target).fileName();
    const TTgcAnswer<QString> uri = client.FileUri(fileId);
    // The first failure stays in reason, and each later step runs only while it is empty, so the
    // log line names the step that stopped the file.
    QString reason = uri.Error;
    if (reason.isEmpty() && uri.Value.isEmpty()) reason = QStringLiteral("no file address");
    const QString address = client.FileAddress(uri.Value);
    // Checked before the download, so an address that fails the check is never requested.
    if (reason.isEmpty() && !client.IsServiceAddress(address))
        reason = QStringLiteral("<%1> is not an address of the service").arg(client.MaskedAddress(address));
    if (reason.isEmpty()) {
        const TFileResult downloaded = DownloadFile(address, target);
        if (!downloaded) reason = client.MaskedAddress(downloaded.Reason());
    }
    if (reason.isEmpty()) log(QStringLiteral("Card downloaded: ") + fileName);
    else log(QStringLiteral("Card NOT downloaded: ") + fileName + QStringLiteral(" (") + reason + u')');
}

}  // namespace

QString SafeTgcFileName(const QString& remoteName, const QString& fallback) {
    // Both slash kinds separate on every platform: "a/b\c.png" gives "c.png", while "a/" gives an
    // empty name and so the fallback.
    QString name = remoteName.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1).trimmed();
    for (QChar& character : name)
        if (character.unicode() < 32 || QStringLiteral(":*?\"<>|").contains(character)) character = u'_';
    // "." and ".." would name a folder, not a file. The fallback is returned unchecked, so the
    // caller must pass a usable one.
    if (name.isEmpty() || name == u"." || name == u"..") return fallback;
    return name;
}

QString DownloadTgcDeckImages(TTgcClient& client, const QString& cardsPath, const QString& folder,
                              const std::function<void(const QString&)>& log) {
    const TTgcAnswer<std::vector<TTgcNamed>> cards = client.DeckCards(cardsPath);
    if (!cards.IsOk()) return cards.Error;
    const QDir target(folder);
    for (const TTgcNamed& listed : cards.Value) {
        const TTgcAnswer<TTgcRemoteCard> card = client.Card(listed.Id);
        // One unreadable card is logged under its listed name and the loop goes on to the next.
        if (!card.IsOk()) {
            log(QStringLiteral("Card NOT downloaded: ") + listed.Name + QStringLiteral(" (") + card.Error + u')');
            continue;
        }
        // The id is cleaned too, since it becomes part of a file name; an id with nothing usable
        // leaves just "card_".
        const QString fileName = SafeTgcFileName(listed.Name, QStringLiteral("card_") + SafeTgcFileName(listed.Id, {}));
        // A side without a file id is skipped without a log line.
        if (!card.Value.FaceId.isEmpty())
            DownloadCardFile(client, card.Value.FaceId, target.filePath(fileName), log);
        if (!card.Value.BackId.isEmpty())
            DownloadCardFile(client, card.Value.BackId, target.filePath(BackFileName(fileName)), log);
    }
    // Empty even when single cards failed: those failures reach the caller only through log.
    return {};
}

}  // namespace tavomir
