// The ready-made set-ups of the new-deck wizard for four print services: their names and the
// script lines of each, with "@COMMENT@" where the user's comment mark goes.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// In the order the wizard tries them: the first service with a chosen template wins.
enum class TPrintService { Artscow, PrintAndPlay, PrintersStudio, GameCrafter };

inline constexpr TPrintService PrintServices[] = {TPrintService::Artscow, TPrintService::PrintAndPlay,
                                                  TPrintService::PrintersStudio, TPrintService::GameCrafter};

class TPrintServiceTemplates {
public:
    // Stands for the comment mark in the template lines.
    static inline const QString CommentMarker = QStringLiteral("@COMMENT@");

    // The caption of the service's combo box ("Print && Play" shows as "Print & Play").
    static QString ServiceCaption(TPrintService service);
    // The template names the service's combo box offers after "None", in order.
    static QStringList Names(TPrintService service);
    // How many lines every template of the service has; a shorter one ends in empty lines.
    static int BlockLength(TPrintService service);
    // The lines of the template with the 0-based index, the comment marker still in place; empty
    // for an index the service does not have.
    static QStringList Lines(TPrintService service, int templateIndex);
    // Every line with the first comment marker in it replaced by the comment mark.
    static QStringList ApplyCommentMarker(QStringList lines, const QString& commentMark);

private:
    static QStringList PrintAndPlayLines(int templateIndex);
};

}  // namespace tavomir
