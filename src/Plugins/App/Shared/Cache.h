/*
 * Wraps a getter so that its result is computed on demand and reused; T must be
 * default-constructible.
 */
#pragma once

#include "Engine/Core/Errors.h"

#include <functional>
#include <utility>

namespace game {

// A value computed on first use and kept until invalidated.
template <class T>
class Cache {
public:
    explicit Cache(std::function<T()> getValue) : _getValue(std::move(getValue)) {
        if (!_getValue) throw engine::ArgumentNullException("getValue");
    }

    const T& Value() {
        if (!_hasValue) {
            _value = _getValue();
            // Set only after the getter returned, so one that throws is asked again next time.
            _hasValue = true;
        }
        return _value;
    }

    void Invalidate() {
        _hasValue = false;
        // Lets go of whatever the old value held, without waiting for the next computation.
        _value = T{};
    }

private:
    std::function<T()> _getValue;
    bool _hasValue = false;
    T _value{};
};

}  // namespace game
