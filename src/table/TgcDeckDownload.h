// The images of a deck of The Game Crafter fetched into a folder: each card's face and back, only
// from the service's own hosts, each under one safe file name inside the folder whatever name
// the service gives the card.
#pragma once

#include <QString>

#include <functional>

namespace tavomir {

class TTgcClient;

// The last component of the name with every character a file name should not hold replaced by
// "_"; the fallback when nothing usable is left ("", ".", "..").
QString SafeTgcFileName(const QString& remoteName, const QString& fallback);

// The card's face file as it is named, its back as the name without extension + "_back" + the
// extension; every card logs "Card downloaded: " or "Card NOT downloaded: " with the file name.
// The service's complaint when the deck's cards could not be read, else empty.
QString DownloadTgcDeckImages(TTgcClient& client, const QString& cardsPath, const QString& folder,
                              const std::function<void(const QString&)>& log);

}  // namespace tavomir
