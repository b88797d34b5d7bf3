// Preloaded into the real program by program_web_entry.sh, it plays a new user:
// "开始训练" on the home page, "确认" in the acuity dialog, then the catalogue
// card named by ZEVU_DRIVE_ENTRY. It finds the program's widgets by class and
// text and clicks them through the window, as a person's clicks arrive.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <cstdio>

namespace {

constexpr int kPollMs = 200;

void say(const QString& line)
{
    std::fprintf(stderr, "new user: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

bool shown(const QWidget* widget)
{
    return widget->isVisible() && widget->window()->windowHandle() && widget->window()->windowHandle()->isExposed();
}

// The visible button of the painted text box with this text.
QWidget* button(const QString& text)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->inherits("BLTextBox") && shown(widget)
            && static_cast<BLTextBox*>(widget)->params().text == text)
            return widget->parentWidget() && widget->parentWidget()->inherits("BLTextView") ? widget->parentWidget()
                                                                                             : widget;
    }
    return nullptr;
}

QWidget* card(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->inherits("StrokeText") && widget->objectName() == QLatin1String("cardName")
            && static_cast<StrokeText*>(widget)->text() == name) {
            for (QWidget* up = widget; up; up = up->parentWidget()) {
                if (up->inherits("GameCard"))
                    return up;
            }
        }
    }
    return nullptr;
}

void click(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

class NewUser : public QObject {
public:
    explicit NewUser(QString entry) : QObject(qApp), entry_(std::move(entry))
    {
        timer_.callOnTimeout(this, [this] { step(); });
        timer_.start(kPollMs);
    }

private:
    void step()
    {
        switch (stage_) {
        case Stage::home:
            if (QWidget* start = button(QStringLiteral("开始训练"))) {
                say(QStringLiteral("taps 开始训练"));
                click(start);
                stage_ = Stage::acuity;
            }
            break;
        case Stage::acuity:
            if (QWidget* confirm = button(QStringLiteral("确认"))) {
                say(QStringLiteral("confirms the acuity"));
                click(confirm);
                stage_ = Stage::catalogue;
            } else if (card(entry_)) {
                stage_ = Stage::catalogue;
            }
            break;
        case Stage::catalogue:
            if (QWidget* target = card(entry_); target && shown(target)) {
                if (auto* scroll = qobject_cast<QScrollArea*>(findScrollArea(target)))
                    scroll->ensureWidgetVisible(target, 0, 0);
                // The page slides in: the card is tapped once it stands still.
                const QPoint at = target->mapToGlobal(QPoint(0, 0));
                if (at == lastCardPos_) {
                    say(QStringLiteral("taps ") + entry_);
                    click(target);
                    stage_ = Stage::done;
                    timer_.stop();
                }
                lastCardPos_ = at;
            }
            break;
        case Stage::done:
            break;
        }
    }

    static QWidget* findScrollArea(QWidget* widget)
    {
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (qobject_cast<QScrollArea*>(up))
                return up;
        }
        return nullptr;
    }

    enum class Stage { home, acuity, catalogue, done };
    QString entry_;
    Stage stage_ = Stage::home;
    QTimer timer_;
    QPoint lastCardPos_{-100000, -100000};
};

// The browser engine's helper processes inherit the environment; none of them is the user.
const bool kPreloadDropped = [] {
    qunsetenv("LD_PRELOAD");
    return true;
}();

void startNewUser()
{
    const QString entry = qEnvironmentVariable("ZEVU_DRIVE_ENTRY");
    if (entry.isEmpty())
        return;
    // Once the event loop runs, the program's own set-up is done.
    QTimer::singleShot(0, QCoreApplication::instance(), [entry] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            new NewUser(entry);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startNewUser)
