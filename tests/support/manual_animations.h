#pragma once

#include <QAnimationDriver>

namespace kittest {

// Every animation of the process, the navigator's slides included, advances
// only when the test steps it.
class ManualAnimationDriver : public QAnimationDriver {
public:
    ManualAnimationDriver() { install(); }
    ~ManualAnimationDriver() override { uninstall(); }
    qint64 elapsed() const override { return ms_; }
    void step(int ms)
    {
        ms_ += ms;
        advance();
    }

private:
    qint64 ms_ = 0;
};

} // namespace kittest
