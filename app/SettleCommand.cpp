/*
 * Registers a command that runs driver frames, held to the wall clock, while the session's web
 * client has requests in flight. It stops early at the client's time-out or on a quit request, and
 * reports no error in either case.
 */
#include "app/SettleCommand.h"

#include <chrono>
#include <thread>

#include "app/HeadlessDriver.h"
#include "engine/net/HttpClient.h"

namespace app {

void RegisterSettleCommand(HeadlessDriver& driver) {
    driver.Register(
        "settle", [&driver](const HeadlessDriver::Arguments& a, std::ostream&) -> std::optional<std::string> {
            if (!a.words.empty()) {
                return "settle takes no arguments";
            }
            GameSession& session = driver.GetSession();
            engine::Application& app = session.GetApplication();
            const engine::HttpClient* client = app.GetSystem<engine::HttpClient>();
            using Clock = std::chrono::steady_clock;
            const auto frame = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(session.GetFrameSeconds()));
            const auto deadline =
                Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(client->GetTimeoutSeconds()));
            auto nextFrame = Clock::now();
            while (client->InFlightCount() > 0 && Clock::now() < deadline && !app.IsQuitRequested()) {
                std::this_thread::sleep_until(nextFrame);
                driver.RunFrame();
                // Stepped from the planned time, not from now, so a slow frame is made up for:
                // with 20 ms frames, one that runs from 0 to 35 lets the next (due at 20) start at
                // once and the one after wait for 40.
                nextFrame += frame;
            }
            return std::nullopt;
        });
}

} // namespace app
