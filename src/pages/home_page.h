#pragma once

#include <QImage>
#include <QWidget>

// The first page of the application.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};
