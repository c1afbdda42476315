// TGameIconList: the icons of the game-icon font as "gameicons.txt" lists them, one HTMLKEY line
// an icon, with the names and character references read from those lines, and the script lines
// the insert dialog writes for chosen icons.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tavomir {

// The list file in the data folder.
inline const QString GameIconListFileName = QStringLiteral("gameicons.txt");

class TGameIconList {
public:
    // The list file's lines made from the font package's preview page: each icon's class line
    //   <input class="class" ... value=".icon-NAME_..." ...>
    // followed by its code line
    //   <input class="point" ... value="&amp;#xCODE;" ...>
    // gives HTMLKEY=,(NAME),"&#xCODE;",gameicons. A code line not after a class line is skipped.
    static QStringList LinesFromPreviewPage(const QStringList& pageLines);

    // Takes the list file's lines: a line of at least four comma-separated items (the double
    // quote grouping) adds its second item without one "(" and one ")" as the name, and its third
    // as the character reference.
    void Load(const QStringList& lines);
    // Loads the list file; false when it cannot be read.
    bool LoadFile(const QString& fileName);

    const QStringList& Lines() const { return FLines; }
    const QStringList& Names() const { return FNames; }
    int Count() const { return static_cast<int>(FNames.size()); }
    QString Reference(int index) const { return FReferences.value(index); }

    // The character reference of the icon named by the text without its first and last
    // character, "(ace)" naming ace; empty when no icon has that name.
    QString IconGlyph(const QString& text) const;
    // The icon a code names: a number n counts from 1 and past the end from the start again
    // (none for 0 and below), any other text is an icon's name. -1 when there is none.
    int IconIndexForCode(const QString& code) const;
    // The indexes of the names that hold the filter, letter case ignored; every name when the
    // filter is empty.
    QList<int> FilteredIndexes(const QString& filter) const;

    // "Insert HTMLKEY": the font line when given, then the list line of each icon, or with "Use
    // automatic code" that line with its character reference replaced by "gameicons_auto"; each
    // line ended by CR LF.
    QString HtmlKeyInsert(const QList<int>& indexes, bool useAutoCode, const QString& fontLine) const;
    // "Insert GAMEICONS": [NAME]=GAMEICONS("name") for each icon, each line ended by CR LF.
    QString GameIconsInsert(const QList<int>& indexes) const;

private:
    QString LineOf(int index) const;

    QStringList FLines;
    QStringList FNames;
    QStringList FReferences;
    // The list line each name came from: a line with fewer items adds no name.
    QList<int> FLineOfName;
};

// The HTMLFONT line "Add a HTMLFONT line" puts first: the "gameicons" style in the icon font.
QString GameIconFontLine(const QString& family, const QString& colorText);

}  // namespace tavomir
