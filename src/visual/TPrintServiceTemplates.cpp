// The print services' template names and the Artscow, Printer's Studio and The Game Crafter
// templates, which share one head: a boxed title and the card's size in inches at 300 DPI.
#include "visual/TPrintServiceTemplates.h"

#include <array>

namespace tavomir {

namespace {

// Title and CARDSIZE of a template, the lines it adds after "Your code here", and the length of
// the "#" rows around the title when it is not the title's.
struct TCardTemplate {
    // Goes into the script as a comment only; no code reads the sizes in it.
    const char* Title;
    // Width and height as one text, "2.5,3.5", copied unchanged behind "CARDSIZE=".
    const char* CardSize;
    QStringList Guides;
    // 0 means as long as the title. The one template that sets it has 34 for a title of 33
    // characters, so its "#" rows stick out by one.
    int RuleLength = 0;
};

// Puts the placeholder, not a real comment mark, in front of the text. The lines are not a usable
// script until ApplyCommentMarker has run over them.
QString Commented(const QString& text) { return TPrintServiceTemplates::CommentMarker + text; }

// Gives nine lines for every template. BlockLength counts on that number, so a line added or
// removed here changes its values for the three services that use this head.
QStringList TemplateHead(const TCardTemplate& cardTemplate) {
    const QString title = QString::fromUtf8(cardTemplate.Title);
    // The marker is left out of the length because it precedes both the rule and the title; the
    // box therefore stays aligned whatever mark replaces it. "Mini cards 2 x 2.5 - 600 x 750" gets
    // 30 "#".
    const QString rule = Commented(QString(cardTemplate.RuleLength > 0 ? cardTemplate.RuleLength : title.size(), u'#'));
    return {rule,
            Commented(title),
            rule,
            QStringLiteral("UNIT=INCH"),
            QStringLiteral("CARDSIZE=") + QString::fromUtf8(cardTemplate.CardSize),
            QStringLiteral("BORDER=NONE"),
            QStringLiteral("DPI=300"),
            QString(),
            Commented(QStringLiteral("Your code here"))};
}

// The cut line at 0.125 inch in red and the safe line at 0.25 inch in blue.
QStringList CutAndSafeRects(const char* cutSize, const char* safeSize) {
    // Each size is a "width,height" pair that fills two parameters through the single %1. The
    // offsets are fixed, so the caller must pass the card size less 0.25 for the cut and less 0.5
    // for the safe line to have them centred: a 2.75 x 3.75 card takes "2.5,3.5" and "2.25,3.25".
    return {QStringLiteral("RECTANGLE=,0.125,0.125,%1,#FF0000,empty,0.01").arg(QString::fromUtf8(cutSize)),
            QStringLiteral("RECTANGLE=,0.25,0.25,%1,#0000FF,empty,0.01").arg(QString::fromUtf8(safeSize))};
}

// Takes two finished script lines, the safe line first, and returns seven lines; with the nine of
// the head they make the 16 of BlockLength. Swapped arguments would put each line under the
// other's comment.
QStringList PrintersStudioGuides(const char* safeLine, const char* cutLine) {
    return {QString(),
            Commented(QStringLiteral("Comment the lines below before printing")),
            QString(),
            Commented(QStringLiteral("Safe area line")),
            QString::fromUtf8(safeLine),
            Commented(QStringLiteral("Cut area line")),
            QString::fromUtf8(cutLine)};
}

// Two lines go in front of the guides. Every caller passes two guide lines, which gives four here
// and 13 with the head, as BlockLength says.
QStringList GameCrafterGuides(QStringList guideLines) {
    return QStringList{QString(), Commented(QStringLiteral("Comment the lines below before uploading"))} + guideLines;
}

// Built on the first call and kept for the rest of the run, so returning a reference is fine. The
// order of the entries must be that of Names, since a template is found by its index alone.
const std::array<TCardTemplate, 2>& ArtscowTemplates() {
    static const std::array<TCardTemplate, 2> templates{{
        {"Standard cards 2.5 x 3.5 - 750 x 1050", "2.5,3.5", {}},
        {"Mini cards 2 x 2.5 - 600 x 750", "2,2.5", {}},
    }};
    return templates;
}

// The titles give the trimmed card, CARDSIZE adds 0.12 inch on each side, and the safe line lies
// 0.24 inch in from the edge. For the mini card that is 1.75 + 0.24 = 1.99 wide, with a safe width
// of 1.99 - 0.48 = 1.51. A new size has to keep these sums in all three places.
const std::array<TCardTemplate, 5>& PrintersStudioTemplates() {
    static const std::array<TCardTemplate, 5> templates{{
        {"Mini cards 1.75 x 2.5 - 525 x 750", "1.99,2.74",
         PrintersStudioGuides("ROUNDRECT=1,0.24,0.24,1.51,2.26,#FF0000,empty,0.01,4,6",
                              "ROUNDRECT=1,0.12,0.12,1.75,2.5,#FF0000,empty,0.01,4,6"),
         34},
        {"Bridge cards 2.25 x 3.5 - 675 x 1050", "2.49,3.74",
         PrintersStudioGuides("ROUNDRECT=1,0.24,0.24,2.01,3.26,#FF0000,empty,0.01,4,6",
                              "ROUNDRECT=1,0.12,0.12,2.25,3.5,#FF0000,empty,0.01,4,6")},
        {"Poker cards 2.5 x 3.5 - 750 x 1050", "2.74,3.74",
         PrintersStudioGuides("ROUNDRECT=1,0.24,0.24,2.26,3.26,#FF0000,empty,0.01,4,6",
                              "ROUNDRECT=1,0.12,0.12,2.5,3.5,#FF0000,empty,0.01,4,6")},
        {"Tarot cards 2.75 x 4.75 - 825 x 1425", "2.99,4.99",
         PrintersStudioGuides("ROUNDRECT=1,0.24,0.24,2.51,4.51,#FF0000,empty,0.01,4,6",
                              "ROUNDRECT=1,0.12,0.12,2.75,4.75,#FF0000,empty,0.01,4,6")},
        {"Large cards 3.5 x 5.75 - 1050 x 1725", "3.74,5.99",
         PrintersStudioGuides("ROUNDRECT=1,0.24,0.24,3.26,5.51,#FF0000,empty,0.01,4,6",
                              "ROUNDRECT=1,0.12,0.12,3.5,5.75,#FF0000,empty,0.01,4,6")},
    }};
    return templates;
}

// In these titles the inches are smaller than CARDSIZE, while the pixels are CARDSIZE at 300 DPI:
// poker is 2.5 x 3.5, but 2.75 x 3.75 inches make 825 x 1125. Shapes and offsets that
// CutAndSafeRects cannot express have their guide lines written out.
const std::array<TCardTemplate, 16>& GameCrafterTemplates() {
    static const std::array<TCardTemplate, 16> templates{{
        {"Poker cards 2.5 x 3.5 - 825 x 1125", "2.75,3.75", GameCrafterGuides(CutAndSafeRects("2.5,3.5", "2.25,3.25"))},
        {"Hex cards 3.75 x 3.25 - 1200 x 1050", "4,3.5",
         GameCrafterGuides({QStringLiteral("POLYGON=1,-0.125,-0.125,4.25,3.75,6,90,#FF0000,empty,0.01"),
                            QStringLiteral("POLYGON=1,0,0,4,3.5,6,90,#0000FF,empty,0.01")})},
        {"Square cards 3.5 x 3.5 - 1125 x 1125", "3.75,3.75", GameCrafterGuides(CutAndSafeRects("3.5,3.5", "3.25,3.25"))},
        {"Jumbo cards 3.5 x 5.5 - 1125 x 1725", "3.75,5.75", GameCrafterGuides(CutAndSafeRects("3.5,5.5", "3.25,5.25"))},
        {"Tarot cards 2.75 x 4.75 - 900 x 1500", "3,5", GameCrafterGuides(CutAndSafeRects("2.75,4.75", "2.5,4.5"))},
        {"Mini cards 1.75 x 2.5 - 600 x 825", "2,2.75", GameCrafterGuides(CutAndSafeRects("1.75,2.5", "1.5,2.25"))},
        {"Micro cards 1.25 x 1.75 - 450 x 600", "1.5,2", GameCrafterGuides(CutAndSafeRects("1.25,1.75", "1,1.5"))},
        {"Business cards 2 x 3.5 - 675 x 1125", "2.25,3.75", GameCrafterGuides(CutAndSafeRects("2,3.5", "1.75,3.25"))},
        {"Bridge cards 2.25 x 3.5 - 750 x 1125", "2.5,3.75", GameCrafterGuides(CutAndSafeRects("2.25,3.5", "2,3.25"))},
        {"Circle cards 3.5 - 1125 x 1125", "3.75,3.75",
         GameCrafterGuides({QStringLiteral("ELLIPSE=1,0.125,0.125,3.5,3.5,#FF0000,empty,0.01"),
                            QStringLiteral("ELLIPSE=1,0.25,0.25,3.25,3.25,#0000FF,empty,0.01")})},
        {"Domino cards 1.75 x 3.5 - 600 x 1125", "2,3.75", GameCrafterGuides(CutAndSafeRects("1.75,3.5", "1.5,3.25"))},
        {"Small square cards 2.5 x 2.5 - 825 x 825", "2.75,2.75",
         GameCrafterGuides(CutAndSafeRects("2.5,2.5", "2.25,2.25"))},
        {"Euro square cards 70mm x 70mm - 900 x 900", "3,3", GameCrafterGuides(CutAndSafeRects("2.75,2.75", "2.5,2.5"))},
        {"US game cards 2.2 x 3.43 - 750 x 1125", "2.5,3.75",
         GameCrafterGuides({QStringLiteral("RECTANGLE=,0.15,0.16,2.2,3.425,#FF0000,empty,0.01"),
                            QStringLiteral("RECTANGLE=,0.27,0.285,1.955,3.175,#0000FF,empty,0.01")})},
        {"Mint Tin cards 2.05 x 3.43 - 750 x 1125", "2.5,3.75",
         GameCrafterGuides({QStringLiteral("RECTANGLE=,0.23,0.16,2.04,3.425,#FF0000,empty,0.01"),
                            QStringLiteral("RECTANGLE=,0.35,0.285,1.795,3.175,#0000FF,empty,0.01")})},
        {"Euro-poker cards 2.48 x 3.46 - 825 x 1125", "2.75,3.75",
         GameCrafterGuides({QStringLiteral("RECTANGLE=,0.13,0.14,2.49,3.465,#FF0000,empty,0.01"),
                            QStringLiteral("RECTANGLE=,0.26,0.265,2.225,3.215,#0000FF,empty,0.01")})},
    }};
    return templates;
}

// Count is deduced from the array, so the range check follows the table when an entry is added.
template <std::size_t Count>
QStringList CardTemplateLines(const std::array<TCardTemplate, Count>& templates, int templateIndex) {
    // The negative test comes first, so the index can be cast to an unsigned type below.
    if (templateIndex < 0 || templateIndex >= static_cast<int>(Count)) return {};
    const TCardTemplate& cardTemplate = templates[static_cast<std::size_t>(templateIndex)];
    return TemplateHead(cardTemplate) + cardTemplate.Guides;
}

}  // namespace

// No default case, so that a compiler can warn when a service is added to the enum but not here;
// the empty text after the switch answers a value outside the enum.
QString TPrintServiceTemplates::ServiceCaption(TPrintService service) {
    switch (service) {
        case TPrintService::Artscow: return QStringLiteral("Artscow");
        case TPrintService::PrintAndPlay: return QStringLiteral("Print && Play");
        case TPrintService::PrintersStudio: return QStringLiteral("Printer's Studio");
        case TPrintService::GameCrafter: return QStringLiteral("The Game Crafter");
    }
    return {};
}

// Position is the only link between a name and its template: the texts differ from the titles and
// are never compared. Inserting or moving a name means doing the same in the service's table.
QStringList TPrintServiceTemplates::Names(TPrintService service) {
    switch (service) {
        case TPrintService::Artscow:
            return {QStringLiteral("Standard cards 2.5\" x 3.5\""), QStringLiteral("Mini cards 2\" x 2.5\"")};
        // The order is that of the sheets behind PrintAndPlayLines, and the leading number repeats
        // the card count of the sheet.
        case TPrintService::PrintAndPlay:
            return {QStringLiteral("18 Poker Size Cards (2.5\" x 3.5\")"),
                    QStringLiteral("21 Bridge Cards (2.25\" x 3.5\")"),
                    QStringLiteral("24 Business Cards (2\" x 3.5\")"),
                    QStringLiteral("24 Domino Cards (1.75\" x 3.5\")"),
                    QStringLiteral("4 Giant Index Cards (4.75\" x 7\")"),
                    QStringLiteral("9 Index Cards (3\" x 5\")"),
                    QStringLiteral("12 Square Cards (3.5\" x 3.5\")"),
                    QStringLiteral("9 Large Cards (5\" x 3.5\")"),
                    QStringLiteral("9 Large Index Cards (3\" x 5.5\")"),
                    QStringLiteral("6 Square Cards (4.75\" x 4.75\")"),
                    QStringLiteral("9 Jumbo Cards (5.5\" x 3.5\")"),
                    QStringLiteral("36 Mini Size Cards (1.75\" x 2.5\")"),
                    QStringLiteral("21 New Small Cards (2\" x 3\")"),
                    QStringLiteral("9 Small Index Cards (3\" x 4.5\")"),
                    QStringLiteral("15 Small Squares Cards (3\" x 3\")"),
                    QStringLiteral("12 Tarot Cards (2.75\" x 4.75\")")};
        case TPrintService::PrintersStudio:
            return {QStringLiteral("Mini cards 1.75\" x 2.5\""), QStringLiteral("Bridge cards 2.25\" x 3.5\""),
                    QStringLiteral("Poker cards 2.5\" x 3.5\""), QStringLiteral("Tarot cards 2.75\" x 4.75\""),
                    QStringLiteral("Large cards 3.5\" x 5.75\"")};
        case TPrintService::GameCrafter:
            return {QStringLiteral("Poker cards 2.5\" x 3.5\""),        QStringLiteral("Hex cards 3.75\" x 3.25\""),
                    QStringLiteral("Square cards 3.5\" x 3.5\""),       QStringLiteral("Jumbo cards 3.5\" x 5.5\""),
                    QStringLiteral("Tarot cards 2.75\" x 4.75\""),      QStringLiteral("Mini cards 1.75\" x 2.5\""),
                    QStringLiteral("Micro cards 1.25\" x 1.75\""),      QStringLiteral("Business cards 2\" x 3.5\""),
                    QStringLiteral("Bridge cards 2.25\" x 3.5\""),      QStringLiteral("Circle cards 3.5\""),
                    QStringLiteral("Domino cards 1.75\" x 3.5\""),      QStringLiteral("Small square cards 2.5\" x 2.5\""),
                    QStringLiteral("Euro square cards 70mm x 70mm"),    QStringLiteral("US game cards 2.2\" x 3.43\""),
                    QStringLiteral("Mint Tin cards 2.05\" x 3.43\""),   QStringLiteral("Euro poker cards 2.48\" x 3.46\"")};
    }
    return {};
}

// These numbers are kept by hand. Artscow has just the nine lines of the head; the others add
// their guides or, for Print & Play, come from a builder of their own.
int TPrintServiceTemplates::BlockLength(TPrintService service) {
    switch (service) {
        case TPrintService::Artscow: return 9;
        // The length of the longest sheet, the one with 36 mini cards; PrintAndPlayLines fills the
        // shorter ones up to this number, so a longer sheet would need it raised.
        case TPrintService::PrintAndPlay: return 75;
        case TPrintService::PrintersStudio: return 16;
        case TPrintService::GameCrafter: return 13;
    }
    return 0;
}

// Three services look their template up in a table, while Print & Play computes its lines. An
// index out of range gives an empty list in either case, not a block of empty lines.
QStringList TPrintServiceTemplates::Lines(TPrintService service, int templateIndex) {
    switch (service) {
        case TPrintService::Artscow: return CardTemplateLines(ArtscowTemplates(), templateIndex);
        case TPrintService::PrintAndPlay: return PrintAndPlayLines(templateIndex);
        case TPrintService::PrintersStudio: return CardTemplateLines(PrintersStudioTemplates(), templateIndex);
        case TPrintService::GameCrafter: return CardTemplateLines(GameCrafterTemplates(), templateIndex);
    }
    return {};
}

// Works on its own copy of the list, so the caller's lines keep their markers and can be used
// again with another mark.
QStringList TPrintServiceTemplates::ApplyCommentMarker(QStringList lines, const QString& commentMark) {
    for (QString& line : lines) {
        // Searched once per line, so a mark that itself contained the marker text would not be
        // replaced again. With "'" as the mark, "@COMMENT@Your code here" becomes "'Your code
        // here"; a line without the marker stays as it is.
        const qsizetype at = line.indexOf(CommentMarker);
        if (at >= 0) line.replace(at, CommentMarker.size(), commentMark);
    }
    return lines;
}

}  // namespace tavomir
