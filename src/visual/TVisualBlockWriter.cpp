// The body of a VISUAL block written back from the visual editor.
#include "visual/TVisualBlockWriter.h"

#include "visual/TVisualEditorState.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

}  // namespace

QString TVisualBlockWriter::Write() const {
    QStringList lines = FrameLines();
    lines += ObjectLines();
    if (!FState.TailComments().isEmpty()) lines += CommentLines(FState.TailComments());
    QString text;
    for (const QString& line : lines) text += line + LineEnd;
    return text;
}

QStringList TVisualBlockWriter::FrameLines() const {
    QStringList lines;
    for (const TVisualFrame& frame : FState.Frames()) {
        const QString name = (frame.Name.startsWith(u'<') ? QString() : QStringLiteral("<")) + frame.Name +
                             (frame.Name.endsWith(u'>') ? QString() : QStringLiteral(">"));
        lines.append(name + u'=' + frame.Coo.ToText());
    }
    return lines;
}

QStringList TVisualBlockWriter::ObjectLines() const {
    const TDirectiveLineForm form = TDirectiveLineForm::Script(FState.DeckFacts().RangesOverAllCardsOmitted());
    QStringList lines;
    for (const TVisualCommand& command : FState.Commands()) {
        const TVisualObject& object = *command.Object;
        const TVisualTools* tool = object.ToolRow();
        if (tool == nullptr) continue;
        // A comment of the tool's caption alone is the editor's own, not the user's.
        const bool ownComment = object.Comment() != QStringView(tool->Caption) || object.Locked() ||
                                !object.Group().isEmpty() || object.SnapPosition() || object.SnapSize();
        if (ownComment) lines += CommentLines(object.Caption(true));
        lines.append(FState.ObjectToDirectiveLine(object, form));
    }
    return lines;
}

QStringList TVisualBlockWriter::CommentLines(const QString& comment) const {
    QStringList lines;
    const QString mark = FState.DeckFacts().CommentMark();
    for (const QString& piece : comment.split(CommentLineBreak)) lines.append(mark + piece);
    return lines;
}

}  // namespace tavomir
