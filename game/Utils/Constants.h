/*
 * Gathers the store's key strings as compile-time constants, grouped by feature. The text of a key
 * is part of the save: changing it leaves values stored under the old text unread, while renaming
 * only the constant changes nothing on disk. Several names differ from their text, so go by the
 * text when looking at a save.
 */
#pragma once

namespace game {

// Every key of the persistent store, so that no reader or writer spells one by hand.
struct Constants {
    // Identity and session
    static constexpr const char* USER_ID = "user_id";
    static constexpr const char* TUTORIAL_COMPLETED = "TutorialCompleted";
    // The text says play date although the constant says login; the next key, lastTimePlayed, is a
    // separate entry, and the two are easily swapped.
    static constexpr const char* LAST_LOGIN = "lastPlayDate";
    static constexpr const char* LAST_TIME_PLAYED = "lastTimePlayed";
    static constexpr const char* FIRST_TIME_PLAYED = "firstTimePlayed";
    static constexpr const char* SESSION_NUMBER = "session_num";

    // Settings
    static constexpr const char* NOTIFICATIONS_ON = "notificationsOn";
    static constexpr const char* SOUNDS_ON = "soundsOn";
    static constexpr const char* MUSIC_ON = "musicOn";
    static constexpr const char* GDPR = "GDPR";

    // Currencies
    static constexpr const char* CANDY = "Candy";
    static constexpr const char* ICECREAM = "IceCreamCones";

    // Needs meters
    static constexpr const char* SLEEP_METER = "SleepMeter";
    static constexpr const char* HUNGER_METER = "HungerMeter";
    static constexpr const char* HAPPY_METER = "HappyMeter";
    static constexpr const char* BESTIE_METER = "BestieMeter";
    static constexpr const char* IS_SLEEPING = "isSleeping";

    // Player level
    static constexpr const char* PLAYER_LEVEL = "PlayerLevel";
    static constexpr const char* CURRENT_XP = "CurrentXP";

    // Collections
    static constexpr const char* POMBLE_PREFIX = "Pomble_";
    // A prefix is a plain C string: POMBLE_PREFIX + 2 moves the pointer and yields "mble_", so one
    // side of a join has to be a std::string.
    static constexpr const char* POMBLE_VIEWED_PREFIX = "PombleViewed_";
    static constexpr const char* EQUIPPED_POMBLE = "EquippedPomble";
    static constexpr const char* BESTIE_PREFIX = "Bestie_";
    static constexpr const char* BESTIE_VIEWED_PREFIX = "BestieViewed_";
    static constexpr const char* EQUIPPED_BESTIE = "EquippedBestie";
    static constexpr const char* COSTUME_PREFIX = "Costume_";
    static constexpr const char* EQUIPPED_COSTUME = "EquippedCostume";
    static constexpr const char* DANCE_PREFIX = "Dance_";
    static constexpr const char* DANCE_VIEWED_PREFIX = "DanceViewed_";
    static constexpr const char* EQUIPPED_DANCE = "EquippedDance";
    // This is a key family of its own: "Viewed_" does not match the viewed prefixes above, which
    // begin with the name of their collection.
    static constexpr const char* VIEWED_PREFIX = "Viewed_";
    // The Equipped keys above start with this same text, so a search by leading text would find
    // them too.
    static constexpr const char* EQUIPPED = "Equipped";

    // Food
    static constexpr const char* FOOD_PREFIX = "Food_";
    static constexpr const char* AD = "Ad";

    // Minigames
    static constexpr const char* HIGH_SCORE = "HighScore";

    // Daily challenge
    static constexpr const char* KEY_COMPLETED = "DailyChallenge_completed";
    // This streak is separate from dailyRewardStreak below; the two features count under different
    // keys.
    static constexpr const char* KEY_STREAK = "DailyChallenge_streak";
    static constexpr const char* KEY_REWARD_TO_COLLECT = "DailyChallenge_reward";
    static constexpr const char* KEY_START_TIME = "DailyChallenge_startTime";
    static constexpr const char* KEY_ID = "DailyChallenge_ID";
    static constexpr const char* KEY_SCORE = "DailyChallenge_score";

    // Daily prize of the candy page
    static constexpr const char* COMPLETED = "DailyPrize_completed";
    // START_TIME and KEY_START_TIME differ only by the KEY_ part but belong to the prize and the
    // challenge. Swapping them still compiles and reads the other feature's time.
    static constexpr const char* START_TIME = "DailyPrize_startTime";
    static constexpr const char* CANDY_REWARD = "DailyPrize_candyReward";
    static constexpr const char* CONES_REWARD = "DailyPrize_conesReward";

    // Daily reward streak
    static constexpr const char* DAILYREWARD_STREAK = "dailyRewardStreak";

    // Advertising counters
    static constexpr const char* AD_GIFTCOUNTER = "giftAdCounter";
    static constexpr const char* AD_SLEEPCOUNTER = "sleepAdCounter";

    // One-time help
    static constexpr const char* HAS_SHOWN_FOOD_HELP = "hasShownFoodHelp";
    static constexpr const char* HAS_SHOWN_SHUFFLE_HELP = "hasShownShuffleHelp";
    static constexpr const char* HAS_SHOWN_TARGETS_HELP = "hasShownTargetsHelp";
    static constexpr const char* HAS_SHOWN_SELFIE_HELP = "hasShownSelfieHelp";

    // Rating prompt
    static constexpr const char* RMA_STATE = "rma_state";
};

} // namespace game
