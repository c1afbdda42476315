// TfrmModTGC: the upload of the card images with the decks made from them, the names of the
// decks to upload and the border settings.
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QCheckBox>
#include <QRadioButton>

#include "deck/TDMBase.h"
#include "deck/host/WindowRoles.h"
#include "ui/TTgcWaitCursor.h"
#include "ui/TfrmModTGC.h"

namespace tavomir {

// Carries out the upload part of the dialog, from the controls to the log. btnUploadFilesClick
// checks the login and the game, then hands one TTgcUpload to UploadCheckedDecks, which saves the
// card images with the values of ImageSettings and sends the checked decks one after another. Row
// k of clbDecks stands for FDecks[k], so both must keep the same order and length. The text of a
// row is the deck name that gets sent, which is how btnEditNameClick takes effect.
TTgcImageSettings TfrmModTGC::ImageSettings() const {
    TTgcImageSettings settings;
    settings.Prefix = edtPrefix->text();
    settings.Format = rbPng->isChecked() ? TTgcImageFormat::Png : TTgcImageFormat::Jpeg;
    settings.Border = edtBorder->text();
    settings.BorderColor = edtBorderColor->text();
    settings.BorderColorFromDecks = chkBorderColorDeck->isChecked();
    settings.Bleed = chkBleed->isChecked();
    return settings;
}

// "Upload complete" is logged only when every file, deck and card was accepted: after a
// failure the log says the upload failed and why, and nothing further is sent.
void TfrmModTGC::btnUploadFilesClick() {
    if (!LoggedIn()) return;
    // A game matters only when decks are to be created; uploading the files alone goes on without
    // one.
    if (chkCreateDeck->isChecked() && cbGame->currentIndex() < 0)
        return FQuestions.ShowMessage(QStringLiteral("You must select a game"));
    TTgcWaitCursor wait;
    TTgcUpload upload(FClient, [this](const QString& line) { AddLogLine(line); });
    upload.SetDebug(chkDebug->isChecked());
    const bool complete = UploadCheckedDecks(upload);
    // Runs after a failed upload as well as a complete one, before the closing log line.
    upload.Clear();
    AddLogLine(complete ? QStringLiteral("Upload complete") : QStringLiteral("Upload NOT complete"));
}

bool TfrmModTGC::UploadCheckedDecks(TTgcUpload& upload) {
    // Without a folder of the account there is nowhere to put the files.
    const QString folderId = ChosenFolderId();
    if (folderId.isEmpty()) {
        LogError(QStringLiteral("no folder to upload into"));
        return false;
    }
    const TTgcCardType& type = TgcCardTypeOf(cbCardType->currentIndex());
    // The images of FDecks are saved once, before the loop, so a failure here ends the upload
    // before the first file goes out.
    if (const TFileResult saved = upload.SaveCardImages(FDeck, FDecks, ImageSettings(), type); !saved) {
        LogError(saved.Reason());
        return false;
    }
    for (int row = 0; row < clbDecks->count(); ++row) {
        if (clbDecks->item(row)->checkState() != Qt::Checked) continue;
        const TDeckTGC& deck = FDecks[std::size_t(row)];
        // The files go first, because CreateDeck and CreateDeckCards below follow only once they
        // were accepted. An empty string means success here and in the errors below.
        if (const QString error = upload.UploadDeckFiles(TgcUploadRange(deck), folderId); !error.isEmpty()) {
            LogError(error);
            return false;
        }
        if (!chkCreateDeck->isChecked()) continue;
        const QString gameId = ChosenGameId();
        if (gameId.isEmpty()) {
            FQuestions.ShowMessage(QStringLiteral("Unable to find the game"));
            continue;
        }
        // Taken from the list and not from FDecks, since a name edited by the user is kept only in
        // the list item.
        const QString name = clbDecks->item(row)->text();
        const TTgcAnswer<QString> deckId =
            upload.CreateDeck(gameId, name, deck.BackCard, QString::fromLatin1(type.Identity), chkProofed->isChecked());
        QString error = deckId.Error;
        // deckId.Value is used only when CreateDeck reported no error; otherwise its error is kept
        // and no cards are sent.
        if (error.isEmpty()) error = upload.CreateDeckCards(deck.Range, deck.BackRange, deckId.Value, chkProofed->isChecked());
        if (!error.isEmpty()) {
            LogError(error);
            return false;
        }
    }
    return true;
}

void TfrmModTGC::btnEditNameClick() {
    QListWidgetItem* item = clbDecks->currentItem();
    if (item == nullptr) return FQuestions.ShowMessage(QStringLiteral("You must select a name"));
    bool confirmed = false;
    const QString name = QInputDialog::getText(this, windowTitle(), QStringLiteral("Input deck's name:"),
                                               QLineEdit::Normal, item->text(), &confirmed);
    // Cancelling leaves the old name; a confirmed text is taken as it is, even when empty.
    if (confirmed) item->setText(name);
}

void TfrmModTGC::btnBorderColorClick() {
    const TResult<QString> color = FModule.PickColor(edtBorderColor->text(), &FDeck);
    if (color.HasValue()) edtBorderColor->setText(color.Value());
    // The border size is checked after a cancelled choice too, as the call does not depend on the
    // colour.
    edtBorderExit();
}

void TfrmModTGC::edtBorderExit() {
    // Only tells the user: the text stays in the box and the focus is not moved.
    if (!IsTgcBorderNumber(edtBorder->text()))
        FQuestions.ShowMessage(QStringLiteral("<%1> is not a valid border' size").arg(edtBorder->text()));
}

}  // namespace tavomir
