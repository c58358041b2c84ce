/*
 * Models an effect with three flags and two times instead of single particles. Update advances the
 * clock, ends emission and raises Stopped once the last particle's lifetime is over.
 */
#include "Engine/Effects/ParticleSystem.h"

#include "Engine/Core/World.h"

namespace engine {

void ParticleSystem::Play() {
    if (_playing) return;
    Reset();
    _playing = true;
    _emitting = true;
}

void ParticleSystem::Stop() {
    if (!_emitting) return;
    _emitting = false;
    _lastEmission = _time;
}

void ParticleSystem::Clear() { _hasParticles = false; }

void ParticleSystem::Update() {
    if (!_playing) return;
    _time += GetWorld().GetTime().DeltaTime();
    if (_emitting) {
        _hasParticles = true;
        if (!Looping && _time >= Duration) {
            _emitting = false;
            _lastEmission = Duration;
        } else {
            _lastEmission = _time;
        }
    }
    // With Duration 1 and StartLifetime 1, emission ends at 1 and this turns false at 2.
    const bool particlesAlive = _hasParticles && _time < _lastEmission + StartLifetime;
    if (!_emitting && !particlesAlive) {
        // Reset comes first, so a Stopped handler can call Play without its restart being wiped.
        Reset();
        Stopped.Raise(*this);
    }
}

void ParticleSystem::OnDisable() { Reset(); }

void ParticleSystem::Reset() {
    _playing = false;
    _emitting = false;
    _hasParticles = false;
    _time = 0.0f;
    _lastEmission = 0.0f;
}

}  // namespace engine
