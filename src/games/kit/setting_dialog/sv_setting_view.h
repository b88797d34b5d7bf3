#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class RadioRow;
struct SVBean;

// The column of the settings dialog: the groups asked for, each a caption and
// one radio row per value, bound to the shared record.
class SVSettingView : public QWidget {
    Q_OBJECT
public:
    SVSettingView(bool glasses, bool flashMode, bool mode, QWidget* parent = nullptr);

    // Examines the groups asked for in the order glasses, flash mode, mode; the
    // toast text of the first one still unanswered, or an empty text.
    QString firstMissingAnswer() const;

private:
    void addCaption(const QString& text);
    void addDivider();
    void addRow(const QString& name, const QString& label, std::function<bool()> selected,
                std::function<void()> choose);
    // One row per value of an answer of the shared record.
    template <class Value>
    void addRows(std::optional<Value> SVBean::*answer);
    void refresh();

    bool glasses_;
    bool flashMode_;
    bool mode_;
    std::vector<RadioRow*> rows_;
};

// One choice of a group: a radio mark and its label, tappable over the whole row.
class RadioRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    RadioRow(const QString& label, std::function<bool()> selected, std::function<void()> choose,
             QWidget* parent = nullptr);

    QString label() const { return label_; }
    bool isSelected() const { return selected_(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString label_;
    std::function<bool()> selected_;
    std::function<void()> choose_;
    bool pressed_ = false;
};
