/*
 * Computes the pet's pose from formulas instead of stored keyframes. Sample looks an animation
 * name up in the Motions table and calls the function found there with the normalised time. Such a
 * function first reduces the time with Phase (loops) or Once (clips that hold their end), picks a
 * face, then shapes the body from sines and arcs. Nothing is kept between calls, so the same name
 * and time give the same pose. Helpers such as Bounce and Droop add to the pose they are given, so
 * direct assignments to the same fields must come before them.
 */
#include "game/Characters/PombleMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using Eyes = PombleEyes;
using Mouth = PombleMouth;
constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr float Pi = std::numbers::pi_v<float>;

// Position in a loop (0..1), whatever the number of loops played.
float Phase(float t) {
    // Subtracting the floor also wraps negative times: 2.25 gives 0.25 and -0.25 gives 0.75.
    return t - std::floor(t);
}

// Position in a clip played once, held at its end.
float Once(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// A sine making `cycles` swings while u goes from 0 to 1; `shift` is in radians. A loop needs a
// whole number of cycles, or it jumps where it wraps.
float Wave(float u, float cycles, float shift = 0.0f) {
    return std::sin(Tau * cycles * u + shift);
}

// 1 through the middle of a once clip, easing to 0 at both ends so that it hands over smoothly.
float Envelope(float u) {
    // The ramps take an eighth of the clip each: u = 0.0625 gives 0.5, and the value is 1 from
    // 0.125 to 0.875.
    return std::clamp(std::min(u, 1.0f - u) * 8.0f, 0.0f, 1.0f);
}

// A hop's height along its arc (u in 0..1).
float Arc(float u) {
    // The clamp makes an argument past 1 rest at the ground, so Arc(u * 2) is one hop in the first
    // half of a clip and then stillness.
    return std::sin(Pi * std::clamp(u, 0.0f, 1.0f));
}

// Squash on the ground, stretch in the air: h is 0 on the ground and 1 at the top.
void Bounce(PomblePose& pose, float h, float height, float squash, float envelope = 1.0f) {
    // With squash 0.08 and full envelope, the ground gives stretch -0.08 and widen +0.048, the top
    // the reverse; at h = 0.5 neither changes. Widening against the stretch keeps the body's bulk
    // roughly even.
    pose.offset.y += height * h * envelope;
    pose.stretch += squash * (2.0f * h - 1.0f) * envelope;
    pose.widen -= 0.6f * squash * (2.0f * h - 1.0f) * envelope;
}

PomblePose Face(Eyes eyes, Mouth mouth, bool blush = true) {
    PomblePose pose;
    pose.eyes = eyes;
    pose.mouth = mouth;
    pose.blush = blush;
    return pose;
}

// Only the sit amount is set; PomblePose::Apply turns it into a lower, wider body, so it combines
// with whatever stretch the motion chose.
PomblePose Seated(PomblePose pose) {
    pose.sit = 1.0f;
    return pose;
}

// Resting and moods

PomblePose Idle(float t) {
    const float p = Phase(t);
    PomblePose pose = Face(Eyes::Open, Mouth::Smile);
    // Height and width breathe in opposite directions, one breath to a loop.
    pose.stretch = 1.0f + 0.025f * Wave(p, 1.0f);
    pose.widen = 1.0f - 0.012f * Wave(p, 1.0f);
    if (p > 0.9f && p < 0.94f) {
        pose.eyes = Eyes::Closed; // a blink
    }
    return pose;
}

PomblePose Struggle(float t) {
    const float p = Phase(t);
    PomblePose pose = Face(Eyes::Wide, Mouth::Wobbly, false);
    pose.shear = 0.08f * Wave(p, 3.0f);
    // The lean runs one radian ahead of the shear, so the two never reverse together and the
    // wriggle looks less mechanical.
    pose.lean = 3.0f * Wave(p, 3.0f, 1.0f);
    return pose;
}

PomblePose Happy(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Grin);
    // The absolute value folds one full wave into two hops.
    Bounce(pose, std::abs(Wave(u, 1.0f)), 0.12f, 0.08f, Envelope(u));
    return pose;
}

PomblePose HappySpin(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Grin);
    pose.offset.y = 0.22f * Arc(u);
    // Width follows the cosine of the turn: edge-on at u = 0.25, mirrored at -1 halfway, and back
    // to 1 at the end, so the held last frame faces forward again.
    pose.widen = std::cos(Tau * u); // a full turn on the spot
    return pose;
}

PomblePose HappySit(float t) {
    const float u = Once(t);
    PomblePose pose = Seated(Face(Eyes::Happy, Mouth::Grin));
    // One and a half waves folded upwards make three small hops.
    Bounce(pose, std::abs(Wave(u, 1.5f)), 0.04f, 0.05f, Envelope(u));
    return pose;
}

PomblePose HappyLoopSit(float t) {
    const float p = Phase(t);
    PomblePose pose = Seated(Face(Eyes::Happy, Mouth::Grin));
    pose.lean = 6.0f * Wave(p, 2.0f);
    pose.offset.y = 0.02f * std::abs(Wave(p, 2.0f));
    return pose;
}

// At amount 1 a neutral body ends at stretch 0.93, widen 1.04 and lean -3 degrees.
void Droop(PomblePose& pose, float amount) {
    pose.stretch -= 0.07f * amount;
    pose.widen += 0.04f * amount;
    pose.lean -= 3.0f * amount;
}

PomblePose UnhappyStart(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Sad, Mouth::Frown, false);
    // The sag is complete at 60% of the clip and then holds, so the clip ends in the posture
    // UnhappyLoop starts from.
    Droop(pose, std::clamp(u / 0.6f, 0.0f, 1.0f));
    pose.tear = u;
    return pose;
}

PomblePose UnhappyLoop(float t) {
    const float p = Phase(t);
    PomblePose pose = Face(Eyes::Sad, Mouth::Frown, false);
    Droop(pose, 1.0f);
    pose.stretch += 0.01f * Wave(p, 1.0f);
    pose.lean += 1.5f * Wave(p, 1.0f);
    // Two tears fall in each loop, the second starting at p = 0.5.
    pose.tear = Phase(p * 2.0f);
    return pose;
}

PomblePose UnhappyTouch(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Sad, Mouth::Wobbly, false);
    // The droop eases to half in the middle of the clip and is full at both ends, which meets
    // UnhappyLoop's posture on either side.
    Droop(pose, 1.0f - Envelope(u) * 0.5f);
    pose.shear = 0.06f * Wave(u, 4.0f) * Envelope(u);
    pose.tear = u;
    return pose;
}

// Heavy lids and a slack mouth on a sagging body that sways, nods off and yawns.
PomblePose Tired(float t) {
    const float p = Phase(t);
    PomblePose pose = Face(Eyes::Tired, Mouth::Drowsy, false);
    Droop(pose, 1.0f);
    pose.lean += 2.0f * Wave(p, 1.0f);
    // The nod lasts from 0.15 to 0.4 of the loop and is deepest at 0.275. Arc is 0 at both edges,
    // so the body enters and leaves it without a jump.
    if (p > 0.15f && p < 0.4f) {
        const float nod = Arc((p - 0.15f) / 0.25f);
        pose.stretch -= 0.04f * nod;
        if (nod > 0.6f) {
            pose.eyes = Eyes::Closed;
        }
    }
    if (p > 0.55f && p < 0.8f) {
        const float yawn = Arc((p - 0.55f) / 0.25f);
        pose.stretch += 0.06f * yawn;
        pose.widen -= 0.02f * yawn;
        // The lower threshold for the mouth makes it open before the eyes shut and close after
        // they open again.
        if (yawn > 0.2f) {
            pose.mouth = Mouth::Open;
        }
        if (yawn > 0.5f) {
            pose.eyes = Eyes::Closed;
        }
    }
    return pose;
}

PomblePose TiredTouch(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Tired, Mouth::Open, false);
    pose.stretch = 0.97f + 0.06f * Arc(u);
    // The lift is over by the middle of the clip, while the stretch takes the whole of it.
    pose.offset.y = 0.04f * Arc(u * 2.0f);
    pose.lean = 2.0f * Wave(u, 2.0f) * Envelope(u);
    return pose;
}

// Licking its lips, drooling; every loop the tummy rumbles and shakes the body.
PomblePose Hungry(float t) {
    const float p = Phase(t);
    PomblePose pose = Face(Eyes::Open, Mouth::Lick);
    pose.lean = 2.0f * Wave(p, 1.0f);
    // The tummy shakes during the first 40% of the loop. The burst swells and fades the six-cycle
    // tremble, and the same value sets how strongly the rumble marks show.
    if (p < 0.4f) {
        const float burst = Arc(p / 0.4f);
        pose.widen = 1.0f + 0.03f * Wave(p, 6.0f) * burst;
        pose.stretch = 1.0f - 0.015f * Wave(p, 6.0f) * burst;
        pose.rumble = burst;
    }
    return pose;
}

PomblePose HungryTouch(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Open, Mouth::Tongue);
    // One hop in the first half; after it h stays 0, so the body remains slightly squashed until
    // the envelope releases it.
    Bounce(pose, Arc(u * 2.0f), 0.05f, 0.04f, Envelope(u));
    pose.lean = 4.0f * Wave(u, 2.0f) * Envelope(u);
    return pose;
}

PomblePose Eat(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Chew);
    // Returning early leaves crumbs at its default -1, so this pose asks for none until the
    // chewing starts.
    if (u < 0.25f) {
        pose.mouth = Mouth::Open; // the tongue fetches the food
        pose.stretch = 1.0f + 0.04f * Arc(u / 0.25f);
        return pose;
    }
    const float chew = Wave(u, 5.0f) * Envelope(u);
    pose.stretch = 1.0f + 0.035f * chew;
    pose.widen = 1.0f - 0.02f * chew;
    // Three bursts span the whole clip, so during the chewing a new one starts at one third and at
    // two thirds.
    pose.crumbs = Phase(u * 3.0f);
    return pose;
}

PomblePose Full(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Smile);
    pose.widen = 1.0f + 0.07f * Arc(u);
    pose.stretch = 1.0f - 0.03f * Arc(u);
    pose.lean = -4.0f * Arc(u);
    return pose;
}

// Sleep

PomblePose WakingUp(float t) {
    const float u = Once(t);
    PomblePose pose = Seated(Face(Eyes::Tired, Mouth::Open));
    // The stretch fills the first 70% of the clip and peaks at u = 0.35; the face wakes later, at
    // the halfway point.
    const float stretch = Arc(std::min(u / 0.7f, 1.0f));
    pose.stretch = 1.0f + 0.1f * stretch;
    pose.widen = 1.0f - 0.04f * stretch;
    if (u > 0.5f) {
        pose.eyes = Eyes::Open;
        pose.mouth = Mouth::Smile;
    }
    return pose;
}

PomblePose FallingAsleep(float t) {
    const float u = Once(t);
    PomblePose pose = Seated(Face(u > 0.6f ? Eyes::Closed : Eyes::Tired, Mouth::Drowsy, false));
    // The body settles to stretch 0.95 and widen 1.03, the values Sleeping has at the start of its
    // loop.
    pose.stretch = 1.0f - 0.05f * u;
    pose.widen = 1.0f + 0.03f * u;
    pose.lean = 4.0f * u * Wave(u, 0.75f);
    if (u > 0.7f) {
        pose.zzz = (u - 0.7f) / 0.3f;
    }
    return pose;
}

PomblePose Sleeping(float t) {
    const float p = Phase(t);
    PomblePose pose = Seated(Face(Eyes::Closed, Mouth::Small));
    pose.stretch = 0.95f + 0.02f * Wave(p, 1.0f);
    pose.widen = 1.03f - 0.01f * Wave(p, 1.0f);
    // The z's rise once per loop. The rig fades them out at both ends of the phase, which hides
    // the jump back to the start.
    pose.zzz = p;
    return pose;
}

PomblePose TongueOutSit(float t) {
    const float p = Phase(t);
    PomblePose pose = Seated(Face(Eyes::Happy, Mouth::Tongue));
    pose.lean = 3.0f * Wave(p, 1.0f);
    return pose;
}

// Tricks of the camera modes, the reveal and the wardrobe

PomblePose JumpAR(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Grin);
    if (u < 0.2f) {
        // The half-range argument stops Arc at its peak, so the crouch is deepest (stretch 0.85)
        // at the moment of take-off.
        const float crouch = Arc(u / 0.2f * 0.5f);
        pose.stretch = 1.0f - 0.15f * crouch;
        pose.widen = 1.0f + 0.08f * crouch;
    } else if (u < 0.8f) {
        const float air = (u - 0.2f) / 0.6f;
        pose.offset.y = 0.35f * Arc(air);
        // The body is longest when leaving and nearing the ground, and has its normal shape at the
        // top of the jump.
        pose.stretch = 1.0f + 0.08f * (1.0f - Arc(air));
        pose.widen = 1.0f - 0.04f * (1.0f - Arc(air));
    } else {
        // The landing uses the full arc: down to stretch 0.88 at u = 0.9 and back to normal at the
        // end.
        const float land = Arc((u - 0.8f) / 0.2f);
        pose.stretch = 1.0f - 0.12f * land;
        pose.widen = 1.0f + 0.07f * land;
    }
    return pose;
}

PomblePose Wrong(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Wide, Mouth::Frown, false);
    pose.shear = 0.05f * Wave(u, 3.0f) * Envelope(u);
    pose.lean = -2.0f * Envelope(u);
    return pose;
}

PomblePose WaveAR(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Grin);
    pose.lean = 8.0f * Wave(u, 2.0f) * Envelope(u);
    pose.offset.y = 0.03f * Arc(u);
    return pose;
}

PomblePose ThrowAR(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Wink, Mouth::Grin);
    if (u < 0.4f) {
        // The wind-up reaches -8 degrees at u = 0.4, where Arc's argument is 0.5.
        pose.lean = -8.0f * Arc(u / 0.8f);
        pose.stretch = 1.0f - 0.05f * Arc(u / 0.8f);
    } else {
        // This continues from -8 degrees, swings through to the other side (about 4.7 at u = 0.7),
        // and the last term brings it to -8 + 18 - 10 = 0 at the end.
        pose.lean = -8.0f + 18.0f * Arc((u - 0.4f) / 0.6f * 0.5f) - 10.0f * std::max(0.0f, (u - 0.7f) / 0.3f);
    }
    return pose;
}

PomblePose LootBox(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Grin);
    // Hidden in the box for the first half, then pops out a little too big and settles.
    const float out = std::clamp((u - 0.5f) / 0.5f, 0.0f, 1.0f);
    // The size grows from 0.5 to 1.1 by out = 0.3 (u = 0.65), then shrinks to 1 by out = 0.6 (u =
    // 0.8) and stays there.
    const float pop =
        out < 0.3f ? 0.5f + 0.6f * (out / 0.3f) : 1.1f - 0.1f * std::min((out - 0.3f) / 0.3f, 1.0f);
    pose.stretch = pop;
    pose.widen = pop;
    pose.offset.y = 0.15f * Arc(out);
    return pose;
}

PomblePose WardrobeTurn(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Happy, Mouth::Grin);
    pose.widen = std::cos(Tau * u);
    pose.offset.y = 0.05f * Arc(u);
    return pose;
}

PomblePose WardrobeStrut(float t) {
    const float u = Once(t);
    PomblePose pose = Face(Eyes::Wink, Mouth::Grin);
    pose.lean = 6.0f * Wave(u, 1.5f) * Envelope(u);
    Bounce(pose, std::abs(Wave(u, 1.5f)), 0.05f, 0.04f, Envelope(u));
    return pose;
}

// Dances: each with its own moves, sixteen beats to a clip.

constexpr float Beats = 16.0f;

PomblePose Dancing(float u) {
    // A bar is four beats, so the pet winks briefly at the end of each of the four bars.
    return Face(Phase(u * Beats / 4.0f) > 0.85f ? Eyes::Wink : Eyes::Happy, Mouth::Grin);
}

PomblePose DancePomble(float t) {
    const float u = Once(t);
    PomblePose pose = Dancing(u);
    const float e = Envelope(u);
    pose.offset.x = 0.08f * Wave(u, Beats / 4.0f) * e; // hop from side to side
    // Eight waves folded upwards give sixteen hops, one to a beat.
    Bounce(pose, std::abs(Wave(u, Beats / 2.0f)), 0.06f, 0.06f, e);
    return pose;
}

PomblePose DanceSwing(float t) {
    const float u = Once(t);
    PomblePose pose = Dancing(u);
    const float e = Envelope(u);
    pose.lean = 12.0f * Wave(u, Beats / 4.0f) * e; // a pendulum
    pose.shear = -0.03f * Wave(u, Beats / 4.0f) * e;
    // The quarter-cycle shift makes the body highest as it swings through upright and lowest at
    // the ends of the swing.
    pose.offset.y = 0.03f * std::abs(Wave(u, Beats / 4.0f, Pi / 2.0f)) * e;
    return pose;
}

PomblePose DanceTango(float t) {
    const float u = Once(t);
    PomblePose pose = Dancing(u);
    const float e = Envelope(u);
    const float bar = Phase(u * Beats / 4.0f);
    // slow, slow, quick-quick: glide, then a dip
    pose.offset.x = 0.1f * Wave(u, Beats / 8.0f) * e;
    // The first half of the bar is one long lean; the quick one the other way lasts from 0.5 to
    // 0.75, after which Arc's clamp holds it at 0.
    pose.lean = (bar < 0.5f ? 10.0f * Arc(bar * 2.0f) : -6.0f * Arc((bar - 0.5f) * 4.0f)) * e;
    pose.stretch = 1.0f - (bar > 0.5f ? 0.1f * Arc((bar - 0.5f) * 2.0f) : 0.0f) * e;
    pose.widen = 1.0f + (bar > 0.5f ? 0.05f * Arc((bar - 0.5f) * 2.0f) : 0.0f) * e;
    return pose;
}

PomblePose DanceHype(float t) {
    const float u = Once(t);
    PomblePose pose = Dancing(u);
    // Twelve waves give 24 hops, three to every two beats.
    Bounce(pose, std::abs(Wave(u, Beats * 0.75f)), 0.15f, 0.12f, Envelope(u));
    pose.lean = 5.0f * Wave(u, Beats / 8.0f) * Envelope(u);
    return pose;
}

PomblePose DanceShuffle(float t) {
    const float u = Once(t);
    PomblePose pose = Dancing(u);
    const float e = Envelope(u);
    pose.shear = 0.08f * Wave(u, Beats / 2.0f) * e; // quick feet under a steady head
    pose.offset.x = 0.06f * Wave(u, Beats / 4.0f) * e;
    // The absolute value makes two small dips to a beat.
    pose.stretch = 1.0f - 0.03f * std::abs(Wave(u, Beats)) * e;
    return pose;
}

PomblePose DanceLine(float t) {
    const float u = Once(t);
    PomblePose pose = Dancing(u);
    const float e = Envelope(u);
    const float bar = Phase(u * Beats / 4.0f);
    // Doubling and clamping the wave flattens its peaks, so the pet stays at each side and crosses
    // quickly between them.
    pose.offset.x = 0.1f * std::clamp(2.0f * Wave(u, Beats / 8.0f), -1.0f, 1.0f) * e; // steps
    if (bar > 0.75f) {
        // This assigns the width, so it must come before Bounce, which adds its own change on top.
        pose.widen = std::cos(Tau * (bar - 0.75f) * 4.0f); // a turn at the end of each bar
    }
    Bounce(pose, std::abs(Wave(u, Beats / 2.0f)), 0.03f, 0.03f, e);
    return pose;
}

// Taking the motion as a template argument yields an ordinary function of the time, which fits the
// table's function pointer.
template <PomblePose (*Motion)(float)> PomblePose SittingVersion(float t) {
    return Seated(Motion(t));
}

struct Entry {
    std::string_view animation;
    PomblePose (*motion)(float);
};

// The names must equal the animator's state names exactly, including case. The search takes the
// first match, so a repeated name would hide the later entry.
constexpr Entry Motions[] = {
    {"idle", Idle},
    {"sitIdle", SittingVersion<Idle>},
    {"squashStruggle", Struggle},
    {"struggleSit", SittingVersion<Struggle>},
    {"happy", Happy},
    {"happy2", HappySpin},
    {"happySit", HappySit},
    {"happyLoopSit", HappyLoopSit},
    {"unhappyStart", UnhappyStart},
    {"unhappyLoop", UnhappyLoop},
    {"unhappySit", SittingVersion<UnhappyLoop>},
    {"unhappyTouch", UnhappyTouch},
    {"unhappySitTouch", SittingVersion<UnhappyTouch>},
    {"tired", Tired},
    {"tiredSit", SittingVersion<Tired>},
    {"tiredTouch", TiredTouch},
    {"tiredSitTouch", SittingVersion<TiredTouch>},
    {"hungry", Hungry},
    {"hungrySit", SittingVersion<Hungry>},
    {"hungryTouch", HungryTouch},
    {"hungrySitTouch", SittingVersion<HungryTouch>},
    {"eat", Eat},
    {"eatSit", SittingVersion<Eat>},
    {"AREating", Eat},
    {"full", Full},
    {"awake", WakingUp},
    {"fallingAsleep", FallingAsleep},
    {"sleeping", Sleeping},
    {"tongueOutSit", TongueOutSit},
    {"jumpAR", JumpAR},
    {"wrongAR", Wrong},
    {"wrongSit", SittingVersion<Wrong>},
    {"waveAR", WaveAR},
    {"throwAR", ThrowAR},
    {"lootBox", LootBox},
    {"wardrobe1", WardrobeTurn},
    {"wardrobe2", WardrobeStrut},
    {"dancePomble", DancePomble},
    {"danceSwing", DanceSwing},
    {"danceTango", DanceTango},
    {"danceHype", DanceHype},
    {"danceShuffle", DanceShuffle},
    {"danceLine", DanceLine},
};

} // namespace

// An animation with no entry moves as idle, so a misspelt name shows up as a breathing pet, not as
// an error.
PomblePose PombleMotion::Sample(std::string_view animation, float normalizedTime) {
    for (const Entry& entry : Motions) {
        if (entry.animation == animation) {
            return entry.motion(normalizedTime);
        }
    }
    return Idle(normalizedTime);
}

} // namespace game
