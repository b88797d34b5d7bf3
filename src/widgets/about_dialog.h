#pragma once

#include <QWidget>

// The about dialog: the product's display name, the company and the version.
// It has no button; the home page shows it as a dialog that a tap outside closes.
class IAboutDialog : public QWidget {
    Q_OBJECT
public:
    explicit IAboutDialog(QWidget* parent = nullptr);
};
