// The objects a changed definition reaches, drawn again.
#include "visual/TVisualDefinitionReplay.h"
#include "visual/TVisualEditorState.h"
#include "visual/TVisualObject.h"
#include "visual/TVisualObjectRenderer.h"
#include "visual/VisualToolNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// Walks the commands list and draws again the objects that depend on a changed definition. The
// brush and edge entry points share RerenderToNext, which stops at the next definition of that
// kind, while the text, icon and HTML passes go on to the end of the list and pick objects by tool
// number. Pure definitions are applied through FReplay, and drawable objects go through
// RenderAgain or Render with a freshly built directive line.
void TVisualObjectRenderer::RerenderToLastBrush(int fromPosition) { RerenderToNext(VisualToolNo::Brush, fromPosition); }

void TVisualObjectRenderer::RerenderToLastEdge(int fromPosition) { RerenderToNext(VisualToolNo::Edge, fromPosition); }

// The objects up to the next definition of the same kind, which draws the rest again itself when
// its own turn comes; so each later object is drawn once.
void TVisualObjectRenderer::RerenderToNext(std::uint8_t definitionTool, int fromPosition) {
    // Without a later definition of the kind the redraw runs to the end; an empty list gives -1,
    // so neither loop runs.
    int last = CommandCount() - 1;
    for (int position = std::max(fromPosition, 0); position < CommandCount(); ++position) {
        // The definition found is itself drawn again. With brushes at 2 and 6 and fromPosition 3,
        // positions 3 to 6 are redrawn; starting at 2 would stop at once and redraw only position
        // 2.
        if (ObjectAt(position)->Tool() != definitionTool) continue;
        last = position;
        break;
    }
    TViewBatch batch(*this);
    for (int position = std::max(fromPosition, 0); position <= last; ++position) RenderAgain(*ObjectAt(position));
}

void TVisualObjectRenderer::RerenderTexts(int fromPosition) {
    TViewBatch batch(*this);
    for (int position = std::max(fromPosition, 0); position < CommandCount(); ++position) {
        TVisualObject& object = *ObjectAt(position);
        if (object.Tool() == VisualToolNo::Text || object.Tool() == VisualToolNo::TextFont) RenderAgain(object);
    }
}

void TVisualObjectRenderer::RerenderIconObjects() {
    TViewBatch batch(*this);
    for (int position = 0; position < CommandCount(); ++position) {
        TVisualObject& object = *ObjectAt(position);
        // Definitions are applied as the walk reaches them, so an Icons object is redrawn after
        // the Icon lines that stand before it.
        if (object.Tool() == VisualToolNo::Icon) FReplay.Apply(object, nullptr);
        else if (object.Tool() == VisualToolNo::Icons) RenderAgain(object);
    }
}

void TVisualObjectRenderer::RerenderHtmlTexts() {
    TViewBatch batch(*this);
    for (int position = 0; position < CommandCount(); ++position) {
        TVisualObject& object = *ObjectAt(position);
        switch (object.Tool()) {
            case VisualToolNo::HtmlBorder:
            case VisualToolNo::HtmlFont:
            case VisualToolNo::HtmlImage:
            case VisualToolNo::HtmlKey:
            case VisualToolNo::HtmlMargins:
                FReplay.Apply(object, nullptr);
                break;
            case VisualToolNo::HtmlText:
                RenderAgain(object);
                break;
            default:
                break;
        }
    }
}

void TVisualObjectRenderer::RenderDynamicObjects() {
    TViewBatch batch(*this);
    for (int position = 0; position < CommandCount(); ++position) {
        TVisualObject& object = *ObjectAt(position);
        // The line is built for each object because its braces help decide, and the same text is
        // then handed to Render.
        const QString parameters = FState.ObjectToDirectiveLine(object, TDirectiveLineForm::Render());
        if (object.NeedsRerender() || HasBraces(parameters)) Render(object, parameters, false, false);
    }
}

void TVisualObjectRenderer::RenderAgain(TVisualObject& object) {
    Render(object, FState.ObjectToDirectiveLine(object, TDirectiveLineForm::Render()), false, false);
}

}  // namespace tavomir
