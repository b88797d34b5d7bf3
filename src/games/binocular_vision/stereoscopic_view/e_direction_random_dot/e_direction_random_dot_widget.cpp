/*
 * Builds the E-direction screen. It supplies tutorial and hint texts that ask for the glasses,
 * hosts an EDirectionRandomDotGame, and adds an arrow pad on its own layer. The pad's buttons call
 * handleDirectionInput like the keys and then give the focus back to the game. layoutExtraLayers
 * keeps the pad in the bottom-right corner above the game.
 */
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_widget.h"

#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace e_direction_random_dot {
namespace {

stereoscopic_view::StereoGameScreen::Texts texts()
{
    return {.tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，屏幕上会显示随机点图案"),
                              QStringLiteral("2. 仔细观察图案中凸出的 E 字形状"),
                              QStringLiteral("3. 判断 E 字的开口方向"), QStringLiteral("4. 点击方向键")},
            .hint = QStringLiteral("使用方向键判断 E 字的开口方向"),
            .hintTop = 8,
            .asksForGlasses = true};
}

// The pad's translucent box.
constexpr int kArrowSize = 48;

// Paints a rounded, translucent white box with alpha 110 out of 255 behind the buttons.
class PadBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

// An arrow pointing up, turned by `degrees`, filling a 48-pixel icon.
QIcon arrowIcon(int degrees)
{
    // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing.
    QPixmap pixmap(kArrowSize, kArrowSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the centre makes the rotation turn the arrow about the icon's middle.
    painter.translate(kArrowSize / 2.0, kArrowSize / 2.0);
    painter.rotate(degrees);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    // The tip is at the top. The barbs are 32 px wide at the middle, and the shaft is 12 px wide
    // down to the bottom, all inside the 48-pixel box.
    const QPointF arrow[] = {{0, -18}, {16, 0}, {6, 0}, {6, 18}, {-6, 18}, {-6, 0}, {-16, 0}};
    painter.drawPolygon(arrow, 7);
    return QIcon(pixmap);
}

} // namespace

EDirectionRandomDotWidget::EDirectionRandomDotWidget(ScreenServices services, QWidget* parent)
    : StereoGameScreen(std::move(services), texts(), parent)
{
    game_ = std::make_shared<EDirectionRandomDotGame>(this->services(), gameCallbacks());
    pad_ = buildDirectionControls();
    hostGame(game_);
}

QWidget* EDirectionRandomDotWidget::buildDirectionControls()
{
    // The box is a child of the screen, and the grid and buttons are children of the box, so Qt
    // deletes them with it.
    auto* box = new PadBox(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(0);
    struct Place {
        Direction direction;
        int degrees;
        int row, column;
    };
    // Qt rotates clockwise with y down: 90 points right, 180 down and 270 left. Up sits at the top
    // middle, and down at the bottom middle.
    for (const Place& place : {Place{Direction::up, 0, 0, 1}, Place{Direction::left, 270, 1, 0},
                               Place{Direction::right, 90, 1, 2}, Place{Direction::down, 180, 2, 1}}) {
        auto* button = new QToolButton(box);
        button->setIcon(arrowIcon(place.degrees));
        button->setIconSize(QSize(kArrowSize, kArrowSize));
        button->setFixedSize(56, 56);
        button->setAutoRaise(true);
        // The buttons never take keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        const Direction direction = place.direction;
        connect(button, &QToolButton::clicked, this, [this, direction] {
            game_->handleDirectionInput(direction);
            // A click takes the focus to the nearest focusable parent: the arrow keys must stay with the game.
            focusGame();
        });
        grid->addWidget(button, place.row, place.column);
        // padButton relies on this index being the enum's value.
        padButtons_[size_t(direction)] = button;
    }
    // The 48-pixel gap between left and right.
    grid->setColumnMinimumWidth(1, 56);
    grid->addItem(new QSpacerItem(48, 0), 1, 1);
    // Three 56-px cells with 8-px margins give a box of about 184 × 184.
    box->adjustSize();
    return box;
}

void EDirectionRandomDotWidget::layoutExtraLayers()
{
    // pad_ stays null until the constructor has built the pad.
    if (!pad_)
        return;
    const QSize size = pad_->sizeHint();
    // With a 1280 × 720 screen and a 184-px pad, the pad lands at (1064, 504).
    pad_->setGeometry(width() - kPadInset - size.width(), height() - kPadInset - size.height(), size.width(),
                      size.height());
    // Raising keeps the pad above the game layer after every layout.
    pad_->raise();
}

} // namespace e_direction_random_dot
