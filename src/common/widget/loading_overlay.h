#pragma once

#include <QWidget>

class ToastOverlay;

// The loading-overlay host around the navigator: a loading indicator and a toast
// of its own (2 s, replacing the one still shown), which StringExt::toast uses.
// It takes no input.
class LoadingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget* parent = nullptr);

    static LoadingOverlay* root();
    static void setRoot(LoadingOverlay* overlay);

    void showToast(const QString& text);
    ToastOverlay* toasts() const { return toasts_; }
    void showLoading();
    void dismissLoading();
    bool isLoadingShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ToastOverlay* toasts_;
    QWidget* indicator_;
};
