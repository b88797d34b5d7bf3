#include "pages/game_page.h"

#include "common/extensions/widget_ext.h"
#include "common/log.h"
#include "common/utils/screen_height.h"
#include "common/widget/navigator.h"
#include "game_audio/sound_play_helper.h"
#include "pages/exit_confirm_card.h"
#include "pages/game_time_widget.h"
#include "platform/platform.h"
#include "utils/game_time_manager.h"
#include "widgets/dialog_parts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

// The black "close" icon of the page's round button.
class CloseIcon : public QWidget {
public:
    CloseIcon()
    {
        setFixedSize(48, 48);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::SquareCap));
        const QRectF cross = QRectF(0, 0, 14, 14).translated(rect().center() - QPointF(6.5, 6.5));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
};

// The page is built before it joins the window, so the first height comes from
// the window it is about to join.
double currentWindowHeight(const QWidget* page)
{
    if (const QWidget* parent = page->parentWidget())
        return parent->window()->height();
    if (Navigator* root = Navigator::root())
        return root->window()->height();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().height();
    return page->height();
}

} // namespace

GamePage::GamePage(GameInfo info, QWidget* parent)
    : QWidget(parent), info_(std::move(info)), controller_(std::make_shared<GamePageController>())
{
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, &GamePage::didChangeAppLifecycleState);
    // A new day zeroes the counters before the clock reads its budget.
    GameTimeManager::instance().init();
    platform::setImmersiveSystemUiMode();
    platform::setKeepScreenAwake(true);

    setScreenHeight(currentWindowHeight(this));
    screen_ = info_.widget.create ? info_.widget.create() : new QWidget;
    screen_->setParent(this);
    topRow_ = buildTopRow();
    topRow_->setParent(this);
    topRow_->raise();
}

GamePage::~GamePage()
{
    platform::setKeepScreenAwake(false);
}

QWidget* GamePage::buildTopRow()
{
    // Plain child widgets above the screen: they take the pointer above a native
    // web view as well, so no extra interception layer is needed.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* close = WidgetOnTapExtensions::click(new CloseIcon, [this] { showExitConfirmDialog(); });
    close->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(WidgetOnTapExtensions::circleBackground(close), 0, Qt::AlignVCenter);
    timeWidget_ = new GameTimeWidget(info_, controller_);
    layout->addWidget(timeWidget_, 0, Qt::AlignVCenter);
    return row;
}

void GamePage::publishScreenHeight() { setScreenHeight(window()->height()); }

void GamePage::resizeEvent(QResizeEvent*)
{
    publishScreenHeight();
    screen_->setGeometry(rect());
    topRow_->move(8, 16);
}

void GamePage::showEvent(QShowEvent*)
{
    if (backGuardInstalled_)
        return;
    // The route exists only once the push is complete; the navigator announces it.
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        return;
    auto install = [this, navigator] {
        if (backGuardInstalled_ || !navigator->holds(this))
            return;
        backGuardInstalled_ = true;
        navigator->setBackHandler(this, [this] {
            showExitConfirmDialog();
            return false;
        });
    };
    connect(navigator, &Navigator::routesChanged, this, install);
    install();
}

void GamePage::showExitConfirmDialog()
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        return;
    auto cardRef = std::make_shared<QPointer<QWidget>>();
    auto* card = new ExitConfirmCard(dialog_parts::closer(cardRef, false),
                                     [leave = dialog_parts::closer(cardRef, true)] {
                                         SoundPlayHelper::instance().stopBgm();
                                         leave();
                                     });
    *cardRef = card;
    // A tap outside counts as "取消".
    navigator->showDialog(card, DialogOptions{.barrierDismissible = true, .backDismissible = true, .keepsTop = true})
        .then(this, [this](const RouteResult& result) {
            if (!result || !result->toBool())
                return;
            Navigator* owner = Navigator::of(this);
            if (!owner || !owner->holds(this))
                return;
            // The screen's own dialogs leave with the page: left above it, they
            // would outlive the screen that waits for their answer.
            owner->closeRouteWithAbove(this);
        });
}

void GamePage::didChangeAppLifecycleState(AppLifecycleState state)
{
    logger().d(QStringLiteral("game page lifecycle: %1").arg(lifecycleStateName(state)));
    SoundPlayHelper& sound = SoundPlayHelper::instance();
    switch (state) {
    case AppLifecycleState::resumed:
        sound.resumeBgm();
        controller_->paused = false;
        break;
    case AppLifecycleState::inactive:
    case AppLifecycleState::paused:
        sound.pauseBgm();
        controller_->paused = true;
        break;
    case AppLifecycleState::detached:
        sound.stopBgm();
        controller_->paused = true;
        break;
    case AppLifecycleState::hidden:
        break;
    }
}
