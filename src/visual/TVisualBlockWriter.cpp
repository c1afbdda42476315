// The body of a VISUAL block written back from the visual editor.
#include "visual/TVisualBlockWriter.h"

#include "visual/TVisualEditorState.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Turns the editor's frames and objects back into script text, one CR LF after each line. Write
// collects frame lines, then object lines, then the trailing comment. In KeepReadLines mode
// KeptOrComposed compares each fresh composition with the one remembered from reading and prefers
// the original lines when they agree. The state is only read through a const reference.
const QString LineEnd = QStringLiteral("\r\n");

}  // namespace

QString TVisualBlockWriter::Write() const {
    QStringList lines = FrameLines();
    lines += ObjectLines();
    // The trailing comment is read once and never edited.
    if (FMode == KeepReadLines) lines += FState.TailAsRead();
    else if (!FState.TailComments().isEmpty()) lines += CommentLines(FState.TailComments());
    return Joined(lines);
}

QString TVisualBlockWriter::Joined(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + LineEnd;
    return text;
}

QString TVisualBlockWriter::FrameLine(const TVisualFrame& frame) const {
    // A bracket is added only where the name lacks it, so ZONE and <ZONE> both come out as <ZONE>.
    const QString name = (frame.Name.startsWith(u'<') ? QString() : QStringLiteral("<")) + frame.Name +
                         (frame.Name.endsWith(u'>') ? QString() : QStringLiteral(">"));
    return name + u'=' + frame.Coo.ToText();
}

QStringList TVisualBlockWriter::FrameLines() const {
    QStringList lines;
    for (const TVisualFrame& frame : FState.Frames()) {
        const QStringList composed{FrameLine(frame)};
        // A frame without an object has no remembered lines to look up, so its composed line is
        // used directly.
        lines += frame.Object != nullptr ? KeptOrComposed(*frame.Object, composed) : composed;
    }
    return lines;
}

QStringList TVisualBlockWriter::ObjectLines(const TVisualObject& object) const {
    const TVisualTools* tool = object.ToolRow();
    // Without a tool row there is neither a caption to compare with nor a directive to write, so
    // the object composes to nothing.
    if (tool == nullptr) return {};
    const TDirectiveLineForm form = TDirectiveLineForm::Script(FState.DeckFacts().RangesOverAllCardsOmitted());
    QStringList lines;
    // A comment of the tool's caption alone is the editor's own, not the user's.
    const bool ownComment = object.Comment() != QStringView(tool->Caption) || object.Locked() ||
                            !object.Group().isEmpty() || object.SnapPosition() || object.SnapSize();
    // A locked, grouped or snapping object gets its comment lines even when its comment is just
    // the tool's caption.
    if (ownComment) lines += CommentLines(object.Caption(true));
    lines.append(FState.ObjectToDirectiveLine(object, form));
    return lines;
}

QStringList TVisualBlockWriter::ObjectLines() const {
    QStringList lines;
    for (const TVisualCommand& command : FState.Commands())
        lines += KeptOrComposed(*command.Object, ObjectLines(*command.Object));
    return lines;
}

QStringList TVisualBlockWriter::KeptOrComposed(const TVisualObject& object, const QStringList& composed) const {
    if (FMode != KeepReadLines) return composed;
    // Null when no read lines are recorded for the object; the composed lines then stand alone.
    const TReadLines* read = FState.ReadLinesOf(object);
    if (read == nullptr) return composed;
    // The leading lines are written in either case, so editing an object does not lose the
    // unrecognised lines before it. The comparison covers the whole list: one changed comment line
    // is enough to write the composed form.
    return read->Leading + (read->Composed == composed ? read->AsRead : composed);
}

QStringList TVisualBlockWriter::CommentLines(const QString& comment) const {
    QStringList lines;
    const QString mark = FState.DeckFacts().CommentMark();
    // The counterpart of the reader's joining at CommentLineBreak. An empty comment still splits
    // into one piece and gives a line with the mark alone, which is why Write tests the trailing
    // comment for emptiness first.
    for (const QString& piece : comment.split(CommentLineBreak)) lines.append(mark + piece);
    return lines;
}

}  // namespace tavomir
