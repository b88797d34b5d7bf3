#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The content of the instructions of a red-blue game (GameScreenFrame::showInstructions
// shows it with its buttons): the reminder to put the glasses on, the game's
// numbered lines, then `bottomSpacing` pixels.
QWidget* glassesInstructionsContent(const QStringList& lines, int bottomSpacing = 0);

// The content of the instructions of a game seen without glasses: its lines,
// 14 px, `lineHeight` times the font's height apart (the text of a line may
// break with "\n").
QWidget* instructionLinesContent(const QStringList& lines, double lineHeight = 1.0);

// Games ask their screen for a dialog with a status text "showDialog:<text>".
// What a game sends to ask for one with `text`:
QString noticeRequest(const QString& text);
// The text a status asks a dialog for, or nothing when it is no request.
std::optional<QString> requestedNotice(const QString& status);
// The kit's notice for a request: "提示" with the text and "确定", which closes
// it and runs `then`. Any other status is not a request; returns whether a
// notice was opened.
bool showRequestedNotice(QWidget* context, const QString& status, std::function<void()> then = {});
