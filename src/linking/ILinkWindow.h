// ILinkWindow: what the link pass asks of the main window besides the questions and hints of
// its other roles: the test modes of linking, the checked version of the linked data, the
// linked-record window, the watch of linked files and the list of the script's files.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;

// The windowed program implements it; without one (batch mode, tests) no test mode is on, no
// version is checked and the calls are skipped.
class ILinkWindow {
public:
    virtual ~ILinkWindow() = default;

    // "Link first": only the first data row of each file is read. "Link dis.": one card whose
    // labels hold their own field names.
    virtual bool IsTestLinkFirst() const = 0;
    virtual bool IsTestLinkDisabled() const = 0;
    // The checked version of the deck's linked data; -1 when none is checked.
    virtual int CheckedVersionIndex() const = 0;
    // The deck's versions changed: the version list shows them again.
    virtual void LoadVersionList(const TDeck& deck) = 0;
    // The linked-record window's workbook and sheet (both empty: no file), and its multiplier.
    virtual void SetDirectEditFile(const QString& fileName, const QString& sheetName) = 0;
    virtual void SetDirectEditMultiField(const QString& fieldName) = 0;
    // LINKAUTO: the watch that validates and builds again when a linked file changes.
    virtual void SetLinkWatchEnabled(bool enabled) = 0;
    // A file of the script that the pass found or made, for the main window's list.
    virtual void AddExistingFile(const QString& fileName) = 0;
};

}  // namespace tavomir
