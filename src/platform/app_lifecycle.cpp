/*
 * Maps the toolkit's application states onto an ordered lifecycle and reports each change as
 * single steps. A process-wide instance, created on first use, starts from the running GUI
 * application's state, or resumed if none exists. It then follows that application's state changes
 * and its quit signal. moveTo walks the enum one value at a time and emits stateChanged for each
 * step. Detached is final: once set, nothing more is reported.
 */
#include "platform/app_lifecycle.h"

#include <QGuiApplication>

namespace {

AppLifecycleState fromApplicationState(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive: return AppLifecycleState::resumed;
    case Qt::ApplicationInactive: return AppLifecycleState::inactive;
    case Qt::ApplicationHidden: return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended: return AppLifecycleState::paused;
    }
    // A value outside the four cases falls back to inactive.
    return AppLifecycleState::inactive;
}

} // namespace

QString lifecycleStateName(AppLifecycleState state)
{
    switch (state) {
    case AppLifecycleState::resumed: return QStringLiteral("resumed");
    case AppLifecycleState::inactive: return QStringLiteral("inactive");
    case AppLifecycleState::hidden: return QStringLiteral("hidden");
    case AppLifecycleState::paused: return QStringLiteral("paused");
    case AppLifecycleState::detached: return QStringLiteral("detached");
    }
    return {};
}

AppLifecycle& AppLifecycle::instance()
{
    // The lambda runs only on the first call; later calls return the same object.
    static AppLifecycle* source = [] {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        // Lives for the whole process; its connections end with the application.
        auto* created = new AppLifecycle(app ? fromApplicationState(QGuiApplication::applicationState())
                                             : AppLifecycleState::resumed);
        if (app) {
            connect(app, &QGuiApplication::applicationStateChanged, created,
                    &AppLifecycle::applicationStateChanged);
            connect(app, &QCoreApplication::aboutToQuit, created, &AppLifecycle::applicationQuitting);
        }
        return created;
    }();
    return *source;
}

AppLifecycle::AppLifecycle(AppLifecycleState initial, QObject* parent) : QObject(parent), state_(initial) {}

void AppLifecycle::applicationStateChanged(Qt::ApplicationState state)
{
    moveTo(fromApplicationState(state));
}

void AppLifecycle::applicationQuitting()
{
    // Quitting twice emits detached only once.
    if (state_ == AppLifecycleState::detached)
        return;
    state_ = AppLifecycleState::detached;
    Q_EMIT stateChanged(state_);
}

void AppLifecycle::moveTo(AppLifecycleState target)
{
    if (state_ == AppLifecycleState::detached)
        return;
    // The four foreground states lie on one line; walk it one step at a time.
    while (state_ != target) {
        // Relies on the enum order resumed, inactive, hidden, paused. Going from resumed (0) to
        // paused (3) emits inactive, hidden, paused. Coming back from paused emits hidden,
        // inactive, resumed.
        const int step = int(target) > int(state_) ? 1 : -1;
        state_ = AppLifecycleState(int(state_) + step);
        Q_EMIT stateChanged(state_);
    }
}
