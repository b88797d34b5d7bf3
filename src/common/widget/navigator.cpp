#include "common/widget/navigator.h"

#include <QStackedLayout>

namespace {
QPointer<Navigator>& rootNavigator()
{
    static QPointer<Navigator> navigator;
    return navigator;
}
} // namespace

Navigator::Navigator(QWidget* parent) : QWidget(parent), stack_(new QStackedLayout(this))
{
    stack_->setContentsMargins(0, 0, 0, 0);
}

Navigator* Navigator::root() { return rootNavigator(); }
void Navigator::setRoot(Navigator* navigator) { rootNavigator() = navigator; }

void Navigator::push(QWidget* page, OnPopped onPopped)
{
    pages_.push_back({page, std::move(onPopped)});
    stack_->addWidget(page);
    stack_->setCurrentWidget(page);
    page->setFocus();
    Q_EMIT pageChanged(page);
}

bool Navigator::pop(const Result& result)
{
    if (pages_.size() <= 1)
        return false;
    Entry entry = std::move(pages_.back());
    pages_.pop_back();
    if (entry.page) {
        stack_->removeWidget(entry.page);
        entry.page->deleteLater();
    }
    if (QWidget* now = top()) {
        stack_->setCurrentWidget(now);
        now->setFocus();
    }
    Q_EMIT pageChanged(top());
    if (entry.onPopped)
        entry.onPopped(result);
    return true;
}

QWidget* Navigator::top() const { return pages_.empty() ? nullptr : pages_.back().page.data(); }
