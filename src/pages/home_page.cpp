/*
 * Builds the home page in two stages. At first the page holds only a loading widget over a
 * background picture scaled to cover it. The first paint schedules afterFirstFrame, which starts
 * the sound helper. After readyDelayMs_ it swaps the loading widget for the animated background,
 * the centred title column and the top-right settings column. placeLayers sets the geometry of
 * every layer, both on resize and whenever a layer appears. Title taps are timed with the injected
 * clock to reveal a test button that zeroes the daily counters, and the settings toggles write
 * straight to the global store.
 */
#include "pages/home_page.h"

#include "common/extensions/widget_ext.h"
#include "common/utils/asset_bundle.h"
#include "common/utils/common_util.h"
#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "common/widget/loading_widget.h"
#include "common/widget/rect_by_rect.h"
#include "common/widget/toast_overlay.h"
#include "common/widget/toggle_switch.h"
#include "game_audio/sound_play_helper.h"
#include "kv/global_kv.h"
#include "pages/game_list_page.h"
#include "platform/platform.h"
#include "res/strings.h"
#include "widgets/about_dialog.h"
#include "widgets/animated_background.h"
#include "widgets/vision_input_dialog.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kHomeBackgroundPath = QStringLiteral("assets/img_bg.webp");
// Used for the two toggles and for the placeholder that copies their size, so all three rows start
// their labels at the same x.
constexpr double kSwitchScale = 0.8;

// The picture scaled to cover `area`, its overflow cropped evenly. Made once per
// size: the page is repainted under its animated background every frame.
QPixmap coverPicture(const QImage& picture, QSize area, qreal dpr)
{
    // Sized in device pixels: a 1000x1000 area at ratio 2 gives 2000x2000, and the ratio set next
    // makes it paint as 1000x1000 logical pixels.
    QPixmap cover((QSizeF(area) * dpr).toSize());
    cover.setDevicePixelRatio(dpr);
    // A null picture yields this plain white cover.
    cover.fill(Qt::white);
    if (picture.isNull())
        return cover;
    QPainter painter(&cover);
    // Expanding keeps the aspect ratio while covering both sides: a 1600x900 picture in a
    // 1000x1000 area becomes about 1778x1000, so the target starts near x = -389 and the same
    // width is cropped on each side.
    const QSizeF scaled = QSizeF(picture.size()).scaled(area, Qt::KeepAspectRatioByExpanding);
    const QRectF target((area.width() - scaled.width()) / 2, (area.height() - scaled.height()) / 2,
                        scaled.width(), scaled.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return cover;
}

void paintCover(QPainter& painter, const QRegion& region, const QImage& picture, QWidget* page, QPixmap& cache)
{
    const qreal dpr = page->devicePixelRatioF();
    // Rebuilt only when the page's logical size or its device pixel ratio differs from the cache,
    // e.g. after a resize or a move to a screen with another scale; otherwise every frame reuses
    // the pixmap.
    if (cache.isNull() || cache.deviceIndependentSize().toSize() != page->size() || cache.devicePixelRatio() != dpr)
        cache = coverPicture(picture, page->size(), dpr);
    // For each rectangle passed in, the whole cover is drawn at the page origin.
    paintRectByRect(painter, region, [&](const QRect&) { painter.drawPixmap(0, 0, cache); });
}

QWidget* switchRow(QWidget* leading, QWidget* label)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(leading, 0, Qt::AlignVCenter);
    layout->addWidget(label, 0, Qt::AlignVCenter);
    // The trailing stretch keeps the leading widget and label packed to the left however wide the
    // row gets.
    layout->addStretch(1);
    return row;
}

} // namespace

// Delegates with kReadyDelayMs and monotonicMs as the title-tap clock.
HomePage::HomePage(QWidget* parent) : HomePage(kReadyDelayMs, monotonicMs, parent) {}

HomePage::HomePage(int readyDelayMs, Clock clock, QWidget* parent)
    : QWidget(parent), readyDelayMs_(readyDelayMs), clock_(std::move(clock))
{
    platform::setImmersiveSystemUiMode();
    background_ = AssetBundle::image(kHomeBackgroundPath).image;
    // Until the ready screen, this is the only child layer; placeLayers gives it its geometry.
    loading_ = new LoadingWidget(this);
}

HomePage::~HomePage()
{
    // Pairs with the init in afterFirstFrame; the helper is a shared instance released when this
    // page is destroyed.
    SoundPlayHelper::instance().dispose();
}

void HomePage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintCover(painter, event->region(), background_, this, cover_);
    // The flag makes this happen once; the zero-delay timer lets this paint return before sound
    // start-up and the ready timer begin.
    if (!firstFramePainted_) {
        firstFramePainted_ = true;
        QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
    }
}

void HomePage::afterFirstFrame()
{
    // Not awaited: the ready screen follows after its own delay.
    SoundPlayHelper::instance().init(this);
    delay(readyDelayMs_, this, [this] { showReadyScreen(); });
}

void HomePage::showReadyScreen()
{
    // A second call would build every layer again, so only the first one proceeds.
    if (ready_)
        return;
    ready_ = true;
    // Deleted and nulled so placeLayers skips it from now on.
    delete loading_;
    loading_ = nullptr;

    animatedBackground_ = new AnimatedBackground(this);
    centreColumn_ = buildCentreColumn();
    // The builders return parentless widgets, so each is parented here; placeLayers follows so
    // every layer has its geometry before it is shown.
    centreColumn_->setParent(this);
    settingsColumn_ = buildSettingsColumn();
    settingsColumn_->setParent(this);
    placeLayers();
    // Children added to an already visible page stay hidden until shown, hence the three show
    // calls; the background, parented first, lies beneath both columns.
    animatedBackground_->show();
    centreColumn_->show();
    settingsColumn_->show();
}

QWidget* HomePage::buildCentreColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Starts from the current app name; the connection below keeps the title in step with later
    // changes.
    auto* title = strokeText(AppStrings::appName().value(), {.fontSize = 32, .strokeWidth = 6});
    title->setObjectName(QStringLiteral("homeTitle"));
    connect(&AppStrings::appName(), &ObservableString::changed, title, &StrokeText::setText);
    // Equal stretches above and below centre the title vertically in the space above the start
    // button and company line.
    layout->addStretch(1);
    // The title is the tap target whose bursts onTitleTap counts.
    layout->addWidget(WidgetOnTapExtensions::click(title, [this] { onTitleTap(); }, false), 0, Qt::AlignCenter);
    layout->addStretch(1);

    auto* start = new BLTextView({.text = QStringLiteral("开始训练"),
                                  .bgColor = QColor(0, 0, 0, 115),
                                  .radius = 16,
                                  .width = 280,
                                  .height = 70,
                                  .textColor = Qt::white,
                                  .fontSize = 30,
                                  .bold = false,
                                  .borderWidth = 0,
                                  .onTap = [this] { startTraining(); }});
    // The start button runs startTraining, which may ask for vision values before the catalogue
    // opens.
    layout->addWidget(WidgetOnTapExtensions::blurBackground(start, 2), 0, Qt::AlignHCenter);
    layout->addSpacing(32);
    layout->addWidget(strokeText(AppStrings::companyName(), {.fontSize = 12}), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    return column;
}

QWidget* HomePage::buildSettingsColumn()
{
    GlobalKV& kv = GlobalKV::instance();
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(new BLTextView({.text = QStringLiteral("设置矫正视力"),
                                      .bgColor = QColor(0xF8, 0x92, 0x27),
                                      .radius = 16,
                                      .width = 120,
                                      .height = 40,
                                      .textColor = QColor(0x33, 0x33, 0x33),
                                      .fontSize = 14,
                                      .bold = true,
                                      .borderWidth = 0,
                                      .onTap = [this] { _showVisionDialog(true); }}));
    layout->addSpacing(16);

    auto* music = new ToggleSwitch(kv.bgmOpen.value(), kSwitchScale);
    music->setObjectName(QStringLiteral("bgmSwitch"));
    // The value read at build time only sets the initial position; each toggle then writes its new
    // state straight to the store.
    connect(music, &ToggleSwitch::toggled, this, [](bool on) { GlobalKV::instance().bgmOpen.setValue(on); });
    layout->addWidget(switchRow(music, strokeText(QStringLiteral("背景音乐"))));

    auto* effects = new ToggleSwitch(kv.soundOpen.value(), kSwitchScale);
    effects->setObjectName(QStringLiteral("soundSwitch"));
    connect(effects, &ToggleSwitch::toggled, this, [](bool on) { GlobalKV::instance().soundOpen.setValue(on); });
    layout->addWidget(switchRow(effects, strokeText(QStringLiteral("训练音效"))));

    // Keeps the third label in line with the two beside their switches.
    auto* placeholder = new QWidget;
    // Same size as a switch at kSwitchScale so the about label lines up; mouse events pass through
    // it, so only the label reacts.
    placeholder->setFixedSize(ToggleSwitch::sizeFor(kSwitchScale));
    placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* about = strokeText(QStringLiteral("关于软件"));
    about->setObjectName(QStringLiteral("aboutLabel"));
    layout->addWidget(switchRow(placeholder, WidgetOnTapExtensions::click(about, [this] { _showAboutDialog(); })));
    // Gives the column its hinted size; placeLayers positions it from the same hint.
    column->adjustSize();
    return column;
}

void HomePage::placeLayers()
{
    // Every layer is checked because this runs on each resize, before the ready screen exists and
    // whether or not the reset button was ever created.
    if (loading_)
        loading_->setGeometry(rect());
    if (animatedBackground_)
        animatedBackground_->setGeometry(rect());
    if (centreColumn_)
        centreColumn_->setGeometry(rect());
    if (settingsColumn_) {
        const QSize hint = settingsColumn_->sizeHint();
        // Anchored 24 px from the right and 16 px from the top: on a 1280-wide page, a 120-wide
        // column starts at x = 1280 - 24 - 120 = 1136.
        settingsColumn_->setGeometry(width() - 24 - hint.width(), 16, hint.width(), hint.height());
    }
    if (resetButton_)
        resetButton_->setGeometry(QRect(QPoint(16, 64), resetButton_->sizeHint()));
}

void HomePage::resizeEvent(QResizeEvent*) { placeLayers(); }

void HomePage::startTraining()
{
    GlobalKV& kv = GlobalKV::instance();
    // A negative stored value for either eye means no vision was set, so both eyes are first set
    // to VisionInputDialog's default before the dialog opens.
    if (kv.leftVision.value() < 0 || kv.rightVision.value() < 0) {
        kv.leftVision.setValue(VisionInputDialog::kUnsetDefaultTenths);
        kv.rightVision.setValue(VisionInputDialog::kUnsetDefaultTenths);
        // However the dialog closes, training goes on to the catalogue.
        _showVisionDialog(false).then(this, [this](const RouteResult&) { openCatalogue(); });
        return;
    }
    openCatalogue();
}

void HomePage::openCatalogue()
{
    // Without a navigator above the page, the tap does nothing.
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new GameListPage);
}

RouteCompletion HomePage::_showVisionDialog(bool dismissible)
{
    Navigator* navigator = Navigator::of(this);
    // With no navigator, no dialog opens and an empty completion is returned.
    if (!navigator)
        return {};
    // From the settings button the dialog closes by barrier or back; from startTraining it closes
    // by neither.
    return navigator->showDialog(new VisionInputDialog,
                                 DialogOptions{.barrierDismissible = dismissible, .backDismissible = dismissible});
}

RouteCompletion HomePage::_showAboutDialog()
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        return {};
    return navigator->showDialog(new IAboutDialog, DialogOptions{.barrierDismissible = true, .backDismissible = true});
}

// A burst is a run of taps each within 200 ms of the one before; the eleventh
// tap of a burst shows the test button for the rest of the page's life.
void HomePage::onTitleTap()
{
    const qint64 now = clock_();
    // A gap longer than kTitleBurstGapMs starts a new burst. Taps at 0, 150 and 300 ms count 1, 2
    // and 3, but a fourth tap at 600 ms (a gap of 300) resets the count, so it counts as 1. A gap
    // of exactly 200 ms keeps the burst.
    if (titleTapCount_ > 0 && now - lastTitleTapMs_ > kTitleBurstGapMs)
        titleTapCount_ = 0;
    lastTitleTapMs_ = now;
    ++titleTapCount_;
    // Once the button exists, later bursts only count and return, so it is created once.
    if (titleTapCount_ < kTitleTapsForTestMode || showResetTime_)
        return;
    showResetTime_ = true;
    // Parented to the page directly; placeLayers puts it at (16, 64) at its size hint.
    resetButton_ = new BLTextView({.text = QStringLiteral("重置时间（测试）"),
                                   .radius = 16,
                                   .width = 140,
                                   .height = 49,
                                   .textColor = Qt::black,
                                   .fontSize = 14,
                                   .bold = false,
                                   .borderWidth = 2,
                                   .onTap = [this] { resetTime(); },
                                   .borderColor = Qt::black},
                                  this);
    placeLayers();
    resetButton_->show();
}

void HomePage::resetTime()
{
    // Zeroes every counter that dailyCounters lists, then a toast confirms.
    for (KVInt* counter : GlobalKV::instance().dailyCounters())
        counter->setValue(0);
    ToastHost::show(QStringLiteral("重置完成"));
}
