/*
 * Builds clips whose motion is a function from time to pose. Keyframed rests on Procedural: it
 * sorts the keys, takes the length from the last one and supplies a pose function that finds the
 * keys around the current time and blends them.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <memory>

namespace engine {

AnimationClip AnimationClip::Procedural(float length, bool loop, PoseFunction pose) {
    // Written as a negation so that NaN is refused as well.
    if (!(length > 0.0f)) throw ArgumentOutOfRangeException("length", "A clip must last longer than zero.");
    AnimationClip clip;
    clip.length = length;
    clip.loop = loop;
    clip.pose = std::move(pose);
    return clip;
}

AnimationClip AnimationClip::Keyframed(std::vector<PoseKey> keys, bool loop) {
    if (keys.empty()) throw ArgumentException("A keyframed clip needs at least one key.", "keys");
    std::stable_sort(keys.begin(), keys.end(),
                     [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
    // A lone key at time 0 would give a length of zero, which Procedural rejects.
    const float length = std::max(keys.back().time, 1e-3f);
    // Copies of the clip share one key array instead of duplicating it.
    auto shared = std::make_shared<const std::vector<PoseKey>>(std::move(keys));
    return Procedural(length, loop, [shared](const ClipContext& context, HumanPose& pose) {
        const auto& k = *shared;
        const float t = context.time;
        if (t <= k.front().time || k.size() == 1) {
            pose = k.front().pose;
            return;
        }
        // Stops at the first key not before t: with keys at 0, 1 and 2, t = 1.25 blends the last
        // two by 0.25.
        for (std::size_t i = 1; i < k.size(); ++i) {
            if (t > k[i].time) continue;
            const float span = k[i].time - k[i - 1].time;
            pose = k[i - 1].pose;
            BlendPose(pose, k[i].pose, span > 0.0f ? (t - k[i - 1].time) / span : 1.0f);
            return;
        }
        pose = k.back().pose;
    });
}

}  // namespace engine
