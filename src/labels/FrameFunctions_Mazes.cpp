// The frame functions that find ways through frames: a maze over a grid, and a path from one frame
// to another.
#include "labels/FrameFunctions.h"

#include <QStringList>

#include "deck/CardFrameSelections.h"
#include "deck/CardFrames.h"
#include "deck/ScriptLimits.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "geometry/FrameOrders.h"
#include "labels/FrameFunctionHelpers.h"
#include "labels/TFunctionEvaluator.h"
#include "labels/TMaze.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The frames FRAMEMAZE makes besides its walls: each in a group of its own name.
class TMazeFrames {
public:
    TMazeFrames(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call,
                const QStringList& walls, const TMaze& maze)
        : FEvaluator(evaluator), FCard(card), FName(call.FrameName), FWalls(walls), FMaze(maze) {}

    void Cell(const QString& suffix, int column, int row) {
        FEvaluator.DefineMazeCellFrame(FCard, FWalls, FMaze.Width(), FMaze.Height(), column, row,
                                       MazeFrameName(FName, suffix), true, FName + suffix);
    }
    void Wall(const QString& suffix, int column, int row, int side) {
        FEvaluator.DefineMazeWallFrame(FCard, FWalls, FMaze.Width(), FMaze.Height(), column, row, side,
                                       MazeFrameName(FName, suffix), true, FName + suffix);
    }
    // Cells of a list, whose entries count from 0; an entry (-1, -1) lies outside and gives none.
    void Cells(const QString& suffix, const std::vector<TMazeCell>& cells) {
        for (const TMazeCell& cell : cells) Cell(suffix, cell.Column + 1, cell.Row + 1);
    }
    // The walls the maze left standing, in wall-number order, all under the frame name.
    void StandingWalls() {
        const QString map = FMaze.GetWallMap();
        for (qsizetype wall = 0; wall < map.size() && wall < FWalls.size(); ++wall)
            if (map[wall] != u'0') FEvaluator.DefineFrame(FCard, u'<' + FName + u'>', FWalls[wall], true, FName);
    }

private:
    TFunctionEvaluator& FEvaluator;
    TCardContext FCard;
    QString FName;
    const QStringList& FWalls;
    const TMaze& FMaze;
};

// FRAMEMAZE(walls, width, height{, start column, start row, flags, shape}): the walls are the
// side frames of a grid of width x height cells in wall-number order; the shape's frames mark the
// cells the maze may use.
TFrameFnResult FrameMaze(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const int width = FrameFnInteger(call.Arguments[1].trimmed(), 0);
    const int height = FrameFnInteger(call.Arguments[2].trimmed(), 0);
    // A grid without cells (or with a negative count of them) has no maze.
    if (width <= 0 || height <= 0) {
        evaluator.ReportLabelFnError(FunctionSyntaxError(FrameFunctionSyntax(FRAMEFN_MAZE)) + call.Value);
        return TFunctionEvaluator::FrameFnErrorResult(call);
    }
    if (qsizetype(width) * height > ScriptLimits::MaxMazeCells) {
        evaluator.ReportLabelFnRefusal(QStringLiteral("FRAMEMAZE grid of %1 x %2 cells is larger than %3 cells")
                                         .arg(width)
                                         .arg(height)
                                         .arg(ScriptLimits::MaxMazeCells));
        return TFunctionEvaluator::FrameFnErrorResult(call);
    }
    TMazeOptions options;
    options.StartColumn = FrameFnInteger(OptionalArgument(call, 3, QString()), 0);
    options.StartRow = FrameFnInteger(OptionalArgument(call, 4, QString()), 0);
    const QString flags = OptionalArgument(call, 5, QString()).toUpper();
    // After a bad flag text the maze is still made, plain.
    if (evaluator.CheckFrameFnFlags(FRAMEFN_MAZE, flags)) {
        options.WithSolution = flags.contains(u'S');
        options.WithVisitOrder = flags.contains(u'M');
        options.EndOnBorder = flags.contains(u'E');
    }
    const QStringList walls = ExpandFrameList(card.State, call.Arguments[0]);
    TarMatrixBool mask;
    if (call.Arguments.Count() > 6)
        BuildFrameGrid(walls, ExpandFrameList(card.State, call.Arguments[6]), mask, height, width);

    TMaze maze(width, height, options, mask, card.State.Carried.Run.Random);
    maze.Generate();
    TMazeFrames frames(evaluator, card, call, walls, maze);
    if (maze.StartX() != 0 && maze.StartY() != 0) {
        frames.Cell(QStringLiteral("START"), maze.StartX(), maze.StartY());
        if (maze.StartSide() != 0) frames.Wall(QStringLiteral("STARTEDGE"), maze.StartX(), maze.StartY(), maze.StartSide());
    }
    if (maze.EndX() != 0 && maze.EndY() != 0) {
        frames.Cell(QStringLiteral("END"), maze.EndX(), maze.EndY());
        if (maze.EndSide() != 0) frames.Wall(QStringLiteral("ENDEDGE"), maze.EndX(), maze.EndY(), maze.EndSide());
    }
    if (options.WithSolution)
        frames.Cells(QStringLiteral("SOLUTION"), {maze.Solution().rbegin(), maze.Solution().rend()});
    if (options.WithVisitOrder) frames.Cells(QStringLiteral("MAP"), maze.VisitOrder());
    frames.StandingWalls();
    return JoinedArgumentsResult(call);
}

// FRAMEPATH(start, end{, flags, exclusions}): a walk over neighbouring frames of one group; with
// D, S or E it uses up the frames it passes, so that the next path goes round them.
TFrameFnResult FramePath(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const auto path = ReadGroupSelection(evaluator, card, call, 2);
    if (!path) return TFunctionEvaluator::FrameFnErrorResult(call);
    const QString& flags = path->Flags;
    TFramePathOptions options;
    options.KeepStart = !flags.contains(u'F');
    options.KeepEnd = !flags.contains(u'L');
    options.DropPath = flags.contains(u'D');
    options.DropStart = flags.contains(u'S');
    options.DropEnd = flags.contains(u'E');
    options.Shortest = flags.contains(u'T');
    const QString exclusions = FrameFnFrameArgument(OptionalArgument(call, 3, QString()));
    DefineFramesUnderName(evaluator, card, call,
                          FindFramePath(card.State, path->Names[0], path->Names[1], options, exclusions));
    return JoinedArgumentsResult(call);
}

constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_MAZE, &FrameMaze},
    {FRAMEFN_PATH, &FramePath},
};

}  // namespace

std::span<const TFrameFunctionEntry> MazeFrameFunctions() { return Entries; }

}  // namespace tavomir
