#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// An observable place for one optional view: a game screen's tutorial, result
// or game-over card. The slot owns the view it holds. A replaced view is hidden
// at once and deleted later, because the tap that replaces it usually comes
// from one of its own buttons, whose handler is still running.
class OverlaySlot : public QObject {
    Q_OBJECT
public:
    explicit OverlaySlot(QObject* parent = nullptr);
    ~OverlaySlot() override;

    QWidget* value() const { return value_; }
    bool isEmpty() const { return value_.isNull(); }
    // Takes `view` (null empties the slot); notifies only when the value changes.
    void setValue(QWidget* view);
    void clear() { setValue(nullptr); }

Q_SIGNALS:
    void changed(QWidget* view);

private:
    void onValueDestroyed();

    QPointer<QWidget> value_;
};
