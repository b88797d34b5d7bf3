#pragma once

#include <QWidget>

// Stands in for a game screen that this build does not have yet, so that its
// catalogue entry still opens a page (and counts its time) instead of failing.
class PendingGameScreen : public QWidget {
    Q_OBJECT
public:
    explicit PendingGameScreen(const QString& screenName, QWidget* parent = nullptr);
    const QString& screenName() const { return screenName_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString screenName_;
};
