// TWoowAnimation: the emitters' motion, colours and symmetric plotting.
#include "ui/TWoowAnimation.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tavomir {

namespace {

// Draws one to four moving points that leave coloured, multiplied trails on a black picture, and
// as many erasers that retrace them in black. Start() sets up the picture and the movers; each
// Step() then moves every active mover and plots its copies. An eraser is a copy of its emitter
// taken before any motion, and motion uses no random numbers, so after its delay it follows the
// same path and blackens the same points. Plotted points all pass through Plot(), which drops
// those outside the picture.
constexpr std::array<int, 6> EraserDelays = {100, 200, 400, 800, 1600, 3200};

// The value wrapped into 0..limit, so that leaving at one edge re-enters at the other.
double Wrapped(double value, int limit) {
    // A limit of zero would make fmod() return NaN.
    if (limit <= 0) return 0;
    value = std::fmod(value, limit);
    // fmod() keeps the sign of the value: -3 with limit 100 stays -3 and becomes 97 here.
    return value < 0 ? value + limit : value;
}

}  // namespace

double TWoowAnimation::Uniform(double low, double high) { return low + FRandom.generateDouble() * (high - low); }

void TWoowAnimation::Start(QSize size) {
    // At least one pixel each way keeps the image from being null. The 32-bit format is what lets
    // Plot() write QRgb values straight into a line.
    FPicture = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    FPicture.fill(Qt::black);
    FStep = 0;
    FMovers.clear();
    // The upper limit of bounded() is excluded, so this gives 1 to 4.
    const int emitters = FRandom.bounded(1, 5);
    for (int number = 1; number <= emitters; ++number) FMovers.push_back(NewEmitter(number));
    for (int number = 1; number <= emitters; ++number) {
        // Must be a copy: it keeps the emitter's starting state, and a reference could dangle once
        // push_back() moves the vector's storage. The emitters hold the first places, hence number
        // - 1.
        TMover eraser = FMovers[static_cast<std::size_t>(number - 1)];
        eraser.Eraser = true;
        eraser.Active = false;
        eraser.Delay = EraserDelays[static_cast<std::size_t>(FRandom.bounded(int(EraserDelays.size())))];
        FMovers.push_back(eraser);
    }
}

TWoowAnimation::TMover TWoowAnimation::NewEmitter(int number) {
    TMover emitter;
    const int centreX = FPicture.width() / 2;
    const int centreY = FPicture.height() / 2;
    // bounded() needs a positive limit, and half of a one-pixel side is 0.
    emitter.X = centreX > 0 ? FRandom.bounded(centreX) : 0;
    emitter.Y = centreY > 0 ? FRandom.bounded(centreY) : 0;
    emitter.VelocityX = Uniform(-1, 1);
    emitter.VelocityY = Uniform(-1, 1);
    emitter.AccelerationX = Uniform(-1, 1);
    emitter.AccelerationY = Uniform(-1, 1);
    emitter.ChangeX = Uniform(-0.0005, 0.0005);
    emitter.ChangeY = Uniform(-0.0005, 0.0005);
    emitter.Symmetry = FRandom.bounded(1, 8);
    const int copies = FRandom.bounded(1, 65);
    for (int copy = 0; copy < copies; ++copy) {
        // Spreads the copies evenly over the circle: four copies stand at 0, 90, 180 and 270
        // degrees. Sines and cosines are kept so that plotting need not compute them at each step.
        const double angle = copy * 2 * std::numbers::pi / copies;
        emitter.Sines.push_back(std::sin(angle));
        emitter.Cosines.push_back(std::cos(angle));
    }
    emitter.ColorMode = FRandom.bounded(1, 7);
    emitter.Number = number;
    return emitter;
}

void TWoowAnimation::Step() {
    ++FStep;
    for (TMover& mover : FMovers) {
        if (!mover.Active) {
            // An eraser with delay 100 makes its first move in step 101.
            if (FStep <= mover.Delay) continue;
            mover.Active = true;
        }
        Move(mover);
        PlotCopies(mover);
    }
}

// A velocity grown past twice the emitter's number turns its acceleration round.
void TWoowAnimation::Move(TMover& mover) const {
    mover.X = Wrapped(mover.X + mover.VelocityX, FPicture.width());
    mover.Y = Wrapped(mover.Y + mover.VelocityY, FPicture.height());
    mover.VelocityX += mover.AccelerationX;
    mover.VelocityY += mover.AccelerationY;
    mover.AccelerationX += mover.ChangeX;
    mover.AccelerationY += mover.ChangeY;
    const double bound = 2.0 * mover.Number;
    // The velocity is not clamped, only driven back. For emitter 1 the bound is 2: a velocity of
    // 1.8 with acceleration 0.5 reaches 2.3, and the turned acceleration brings it to about 1.8 in
    // the next step.
    if (std::abs(mover.VelocityX) > bound) mover.AccelerationX = -mover.AccelerationX;
    if (std::abs(mover.VelocityY) > bound) mover.AccelerationY = -mover.AccelerationY;
}

QRgb TWoowAnimation::ColorOf(const TMover& mover) const {
    if (mover.Eraser) return qRgb(0, 0, 0);
    const auto part = [](double acceleration) {
        // Keeps any acceleration within 0 to 255: -1 gives 0, 0 gives 120, 1 gives 240, and 1.5
        // gives 300, which wraps to 44.
        return static_cast<int>(static_cast<long long>(std::trunc(std::abs(acceleration * 120 + 120))) % 256);
    };
    const int ax = part(mover.AccelerationX);
    const int ay = part(mover.AccelerationY);
    const int sum = part(mover.AccelerationX + mover.AccelerationY);
    switch (mover.ColorMode) {
    case 2: return qRgb(ax, sum, ay);
    case 3: return qRgb(ay, ax, sum);
    case 4: return qRgb(ay, sum, ax);
    case 5: return qRgb(sum, ax, ay);
    case 6: return qRgb(sum, ay, ax);
    // Also serves colour mode 1, as the default case of PlotSymmetric() serves symmetry 1.
    default: return qRgb(ax, ay, sum);
    }
}

// The point reflected through the centre, then turned about it by each of the copies' angles.
void TWoowAnimation::PlotCopies(const TMover& mover) {
    const QRgb color = ColorOf(mover);
    const double centreX = FPicture.width() / 2;
    const double centreY = FPicture.height() / 2;
    for (std::size_t copy = 0; copy < mover.Sines.size(); ++copy) {
        const double sine = mover.Sines[copy];
        const double cosine = mover.Cosines[copy];
        // At angle 0 this is the plain reflection: with the centre at 50, an X of 30 is plotted at
        // 70.
        const double x = centreX + (centreX - mover.X) * cosine + (centreY - mover.Y) * sine;
        const double y = centreY - (centreX - mover.X) * sine + (centreY - mover.Y) * cosine;
        PlotSymmetric(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), mover.Symmetry, color);
    }
}

void TWoowAnimation::PlotSymmetric(int x, int y, int symmetry, QRgb color) {
    const int width = FPicture.width();
    const int height = FPicture.height();
    const auto fourMirrors = [&](int px, int py) {
        // The mirror of column 0 is the width itself, one past the last column, so Plot() drops
        // it.
        Plot(px, py, color);
        Plot(width - px, py, color);
        Plot(px, height - py, color);
        Plot(width - px, height - py, color);
    };
    switch (symmetry) {
    case 2: Plot(x, y, color); Plot(width - x, y, color); break;
    case 3: Plot(x, y, color); Plot(x, height - y, color); break;
    case 4: fourMirrors(x, y); break;
    // Swapping x and y adds the mirrors across the diagonal. In a picture that is not square some
    // of them fall outside and are dropped.
    case 5: fourMirrors(x, y); fourMirrors(y, x); break;
    case 6:
        // The point and four others two pixels away along the axes; the next case places them
        // diagonally.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-2, 0}, {0, -2}, {2, 0}, {0, 2}}) Plot(x + dx, y + dy, color);
        break;
    case 7:
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-2, -2}, {2, -2}, {2, 2}, {-2, 2}}) Plot(x + dx, y + dy, color);
        break;
    default: Plot(x, y, color); break;
    }
}

void TWoowAnimation::Plot(int x, int y, QRgb color) {
    // Turned, mirrored and shifted points can lie outside the picture, and without this test the
    // write below would leave the line's memory.
    if (x < 0 || y < 0 || x >= FPicture.width() || y >= FPicture.height()) return;
    reinterpret_cast<QRgb*>(FPicture.scanLine(y))[x] = color;
}

}  // namespace tavomir
