// The settings module's shared file dialogs: each operation prepares one dialog's filter and
// file name, runs it and completes the chosen name's extension.
#include "deck/TDMBase.h"

#include <QFileInfo>

#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

// Builds filter strings and runs open and save operations over three dialog states that live in
// the object: FOpenDialog, FSaveDialog and FSavePictureDialog. Most operations pass a
// TFileDialogCall to RunFileDialog, which updates the state, runs the dialog and returns either a
// name or Cancelled. Because the states persist, a folder, name or default extension set by one
// operation can carry into the next one on the same dialog. The multi-select and picture
// operations call RunDialog directly and handle their state themselves.
const QString AllFiles = QStringLiteral("All files (*.*)|*.*");

// The entries must end with "|", because the all-files pair is appended with no separator of its
// own.
QString WithAllFiles(const QString& entries) { return entries + AllFiles; }

// These constants are initialised in the order they are written, so AllFiles has to stay above
// them; moved below, its text would be missing from each filter.
const QString RtfFilter = WithAllFiles(QStringLiteral("RTF files (*.rtf)|*.rtf|"));
const QString HtmlFilter = WithAllFiles(QStringLiteral("HTML files (*.html)|*.html|HTM files (*.htm)|*.htm|"));
const QString ProgramFilter = WithAllFiles(QStringLiteral("EXE files (*.exe)|*.exe|COM files (*.com)|*.com|"));
const QString IccFilter = WithAllFiles(QStringLiteral("ICC files (*.icc)|*.icc|"));
const QString PdfFilter = WithAllFiles(QStringLiteral("PDF files (*.pdf)|*.pdf|"));
const QString GifFilter = WithAllFiles(QStringLiteral("GIF files (*.gif)|*.gif|"));
const QString TiffFilter = WithAllFiles(QStringLiteral("TIFF files (*.tiff)|*.tiff|"));
const QString ScriptListFilter = WithAllFiles(QStringLiteral("Script lists (*.txt)|*.txt|"));
const QString IniFilter = WithAllFiles(QStringLiteral("Ini files (*.ini)|*.ini|"));
const QString LinkFilter = WithAllFiles(QStringLiteral(
    "Link files (*.txt, *.csv, *.xls, *..xlsx, *..ods)|*.txt;*.csv;*.xls;*.xlsx;*.xlsm;*.ods|"));
const QString StoreFilter = WithAllFiles(QStringLiteral("Store files (*.tvs)|*.tvs|"));

const QString PngBmpFilter = QStringLiteral("PNG Image File (*.png)|*.png|Bitmaps (*.bmp)|*.bmp");
const QString AllPicturesSaveFilter = QStringLiteral(
    "All (*.bmp; *.gif; *.jpg; *.jpeg; *.png|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmaps (*.bmp)|*.bmp|"
    "GIF Image File (*.gif)|*.gif|JPEG Image File (*.jpg; *.jpeg)|*.jpg;*.jpeg|"
    "PNG Image File (*.png)|*.png");

// A missing setting reads as 0. Only the value 1 selects .tvm; every other value means .txt.
int DefaultExtSetting() { return ReadIniInteger(QStringLiteral("main"), QStringLiteral("def_ext"), 0); }

// "All deck files (...)" with the default extension first, the zip entry when asked, all files.
QString ScriptFilter(bool withZip) {
    const bool tvmFirst = DefaultExtSetting() == 1;
    const QString patterns = tvmFirst ? QStringLiteral("*.tvm, *.txt") : QStringLiteral("*.txt, *.tvm");
    const QString masks = tvmFirst ? QStringLiteral("*.tvm;*.txt") : QStringLiteral("*.txt;*.tvm");
    QString filter = QStringLiteral("All deck files (") + patterns + QStringLiteral(")|") + masks;
    // The zip pair has to stay second, since SaveScriptDialog recognises it by filter index 2.
    if (withZip) filter += QStringLiteral("|Zip files (*") + QStringLiteral(".zip)|*.zip");
    return filter + u'|' + AllFiles;
}

// An empty name stays empty, and any existing suffix is kept even if it differs from the
// extension: with ".pdf", "deck" becomes "deck.pdf" but "deck.v2" is unchanged. The extension must
// bring its own dot.
QString WithExtension(const QString& fileName, const QString& extension) {
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
    return fileName + extension;
}

}  // namespace

// A name chosen under another filter is dropped, while repeating the same filter keeps the last
// name as the dialog's starting point.
void TDMBase::SetFilterOnChange(TFileDialogState& dialog, const QString& filter) {
    if (dialog.Filter == filter) return;
    dialog.Filter = filter;
    dialog.FileName.clear();
}

bool TDMBase::RunDialog(TFileDialogKind kind, TFileDialogState& dialog) {
    return FDialogs->ExecuteFileDialog(kind, dialog);
}

// An absent GivenName leaves the name to the filter rule, whereas a present but empty one clears
// it. An empty DefaultExt keeps the dialog's current one, and an empty AppendedExt returns the
// chosen name as it is.
TResult<QString> TDMBase::RunFileDialog(TFileDialogState& dialog, const TFileDialogCall& call) {
    SetFilterOnChange(dialog, call.Filter);
    // This must follow the filter update, which could otherwise clear the name just given.
    if (call.GivenName) dialog.FileName = *call.GivenName;
    if (!call.DefaultExt.isEmpty()) dialog.DefaultExt = call.DefaultExt;
    // Cancelling does not restore the dialog: the filter, name and default extension set above
    // remain for the next call.
    if (!RunDialog(call.Kind, dialog)) return TResult<QString>::Cancelled();
    return WithExtension(dialog.FileName, call.AppendedExt);
}

QString TDMBase::DefaultScriptExt() const {
    return DefaultExtSetting() == 1 ? QStringLiteral(".tvm") : QStringLiteral(".txt");
}

// The folder applies to every operation that uses FOpenDialog, until another call replaces it.
void TDMBase::SetOpenFolder(const QString& folder) { FOpenDialog.InitialDir = folder; }

TResult<QString> TDMBase::OpenScriptDialog(bool withZip, const QString& folder) {
    // An empty folder means the dialog keeps its current starting folder.
    if (!folder.isEmpty()) FOpenDialog.InitialDir = folder;
    return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, ScriptFilter(withZip)});
}

// A name left without extension gets ".zip" when the zip entry (the second) was chosen.
TResult<QString> TDMBase::SaveScriptDialog(const QString& name, const QString& folder) {
    if (!folder.isEmpty()) FSaveDialog.InitialDir = folder;
    // mid(1) strips the dot, turning ".tvm" into "tvm" for the dialog. No appended extension is
    // passed, so the name comes back unaltered and the chosen filter can decide below.
    const TResult<QString> chosen =
        RunFileDialog(FSaveDialog, {TFileDialogKind::Save, ScriptFilter(true), name, DefaultScriptExt().mid(1)});
    if (!chosen) return chosen;
    // The index counts from 1: deck files, zip, all files. With def_ext at 1, "deck" becomes
    // "deck.zip" under entry 2 and "deck.tvm" under entry 1 or 3.
    return WithExtension(chosen.Value(), FSaveDialog.FilterIndex == 2 ? QStringLiteral(".zip") : DefaultScriptExt());
}

// Several files may be chosen during this call only.
TResult<QStringList> TDMBase::OpenScriptsDialog() {
    const QString filter = ScriptFilter(false);
    // The result here is the Files list, so that is what a filter change clears, in place of the
    // single FileName that SetFilterOnChange handles.
    if (FOpenDialog.Filter != filter) {
        FOpenDialog.Filter = filter;
        FOpenDialog.Files.clear();
    }
    FOpenDialog.AllowMultiSelect = true;
    const bool chosen = RunDialog(TFileDialogKind::Open, FOpenDialog);
    // Reset before the result is tested, so that a cancelled call also leaves the shared dialog in
    // single-file mode.
    FOpenDialog.AllowMultiSelect = false;
    if (!chosen) return TResult<QStringList>::Cancelled();
    return FOpenDialog.Files;
}

TResult<QString> TDMBase::OpenRtfDialog() { return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, RtfFilter}); }

TResult<QString> TDMBase::OpenHtmlDialog() { return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, HtmlFilter}); }

TResult<QString> TDMBase::OpenPdfDialog(const QString& name) {
    return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, PdfFilter, name});
}

TResult<QString> TDMBase::SavePdfDialog(const QString& name) {
    // The dialog's default extension is written without a dot, the appended one with it.
    return RunFileDialog(FSaveDialog, {TFileDialogKind::Save, PdfFilter, name, "pdf", ".pdf"});
}

TResult<QString> TDMBase::OpenExeDialog(const QString& name) {
    return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, ProgramFilter, name});
}

TResult<QString> TDMBase::OpenIccDialog(const QString& name) {
    return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, IccFilter, name});
}

TResult<QString> TDMBase::SaveGifDialog(const QString& name) {
    return RunFileDialog(FSaveDialog, {TFileDialogKind::Save, GifFilter, name, "gif", ".gif"});
}

// The dialog's own default extension is ".tif", while a name left without one gets ".tiff".
TResult<QString> TDMBase::SaveTiffDialog(const QString& name) {
    return RunFileDialog(FSaveDialog, {TFileDialogKind::Save, TiffFilter, name, "tif", ".tiff"});
}

// The picture save dialog keeps the filter SetSavePictureFilter gave it and its file name.
TResult<QString> TDMBase::SaveImageDialog() {
    // No filter is passed here, so SetSavePictureFilter has to be called beforehand.
    if (!RunDialog(TFileDialogKind::Save, FSavePictureDialog)) return TResult<QString>::Cancelled();
    return WithExtension(FSavePictureDialog.FileName, QStringLiteral(".bmp"));
}

// Unlike SetFilterOnChange, this leaves the file name alone when the filter changes.
void TDMBase::SetSavePictureFilter(bool pngAndBmpOnly) {
    FSavePictureDialog.Filter = pngAndBmpOnly ? PngBmpFilter : AllPicturesSaveFilter;
    FSavePictureDialog.DefaultExt = QStringLiteral("bmp");
}

TResult<QString> TDMBase::OpenScriptListDialog() { return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, ScriptListFilter}); }

TResult<QString> TDMBase::SaveScriptListDialog() {
    // Without a given name, the last script list saved is offered again, unless another filter was
    // used on FSaveDialog in between.
    return RunFileDialog(FSaveDialog, {TFileDialogKind::Save, ScriptListFilter, std::nullopt, {}, ".txt"});
}

TResult<QString> TDMBase::OpenIniDialog(const QString& name) {
    return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, IniFilter, name});
}

TResult<QString> TDMBase::SaveIniDialog(const QString& name) {
    return RunFileDialog(FSaveDialog, {TFileDialogKind::Save, IniFilter, name, {}, ".ini"});
}

TResult<QString> TDMBase::OpenLinkFileDialog() { return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, LinkFilter}); }

// The given name is used only when the filter changed; otherwise the last chosen name stays.
TResult<QString> TDMBase::OpenAnyFileDialog(const QString& name) {
    // Compared before RunFileDialog runs, because that call overwrites the filter.
    const bool filterChanges = FOpenDialog.Filter != AllFiles;
    return RunFileDialog(FOpenDialog,
                         {TFileDialogKind::Open, AllFiles, filterChanges ? std::optional(name) : std::nullopt});
}

TResult<QString> TDMBase::OpenStoreDialog() { return RunFileDialog(FOpenDialog, {TFileDialogKind::Open, StoreFilter}); }

TResult<QString> TDMBase::SaveStoreDialog(const QString& name) {
    return RunFileDialog(FSaveDialog, {TFileDialogKind::Save, StoreFilter, name, "tvs", ".tvs"});
}

}  // namespace tavomir
