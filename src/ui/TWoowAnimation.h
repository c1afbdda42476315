// TWoowAnimation: the hidden animation of the about box: emitters that wander with changing
// acceleration over a black picture, each drawn in mirrored and rotated copies and followed,
// after a delay, by an eraser that retraces it in black.
#pragma once

#include <QImage>
#include <QRandomGenerator>
#include <QSize>

#include <vector>

namespace tavomir {

class TWoowAnimation {
public:
    explicit TWoowAnimation(quint32 seed) : FRandom(seed) {}

    // A black picture of the size and one to four new emitters with their erasers.
    void Start(QSize size);
    // One step of every emitter, then of every eraser.
    void Step();
    const QImage& Picture() const { return FPicture; }
    int StepCount() const { return FStep; }
    int EmitterCount() const { return static_cast<int>(FMovers.size() / 2); }

private:
    struct TMover {
        double X = 0, Y = 0;
        double VelocityX = 0, VelocityY = 0;
        double AccelerationX = 0, AccelerationY = 0;
        double ChangeX = 0, ChangeY = 0;
        int Symmetry = 1;
        std::vector<double> Sines, Cosines;
        int ColorMode = 1;
        int Number = 1;  // the emitter's number, 1..k, also for its eraser
        bool Eraser = false;
        bool Active = true;
        int Delay = 0;
    };

    TMover NewEmitter(int number);
    double Uniform(double low, double high);
    void Move(TMover& mover) const;
    QRgb ColorOf(const TMover& mover) const;
    void PlotCopies(const TMover& mover);
    void PlotSymmetric(int x, int y, int symmetry, QRgb color);
    void Plot(int x, int y, QRgb color);

    QRandomGenerator FRandom;
    QImage FPicture;
    std::vector<TMover> FMovers;  // emitters first, then their erasers in the same order
    int FStep = 0;
};

}  // namespace tavomir
