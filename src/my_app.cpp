#include "my_app.h"

#include "common/widget/navigator.h"
#include "pages/home_page.h"

#include <QVBoxLayout>

MyApp::MyApp(QWidget* parent) : QWidget(parent), navigator_(new Navigator(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator_);
    Navigator::setRoot(navigator_);
    navigator_->push(new HomePage);
}
