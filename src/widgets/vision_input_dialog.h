#pragma once

#include <QWidget>

class BLTextView;

// Asks for the corrected acuity of each eye, 0.1 to 2.0 in steps of 0.1, kept in
// tenths. Only "确认" stores both eyes; closing it any other way stores nothing.
class VisionInputDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinTenths = 1;
    static constexpr int kMaxTenths = 20;
    static constexpr int kUnsetDefaultTenths = 10;

    explicit VisionInputDialog(QWidget* parent = nullptr);

    int leftTenths() const { return left_.tenths; }
    int rightTenths() const { return right_.tenths; }

    // A value in tenths as shown: always one decimal ("1.0", "0.3", "2.0").
    static QString acuityText(int tenths);

private:
    struct Eye {
        int tenths = kUnsetDefaultTenths;
        BLTextView* plus = nullptr;
        BLTextView* value = nullptr;
        BLTextView* minus = nullptr;
    };
    QWidget* eyeColumn(const QString& label, const QString& name, Eye& eye);
    void change(Eye& eye, int step);
    void redraw(Eye& eye);
    void confirm();

    Eye left_;
    Eye right_;
};
