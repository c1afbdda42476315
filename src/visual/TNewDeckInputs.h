// What the user filled in on the pages of the new-deck wizard, with the wizard's defaults, and
// the part of it that the settings file's section "wizard" remembers.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// The choices are the indices of the wizard's radio groups.
enum class TWizBorder { Rectangle, Rounded, Mark, None };
enum class TWizPageSize { A3, A4, Letter, Custom };
enum class TWizUnits { Cm, Mm, Inch };
enum class TWizDpi { Dpi600, Dpi300, Dpi150, Custom };
enum class TWizOrientation { Portrait, Landscape };
enum class TWizBaseRange { On, Off };
enum class TWizImageNames { DirFiles, FileNames };

struct TNewDeckInputs {
    // Page setup.
    TWizBorder Border = TWizBorder::Rectangle;
    QString BorderColor;
    QString BorderThickness;
    QString CardWidth = QStringLiteral("6");
    QString CardHeight = QStringLiteral("9");
    TWizPageSize PageSize = TWizPageSize::A4;
    QString PageWidth;
    QString PageHeight;
    TWizOrientation Orientation = TWizOrientation::Portrait;
    bool CenterPage = true;
    QString MarginLeft = QStringLiteral("1");
    QString MarginRight = QStringLiteral("1");
    QString MarginTop = QStringLiteral("1");
    QString MarginBottom = QStringLiteral("1");
    TWizUnits Units = TWizUnits::Cm;
    TWizDpi Dpi = TWizDpi::Dpi300;
    QString CustomDpi;
    QString CardNumber;
    QString GapH = QStringLiteral("0");
    QString GapV = QStringLiteral("0");
    TWizBaseRange BaseRange = TWizBaseRange::On;
    QString LinkFile;
    bool AutoLayout = false;
    bool LayoutGridVisible = false;
    bool LayoutFrames = false;
    // The Image and Text pages: whole IMAGE, TEXT and FONT lines.
    QStringList ImageLines;
    QStringList TextLines;
    // Miscellaneous.
    bool ColorLabels = false;
    bool GridLabels = false;
    QString GridRows = QStringLiteral("2");
    QString GridColumns = QStringLiteral("2");
    bool GridVisible = false;
    QString ImageFolder;
    TWizImageNames ImageNames = TWizImageNames::DirFiles;

    // The defaults with the remembered page setup of section "wizard" over them.
    static TNewDeckInputs FromSettings();
    // Remembers the page setup in section "wizard".
    void SaveSettings() const;
};

}  // namespace tavomir
