// The colouring of the script editor: the directive and function names and the parameter words
// as keywords, numbers, quoted texts and comment lines; the other marks outside those are symbols.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QSet>

namespace tavomir {

class TScriptLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum TStyle { StyleDefault = 0, StyleKeyword = 1, StyleNumber = 2, StyleComment = 3, StyleText = 4, StyleSymbol = 5 };

    explicit TScriptLexer(QObject* parent = nullptr);

    const char* language() const override { return "Tavomir"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;
    // Only brackets coloured as symbols pair up, so none inside a quoted text or a comment.
    int braceStyle() const override { return StyleSymbol; }

    // Comment style 0 makes "'" start a comment line, style 1 ";", style 2 (a custom mark) neither.
    void SetCommentStyle(int style);
    // Upper case; what the editor colours as a keyword.
    static const QSet<QByteArray>& Keywords();

private:
    void StyleLine(const QByteArray& line);

    char FCommentMark = ';';
};

}  // namespace tavomir
