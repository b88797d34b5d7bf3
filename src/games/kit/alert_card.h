#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QScrollArea;

struct AlertCardAction {
    QString text;
    std::function<void()> onPressed;
    // The button begins a round: the instructions first take away what the
    // round before left open (GameScreenFrame::showInstructions).
    bool startsRound = false;
};

// The look of an alert dialog: a white rounded card with a bold title, a
// content that scrolls when the window is too low for it, and a row of text
// buttons at the bottom right. Opened through the navigator like every dialog.
class AlertCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;

    AlertCard(const QString& title, QWidget* content, std::vector<AlertCardAction> actions,
              QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The action buttons, in order.
    const std::vector<QWidget*>& actionButtons() const { return buttons_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
    QScrollArea* scroll_;
    std::vector<QWidget*> buttons_;
};

// Opens an alert card over `context` whose one button closes it and then runs
// `then`. Closed from outside (the daily limit), it runs nothing. Returns the card.
QWidget* showAlert(QWidget* context, const QString& title, QWidget* content, const QString& button,
                   std::function<void()> then = {});
// The same with a row of buttons; each closes the card and then runs its own action.
QWidget* showAlert(QWidget* context, const QString& title, QWidget* content, std::vector<AlertCardAction> buttons);
