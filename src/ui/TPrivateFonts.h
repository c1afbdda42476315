// TPrivateFonts: the fonts the program loads for this run only: those of the data folder (with
// "font_autoload"), unloaded at exit, and the game-icon font among them, whose alias the scripts'
// icon lines name.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TLog;

class TPrivateFonts {
public:
    // The font files of the data folder and of its "fonts" folder, each reported in the log; the
    // message window "Loading fonts..." counts them meanwhile.
    void LoadDataFolderFonts(TLog& log);
    // In the reverse order of loading, counted down in the message window "Unloading fonts...".
    void UnloadAll();
    // Loads the font file once and remembers it as the game-icon font; its alias, or empty when
    // the file was loaded already.
    QString LoadGameIconFont(const QString& fontFile);
    void UnloadGameIconFont();
    const QString& GameIconFontFile() const { return FGameIconFontFile; }
    const QString& GameIconFontAlias() const { return FGameIconFontAlias; }

private:
    QStringList FLoadedFonts;
    QString FGameIconFontAlias;
    QString FGameIconFontFile;
};

}  // namespace tavomir
