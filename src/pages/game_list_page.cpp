/*
 * Builds the catalogue page: an exit button beside a transparent vertical scroll area of headers
 * and translucent panels of card grids, over a blurred background picture. Building records every
 * header and every grid layout. _refreshPage later rewrites each header with its category's time
 * used against the daily limit, and gives every grid the same column count. The refresh runs at
 * construction, on every resize, and when a game page closes.
 */
#include "pages/game_list_page.h"

#include "common/extensions/int_ext.h"
#include "common/utils/asset_bundle.h"
#include "common/utils/image_blur.h"
#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"
#include "common/widget/rect_by_rect.h"
#include "pages/card_grid_layout.h"
#include "pages/game_card.h"
#include "pages/game_lists.h"
#include "platform/platform.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kBackgroundPath = QStringLiteral("assets/img_bg.webp");
constexpr double kBackgroundBlurSigma = 6;

// The picture scaled to cover the page, cropped evenly, then blurred. A blur this
// wide leaves no detail finer than a few pixels, so it is made at a third of the
// size and scaled up: the same picture, a tenth of the work, even while resizing.
QPixmap blurredCover(const QImage& picture, QSize area, qreal dpr)
{
    constexpr int kReduction = 3;
    const QSize full = (QSizeF(area) * dpr).toSize();
    // expandedTo keeps at least one pixel, so an empty page still gives a valid image. At ratio 2,
    // an area of 900×600 is 1800×1200 in full and 600×400 reduced.
    const QSize reduced = (full / kReduction).expandedTo(QSize(1, 1));
    QImage cover(reduced, QImage::Format_ARGB32_Premultiplied);
    // The white fill stays wherever no picture could be decoded.
    cover.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&cover);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF scaled = QSizeF(picture.size()).scaled(cover.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF((cover.width() - scaled.width()) / 2, (cover.height() - scaled.height()) / 2,
                                 scaled.width(), scaled.height()),
                          picture);
    }
    // The sigma is converted to reduced device pixels, 6 × 2 / 3 = 4 at ratio 2, so the blur looks
    // the same at any density.
    const QImage blurred = gaussianBlurred(cover, kBackgroundBlurSigma * dpr / kReduction);
    QPixmap result(full);
    result.setDevicePixelRatio(dpr);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing the reduced image into the logical area of the pixmap, which carries the ratio,
    // scales it back up to full size.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(area)), blurred);
    return result;
}

QWidget* panel(QWidget* child)
{
    return new BLContainer(
        {.color = QColor(255, 255, 255, 61), .radius = 16, .padding = QMargins(8, 8, 8, 8), .child = child});
}

QVBoxLayout* column(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

GameListPage::GameListPage(QWidget* parent) : QWidget(parent)
{
    // The time manager is initialised before _refreshPage reads the times at the end of this
    // constructor.
    GameTimeManager::instance().init();
    platform::setImmersiveSystemUiMode();
    background_ = AssetBundle::image(kBackgroundPath).image;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(16, 32, 16, 0);
    side->addWidget(new BLTextView({.text = QStringLiteral("退出"),
                                    .bgColor = QColor(0, 0, 0, 115),
                                    .radius = 30,
                                    .width = 42,
                                    .height = 42,
                                    .textColor = Qt::white,
                                    .fontSize = 14,
                                    .bold = false,
                                    .borderWidth = 0,
                                    .onTap =
                                        [this] {
                                            // Closes the route that holds this page; with no
                                            // navigator the tap does nothing.
                                            if (Navigator* navigator = Navigator::of(this))
                                                navigator->closeRouteOf(this);
                                        }}));
    side->addStretch(1);
    row->addLayout(side);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a resizable widget, the list takes the viewport's width, so each grid's height follows
    // from it. The list and the viewport fill no background, so the blurred page shows through.
    scroll->setWidgetResizable(true);
    scroll->setWidget(buildList());
    scroll->widget()->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
        "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 90); border-radius: 2px; min-height: 32px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    row->addWidget(scroll, 1);
    // The first refresh fills in the header texts and column counts; resizeEvent repeats it
    // afterwards.
    _refreshPage();
}

QWidget* GameListPage::buildList()
{
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("catalogueList"));
    QVBoxLayout* layout = column(list);

    addHeader(layout, QStringLiteral("精细刺激训练"), GameType::type1);
    layout->addWidget(panel(grid(gameList1())));
    addHeader(layout, QStringLiteral("视觉技巧训练"), GameType::type2);
    layout->addWidget(panel(grid(gameList2())));

    // The three binocular sections share this one header, so its time is that of type3 alone.
    addHeader(layout, QStringLiteral("双眼视功能训练"), GameType::type3);
    auto* binocular = new QWidget;
    QVBoxLayout* sections = column(binocular);
    sections->addWidget(panel(section(QStringLiteral("同时视训练"), gameList3())));
    sections->addSpacing(16);
    sections->addWidget(panel(section(QStringLiteral("融合功能训练"), gameList4())));
    sections->addSpacing(16);
    sections->addWidget(panel(section(QStringLiteral("立体视训练"), gameList5())));
    layout->addWidget(panel(binocular));

    addHeader(layout, QStringLiteral("Gabor训练"), GameType::type6);
    layout->addWidget(panel(grid(gameList6())));
    addHeader(layout, QStringLiteral("对比敏感度训练"), GameType::type7);
    layout->addWidget(panel(grid(gameList7())));
    addHeader(layout, QStringLiteral("信息提取训练"), GameType::type8);
    layout->addWidget(panel(grid(gameList8())));
    layout->addStretch(1);
    return list;
}

void GameListPage::addHeader(QVBoxLayout* layout, const QString& title, GameType budget)
{
    auto* view = strokeText(title, {.fontSize = 14});
    layout->addSpacing(16);
    layout->addWidget(view, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    // The plain title is kept apart from the view, so each refresh builds the text again from the
    // title.
    headers_.push_back({view, title, budget});
}

QWidget* GameListPage::section(const QString& subHeader, const std::vector<GameInfo>& entries)
{
    auto* box = new QWidget;
    QVBoxLayout* layout = column(box);
    layout->addSpacing(8);
    layout->addWidget(strokeText(subHeader, {.fontSize = 12}), 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addWidget(grid(entries));
    return box;
}

QWidget* GameListPage::grid(const std::vector<GameInfo>& entries)
{
    auto* box = new QWidget;
    auto* layout = new CardGridLayout(box);
    for (const GameInfo& info : entries)
        layout->addWidget(new GameCard(info));
    // Nested grids inside the sections are recorded too, so every grid gets the same column count.
    grids_.push_back(layout);
    return box;
}

void GameListPage::_refreshPage()
{
    GameTimeManager time = GameTimeManager::instance();
    const QString limit = IntExt::toMMSSString(kDailyTrainingLimitSeconds);
    for (const Header& header : headers_)
        header.view->setText(header.title + QStringLiteral("（") + IntExt::toMMSSString(time.getTime(header.budget))
                             + QStringLiteral("/") + limit + QStringLiteral("）"));
    // Columns follow the whole window, not the list beside the exit button.
    const int columns = std::max(1, window()->width() / kColumnWidth);
    for (CardGridLayout* layout : grids_)
        layout->setColumns(columns);
}

// Every resize refreshes, so the column counts track the window's width.
void GameListPage::resizeEvent(QResizeEvent*) { _refreshPage(); }

void GameListPage::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    // The blur is rebuilt only when the size or ratio changes, since it costs far more than a
    // copy.
    if (blurred_.isNull() || blurred_.deviceIndependentSize().toSize() != size() || blurred_.devicePixelRatio() != dpr)
        blurred_ = blurredCover(background_, size(), dpr);
    QPainter painter(this);
    // The callback ignores the rectangle it receives and draws the whole cached pixmap each time.
    paintRectByRect(painter, event->region(), [&](const QRect&) { painter.drawPixmap(0, 0, blurred_); });
}
