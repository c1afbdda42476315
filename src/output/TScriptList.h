// TScriptList: a list of script files run one after another (the script list window and batch
// mode's "/LIST"): the list file, its editing, and the run that loads, validates, builds and puts
// out each script.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "platform/FileResult.h"

namespace tavomir {

// The items of the window's "Output" choice, by index.
enum class TScriptListOutput {
    Printer = 0,
    Pdf = 1,
    PdfA = 2,
    Bmp = 3,
    Jpeg = 4,
    Png = 5,
    Gif = 6,
    Tiff = 7,
    TiffCmyk = 8,
    None = 9,
};

// The output that batch mode's list kind (0 BMP, 1 JPEG, 2 PNG, 3 GIF, 4 TIFF, 5 TIFF CMYK, 6 PDF,
// 7 PDF/A, 8 default printer) asks for; any other code asks for none.
TScriptListOutput ScriptListOutputForCode(int code);
// The output kind of the window's "Output" index; None outside the list.
TScriptListOutput ScriptListOutputAt(int index);

// How one script of a run went.
enum class TListedScriptRun {
    Done,  // built and put out
    Failed,  // not valid, or its output not written: the run goes on
    Stopped,  // its build was stopped: the run ends
};

struct TScriptListRunResult {
    int Done = 0;
    int Failed = 0;
    QStringList Missing;  // listed files that do not exist, as full paths
    bool Stopped = false;
    QString CompletedMessage;  // "List completed (hh:mm:ss:zzz)"
};

class TScriptList {
public:
    const QString& FileName() const { return FFileName; }
    const QStringList& Scripts() const { return FScripts; }
    bool IsModified() const { return FModified; }

    // New list: no name, no lines, not modified.
    void Clear();
    // One name a line, blank lines dropped; the list takes the file's name. The reason when the
    // file is no readable regular file.
    TFileResult Load(const QString& fileName);
    // Written to a temporary name and renamed; the list takes the name and is not modified.
    TFileResult Save(const QString& fileName);

    // Each change below marks the list modified.
    void AddScripts(QStringList fileNames);  // sorted, at the end
    void RemoveScript(int index);  // ignored outside the list
    void Sort();
    void ReplaceScripts(const QStringList& fileNames);  // the main window's open tabs

    // The full path of a listed name: a relative one is taken relative to the list file's folder.
    QString ResolveScript(const QString& listed) const;

    // Runs every listed script in order: missing ones are skipped, a stopped build ends the run.
    // runScript gets the script's full path and does the rest.
    TScriptListRunResult Run(const std::function<TListedScriptRun(const QString&)>& runScript) const;

private:
    QString FFileName;
    QStringList FScripts;
    bool FModified = false;
};

}  // namespace tavomir
