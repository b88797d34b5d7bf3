#pragma once

#include <QGraphicsEffect>
#include <QImage>

// Draws its widget (with its children) scaled about the widget's centre; input
// still reaches the widget at its own geometry. At full size it is switched off:
// the widget paints as if it had no effect, which costs nothing, and Qt draws
// an effect nested in another effect (a button in a clipped panel) at twice its
// offset when it merely passes its source through.
class ScaleEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ScaleEffect(QObject* parent = nullptr);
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
    qint64 sourceKey_ = 0;
    QImage clipped_;
};
