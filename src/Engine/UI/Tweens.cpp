/*
 * Animates the scale and alpha of UI elements and runs callbacks when a tween ends. Add queues a
 * tween, and Update advances them all, marking finished or orphaned ones by clearing their key and
 * sweeping them out after the loop. A Sequence has no state in the update: it queues its steps at
 * once, each delayed by the time the earlier ones take.
 */
#include "Engine/UI/Tweens.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Guard.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

Tweens::Tweens() {
    _tweens.reserve(64);
    _completed.reserve(64);
}

Tweens::Id Tweens::Add(UiElement& target, Property property, glm::vec2 to, float duration, Ease ease,
                       float delay, std::function<void()> onComplete) {
    // The negated test also refuses NaN.
    if (!(duration >= 0.0f)) {
        throw ArgumentOutOfRangeException("duration", "A tween cannot last less than nothing.",
                                          fmt::format("{}", duration));
    }
    if (!(delay >= 0.0f)) {
        throw ArgumentOutOfRangeException("delay", "A tween cannot start in the past.",
                                          fmt::format("{}", delay));
    }
    // The reference tells whether the element still exists, while the raw address only serves for
    // comparison. The zero start value is a placeholder until the tween begins.
    _tweens.push_back({++_lastId, target.MakeRef(), &target, property, glm::vec2(0.0f), to, delay, duration,
                       0.0f, ease, false, std::move(onComplete)});
    return _lastId;
}

Tweens::Id Tweens::ScaleTo(UiElement& target, glm::vec2 scale, float duration, Ease ease, float delay,
                           std::function<void()> onComplete) {
    return Add(target, Property::Scale, scale, duration, ease, delay, std::move(onComplete));
}

Tweens::Id Tweens::FadeTo(UiElement& target, float alpha, float duration, Ease ease, float delay,
                          std::function<void()> onComplete) {
    return Add(target, Property::Alpha, glm::vec2(alpha), duration, ease, delay, std::move(onComplete));
}

Tweens::Sequence& Tweens::Sequence::ScaleTo(glm::vec2 scale, float duration, Ease ease) {
    // _time is the delay from now: after a 0.2 s step and a 0.1 s wait, the next step starts at
    // 0.3 s.
    _owner.ScaleTo(_target, scale, duration, ease, _time);
    _time += duration;
    return *this;
}

Tweens::Sequence& Tweens::Sequence::FadeTo(float alpha, float duration, Ease ease) {
    _owner.FadeTo(_target, alpha, duration, ease, _time);
    _time += duration;
    return *this;
}

Tweens::Sequence& Tweens::Sequence::Wait(float seconds) {
    _time += std::max(0.0f, seconds);
    return *this;
}

Tweens::Sequence& Tweens::Sequence::Then(std::function<void()> callback) {
    // A timer tween of zero length changes no property and only carries the callback. Killing the
    // target's tweens drops it as well.
    _owner.Add(_target, Property::Timer, glm::vec2(0.0f), 0.0f, Ease::Linear, _time, std::move(callback));
    return *this;
}

void Tweens::Apply(UiElement& element, Property property, glm::vec2 value) {
    if (property == Property::Scale) element.SetScale(value);
    if (property == Property::Alpha) element.SetAlpha(value.x);
}

glm::vec2 Tweens::Read(const UiElement& element, Property property) {
    if (property == Property::Scale) return element.Scale();
    if (property == Property::Alpha) return glm::vec2(element.Alpha());
    return glm::vec2(0.0f);
}

void Tweens::Kill(UiElement& target, bool complete) {
    for (Tween& tween : _tweens) {
        // A tween whose element is gone is passed over even if the address matches, as a new
        // element may occupy the same memory; Update removes it.
        if (tween.key != &target || tween.target.Get() == nullptr) continue;
        // Applied in the order queued, so the last tween of a property decides the final value,
        // including tweens still waiting. Completion callbacks are not run.
        if (complete) Apply(target, tween.property, tween.to);
        tween.key = nullptr;
    }
    std::erase_if(_tweens, [](const Tween& t) { return t.key == nullptr; });
}

void Tweens::Kill(Id id) {
    // The property stays where it is, and the callback is dropped. An unknown id changes nothing.
    std::erase_if(_tweens, [id](const Tween& t) { return t.id == id; });
}

bool Tweens::IsTweening(const UiElement& target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const Tween& t) { return t.key == &target && t.target.Get() != nullptr; });
}

void Tweens::Update(float unscaledDelta) {
    // Callbacks run after the pass, so they may start or kill tweens freely.
    _completed.clear();
    for (Tween& tween : _tweens) {
        UiElement* element = tween.target.Get();
        if (element == nullptr) {
            tween.key = nullptr;
            continue;
        }
        float time = unscaledDelta;
        if (!tween.started) {
            if (tween.delay > time) {
                tween.delay -= time;
                continue;
            }
            // What remains of the frame goes to the animation, so chained steps lose no time: a
            // 0.05 s delay in a 0.08 s frame leaves 0.03 s.
            time -= tween.delay;
            tween.delay = 0.0f;
            tween.started = true;
            // Read at the start rather than in Add, so a sequence step picks up from the value the
            // previous step left.
            tween.from = Read(*element, tween.property);
        }
        tween.elapsed += time;
        const bool done = tween.elapsed >= tween.duration;
        // Testing for the end first keeps a zero duration from dividing zero by zero, and the
        // tween lands exactly on its target.
        const float t = done ? 1.0f : Evaluate(tween.ease, tween.elapsed / tween.duration);
        Apply(*element, tween.property, done ? tween.to : tween.from + (tween.to - tween.from) * t);
        if (done) {
            if (tween.onComplete) _completed.push_back(std::move(tween.onComplete));
            tween.key = nullptr;
        }
    }
    std::erase_if(_tweens, [](const Tween& t) { return t.key == nullptr; });
    // Callbacks already collected still run, even if an earlier one in this list kills tweens of
    // the same element.
    for (auto& callback : _completed) Guarded("Tweens", callback);
}

}  // namespace engine
