#include "pages/home_page.h"

#include "common/utils/asset_bundle.h"
#include "platform/platform.h"

#include <QPainter>

HomePage::HomePage(QWidget* parent) : QWidget(parent)
{
    platform::setImmersiveSystemUiMode();
    background_ = AssetBundle::image(QStringLiteral("assets/img_bg.webp")).image;
}

void HomePage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Cover the page, cropping the picture's overflow evenly.
    const QSizeF scaled = QSizeF(background_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                        scaled.width(), scaled.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, background_);
}
