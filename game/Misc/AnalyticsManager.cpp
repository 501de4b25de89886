/*
 * Builds JSON bodies as text, signs them and posts them to the analytics service. Waking reads the
 * settings, counts and names the session, then tries the init request. The Report methods go
 * through TrackEvent into Call, the one place where requests leave and where developer mode and
 * consent are checked. Answers come back to OnAnswer, which sets the clock and, the first time a
 * clock arrives, sends the session start. AppManager's user id and developer flag are read along
 * the way, so they have to be set before this component wakes.
 */
#include "game/Misc/AnalyticsManager.h"

#include <cstdint>
#include <limits>

#include "engine/app/Application.h"
#include "engine/clock/Clock.h"
#include "engine/net/Base64.h"
#include "engine/net/Hmac.h"
#include "engine/platform/DeviceInfo.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/InitResponse.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

constexpr const char* DesignCategory = "design";
// Spreads consecutive start numbers over all the bits (the golden ratio's fraction).
constexpr std::uint64_t SessionNumberMix = 0x9e3779b97f4a7c15ULL;

// Cuts the fraction off rather than rounding, so 12.9 becomes "12": times go into the request
// bodies as whole numbers.
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(value));
}

} // namespace

// The order matters: the session's name mixes in the number that CountSession sets, and the init
// request needs the address, keys and device details from ReadSettings.
void AnalyticsManager::Awake() {
    _http = App().GetSystem<engine::HttpClient>();
    ReadSettings();
    CountSession();
    NameSession();
    SendInit();
}

void AnalyticsManager::ReadSettings() {
    engine::Application& app = App();
    const engine::Settings& settings = app.GetSettings();
    api = settings.GetString("analytics_url");
    gameKey = settings.GetString("analytics_game_key");
    secretKey = settings.GetString("analytics_secret_key");
    dataApiKey = settings.GetString("analytics_data_api_key");
    const engine::DeviceInfo thisDevice = engine::DeviceInfo::OfThisMachine();
    device = thisDevice.model;
    os_version = thisDevice.osVersion;
    manufacturer = thisDevice.manufacturer;
    platform = thisDevice.platform;
}

// A fixed seed replays the same draws on every start, and the player's id was made from the first
// of them: the start's number is mixed into this start's draw, so that each session is new and
// none is named like the player.
void AnalyticsManager::NameSession() {
    engine::Random& random = App().GetRandom();
    const std::uint64_t startMix = static_cast<std::uint64_t>(session_num) * SessionNumberMix;
    do {
        // The multiplication wraps modulo 2^64, and the constant is odd, so different start
        // numbers give different mixes. The same replayed draw therefore ends up as a different
        // high half on another start.
        const std::uint64_t high = random.NextBits() ^ startMix;
        session_id = engine::GuidText(high, random.NextBits());
    } while (session_id == AppManager::user_id);
}

// A stored 0 becomes 1 and a stored 7 becomes 8, while the largest int stays as it is, because
// adding one would overflow. The store is flushed here, so the new count does not wait for a later
// flush.
void AnalyticsManager::CountSession() {
    engine::Store& store = App().GetStore();
    const int previous = store.GetInt(Constants::SESSION_NUMBER);
    session_num = previous == 0 ? 1 : (previous == std::numeric_limits<int>::max() ? previous : previous + 1);
    store.SetInt(Constants::SESSION_NUMBER, session_num);
    store.Flush();
}

void AnalyticsManager::Update() {
    // Zero means the service's clock has not arrived yet, so there is nothing to advance.
    // Afterwards the unscaled frame time is added, which keeps the clock at real speed when the
    // game's time is slowed or paused.
    if (client_ts != 0.0) {
        client_ts += App().GetTime().UnscaledDeltaTime();
    }
}

void AnalyticsManager::OnApplicationQuit() {
    TrackSessionEnd();
}

// The detail follows the event's name after a colon: a minigame called "maze" gives the id
// "minigame_played:maze".
void AnalyticsManager::ReportMinigamePlayed(const std::string& minigameName) {
    TrackEvent(DesignCategory, "minigame_played:" + minigameName, 0);
}

void AnalyticsManager::ReportPomblePurchased(int id) {
    TrackEvent(DesignCategory, "pomble_purchased:" + std::to_string(id), 0);
}

void AnalyticsManager::ReportBestiePurchased(int id) {
    TrackEvent(DesignCategory, "bestie_purchased:" + std::to_string(id), 0);
}

void AnalyticsManager::ReportDancePurchased(int id) {
    TrackEvent(DesignCategory, "dance_purchased:" + std::to_string(id), 0);
}

void AnalyticsManager::ReportCostumePurchased(int id) {
    TrackEvent(DesignCategory, "costume_purchased:" + std::to_string(id), 0);
}

void AnalyticsManager::ReportLevelUp(int level) {
    TrackEvent(DesignCategory, "level_up:" + std::to_string(level), 0);
}

void AnalyticsManager::ReportAdPlayed(const std::string& adType) {
    TrackEvent(DesignCategory, "ad_played:" + adType, 0);
}

void AnalyticsManager::ReportNotificationClicked(const std::string& type) {
    TrackEvent(DesignCategory, "notification_clicked:" + type, 0);
}

void AnalyticsManager::ReportTutorialStepCompleted(const std::string& type) {
    TrackEvent(DesignCategory, "tutorial_step_completed:" + type, 0);
}

void AnalyticsManager::ReportDailyChallengeCompleted(int day) {
    TrackEvent(DesignCategory, "daily_challenge_completed:" + std::to_string(day), 0);
}

// There is no detail to report, so the id stands without a colon.
void AnalyticsManager::ReportARStarted() {
    TrackEvent(DesignCategory, "ar_started", 0);
}

void AnalyticsManager::ReportARModeStarted(const std::string& mode) {
    TrackEvent(DesignCategory, "ar_mode_started:" + mode, 0);
}

void AnalyticsManager::ReportCandyUsed(const std::string& q) {
    TrackEvent(DesignCategory, "candy_used:" + q, 0);
}

// A fixed "true" takes the place of the detail, since nothing about the reward varies here.
void AnalyticsManager::ReportDailyRewardCompleted() {
    TrackEvent(DesignCategory, "daily_reward_completed:true", 0);
}

// Writes just the opening of the body: the array and the object stay open and the text ends in a
// comma, because Call appends CommonPart, which adds the shared fields and closes both. Attempt 2
// of "ar_started" gives [{"category":"design", "event_id":"ar_started", "attempt_num":2, and then
// the common part.
void AnalyticsManager::TrackEvent(const std::string& category, const std::string& event_id, int attempt_num) {
    std::string opening = "[{\"category\":\"" + category + "\", \"event_id\":\"" + event_id + "\", ";
    if (attempt_num > 0) {
        opening += "\"attempt_num\":" + std::to_string(attempt_num) + ", ";
    }
    Call(opening, true);
}

void AnalyticsManager::OnConsentGiven() {
    // Once an init has gone out, a repeated yes does not send another.
    if (!_initSent) {
        SendInit();
    }
}

void AnalyticsManager::SendInit() {
    // The flag records that a request was posted, not that it succeeded: an error answer does not
    // clear it. The body is a complete object by itself, hence the false, which keeps the common
    // part off.
    _initSent = Call("{\"platform\":\"" + platform + "\", \"os_version\":\"" + os_version +
                         "\", \"sdk_version\":\"" + sdk_version + "\"}",
                     false);
}

void AnalyticsManager::TrackSessionStarted() {
    Call("[{\"category\":\"user\", ", true);
}

void AnalyticsManager::TrackSessionEnd() {
    // The session's length is the application's whole running time, not the time since the session
    // start was sent.
    const std::string seconds = Whole(App().GetTime().UnscaledTotalTime());
    App().GetLog().Write("Application ending after " + seconds + " seconds");
    Call("[{\"category\":\"session_end\", \"length\":" + seconds + ", ", true);
}

std::string AnalyticsManager::CommonPart() const {
    // The values are read at the time of the call, so an event carries the clock as it stands
    // then, and 0 if the service's clock has not arrived.
    return "\"user_id\":\"" + AppManager::user_id + "\", \"v\":" + std::to_string(v) +
           ", \"client_ts\":" + Whole(client_ts) + ",\"sdk_version\":\"" + sdk_version +
           "\", \"session_id\":\"" + session_id + "\", \"session_num\":" + std::to_string(session_num) +
           ", \"os_version\":\"" + os_version + "\", \"manufacturer\":\"" + manufacturer +
           "\", \"platform\":\"" + platform + "\", \"build\":\"" + App().GetVersion() + "\", \"device\":\"" +
           device + "\"}]";
}

bool AnalyticsManager::Call(const std::string& json, bool isEventCall) {
    // Developer mode is tested first, so such a build does not write MaySend's consent lines to
    // the log either.
    if (AppManager::devMode || !MaySend()) {
        return false;
    }
    // With v at 2 and a game key K, an event goes to /v2/K/events under the api address and an
    // init to /v2/K/init.
    const std::string url =
        api + "/v" + std::to_string(v) + "/" + gameKey + (isEventCall ? "/events" : "/init");
    const std::string body = isEventCall ? json + CommonPart() : json;
    engine::Log& log = App().GetLog();
    log.Write("json:" + body);
    log.Write("url:" + url);
    // The signature covers the exact bytes that are posted, so the body must not change after this
    // point.
    std::string signature = engine::Base64Encode(engine::HmacSha256(secretKey, body));
    _http->Post(url, body, {{"Content-Type", "application/json"}, {"Authorization", std::move(signature)}},
                [this](const engine::HttpClient::Response& response) { OnAnswer(response); });
    // True means the request was handed to the HTTP client; whether it succeeded shows in
    // OnAnswer.
    return true;
}

// A child's play data goes out only once the player has said yes to it: events from before the
// answer are dropped, not kept for later.
bool AnalyticsManager::MaySend() {
    const engine::Store& store = App().GetStore();
    // No answer and a refusal both stop the request; they are told apart for the sake of the log.
    if (!store.HasKey(Constants::GDPR)) {
        LogOnce(_waitLogged, "[AnalyticsManager] no answer on data collection yet: nothing is sent");
        return false;
    }
    // Just the exact text "true" counts as a yes, so any other stored value is treated as a
    // refusal.
    if (store.GetString(Constants::GDPR) != "true") {
        LogOnce(_refusalLogged, "[AnalyticsManager] the player refused data collection: nothing is sent");
        return false;
    }
    return true;
}

// The flag belongs to the caller and is changed through the reference. Call runs for each event,
// and without the flag each dropped one would repeat the same line.
void AnalyticsManager::LogOnce(bool& logged, const char* line) {
    if (!logged) {
        logged = true;
        App().GetLog().Write(line);
    }
}

void AnalyticsManager::OnAnswer(const engine::HttpClient::Response& response) {
    engine::Log& log = App().GetLog();
    if (!response.Succeeded()) {
        log.Write("www error: " + response.error);
        log.Write("www text: " + response.text);
        return;
    }
    log.Write("www ok: " + response.text);
    const std::optional<InitResponse> answer = InitResponse::FromJson(response.text);
    // An empty answer is passed over without a log line; other text that does not parse is noted
    // and ignored.
    if (!answer) {
        if (!response.text.empty()) {
            log.Write("[AnalyticsManager] the answer is not a JSON object; ignored");
        }
        return;
    }
    // Without a positive server time the clock keeps its value and the session start stays unsent,
    // so a later answer can still supply both.
    if (answer->server_ts <= 0) {
        return;
    }
    client_ts = answer->server_ts;
    // One session start per run, even if a later answer carries the server's clock again.
    if (_sessionStartSent) {
        return;
    }
    // Set before sending, because the answer to the session start comes back through this method
    // too and must find the flag up.
    _sessionStartSent = true;
    log.Write("TrackSessionStarted");
    TrackSessionStarted();
}

} // namespace game
