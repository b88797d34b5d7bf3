#pragma once

#include <QWidget>

// A panel of the catalogue: the look of a BLContainer (white at 24 %, corners of
// 16, no border, padding 8) without its clip of the child. The clip is a graphics
// effect, and the cards inside carry the press feedback's effect: Qt draws such
// nested effects at twice their offset, which scatters the cards. The panel's
// padding keeps every card clear of its rounded corners, so nothing needs clipping.
class CataloguePanel : public QWidget {
    Q_OBJECT
public:
    explicit CataloguePanel(QWidget* child, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
