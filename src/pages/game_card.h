#pragma once

#include "common/widget/navigator.h"
#include "pages/game_info.h"

#include <QWidget>
#include <functional>

// The catalogue card of one entry: the category's cover with the entry's name.
// A tap runs the launch rules: the daily limit, the length of a stimulation
// programme against the time left, the advice on covering an eye, the music, and
// the game page; when that page closes, the catalogue refreshes and shows the
// text the game returned, if any.
class GameCard : public QWidget {
    Q_OBJECT
public:
    explicit GameCard(GameInfo info, QWidget* parent = nullptr);

    const GameInfo& info() const { return info_; }

    // The message shown when the entry's category has used up its day.
    static QString limitMessage(GameType type);
    // The covering advice for acuities in tenths: title and message, or nothing.
    struct Advice {
        QString title;
        QString message;
    };
    static std::optional<Advice> coveringAdvice(int leftTenths, int rightTenths);

private:
    void onTap();
    void adviseAndStart();
    void startGame();
    RouteCompletion _showAlert(QWidget* context, const QString& message, const QString& title = QStringLiteral("提示"));
    RouteCompletion _showDouble(QWidget* context, const QString& text);
    // Completes once the advice, if any, has been closed.
    RouteCompletion _showVisionDialog(QWidget* context);

    GameInfo info_;
};
