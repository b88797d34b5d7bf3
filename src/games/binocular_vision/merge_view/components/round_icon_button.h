#pragma once

#include <QToolButton>

namespace merge_view {

// The left bar's round icon buttons. They never take the keyboard focus: the
// arrow keys and space must stay with the game view.
class RoundIconButton : public QToolButton {
    Q_OBJECT
public:
    enum class Icon { help, settings };
    RoundIconButton(Icon icon, const QString& tooltip, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon icon_;
};

} // namespace merge_view
