#pragma once

#include "utils/game_time_manager.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <vector>

class CardGridLayout;
class QVBoxLayout;
class GameCard;
class StrokeText;
struct GameInfo;

// The catalogue: every entry as a card, under six headers that show how much of
// the day's 20 minutes each budget has used, over the blurred home background.
// The headers read the counters again whenever the page refreshes: after a game
// page closes, and when the window changes size (which also sets the number of
// card columns, one per 200 pixels of window width).
class GameListPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 200;

    explicit GameListPage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GameCard;
    void _refreshPage();

    QWidget* buildList();
    void addHeader(QVBoxLayout* layout, const QString& title, GameType budget);
    QWidget* grid(const std::vector<GameInfo>& entries);
    QWidget* section(const QString& subHeader, const std::vector<GameInfo>& entries);

    struct Header {
        StrokeText* view;
        QString title;
        GameType budget;
    };
    std::vector<Header> headers_;
    std::vector<CardGridLayout*> grids_;
    QImage background_;
    QPixmap blurred_;
};
