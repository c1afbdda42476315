// The executor of the hex grid and the registration of the board and counter executors.
#include "text/BoardExecutors.h"

#include <QPainter>

#include "render/GradientFill.h"
#include "render/GridExecutors.h"
#include "render/HexGridLayout.h"
#include "render/PolygonDrawing.h"
#include "render/ShapePen.h"
#include "render/SymbolExecutor.h"
#include "render/TShapeStyle.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "text/TextDrawing.h"
#include "text/TextLayout.h"

namespace tavomir {

namespace {

constexpr int SideIndex = 5;
constexpr int FlagsIndex = 6;
constexpr int BorderIndex = 7;
constexpr int InnerIndex = 8;
constexpr int ThicknessIndex = 9;

THexGridArea ReadArea(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const QString& range = parameters.Range();
    const bool byCardNumber = parameters.ByCardNumber();
    THexGridArea area;
    area.Left = PickParamX(deck.Geometry(), call.State, range, parameters.ForCard(1), call.Card, byCardNumber);
    area.Top = PickParamY(deck.Geometry(), call.State, range, parameters.ForCard(2), call.Card, byCardNumber);
    area.Width = PickParamWidth(deck.Geometry(), call.State, range, parameters.ForCard(3), call.Card, byCardNumber);
    area.Height = PickParamHeight(deck.Geometry(), call.State, range, parameters.ForCard(4), call.Card, byCardNumber);
    area.Side = ParseWidthF(deck.Geometry(), call.State, parameters.ForCard(SideIndex), call.Card == 0);
    return area;
}

// The pens and brushes of the grid, and the two fills whose gradients are laid over it at the
// end. The hexagons' pen is none with flag X; the dots keep the grid's pen.
struct THexGridLook {
    TShapeFills Fills;
    int Thickness = 1;
    QPen Pen;
    QPen HexagonPen;
    QBrush HexagonBrush;
    QBrush DotBrush;
};

THexGridLook ReadLook(const TExecutorCall& call, const TExecutorParameters& parameters, const QString& flags) {
    QString border = parameters.ForCard(BorderIndex);
    if (border.isEmpty()) border = QStringLiteral("#000000");
    const QString inner = parameters.Has(InnerIndex) ? parameters.ForCard(InnerIndex) : QStringLiteral("EMPTY");
    THexGridLook look;
    look.Fills = PlaceholderShapeFills(border, inner);
    look.Thickness = ReadThickness(call, parameters, ThicknessIndex);
    const QColor borderColor = ColorToQColor(call.State.Carried.Colors.ParseColor(look.Fills.Border.ColorText));
    look.Pen = MakeShapePen(call.State, borderColor, look.Thickness);
    look.HexagonPen = flags.contains(u'X') ? QPen(Qt::NoPen) : look.Pen;
    if (look.Fills.Inside.IsUsed)
        look.HexagonBrush =
            MakeShapeBrush(call.State, ColorToQColor(call.State.Carried.Colors.ParseColor(look.Fills.Inside.ColorText)));
    look.DotBrush = MakeShapeBrush(call.State, borderColor);
    return look;
}

// Draws every cell: its hexagon, its dot and its label.
class THexGridPainter {
public:
    THexGridPainter(const TExecutorCall& call, QPainter& painter, const THexGridLook& look, const QString& flags,
                    const THexGridArea& area)
        : FPainter(painter), FLook(look), FSides{QString(), QString(), call.State.Carried.Resources.VertexStyles(), call.State.Carried.Run.Random},
          FDots(flags.contains(u'D')), FLabels(flags, area) {
        if (FLabels.IsEmpty()) return;
        FPainter.setFont(CanvasQFont(call.State.Work.Font(call.State.TargetBitmap), call.State.FontSmoothing));
        // The labels take the text colour of the last FONT line (its first colour for a gradient).
        FLabelColor = ColorToQColor(call.State.Carried.Colors.ParseColor(call.State.Font.FontColor));
    }

    void Draw(const THexCell& cell) {
        FPainter.setPen(FLook.HexagonPen);
        FPainter.setBrush(FLook.HexagonBrush);
        DrawRegularPolygon(FPainter, cell.Box(), Hexagon, FSides);
        if (FDots) DrawDot(cell);
        if (!FLabels.IsEmpty()) DrawLabel(cell);
    }

private:
    void DrawDot(const THexCell& cell) {
        const QPoint centre = cell.Centre();
        FPainter.setPen(FLook.Pen);
        FPainter.setBrush(FLook.DotBrush);
        FPainter.drawEllipse(QRect(centre - QPoint(1, 1), centre));
    }

    // One line is centred both ways; several are centred across and wrapped at the box's width.
    void DrawLabel(const THexCell& cell) {
        const QString label = FLabels.CellLabel(cell);
        const QRect box = cell.LabelBox();
        const unsigned format = label.contains(QChar(13)) ? TEXT_CENTER | TEXT_VCENTER | TEXT_WORDBREAK
                                                          : TEXT_CENTER | TEXT_VCENTER | TEXT_SINGLELINE;
        FPainter.setPen(QPen(FLabelColor));
        DrawBoxedText(FPainter, label, {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()}, format);
    }

    // Six corners with the rotation that puts them left and right: flat top and bottom.
    static constexpr TRegularPolygon Hexagon{6, 1, 6, 90, false, {}};

    QPainter& FPainter;
    const THexGridLook& FLook;
    TSideStyles FSides;
    bool FDots;
    THexLabels FLabels;
    QColor FLabelColor = Qt::black;
};

// Returns the box of the cells drawn together with the area: the lowered cells of the last row
// reach below the area.
QRect DrawCells(const TExecutorCall& call, const THexGridLook& look, const QString& flags, const THexGridArea& area) {
    QPainter painter(call.Target);
    if (!call.State.Carried.Resources.BrushBitmap().isNull() && call.State.Drawing.BrushRelative)
        painter.setBrushOrigin(area.Left, area.Top);
    THexGridPainter cells(call, painter, look, flags, area);
    QRect covered(area.Left, area.Top, area.Width, area.Height);
    ForEachHexCell(area, [&](const THexCell& cell) {
        cells.Draw(cell);
        covered |= cell.Box();
    });
    return covered;
}

}  // namespace

bool ExecHexGrid(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    const TDeck& deck = call.Deck;
    const THexGridArea area = ReadArea(call, parameters);
    const QString flags = call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(), QStringLiteral("HEXGRID"));
    const THexGridLook look = ReadLook(call, parameters, flags);
    const TRectLTRB drawn{area.Left, area.Top, area.Left + area.Width, area.Top + area.Height};
    // The gradients cover every cell drawn, so that no placeholder colour is left below the area.
    if (call.Target) {
        const QRect covered = DrawCells(call, look, flags, area);
        const TRectLTRB gradientArea{covered.left(), covered.top(), covered.left() + covered.width(), covered.top() + covered.height()};
        PaintFillGradients(call.State, *call.Target, look.Fills, GrownByPen(gradientArea, look.Thickness));
    }
    RecordObjectRect(deck.Geometry(), call.State, drawn.Left, drawn.Top, drawn.Right, drawn.Bottom);
    return true;
}

void RegisterBoardExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"GRID", ExecGrid);
    executors.Register(u"HEXGRID", ExecHexGrid);
    executors.Register(u"SYMBOL", ExecSymbol);
}

}  // namespace tavomir
