// TGeneratorCommands: the commands that write script: the six automatic layouts, Convert TEXT in
// HTMLTEXT, the inserts made from the deck, a file, a folder or a dialog, and the files dropped on
// the window or an editor (linked data, a picture, a folder, a script to open).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QDropEvent;
class QMimeData;

namespace tavomir {

class TScriptEditor;
class TfrmMain;

class TGeneratorCommands : public QObject {
public:
    explicit TGeneratorCommands(TfrmMain& window);

    // The window takes dropped files from here on.
    void CreateActions();
    // Files dropped on an editor reach WMDropFiles; dragged text stays the editor's.
    void WatchDroppedFiles(TScriptEditor& editor);
    // The local files a drag carries; empty for text and for addresses.
    static QStringList DroppedFiles(const QMimeData* data);
    // The last of the dropped files: linked data, a picture, a folder, or a script to open.
    void WMDropFiles(const QStringList& files);
    // Saves, validates, appends the layout of the linked fields and validates again; the script
    // is saved first, so that the layout can be taken back by reopening it.
    void RunAutoLayout(bool color, bool inverse, bool random);
    // The editor's FONT and TEXT lines as their HTML forms, pasted over the whole text at once,
    // so that one Undo gives the TEXT lines back.
    void ConvertTextToHtmlText(TScriptEditor* editor);
    void actLoremIpsumExecute();
    void actMissingLabelsExecute();
    void actMissingFontsExecute();
    void actImageEncExecute();
    void actPickFolderExecute();
    void actReadPDFModExecute(bool withNames);
    void actObjectFramesExecute();
    void actPickExpressionExecute();
    // The selected lines become a script of their own, which the selection then includes.
    void actIncludeCreateExecute();
    // The files are listed before the first new tab, which takes the deck they came from away.
    void actIncludeOpenAllExecute();

private:
    // The deck's own texts end their lines in CR LF, the generators' in "\n": both get the editor's.
    void InsertGenerated(QString text);
    // The deck counts as modified from the new line on: marked after the build, it would lose the
    // cards just built. A build the INPUT dialog asked for has run with the validation already.
    void DropLinkedData(TScriptEditor& editor, const QString& fileName);
    void DropFolder(TScriptEditor& editor, const QString& folder);

    TfrmMain& FWindow;
};

}  // namespace tavomir
