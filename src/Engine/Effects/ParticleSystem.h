#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {

// A particle effect on game time. It emits for Duration seconds (for ever
// when looping); each particle lives StartLifetime seconds; it has stopped
// playing once it emits no more and its last particle is gone, and then says
// so through Stopped. Deactivating its object stops and clears it without
// that notice. Drawing belongs to the renderer; headless nothing is drawn.
class ParticleSystem : public Behaviour {
public:
    float Duration = 1.0f;
    float StartLifetime = 1.0f;
    bool Looping = false;

    // Restarts emission; a system already playing keeps playing.
    void Play();
    // Stops emitting; particles already out live on.
    void Stop();
    // Removes the particles already out.
    void Clear();

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Seconds since Play.
    float Time() const { return _time; }

    Event<ParticleSystem&> Stopped;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Reset();

    bool _playing = false;
    bool _emitting = false;
    bool _hasParticles = false;
    float _time = 0.0f;
    float _lastEmission = 0.0f;
};

}  // namespace engine
