#pragma once

#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

enum class ShapeType { circle, square, triangle };

// One faint shape of the home background; times are milliseconds of a monotonic clock.
struct AnimatedShape {
    static constexpr int kFadeMs = 500;
    static constexpr int kBaseAlpha = 38; // 15 % opacity

    double x = 0;    // centre, as a fraction of the area's width
    double y = 0;    // and height
    double size = 0; // circle radius, half the square's side, triangle circumradius
    QColor color;
    ShapeType shape = ShapeType::circle;
    qint64 createdAt = 0;
    bool fading = false;
    std::optional<qint64> fadeStartedAt;

    static AnimatedShape random(QRandomGenerator& rng, qint64 now);
    // Fading in over the first 500 ms, fading out over 500 ms once chosen, else 1.
    double opacity(qint64 now) const;
    // The 18 primary material colours (shade 500) at 15 % opacity.
    static const std::vector<QColor>& palette();
};

// The twenty shapes and their replacement: every 500 ms two to four picks start
// a 500 ms fade-out, and each picked place gets a new random shape when it ends.
class ShapeField {
public:
    static constexpr int kCount = 20;
    static constexpr int kStepMs = 500;

    ShapeField(qint64 now, QRandomGenerator rng);

    // Runs every replacement and every step that is due by `now`, in time order.
    void advance(qint64 now);
    const std::vector<AnimatedShape>& shapes() const { return shapes_; }
    int pendingReplacements() const { return int(pending_.size()); }

private:
    struct Replacement {
        qint64 dueAt;
        int index;
    };
    void step(qint64 at);
    void replace(const Replacement& replacement);

    QRandomGenerator rng_;
    std::vector<AnimatedShape> shapes_;
    std::vector<Replacement> pending_; // in the order they were scheduled
    qint64 nextStepAt_;
};

// Paints the shapes in list order over whatever lies beneath.
void paintShapes(QPainter& painter, QSizeF area, const std::vector<AnimatedShape>& shapes, qint64 now);

// The decorative layer of the home page: repaints every frame while shown and
// takes no input. Its clock and timer die with it, so nothing of it runs after
// it is removed.
class AnimatedBackground : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    explicit AnimatedBackground(QWidget* parent = nullptr);
    AnimatedBackground(Clock clock, QRandomGenerator rng, QWidget* parent = nullptr);

    const ShapeField& field() const { return field_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // One shape drawn at full opacity, blitted with the opacity of the moment.
    struct Sprite {
        qint64 createdAt = -1;
        QPointF centre;
        double size = 0;
        qreal dpr = 0;
        QPoint topLeft;
        QImage image;
    };
    QRect shapeBounds(const AnimatedShape& shape) const;
    const Sprite& spriteOf(size_t index, const AnimatedShape& shape);

    Clock clock_;
    std::vector<Sprite> sprites_;
    ShapeField field_;
    std::vector<AnimatedShape> before_; // per frame: the shapes before they advance
    int frameTimer_ = 0;
    qint64 lastFrameMs_ = 0;
};
