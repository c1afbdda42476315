// TCaretContext: what the caret stands on: the syntax hint strip of the caret line, the value and
// flag previews beside the log (the flag list writes a directive's flags into the script), F1
// help, line completion from an earlier line and the partial build on caret moves.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <vector>

#include "ui/DirectiveFlags.h"

class QBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace tavomir {

class IHelpWindow;
class TDeck;
class TLogMemo;
class TScriptEditor;
class TfrmMain;

class TCaretContext : public QObject {
public:
    explicit TCaretContext(TfrmMain& window);

    // "Help (F1)".
    void CreateActions();
    // The hint strip above the log; the flag list, the image and the value preview right of it.
    QBoxLayout* CreatePanes(QWidget& logPanel, TLogMemo& log);
    // The strip shows while the settings module says so.
    void ConnectHintStrip();
    // Every key let go in the editor updates the context.
    void WatchEditor(TScriptEditor& editor);
    // The directive (1..190) and the label or frame function (1..84) a line holds; 0 for a
    // comment line and for none. Directive names compare exactly: pass the line upper-cased.
    int DirectiveNumberOfLine(const QString& upperLine) const;
    int FunctionNumberOfLine(const QString& line) const;
    // The hint, previews and flag list of the current editor's caret line.
    void UpdateCaretContext();
    // F1: the help of the directive or function of the caret line, else of the block or the editor.
    void actHelpExecute();
    // Ctrl+F1 in an editor: the help of the directive or function named by the word at the caret;
    // on any other word the help F1 gives for the caret line.
    void ContextHelp(TScriptEditor& editor);
    void SetHelpWindow(IHelpWindow* window) { FHelpWindow = window; }
    IHelpWindow* HelpWindow() const { return FHelpWindow; }
    // The syntax with items firstBold..lastBold in bold (firstBold -1: none) and the optional
    // items in italics.
    void WriteSyntaxHint(QTextEdit* edit, const QString& syntax, int firstBold, int lastBold);
    // The directive of the caret line (0 = none), which parameter completion completes.
    void SetCaretDirective(int directiveNumber) { FCaretDirective = directiveNumber; }
    int CaretDirective() const { return FCaretDirective; }
    void SetFlagsDirective(int directiveNumber) { FFlagsDirective = directiveNumber; }
    int FlagsDirective() const { return FFlagsDirective; }
    void ShowLabelPreview(bool shown);
    void ShowImagePreview(bool shown);
    void ShowFlagsPreview(bool shown);
    void FillFlagsPreview(const QString& captions);
    void CheckFlagsPreview(const QString& flags);
    QString CheckedFlags() const;
    // Each pane takes its share of the log panel's width, in percent.
    void ResizePreviewPanes();
    // The flag list writes its checked flags into the caret line; its right button into every
    // line of the caret line's directive.
    void clbPreviewClickCheck();
    void clbPreviewDblClick();
    void clbPreviewMouseDown(Qt::MouseButton button);
    void imgPreviewClick();

private:
    void meEditBaseKeyUp(TScriptEditor& editor, int key);
    // What F1 opens for the editor's caret line.
    QString CaretLineHelpTopic(TScriptEditor& editor) const;
    // The earlier line's rest is typed in at the caret and selected, so that the next key typed
    // replaces it; inside an open label or frame reference without such a line the names are
    // offered.
    void CompleteLineFromAbove(TScriptEditor& editor);
    void ShowCaretSyntax(const TDeck& deck, const QString& line, int column, int directiveNumber);
    // With "show_hint" on the strip stays; otherwise it is there only while it holds a hint.
    void ShowHintStrip(bool shown);
    // Label values, colours and image files under the caret are previewed.
    void ShowValuePreview(const TDeck& deck, const QString& token);
    void ShowLabelValue(const TDeck& deck, const QString& labelName);
    // The value preview without text is a swatch of the colour.
    void ShowColorSwatch(const QString& colorText);
    // False when the token names no image file that exists; a file is read again only when
    // another one is named.
    bool ShowImageFile(const TDeck& deck, const QString& token);
    void ShowPreviewImageScaled();
    void ClearValuePreview();
    void ShowFlagsOfLine(int directiveNumber, const QString& line);
    // The list's entries are changed in place when their count stays, so that a handler of one
    // of them may sort the list.
    void SetFlagItems(const std::vector<TCheckListItem>& items);
    std::vector<TCheckListItem> FlagItems() const;
    void SortFlagsPreview();
    void WriteFlagsIntoCaretLine();
    // Every line of the caret line's directive gets the same flags, each by its own placement.
    void WriteFlagsIntoDirectiveLines();

    TfrmMain& FWindow;
    TLogMemo* meLog = nullptr;
    QWidget* pnHint = nullptr;
    QTextEdit* rieHint = nullptr;
    QPlainTextEdit* memPreview = nullptr;
    QLabel* imgPreview = nullptr;
    QListWidget* clbPreview = nullptr;
    IHelpWindow* FHelpWindow = nullptr;
    QImage FPreviewImage;
    QString FPreviewedImage;
    QString FPreviewedLabel;
    int FFlagsDirective = 0;
    int FCaretDirective = 0;
};

}  // namespace tavomir
