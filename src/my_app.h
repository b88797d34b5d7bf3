#pragma once

#include <QWidget>

class Navigator;

// The root view: hosts the page navigator, whose first page is the home page.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);
    Navigator* navigator() const { return navigator_; }

private:
    Navigator* navigator_;
};
