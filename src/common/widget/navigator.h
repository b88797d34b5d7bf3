#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QStackedLayout;

// The page stack of the application: pages are pushed on top and popped with an
// optional text result that the pusher receives.
class Navigator : public QWidget {
    Q_OBJECT
public:
    using Result = std::optional<QString>;
    using OnPopped = std::function<void(const Result&)>;

    explicit Navigator(QWidget* parent = nullptr);

    // The process-wide navigator of the root view (navigatorKey).
    static Navigator* root();
    static void setRoot(Navigator* navigator);

    void push(QWidget* page, OnPopped onPopped = {});
    // Closes the top page (never the first one) with a result.
    bool pop(const Result& result = std::nullopt);
    QWidget* top() const;
    int depth() const { return int(pages_.size()); }

Q_SIGNALS:
    void pageChanged(QWidget* top);

private:
    struct Entry {
        QPointer<QWidget> page;
        OnPopped onPopped;
    };
    QStackedLayout* stack_;
    std::vector<Entry> pages_;
};
