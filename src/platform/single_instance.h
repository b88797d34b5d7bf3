#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalSocket;
class QWidget;

namespace platform {

// One running copy of the program per settings folder. Two copies would each count
// the day's training from their own memory and store over each other, so the
// daily limit could be passed; a second start hands over to the running copy
// instead: it asks that copy to show its window and ends before it reads or
// writes anything.
//
// The copy that holds the folder's lock file listens on a local server named
// after the folder, so two settings folders (two homes) never meet.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        runHere,    // this copy holds the folder (or could not lock it and runs unguarded)
        handedOver, // another copy runs with the folder and was asked to show itself
        unanswered, // another copy holds the folder and never answered
    };

    explicit SingleInstance(const QString& settingsFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder's lock and starts listening, or hands over to the copy
    // that holds it. Blocks for as long as the hand-over takes, bounded.
    Claim claim();

    // The lock file in a settings folder, held by the running copy.
    static QString lockFilePathFor(const QString& settingsFolder);
    // The running copy's local server for an existing settings folder: a hash of
    // the folder's absolute path, in the system's temporary folder.
    static QString serverNameFor(const QString& settingsFolder);

Q_SIGNALS:
    // A second start asked this copy to bring its window to the front.
    void showRequested();

private:
    enum class Reply { shown, noAnswer, unreachable };

    void listen();
    Reply askHolderToShow(int timeoutMs);
    void answer(QLocalSocket* socket);

    QString folder_;
    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
};

// What a show request means for the program's window: out of the task bar if it
// was minimised, above the other windows, and with the keyboard.
void bringToFront(QWidget* window);

} // namespace platform
