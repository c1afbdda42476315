// The Tabletop Simulator export: the decks of the script's DECK lines written into a save file,
// with the built cards as the image files their faces and backs show.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "engine/IVirtualTable.h"

namespace tavomir {

class TDeck;
class TLog;

struct TTtsExportRequest {
    QString SaveFile;
    // Where the card images go; the deck's work folder when empty.
    QString ImageFolder;
    QString ScaleText = QStringLiteral("1");
    QString PositionScaleText = QStringLiteral("1");
    int PositionMode = 0;  // 0 decks in a line, else in a grid
    int ImageFormat = 0;   // 0 PNG, 1 JPEG, 2 JPEG through the standard writer
};

// The text shown to the user, one line per deck after the first failures; Unwritten names what
// could not be written (the backup, card images, the save), which a run without a user reports.
struct TTtsExportResult {
    QString Text;
    QStringList Unwritten;
};

// Backs the save file up, writes the built cards of the whole deck as "card" + number images
// (whatever range the window shows: the save names cards of every record), and adds one deck per
// record to the save, each replacing the object of its name.
TTtsExportResult ExportTtsDecks(TDeck& deck, TLog& log, const std::vector<TDeckInfo>& records,
                                const TTtsExportRequest& request);

// The name of the save's backup: its extension ".bak", else its name with "_1.bak", "_2.bak" ...
// when that exists.
QString TtsBackupName(const QString& saveFile);

}  // namespace tavomir
