/*
 * Builds the programme screen: a StimulateGame hosted in the frame, with a click-through column of
 * two stroked texts centred above it. The game's callbacks reach the widget through a QPointer, so
 * they do nothing once it is destroyed; each publish rewrites the texts, and finishing closes the
 * page one event-loop turn later.
 */
#include "games/fine_stimulation/stimulate_raster/stim_a_widget.h"

#include "common/extensions/int_ext.h"
#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"
#include "game_audio/sound_play_helper.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_game.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace stimulate_raster {
namespace {

// 45.0, 44.0, … as the seconds are whole; anything else as it stands.
QString secondsText(double seconds)
{
    // Whole values get one decimal, so 45 reads "45.0"; others use QString::number's default form,
    // so 44.5 stays "44.5".
    if (seconds == std::floor(seconds))
        return QString::number(seconds, 'f', 1);
    return QString::number(seconds);
}

} // namespace

StimulateWidget::StimulateWidget(ScreenServices services, StimulateMode mode, QWidget* parent)
    : GameScreenFrame(std::move(services), parent), mode_(mode)
{
    QPointer<StimulateWidget> self(this);
    game_ = std::make_shared<StimulateGame>(this->services(),
                                            StimulateCallbacks{
                                                .onFinished =
                                                    [self] {
                                                        if (self)
                                                            self->onFinished();
                                                    },
                                                .onPublished =
                                                    [self] {
                                                        if (self)
                                                            self->showProgress();
                                                    },
                                            },
                                            mode_);

    column_ = new QWidget(this);
    column_->setObjectName(QStringLiteral("progressColumn"));
    column_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(column_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Until the first publish the total shows toMMSSString(-1) and the pattern line stays hidden.
    totalText_ = strokeText(IntExt::toMMSSString(-1), {.fontSize = 20});
    renderText_ = strokeText(QString(), {.fontSize = 40});
    renderText_->hide();
    layout->addWidget(totalText_, 0, Qt::AlignHCenter);
    layout->addWidget(renderText_, 0, Qt::AlignHCenter);

    hostGame(game_);
}

StimulateWidget::~StimulateWidget() = default;

QString StimulateWidget::resultText() const
{
    return mode_ == StimulateMode::a ? QStringLiteral("刺激模式A训练完成") : QStringLiteral("刺激模式B训练完成");
}

void StimulateWidget::showProgress()
{
    // The remaining total is truncated to whole seconds for mm:ss; a negative pattern time hides
    // the pattern line, and zero or more shows it.
    totalText_->setText(IntExt::toMMSSString(int(game_->totalRemaining())));
    const double render = game_->renderRemaining();
    renderText_->setVisible(render >= 0);
    if (render >= 0)
        renderText_->setText(secondsText(render));
    // The texts change the column's size hint, so the layers are laid out again to keep it
    // centred.
    layoutLayers();
}

void StimulateWidget::onFinished()
{
    // Called from inside the game's frame: the page (and the game with it) goes
    // only after the frame has ended.
    if (closing_)
        return;
    closing_ = true;
    // With this as the timer's context the close is dropped if the widget is deleted first;
    // closing_ keeps repeated finishes to one close.
    QTimer::singleShot(0, this, [this] { closeProgrammePage(); });
}

void StimulateWidget::closeProgrammePage()
{
    Navigator* navigator = Navigator::of(this);
    // The daily limit may have closed the page already: then nothing is left to do.
    if (!navigator || !navigator->holds(this))
        return;
    SoundPlayHelper::instance().stopBgm();
    // Dialogs opened above the page (the exit confirmation) leave with it, without a result.
    navigator->closeRouteWithAbove(this, QVariant(resultText()));
}

void StimulateWidget::layoutExtraLayers()
{
    if (!column_)
        return;
    column_->adjustSize();
    const QSize size = column_->sizeHint();
    // Centred in the widget: with width 800 and a hint 200 wide, x is 300; raise keeps the column
    // above the game view.
    column_->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    column_->raise();
}

} // namespace stimulate_raster
