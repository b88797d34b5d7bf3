#pragma once

#include <QGraphicsEffect>

// Draws its widget (with its children) scaled about the widget's centre; input
// still reaches the widget at its own geometry.
class ScaleEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    using QGraphicsEffect::QGraphicsEffect;
    double scale() const { return scale_; }
    void setScale(double scale);

protected:
    void draw(QPainter* painter) override;

private:
    double scale_ = 1.0;
};

// Clips its widget (with its children) to a rounded rectangle with smooth edges.
class RoundedClipEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit RoundedClipEffect(double radius, QObject* parent = nullptr);
    double radius() const { return radius_; }

protected:
    void draw(QPainter* painter) override;

private:
    double radius_;
};
