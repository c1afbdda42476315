// Fuzzes the Tabletop Simulator saves the export reads: a deck added to the save (its objects
// found, its GUIDs taken, the whole save written anew) and an object copied with its image names
// renumbered. Malformed JSON, deep nesting, bad UTF-8 and UTF-16 and saves without
// "ObjectStates" must each be refused with a reason or written, never crash or hang.
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include <QFile>

#include "table/TtsSave.h"
#include "vocabulary/TProgramRandom.h"

using namespace tavomir;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString saveFile = fuzz::WriteFuzzFile(QStringLiteral("game.json"), data, size);
    if (saveFile.isEmpty()) return 0;
    const QString writtenFile = fuzz::FuzzFolder().filePath(QStringLiteral("written.json"));
    QFile::remove(writtenFile);
    TTtsDeck deck;
    deck.Name = QStringLiteral("Deck");
    deck.CardNames = {QStringLiteral("one"), QStringLiteral("two")};
    deck.Backs = {QStringLiteral("file:///back.png")};
    deck.Fronts = {{QStringLiteral("file:///card1.png"), 1, 1}, {QStringLiteral("file:///card2.png"), 2, 1}};
    TTtsGuids guids;
    TProgramRandom random(1);
    AddDecksToTTSFile(saveFile, writtenFile, deck, guids, random);
    TTtsDuplicate duplicate;
    duplicate.SaveFile = saveFile;
    duplicate.Patterns = QStringLiteral("card1.png");
    duplicate.Current = 1;
    duplicate.Maximum = 3;
    duplicate.Cards = size % 2 == 0;
    (void)DuplicateTtsObjects(duplicate, random);
    return 0;
}
