#pragma once

namespace app {

class GameSession;

// Plays the session in a desktop window until the window is closed or the game quits; the
// quit event then runs, so every quit-time save happens. The exit code: 0, or 2 without a window.
int RunWindow(GameSession& session);

} // namespace app
