#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/net/HttpClient.h"

namespace game {

// Reports how the game is played to the analytics service, one signed HTTP request per event,
// sent at once: no queue, no retry. A start announces itself with an init request; the
// service's answer carries its clock, from which every later event is stamped.
//
// Nothing is sent from a developer build, nor before the player has said yes to data collection
// on the consent popup, nor after a no. The start's init waits for the yes.
class AnalyticsManager final : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

    void ReportMinigamePlayed(const std::string& minigameName);
    void ReportPomblePurchased(int id);
    void ReportBestiePurchased(int id);
    void ReportDancePurchased(int id);
    void ReportCostumePurchased(int id);
    void ReportLevelUp(int level);
    void ReportAdPlayed(const std::string& adType);
    void ReportNotificationClicked(const std::string& type);
    void ReportTutorialStepCompleted(const std::string& type);
    void ReportDailyChallengeCompleted(int day);
    void ReportARStarted();
    void ReportARModeStarted(const std::string& mode);
    void ReportCandyUsed(const std::string& q);
    void ReportDailyRewardCompleted();

    // The player said yes on the consent popup: the init this start held back goes out now.
    void OnConsentGiven();

    // One event of any category; an `attempt_num` of 0 leaves that field out.
    void TrackEvent(const std::string& category, const std::string& event_id, int attempt_num);

    const std::string& GetSessionId() const { return session_id; }
    int GetSessionNum() const { return session_num; }
    double GetClientTs() const { return client_ts; }

private:
    void ReadSettings();
    void CountSession();
    void NameSession();
    void SendInit();
    void TrackSessionStarted();
    void TrackSessionEnd();
    // An event's body is its opening part followed by this.
    std::string CommonPart() const;
    // False when nothing was sent.
    bool Call(const std::string& json, bool isEventCall);
    bool MaySend();
    void LogOnce(bool& logged, const char* line);
    void OnAnswer(const engine::HttpClient::Response& response);

    std::string api;
    std::string gameKey;
    std::string secretKey;
    std::string dataApiKey; // for the service's data interface; no request here uses it
    std::string device;
    int v = 2;
    std::string sdk_version = "rest api v2";
    std::string os_version;
    std::string manufacturer;
    std::string platform;
    std::string session_id;
    int session_num = 0;
    double client_ts = 0.0;

    engine::HttpClient* _http = nullptr;
    bool _initSent = false;
    bool _sessionStartSent = false;
    bool _refusalLogged = false;
    bool _waitLogged = false;
};

} // namespace game
