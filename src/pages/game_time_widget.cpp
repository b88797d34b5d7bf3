#include "pages/game_time_widget.h"

#include "common/extensions/int_ext.h"
#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"
#include "common/widget/wrapping.h"
#include "game_audio/sound_play_helper.h"
#include "utils/game_time_manager.h"
#include "widgets/dialog_parts.h"

#include <QTimer>

namespace {

int& tickIntervalMs()
{
    static int interval = GameTimeWidget::kTickMs;
    return interval;
}

} // namespace

void GameTimeWidget::setTickIntervalForTesting(int ms) { tickIntervalMs() = ms > 0 ? ms : kTickMs; }

GameTimeWidget::GameTimeWidget(GameInfo info, std::shared_ptr<GamePageController> controller, QWidget* parent)
    : QWidget(parent), info_(std::move(info)), controller_(std::move(controller))
{
    _seconds = timeOfTypeToday();
    _timeText = IntExt::toMMSSString(_seconds);
    text_ = strokeText(_timeText, {.fontSize = 14});
    wrapChild(this, text_);
}

int GameTimeWidget::timeOfTypeToday() const { return GameTimeManager::instance().getTime(info_.type); }

bool GameTimeWidget::isTicking() const { return _timer && _timer->isActive(); }

void GameTimeWidget::paintEvent(QPaintEvent*)
{
    if (firstFramePainted_)
        return;
    firstFramePainted_ = true;
    QTimer::singleShot(0, this, [this] { startTimer(); });
}

void GameTimeWidget::startTimer()
{
    delete _timer;
    _timer = new QTimer(this);
    _timer->setInterval(tickIntervalMs());
    connect(_timer, &QTimer::timeout, this, &GameTimeWidget::tick);
    _timer->start();
}

void GameTimeWidget::tick()
{
    // A closed page lingers until it is deleted; it trains nothing meanwhile.
    if (Navigator* navigator = Navigator::of(this); navigator && !navigator->holds(this)) {
        if (_timer)
            _timer->stop();
        return;
    }
    if (controller_->paused)
        return;
    GameTimeManager time = GameTimeManager::instance();
    ++_seconds;
    time.setTime(info_.type, _seconds);
    _timeText = IntExt::toMMSSString(_seconds);
    text_->setText(_timeText);
    if (time.canTraining(info_.type))
        return;
    reachLimit();
}

void GameTimeWidget::reachLimit()
{
    if (_timer)
        _timer->stop();
    Navigator* navigator = Navigator::ofOrRoot(this);
    // Normally this closes the game page; with a dialog open above the page (the
    // game's own, or the exit confirmation), it closes that dialog, and the page
    // goes once the patient has read the notice.
    if (navigator)
        navigator->closeTopRoute();
    if (_limitDialogShown || !navigator)
        return;
    _limitDialogShown = true;
    SoundPlayHelper::instance().stopBgm();
    auto notice = std::make_shared<QPointer<QWidget>>();
    QPointer<GameTimeWidget> self(this);
    QPointer<Navigator> owner(navigator);
    // "好的" and the back action: a page still open leaves with the notice over
    // it in one step, so that no frame shows the stimulation bare and undimmed.
    auto leave = [self, owner, notice] {
        if (!owner)
            return;
        if (self && owner->holds(self))
            owner->closeRouteWithAbove(self);
        else if (*notice)
            owner->closeRouteOf(*notice);
    };
    *notice = dialog_parts::alertCard(QStringLiteral("温馨提示"),
                                      QStringLiteral("今日训练时长已达上限，请更换其他科目或明天再来"), leave);
    RouteCompletion closed = navigator->showDialog(
        *notice, DialogOptions{.barrierDismissible = false, .backDismissible = true, .onBack = leave, .keepsTop = true});
    // Closed from outside with the page still open: the page goes after it. Dropped
    // when the page has gone with this counter: then there is nothing left to close.
    closed.then(this, [this, owner](const RouteResult&) {
        _limitDialogShown = false;
        if (owner && owner->holds(this))
            owner->closeRouteWithAbove(this);
    });
}
