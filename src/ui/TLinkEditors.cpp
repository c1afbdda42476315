// TLinkEditors: the open linked-data editors of the main window's decks.
#include "ui/TLinkEditors.h"

#include <QAction>
#include <QFileInfo>

#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "ui/ILinkEditorHost.h"
#include "ui/TMainDeckControls.h"
#include "ui/TfrmEditADO.h"
#include "ui/TfrmEditLink.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// The main window as an editor of the deck sees it.
class TLinkEditors::THost : public ILinkEditorHost {
public:
    THost(TfrmMain& window, TDeck& deck) : FWindow(window), FDeck(deck) {}

    QList<QAction*> RunActions() const override {
        return {FWindow.Action(QStringLiteral("actValBuild")), FWindow.Action(QStringLiteral("actValidate")),
                FWindow.Action(QStringLiteral("actBuild"))};
    }
    void ValidateDeck() override { FWindow.actValidateExecute(); }
    void BuildDeck() override { FWindow.actBuildExecute(); }
    // Narrows the range to a single card: cardNumber 7 makes both the first and the last card 7.
    // The deck is set first and the controls after it, as both Show calls are handed the deck to
    // show.
    void SetRangeToCard(int cardNumber) override {
        FDeck.CardStore().LocateCard(cardNumber);
        FDeck.SetFirstCard(cardNumber);
        FDeck.SetLastCard(cardNumber);
        ShowFirstCard(&FWindow.Controls(), FDeck);
        ShowLastCard(&FWindow.Controls(), FDeck);
    }
    void MarkDeckModified() override {
        // Once the document counts as modified, further edits return here, so the deck's actions
        // are refreshed on the first change and not on every keystroke.
        if (FDeck.Document().Modified) return;
        FDeck.SetModified(true);
        FWindow.Controls().UpdateDeckActions(FDeck);
    }
    QString RtfEditorPath() const override { return FWindow.Settings().EditorRtf; }
    QWidget* ProgramWindow() const override { return &FWindow; }

private:
    TfrmMain& FWindow;
    TDeck& FDeck;
};

// One open editor of one deck. The entry owns the host and the window, but only points to the
// deck, which must therefore outlive it. The host sits on the heap because the window was made
// with it: its address stays the same when the vector moves its entries.
struct TLinkEditors::TOpenEditor {
    TDeck* Deck;
    QString FileName;  // absolute
    std::unique_ptr<THost> Host;
    std::unique_ptr<TLinkEditorWindow> Window;
    bool Ado;
};

namespace {

// Register and Find both pass names through here, so a relative and a full name of one file match:
// "data.csv" asked for in /work becomes /work/data.csv. The file need not exist.
QString AbsoluteName(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath(); }

}  // namespace

TLinkEditors::TLinkEditors(TfrmMain& window) : FWindow(window) {}

// The decks outlive their editors' registrations: each editor leaves its deck's list as it goes.
TLinkEditors::~TLinkEditors() {
    // The windows still exist here, as FEditors is destroyed only after this body, so each deck is
    // handed a live pointer to take off its list.
    for (TOpenEditor& editor : FEditors) editor.Deck->RemoveLinkEditor(editor.Window.get());
}

TLinkEditorWindow* TLinkEditors::Find(const TDeck& deck, const QString& fileName) const {
    const QString wanted = AbsoluteName(fileName);
    // Deck and file must both match: the same file opened from two decks has two editors, each
    // with its own host.
    for (const TOpenEditor& editor : FEditors)
        if (editor.Deck == &deck && editor.FileName == wanted) return editor.Window.get();
    return nullptr;
}

TLinkEditorWindow* TLinkEditors::Show(TLinkEditorWindow* editor) const {
    editor->show();
    editor->raise();
    editor->activateWindow();
    return editor;
}

// Takes over the host and the bare editor pointer; from here on the entry in FEditors deletes
// both. The ado mark is kept with the entry because SaveModified decides by it.
void TLinkEditors::Register(TDeck& deck, const QString& fileName, std::unique_ptr<THost> host, TLinkEditorWindow* editor,
                            bool ado) {
    deck.AddLinkEditor(editor, ado);
    FEditors.push_back(TOpenEditor{&deck, AbsoluteName(fileName), std::move(host), std::unique_ptr<TLinkEditorWindow>(editor), ado});
}

// The file is backed up before the editor first loads it, so that "No" to the save question of
// the script brings it back.
TfrmEditLink& TLinkEditors::OpenTextFile(TDeck& deck, const QString& fileName, const TLinkEditorSetup& setup) {
    // An editor that is already open comes to the front as it stands: no new backup, no loading
    // and no use of setup, so unsaved edits in it stay.
    if (auto* open = dynamic_cast<TfrmEditLink*>(Find(deck, fileName))) return *static_cast<TfrmEditLink*>(Show(open));
    auto host = std::make_unique<THost>(FWindow, deck);
    auto* editor = new TfrmEditLink(*host, &FWindow);
    editor->SetFileName(fileName);
    (void)deck.BackupFile(fileName);
    // Separator and field names go in before the load, so that they are in place when the file is
    // read.
    editor->SetSeparator(setup.Separator);
    for (const QString& name : setup.FieldNames) editor->AddFieldName(name);
    // A failed load is only reported. The editor is still registered and shown, and the caller
    // gets a valid reference either way.
    if (const TFileResult loaded = editor->LoadFile(fileName); !loaded) FWindow.User().ShowMessage(loaded.Reason());
    // Cleared last, so that nothing done during setup and loading counts as an edit that
    // SaveModified would write back.
    editor->SetModified(false);
    Register(deck, fileName, std::move(host), editor, false);
    return *static_cast<TfrmEditLink*>(Show(editor));
}

// A workbook that cannot be opened shows an empty grid, without a message.
TfrmEditADO& TLinkEditors::OpenWorkbook(TDeck& deck, const QString& fileName, const QString& sheetName,
                                        const TLinkEditorSetup& setup) {
    // The match is by deck and file alone; sheetName is used only when the editor is first made.
    if (auto* open = dynamic_cast<TfrmEditADO*>(Find(deck, fileName))) return *static_cast<TfrmEditADO*>(Show(open));
    auto host = std::make_unique<THost>(FWindow, deck);
    auto* editor = new TfrmEditADO(*host, &FWindow);
    editor->SetFileName(fileName);
    (void)deck.BackupFile(fileName);
    editor->SetSeparator(setup.Separator);
    for (const QString& name : setup.FieldNames) editor->AddFieldName(name);
    (void)editor->OpenSheet(fileName, sheetName);
    editor->SetModified(false);
    Register(deck, fileName, std::move(host), editor, true);
    return *static_cast<TfrmEditADO*>(Show(editor));
}

void TLinkEditors::SaveModified(TDeck& deck) {
    for (TOpenEditor& editor : FEditors)
        if (editor.Deck == &deck && editor.Window->Modified() && (!editor.Ado || deck.Link().LinkAdo))
            editor.Window->actSaveExecute();
}

void TLinkEditors::CloseDeckEditors(TDeck& deck) {
    // The closing happens inside the predicate, which erase_if calls once for each entry. The save
    // command runs here without a look at Modified, and the deck drops its pointer before the
    // entry that owns the window is erased.
    std::erase_if(FEditors, [&deck](TOpenEditor& editor) {
        if (editor.Deck != &deck) return false;
        editor.Window->actSaveExecute();
        deck.RemoveLinkEditor(editor.Window.get());
        return true;
    });
}

}  // namespace tavomir
