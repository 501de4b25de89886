/*
 * Opens a window, runs the loop until a pass returns false, then quits the application.
 */
#include "app/WindowRunner.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/WindowLoop.h"
#include "engine/app/SdlWindow.h"

namespace app {

int RunWindow(GameSession& session) {
    engine::Application& app = session.GetApplication();
    std::string error;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open({}, error);
    if (!window) {
        std::cerr << "error: " << error << '\n';
        return 2;
    }
    {
        // The window serves as the pacer too. The block destroys the loop, which detaches the
        // output, before Quit runs and while the window still exists.
        WindowLoop loop(app, *window, *window);
        while (loop.RunOnce()) {
        }
    }
    app.Quit();
    return 0;
}

} // namespace app
