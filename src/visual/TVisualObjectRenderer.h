// TVisualObjectRenderer: gives each object of the visual editor the picture its directive line
// draws on the card shown: it reads the line's range, data and other parameters, draws the
// picture with the build's executors and puts it into the object's layer; after a definition
// changes, the objects that depend on it are drawn again.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace tavomir {

class TVisualDefinitionReplay;
class TVisualEditorState;
class TVisualObject;
class TVisualToolRenderer;
struct TParamItems;

// What RefreshObject stores on an object and draws it with.
struct TVisualRefresh {
    QString Data;
    int ObjectIndex = -1;  // the last object whose definitions are applied first; -1 none
    int CardNumber = 1;
    QString Params;  // the line's parameters without the name
    bool Update = false;
    QString RangeValue;
    QString RangeLabel;
    QString CardFlags;
    QString OtherParams;
};

class TVisualObjectRenderer {
public:
    TVisualObjectRenderer(TVisualEditorState& state, TVisualToolRenderer& tools, TVisualDefinitionReplay& replay)
        : FState(state), FTools(tools), FReplay(replay) {}

    // The work view repaints once for each batch of layer changes: begin and end are called
    // around the outermost one.
    void SetViewUpdates(std::function<void()> begin, std::function<void()> end);

    // Draws the object from its parameter text (without the directive name, as the line composer
    // writes it for drawing). With update the object takes the text's data, range label, other
    // parameters and card switches; with select its layer is selected afterwards.
    void Render(TVisualObject& object, const QString& parameterText, bool select, bool update);
    void RefreshObject(TVisualObject& object, const TVisualRefresh& refresh);

    // The re-render chains (TVisualObjectRenderer_Chains.cpp). From position k: every object up to
    // the next BRUSH (or EDGE), which goes on after itself, so every later object is drawn again.
    void RerenderToLastBrush(int fromPosition);
    void RerenderToLastEdge(int fromPosition);
    // Every TEXT and TEXTFONT object from position k to the end.
    void RerenderTexts(int fromPosition);
    // ICON objects applied and ICONS objects drawn again, in list order.
    void RerenderIconObjects();
    // The HTML definitions applied and HTMLTEXT objects drawn again, in list order.
    void RerenderHtmlTexts();
    // Every object whose picture depends on the card shown.
    void RenderDynamicObjects();

    // The HTML definition (HTMLFONT tag, HTMLIMAGE or HTMLKEY key) the directive wizard edits live:
    // when its name changes, the definition of the old name is taken out of the deck.
    const QString& EditedHtmlName() const { return FEditedHtmlName; }
    void SetEditedHtmlName(const QString& name) { FEditedHtmlName = name; }

    // What the directive wizard calls with every parameter text while it edits the object: the
    // object's LABELRANGE value goes back into its range, then the object is drawn, selected and
    // updated.
    std::function<void(const QString&)> WizardRender(TVisualObject& object);

private:
    // Counts nested batches of the work view.
    class TViewBatch {
    public:
        explicit TViewBatch(TVisualObjectRenderer& renderer);
        ~TViewBatch();
        TViewBatch(const TViewBatch&) = delete;
        TViewBatch& operator=(const TViewBatch&) = delete;

    private:
        TVisualObjectRenderer& FRenderer;
    };

    void RenderTool(TVisualObject& object, const QString& params, const TParamItems& items, TVisualRefresh refresh);
    void ForgetEditedHtmlDefinition(std::uint8_t tool, const TParamItems& items);
    void RerenderToNext(std::uint8_t definitionTool, int fromPosition);
    void RenderAgain(TVisualObject& object);
    TVisualObject* ObjectAt(int position) const;
    int CommandCount() const;

    TVisualEditorState& FState;
    TVisualToolRenderer& FTools;
    TVisualDefinitionReplay& FReplay;
    QString FEditedHtmlName;
    std::function<void()> FBeginViewUpdate;
    std::function<void()> FEndViewUpdate;
    int FViewBatchDepth = 0;
};

}  // namespace tavomir
