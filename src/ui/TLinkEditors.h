// TLinkEditors: the main window's open linked-data editors, one per file and deck, each with the
// deck's side of the window it works for; shown again when asked a second time.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "ui/LinkMenuEntries.h"

namespace tavomir {

class TDeck;
class TLinkEditorWindow;
class TfrmEditADO;
class TfrmEditLink;
class TfrmMain;

class TLinkEditors {
public:
    explicit TLinkEditors(TfrmMain& window);
    // Before the decks go.
    ~TLinkEditors();
    TLinkEditors(const TLinkEditors&) = delete;
    TLinkEditors& operator=(const TLinkEditors&) = delete;

    // The deck's editor of the file, made, backed up and loaded the first time; shown.
    TfrmEditLink& OpenTextFile(TDeck& deck, const QString& fileName, const TLinkEditorSetup& setup);
    TfrmEditADO& OpenWorkbook(TDeck& deck, const QString& fileName, const QString& sheetName, const TLinkEditorSetup& setup);
    // The deck's editor of the file; nullptr when none is open.
    TLinkEditorWindow* Find(const TDeck& deck, const QString& fileName) const;

    // The deck's modified editors save; workbook editors only for a deck that links through the
    // database connection, as only such a deck opens them.
    void SaveModified(TDeck& deck);
    // The deck's editors close, before the deck goes.
    void CloseDeckEditors(TDeck& deck);

private:
    class THost;
    struct TOpenEditor;

    TLinkEditorWindow* Show(TLinkEditorWindow* editor) const;
    void Register(TDeck& deck, const QString& fileName, std::unique_ptr<THost> host, TLinkEditorWindow* editor, bool ado);

    TfrmMain& FWindow;
    std::vector<TOpenEditor> FEditors;
};

}  // namespace tavomir
