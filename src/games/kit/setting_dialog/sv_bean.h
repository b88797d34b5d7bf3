#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <memory>
#include <optional>

// Which eye sees red through the glasses.
class GlassesType {
public:
    enum Value { redBlue, blueRed };
    constexpr GlassesType(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    QString label() const;
    QColor color1() const; // the left eye's filter
    QColor color2() const; // the right eye's filter
    // The colour drawn for each eye: the glasses' own under convergence; an unset
    // mode or divergence swaps them. Both read the shared record of the run.
    QColor leftColor() const;
    QColor rightColor() const;
    QString toString() const;
    static const std::array<GlassesType, 2>& values();

private:
    Value value_;
};

// Whether the two eyes' pictures blink in the same or in opposite phases.
class FlashMode {
public:
    enum Value { together, alternate };
    constexpr FlashMode(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }
    QString label() const;
    QString toString() const;
    static const std::array<FlashMode, 2>& values();

private:
    Value value_;
};

// Convergence or divergence of the fusion pictures.
class Mode {
public:
    enum Value { close, open };
    constexpr Mode(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }
    QString label() const;
    QString toString() const;
    static const std::array<Mode, 2>& values();

private:
    Value value_;
};

// The binocular settings of a game; everything unset at first.
struct SVBean {
    std::optional<GlassesType> glasses;
    std::optional<FlashMode> flashMode;
    std::optional<Mode> mode;
};

// The one record the settings dialog fills, shared by every game for the run
// and never stored: answers given in one game are preselected in the next.
std::shared_ptr<SVBean> sharedSVBean();
