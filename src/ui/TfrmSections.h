// TfrmSections: the stay-on-top "Sections" window: a check box for each SECTION block of the
// current script kept in step with the script's SECTION lines, moves of the editor to a
// section's lines, and the cycle build that builds each section alone.
#pragma once

#include <QWidget>

#include "deck/host/TSectionList.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tavomir {

class ISectionsWindowHost;

class TfrmSections : public QWidget {
    Q_OBJECT
public:
    // host may be null until the main window is there: the window then lists sections only.
    // keepSettings: the settings file gets the options and the placement when the window goes.
    TfrmSections(ISectionsWindowHost* host, bool keepSettings, QWidget* parent = nullptr);
    ~TfrmSections() override;

    void SetHost(ISectionsWindowHost* host) { FHost = host; }

    // What validation's SECTION pass does: the list counts as shown from ShowSectionsWindow to
    // HideSections or the user's closing the window, whether or not a screen shows it.
    void HideSections();
    void ShowSectionsWindow(bool onScreen);
    bool IsShownToUser() const { return FSections.IsShown(); }
    void ClearSections();
    int AddSection(const QString& name, bool noCycle, int loopCount, bool disableOthers);
    int IndexOfSection(const QString& name) const { return FSections.IndexOf(name); }
    void SetSectionChecked(int index, bool checked);
    const TSectionList& Sections() const { return FSections; }

    // "Cycle build".
    void CycleBuildSections();
    // The check boxes as the user clicks them: the switch goes into the script.
    void CheckSection(int index, bool checked);
    void CheckAll(bool checked);
    // A click on an item: the editor's caret to the section's (last) SECTION line; a double
    // click then on to its ENDSECTION.
    void GoToSection(int index);
    void GoToSectionEnd(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowSections();
    int ItemIndex(const QListWidgetItem* item) const;
    // The section's last SECTION line when it has 2 or 3 parameters; -1 otherwise.
    int SectionLineOf(int index) const;

    ISectionsWindowHost* FHost;
    bool FKeepSettings;
    TSectionList FSections;
    QListWidget* clbSections = nullptr;
    QPushButton* btnValidate = nullptr;
    QPushButton* btnBuild = nullptr;
    QPushButton* btnCycleBuild = nullptr;
    QCheckBox* chkUppercase = nullptr;
    QCheckBox* chkPDFmerge = nullptr;
    QPushButton* btnCheckAll = nullptr;
    QPushButton* btnUncheckAll = nullptr;
};

}  // namespace tavomir
