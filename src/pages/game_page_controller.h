#pragma once

// Shared by a game page and its training-time counter: the page sets `paused`
// while the application is not active, and the counter does not count then.
class GamePageController {
public:
    bool paused = false;
};
