#pragma once

#include <QByteArray>
#include <QString>

// Whole HTML documents that the web game host shows or serves itself.
namespace web_game {

// Initial content of the web view while the game is being fetched.
QString loadingPage();
// Shown in the web view when the game cannot be loaded. Both texts are
// escaped, so an error message can never turn into markup.
QString errorPage(const QString& error, const QString& assetPath);

// Bodies of the loopback server's own answers.
QByteArray serverStatusPage(int port);
// `assetPath` is the bundle path that was asked for; it and `error` are
// escaped. Neither may carry an absolute disk path.
QByteArray notFoundPage(const QString& assetPath, const QString& error);
QByteArray internalErrorBody();

} // namespace web_game
