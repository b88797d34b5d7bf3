#pragma once

#include <QToolButton>

// The round icon buttons of the game screens' left bars. They never take the keyboard focus: the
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

