#pragma once

#include <QToolButton>

// The round icon buttons of the game screens' left bars. They never take the keyboard focus: the
// arrow keys and space must stay with the game view.
class RoundIconButton : public QToolButton {
    Q_OBJECT
public:
    enum class Icon { help, settings, refresh, minus, plus };
    static constexpr int kDefaultGlyph = 24;

    RoundIconButton(Icon icon, const QString& tooltip, QWidget* parent = nullptr);

    // The drawn icon's extent (the button keeps a margin of 10 round it) and its colour.
    void setGlyph(int extent, const QColor& ink);
    Icon icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon icon_;
    int extent_ = kDefaultGlyph;
    QColor ink_{0x33, 0x33, 0x33};
};

