#pragma once

#include <QWidget>
#include <functional>

// Whether `widget` (or one of its children) is what lies on top at `local`; false
// once something was opened above it, e.g. a dialog under a pressed pointer.
bool isTopmostAt(const QWidget* widget, QPoint local);

// Calls `onTap` when a left press on the wrapped view is released over it; the
// whole rectangle counts, transparent parts included.
class TapDetector : public QWidget {
    Q_OBJECT
public:
    TapDetector(QWidget* child, std::function<void()> onTap, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void()> onTap_;
    bool pressed_ = false;
};
