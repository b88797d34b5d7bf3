#pragma once

#include <QObject>

// How far apart the fusion games draw their two pictures, and how answers move them.
namespace random_dot {

constexpr double kSeparationStep = 10.0;

// A right answer draws the pictures further apart while they are below 300 px.
inline double raisedSeparation(double separation) { return separation < 300 ? separation + kSeparationStep : separation; }
// A wrong answer brings them closer while they are above 10 px.
inline double loweredSeparation(double separation) { return separation > 10 ? separation - kSeparationStep : separation; }

// The separation as the screen shows it ("当前距离: ").
class SeparationNotifier : public QObject {
    Q_OBJECT
public:
    explicit SeparationNotifier(double value);
    double value() const { return value_; }
    void setValue(double value);

Q_SIGNALS:
    void changed(double value);

private:
    double value_;
};

} // namespace random_dot
