#pragma once

#include <QObject>

// Where the application stands. Leaving the foreground goes resumed -> inactive ->
// hidden -> paused, coming back the same way in reverse; detached ends the run.
enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

QString lifecycleStateName(AppLifecycleState state);

// Turns the toolkit's application state into lifecycle steps. A change that skips
// states (a desktop goes from active straight to hidden) is reported as every step
// in between, so an observer always sees `inactive` before the application is gone
// from view. Quitting reports `detached`; nothing is reported after it.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    // The process-wide source; it follows QGuiApplication's state and its quitting.
    static AppLifecycle& instance();

    explicit AppLifecycle(AppLifecycleState initial = AppLifecycleState::resumed, QObject* parent = nullptr);

    AppLifecycleState state() const { return state_; }

    // What the toolkit reports. Tests call these to drive the lifecycle.
    void applicationStateChanged(Qt::ApplicationState state);
    void applicationQuitting();

Q_SIGNALS:
    void stateChanged(AppLifecycleState state);

private:
    void moveTo(AppLifecycleState target);

    AppLifecycleState state_;
};
