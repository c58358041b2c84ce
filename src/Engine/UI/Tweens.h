#pragma once

#include "Engine/UI/Ease.h"
#include "Engine/UI/UiElement.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Scale and fade animations of user interface elements, on unscaled time (they
// run while the game is paused). A tween reads its start value when it starts,
// after its delay, so tweens queued one after another (a sequence) chain. A
// tween whose element is destroyed simply ends.
class Tweens {
public:
    using Id = std::uint64_t;

    Tweens();

    Id ScaleTo(UiElement& target, glm::vec2 scale, float duration, Ease ease = Ease::OutQuad,
               float delay = 0.0f, std::function<void()> onComplete = {});
    Id FadeTo(UiElement& target, float alpha, float duration, Ease ease = Ease::OutQuad, float delay = 0.0f,
              std::function<void()> onComplete = {});

    // Steps run one after another on one element; Wait holds.
    class Sequence {
    public:
        Sequence& ScaleTo(glm::vec2 scale, float duration, Ease ease = Ease::OutQuad);
        Sequence& FadeTo(float alpha, float duration, Ease ease = Ease::OutQuad);
        Sequence& Wait(float seconds);
        // Runs when the last step so far ends.
        Sequence& Then(std::function<void()> callback);
        float Duration() const { return _time; }

    private:
        friend class Tweens;
        Sequence(Tweens& owner, UiElement& target) : _owner(owner), _target(target) {}
        Tweens& _owner;
        UiElement& _target;
        float _time = 0.0f;
    };
    Sequence StartSequence(UiElement& target) { return {*this, target}; }

    // Stops every tween of the element; with complete, they jump to their end values first.
    void Kill(UiElement& target, bool complete = false);
    void Kill(Id id);
    bool IsTweening(const UiElement& target) const;
    std::size_t Count() const { return _tweens.size(); }

    void Update(float unscaledDelta);

private:
    enum class Property : std::int32_t { Scale = 0, Alpha = 1, Timer = 2 };
    struct Tween {
        Id id;
        UiElement::Ref target;
        const UiElement* key;
        Property property;
        glm::vec2 from, to;
        float delay, duration, elapsed;
        Ease ease;
        bool started;
        std::function<void()> onComplete;
    };

    Id Add(UiElement& target, Property property, glm::vec2 to, float duration, Ease ease, float delay,
           std::function<void()> onComplete);
    static void Apply(UiElement& element, Property property, glm::vec2 value);
    static glm::vec2 Read(const UiElement& element, Property property);

    std::vector<Tween> _tweens;
    std::vector<std::function<void()>> _completed;
    Id _lastId = 0;
};

}  // namespace engine
