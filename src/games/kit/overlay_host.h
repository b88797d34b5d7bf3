#pragma once

#include <QPointer>
#include <QWidget>

class OverlaySlot;

// Shows the view of an overlay slot over all of itself. While the slot is empty
// it is hidden, and a hidden view takes no pointer events: every click reaches
// the game below.
class OverlayHost : public QWidget {
    Q_OBJECT
public:
    explicit OverlayHost(OverlaySlot* slot, QWidget* parent = nullptr);
    ~OverlayHost() override;

    QWidget* current() const { return current_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild(QWidget* view);

    QPointer<OverlaySlot> slot_;
    QPointer<QWidget> current_;
};
