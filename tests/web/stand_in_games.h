#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// The twenty web entries of the catalogue, by their page path below
// "assets/web_games/".
inline QStringList catalogueGamePaths()
{
    return {
        "web-mobile-gabor_E/web-mobile/index.html",
        "web-mobile-gabor_shape_ellipse/web-mobile/index.html",
        "web-mobile-gabor_shape_circle/web-mobile/index.html",
        "web-mobile-gabor_line_v/web-mobile/index.html",
        "web-mobile-gabor_line_h/web-mobile/index.html",
        "web-mobile-gabor_shape_select/web-mobile/index.html",
        "web-mobile-gabor_alphabet/web-mobile/index.html",
        "web-mobile-game_contrast_gabor/web-mobile/index.html",
        "web-mobile-game_contrast_gabor2/web-mobile/index.html",
        "web-mobile-game_contrast_num/index.html",
        "web-mobile-game_contrast_letter/web-mobile/index.html",
        "web-mobile-game_contrast_find_letter_e/web-mobile/index.html",
        "web-mobile-game_contrast_color/web-mobile/index.html",
        "web-mobile-game_info_gabor/web-mobile/index.html",
        "web-mobile-game_info_letter/web-mobile/index.html",
        "web-mobile-game_info_emoji/web-mobile/index.html",
        "web-mobile-game_info_num/index.html",
        "web-mobile-game_info_letter_E/web-mobile/index.html",
        "web-mobile-game_info_letter_same/web-mobile/index.html",
        "web-mobile-game_info_bird/web-mobile/index.html",
    };
}

// W1 to W7, the Gabor builds, carry a second canvas for their animations.
inline bool hasAnimationCanvas(int entry) { return entry <= 7; }

// One data row per entry, "W1" to "W20": the entry's number and its page path.
inline void addCatalogueRows()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("gamePath");
    const QStringList paths = catalogueGamePaths();
    for (int i = 0; i < paths.size(); ++i)
        QTest::newRow(qPrintable(QString("W%1").arg(i + 1))) << i + 1 << paths[i];
}
