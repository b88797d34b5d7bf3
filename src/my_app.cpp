/*
 * Builds the root view from three child layers that each cover the whole widget, stacked by raise
 * order, and registers them as the static roots that Navigator, LoadingOverlay and ToastHost give
 * to other code.
 */
#include "my_app.h"

#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "common/widget/toast_overlay.h"
#include "pages/home_page.h"
#include "widgets/audio_runtime_dialog.h"

#include <QLocale>

MyApp::MyApp(QWidget* parent)
    : QWidget(parent), navigator_(new Navigator(this)), loadingOverlay_(new LoadingOverlay(this)),
      toastHost_(new ToastHost(this))
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Created in stacking order: toasts lie above dialogs, which live in the navigator.
    loadingOverlay_->raise();
    toastHost_->raise();
    Navigator::setRoot(navigator_);
    installAudioRuntimeDialog();
    LoadingOverlay::setRoot(loadingOverlay_);
    ToastHost::setRoot(toastHost_);
    navigator_->push(new HomePage);
}

MyApp::~MyApp()
{
    // Clears the static root only while it still points at this navigator, so a root that another
    // view registered stays in place.
    if (Navigator::root() == navigator_)
        Navigator::setRoot(nullptr);
}

void MyApp::resizeEvent(QResizeEvent*)
{
    // The layers are in no layout, so each resize must give all three the full rectangle itself.
    for (QWidget* layer : {static_cast<QWidget*>(navigator_), static_cast<QWidget*>(loadingOverlay_),
                           static_cast<QWidget*>(toastHost_)})
        layer->setGeometry(rect());
}
