/*
 * Provides the overlay layer for loading and toasts. It keeps a process-wide weak pointer to the
 * registered overlay. Each overlay holds a toast layer covering it completely and a hidden dark
 * box with a spinner, kept centred on resize. Showing and dismissing the loading indicator only
 * toggles that box's visibility. The overlay and its children take no mouse input, so the widgets
 * beneath still receive taps.
 */
#include "common/widget/loading_overlay.h"

#include "common/widget/loading_widget.h"
#include "common/widget/toast_overlay.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<LoadingOverlay>& rootOverlay()
{
    // A QPointer resets to null when the overlay is destroyed, so root() then returns null rather
    // than a stale pointer.
    static QPointer<LoadingOverlay> overlay;
    return overlay;
}

ToastStyle overlayToastStyle()
{
    // Toasts live 2 s with a 200 ms fade, and a new one replaces the one shown.
    return {.lifetimeMs = 2000,
            .fadeMs = 200,
            .replacesShown = true,
            .fontSize = 15,
            .background = QColor(0, 0, 0, 204),
            .radius = 5,
            .padding = QMargins(20, 12, 20, 12)};
}

// The dark rounded box behind the spinner.
class IndicatorBox : public QWidget {
public:
    IndicatorBox()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(new InkDropSpinner(40, Qt::white));
        // The size comes from the layout: the spinner's fixed 40 plus 20 on each side gives an 80
        // x 80 box.
        setFixedSize(sizeHint());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 204));
        painter.drawRoundedRect(rect(), 5, 5);
    }
};
} // namespace

LoadingOverlay::LoadingOverlay(QWidget* parent)
    : QWidget(parent), toasts_(new ToastOverlay(overlayToastStyle(), this)), indicator_(new IndicatorBox)
{
    // The overlay and its children let mouse events through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    indicator_->setParent(this);
    indicator_->hide();
    // The toast layer is kept above the indicator so a toast is drawn over the dark box.
    toasts_->raise();
}

LoadingOverlay* LoadingOverlay::root() { return rootOverlay(); }
void LoadingOverlay::setRoot(LoadingOverlay* overlay) { rootOverlay() = overlay; }

void LoadingOverlay::showToast(const QString& text) { toasts_->showToast(text); }

void LoadingOverlay::showLoading() { indicator_->show(); }
void LoadingOverlay::dismissLoading() { indicator_->hide(); }
// isHidden reports the explicit show state, which still holds while the overlay itself is not on
// screen.
bool LoadingOverlay::isLoadingShown() const { return !indicator_->isHidden(); }

void LoadingOverlay::resizeEvent(QResizeEvent*)
{
    toasts_->setGeometry(rect());
    // The box is centred with integer division; any odd pixel of space goes to the right and
    // bottom.
    indicator_->move((width() - indicator_->width()) / 2, (height() - indicator_->height()) / 2);
}
