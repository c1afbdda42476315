// TInsertCommands: putting text into the script: the insertion every generated text goes through,
// the directive and function menus of the editor's right click, the "Insert >" menu with its
// pickers, the game icons, and finding a name in the script for the label dialog.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "platform/TResult.h"
#include "ui/InsertMenus.h"
#include "ui/TScriptPickers.h"

class QMenu;

namespace tavomir {

class TScriptEditor;
class TfrmMain;

class TInsertCommands : public QObject {
public:
    explicit TInsertCommands(TfrmMain& window);

    // "Insert >" and its pickers; the menu is filled when first shown, once every action exists.
    void CreateActions();
    void CreateGameIconAction();
    // The directive and function menus of the editor's right click, each led by the edit items.
    void CreateEditorMenus();
    QMenu* DirectiveMenu() const { return popEditDir; }
    QMenu* FunctionMenu() const { return popEditFun; }
    QMenu* InsertMenu() const { return popInsert; }
    // The text replaces the editor's selection as an ordinary paste through the clipboard, which
    // gets its earlier text back (or stays empty); with "paste_mode_alt" the text replaces the
    // selection directly.
    void InsertText(TScriptEditor* editor, const QString& text);
    // Each text its own insertion, one after the other.
    void InsertText2(TScriptEditor* editor, const QString& first, const QString& second);
    void InsertText3(TScriptEditor* editor, const QString& first, const QString& second, const QString& third);
    // The items of the directive menu (directive number) and of the function menu (function number).
    void DirectiveMenuClick(int number);
    void FunctionMenuClick(int number);
    // The picked text replaces the selection in the editor's line ends.
    void WritePickedText(TScriptEditor& editor, const QString& text);
    // The dialogs the pickers ask; none gives back the program's own.
    void SetScriptPickers(IScriptPickers* pickers) { FPickers = pickers != nullptr ? pickers : &FOwnPickers; }
    IScriptPickers& Pickers() const { return *FPickers; }
    // Selects the next occurrence of the text in the script, ignoring case, from just after the
    // selection start and then from the top.
    void FindTextInEditor(const QString& text);

private:
    QMenu* CreateEditorMenu(const QString& name, const std::vector<TInsertMenuName>& names, void (TInsertCommands::*click)(int),
                            bool byLetter);
    void FillInsertMenu();
    void actInsertExecute();
    void AfterMenuInsert(TScriptEditor& editor);
    // A cancelled picker writes the selected text back as it was; the selection keeps its place.
    void actPickColorExecute();
    void actPickGradientExecute();
    void WriteFontLine(bool htmlFont);
    void actPickImageExecute();
    // Only a file that exists is written.
    void WriteFileLine(const QString& directive, const TResult<QString>& chosen);
    void actPickSymbolExecute();
    void actPickFrameExecute();
    void actPickLabelExecute();
    // The ICON and HTMLIMAGE lines read the chosen label's value; a label the deck does not have
    // gives nothing.
    QString LabelPickText(const TLabelPick& pick) const;
    void actGameIconsExecute();

    TfrmMain& FWindow;
    TScriptPickers FOwnPickers;
    IScriptPickers* FPickers = &FOwnPickers;
    QMenu* popInsert = nullptr;
    QMenu* popEditDir = nullptr;
    QMenu* popEditFun = nullptr;
    // Names the HTMLFONT lines' fonts "font1", "font2"... for the whole run.
    int FHtmlFontCounter = 1;
};

}  // namespace tavomir
