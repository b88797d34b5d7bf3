/*
 * Implements the catalogue card and its launch sequence. A tap runs onTap, which stops at the
 * daily limit or asks whether to go on when a stimulation programme is longer than the time left.
 * adviseAndStart then shows any eye-covering advice for the first two categories, and startGame
 * plays the category's music and pushes the game page. Each dialog returns a RouteCompletion whose
 * continuation is tied to the card. Decoded covers are kept in a static table that nothing here
 * empties.
 */
#include "pages/game_card.h"

#include "common/extensions/int_ext.h"
#include "common/extensions/string_ext.h"
#include "common/extensions/widget_ext.h"
#include "common/log.h"
#include "common/utils/asset_bundle.h"
#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "common/widget/wrapping.h"
#include "game_audio/sound_play_helper.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_a_config.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_b_config.h"
#include "kv/global_kv.h"
#include "pages/game_list_page.h"
#include "pages/game_page.h"
#include "utils/game_time_manager.h"
#include "widgets/dialog_container.h"
#include "widgets/dialog_parts.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

namespace {

constexpr double kCornerRadius = 12;

const QImage& coverImage(const QString& path)
{
    // A failed decode is stored too, as a null image, so a broken path warns only once. Cards that
    // share a path share one QImage.
    static QHash<QString, QImage> covers;
    auto it = covers.find(path);
    if (it == covers.end()) {
        AssetBundle::DecodedImage decoded = AssetBundle::image(path);
        if (decoded.image.isNull())
            printWarning(QStringLiteral("GameCard cover %1: %2").arg(path, decoded.error));
        it = covers.insert(path, decoded.image);
    }
    return *it;
}

// The cover, cut to fill the card, with rounded corners and the name on top.
class CardFace : public QWidget {
public:
    CardFace(const QString& cover, const QString& name) : cover_(coverImage(cover))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        auto* label = strokeText(name, {.fontSize = 14});
        label->setObjectName(QStringLiteral("cardName"));
        layout->addWidget(label, 0, Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal dpr = devicePixelRatioF();
        // Renders again only when the size or device pixel ratio has changed, so ordinary repaints
        // just copy the cached pixmap.
        if (scaled_.isNull() || scaled_.deviceIndependentSize().toSize() != size() || scaled_.devicePixelRatio() != dpr)
            scaled_ = render(dpr);
        QPainter(this).drawPixmap(0, 0, scaled_);
    }

private:
    QPixmap render(qreal dpr) const
    {
        // The pixmap is sized in device pixels and tagged with the ratio, so it draws at the
        // widget's logical size and stays sharp on dense screens.
        QPixmap picture((QSizeF(size()) * dpr).toSize());
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
        painter.setClipPath(shape);
        // Without a cover, the card is a grey rounded rectangle, and the name label still shows
        // above it.
        if (cover_.isNull()) {
            painter.fillRect(rect(), QColor(0x99, 0x99, 0x99));
            return picture;
        }
        // The image scales until it covers both sides and is then centred, which cuts the overflow
        // evenly. An 800×400 cover on a 300×100 card becomes 300×150 and is drawn at y = -25.
        const QSizeF fitted = QSizeF(cover_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                                 fitted.height()),
                          cover_);
        return picture;
    }

    QImage cover_;
    QPixmap scaled_;
};

GameSound musicOf(GameType type)
{
    switch (type) {
    case GameType::type1: return GameSound::bgm1;
    case GameType::type2: return GameSound::bgm2;
    case GameType::type3: return GameSound::bgm3;
    case GameType::type4: return GameSound::bgm4;
    // Every category other than the first four falls to bgm5.
    default: return GameSound::bgm5;
    }
}

} // namespace

GameCard::GameCard(GameInfo info, QWidget* parent) : QWidget(parent), info_(std::move(info))
{
    setObjectName(info_.name);
    // The face is the card's only child, and its tap handler calls onTap.
    wrapChild(this, WidgetOnTapExtensions::click(new CardFace(info_.type.cover(), info_.name), [this] { onTap(); }));
}

QString GameCard::limitMessage(GameType type)
{
    return QStringLiteral("今日\"") + type.title() + QStringLiteral("\"时间已经达到")
           + IntExt::toMMSSString(kDailyTrainingLimitSeconds) + QStringLiteral("，请更换其他科目或明天再来");
}

std::optional<GameCard::Advice> GameCard::coveringAdvice(int leftTenths, int rightTenths)
{
    // A gap of more than 2 tenths, so 0.3 or more, comes first. With left 8 and right 4 the gap is
    // 4, and the eye with the higher value, the left one, is named.
    if (std::abs(leftTenths - rightTenths) > 2) {
        // The better eye is covered, so that the weaker one trains.
        const QString eye = rightTenths < leftTenths ? QStringLiteral("左眼") : QStringLiteral("右眼");
        return Advice{QStringLiteral("单眼遮盖提示"),
                      QStringLiteral("根据您输入的双眼矫正视力，您左右眼视力相差大于等于0.3。\n\n建议遮盖") + eye
                          + QStringLiteral("进行训练")};
    }
    // Reached only when the gap is 2 or less. Left 3 with right 5 gives the advice to cover each
    // eye in turn, while 6 with 5 gives nothing.
    if (leftTenths <= 3 || rightTenths <= 3)
        return Advice{QStringLiteral("分别遮盖训练提示"),
                      QStringLiteral("根据您输入的双眼矫正视力，您至少有一只眼睛视力小于等于0.3。\n\n"
                                     "建议分别遮盖左右眼各训练10分钟")};
    return std::nullopt;
}

void GameCard::onTap()
{
    GameTimeManager time = GameTimeManager::instance();
    // The limit check comes first, so a category that has used up its time shows only the alert
    // and never the length question.
    if (!time.canTraining(info_.type)) {
        _showAlert(this, limitMessage(info_.type));
        return;
    }
    if (const std::optional<stimulate_raster::StimulateMode> mode = info_.widget.stimulateMode) {
        // Only stimulation entries have a fixed programme length. Mode b takes the B config's
        // total, and any other mode takes the A config's.
        const int length = *mode == stimulate_raster::StimulateMode::b ? stimulate_raster::StimulateBConfig::totalTime()
                                                                       : stimulate_raster::StimulateAConfig::totalTime();
        // The time left is the daily limit minus today's use in this category; a programme longer
        // than that brings up the question.
        const int left = kDailyTrainingLimitSeconds - time.getTime(info_.type);
        if (left < length) {
            const QString question = QStringLiteral("训练需要：") + IntExt::toMMSSString(length)
                                     + QStringLiteral("\n今日可用：") + IntExt::toMMSSString(left)
                                     + QStringLiteral("\n\n继续训练会出现中途退出的情况，建议时长充足时训练");
            _showDouble(this, question).then(this, [this](const RouteResult& result) {
                // An empty result, or one that is not true, ends the launch here.
                if (result && result->toBool())
                    adviseAndStart();
            });
            return;
        }
    }
    adviseAndStart();
}

void GameCard::adviseAndStart()
{
    // The game starts once the advice closes, whatever its result. When there is no advice, the
    // completion is already closed.
    if (info_.type == GameType::type1 || info_.type == GameType::type2)
        _showVisionDialog(this).then(this, [this](const RouteResult&) { startGame(); });
    else
        startGame();
}

void GameCard::startGame()
{
    Navigator* navigator = Navigator::ofOrRoot(this);
    // Without any navigator nothing starts, not even the music.
    if (!navigator)
        return;
    SoundPlayHelper::instance().playBgm(musicOf(info_.type));
    // When the game page closes, the nearest GameListPage ancestor refreshes its headers and
    // columns. A string result from the game is then shown as an alert.
    navigator->push(new GamePage(info_)).then(this, [this](const RouteResult& result) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* list = qobject_cast<GameListPage*>(w)) {
                list->_refreshPage();
                break;
            }
        }
        if (result && result->typeId() == QMetaType::QString)
            _showAlert(this, result->toString());
    });
}

RouteCompletion GameCard::_showAlert(QWidget* context, const QString& message, const QString& title)
{
    Navigator* navigator = Navigator::ofOrRoot(context);
    if (!navigator)
        return RouteCompletion::alreadyClosed();
    // A tap on the barrier does not close this alert; only its button or the back action does.
    return navigator->showDialog(dialog_parts::alertCard(title, message),
                                 DialogOptions{.barrierDismissible = false, .backDismissible = true});
}

RouteCompletion GameCard::_showDouble(QWidget* context, const QString& text)
{
    Navigator* navigator = Navigator::ofOrRoot(context);
    if (!navigator)
        return RouteCompletion::alreadyClosed();
    // The buttons' closers read the card through this shared pointer, which is filled only after
    // the card is built.
    auto cardRef = std::make_shared<QPointer<QWidget>>();
    auto* cancel = dialog_parts::button(QStringLiteral("取消"), dialog_parts::closer(cardRef, false));
    auto* proceed = dialog_parts::button(QStringLiteral("继续训练"), dialog_parts::closer(cardRef, true));
    auto* row = dialog_parts::buttonRow(cancel, proceed, DialogContainer::kContentWidth);
    auto* card = new DialogContainer(QStringLiteral("剩余时长不足"),
                                     {dialog_parts::text(text, DialogContainer::kContentWidth, 16, 16), row});
    *cardRef = card;
    // Unlike the alert, this question can also be dismissed by tapping the barrier.
    return navigator->showDialog(card, DialogOptions{.barrierDismissible = true, .backDismissible = true});
}

RouteCompletion GameCard::_showVisionDialog(QWidget* context)
{
    const int left = GlobalKV::instance().leftVision.value();
    const int right = GlobalKV::instance().rightVision.value();
    StringExt::logD(QStringLiteral("left:%1,right:%2").arg(left).arg(right));
    // The stored values are passed on directly as tenths of acuity.
    const std::optional<Advice> advice = coveringAdvice(left, right);
    if (!advice)
        return RouteCompletion::alreadyClosed();
    return _showAlert(context, advice->message, advice->title);
}
