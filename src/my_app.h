#pragma once

#include <QWidget>

class LoadingOverlay;
class Navigator;
class ToastHost;

// The root view, from the bottom up: the page navigator (pages and in-window
// dialogs, the home page first), the loading overlay with its toast, and the
// toast host above everything.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);
    ~MyApp() override;

    Navigator* navigator() const { return navigator_; }
    LoadingOverlay* loadingOverlay() const { return loadingOverlay_; }
    ToastHost* toastHost() const { return toastHost_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Navigator* navigator_;
    LoadingOverlay* loadingOverlay_;
    ToastHost* toastHost_;
};
