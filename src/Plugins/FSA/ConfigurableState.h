/*
 * Keeps a state's transitions in two tables, one of functions that compute the target and one of
 * fixed targets, and answers triggers from them. The computed table is searched first, so an entry
 * there hides a fixed one for the same trigger without deleting it. The iterator follows the same
 * rule and presents both tables as one sequence with a single index. Triggers are compared with ==
 * alone, so they need no hash or ordering.
 */
#pragma once

#include "Plugins/FSA/State.h"
#include "Plugins/FSA/Transition.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace game {

// A state configured with fixed and computed transitions per trigger. A
// trigger in both tables is handled by the computed one. The tables keep
// insertion order, so enumeration is reproducible; states have few triggers,
// which makes a linear search the cheap choice.
template <typename T>
class ConfigurableState : public State<T> {
public:
    class TriggerIterator;

    ConfigurableState() = default;

    // Replaces an earlier computed transition for the trigger; a fixed one stays in its table,
    // hidden.
    void Add(const T& trigger, Transition<T> transition) {
        Put(_parametrizedTransitions, trigger, std::move(transition));
    }
    // Takes no effect while the trigger has a computed transition. To change from computed to
    // fixed, call Remove first, which clears both tables.
    void Add(const T& trigger, IState<T>* state) { Put(_simpleTransitions, trigger, state); }

    void Remove(const T& trigger) {
        Erase(_parametrizedTransitions, trigger);
        Erase(_simpleTransitions, trigger);
    }

    bool ReactsOn(const T& trigger) const {
        return Find(_parametrizedTransitions, trigger) != nullptr ||
               Find(_simpleTransitions, trigger) != nullptr;
    }

    void ClearTriggers() {
        _parametrizedTransitions.clear();
        _simpleTransitions.clear();
    }

    void MakeTerminal() { this->SetIsTerminal(true); }
    void MakeNonTerminal() { this->SetIsTerminal(false); }

    // Each trigger once: computed ones first, then fixed ones not yet seen.
    TriggerIterator begin() const { return TriggerIterator(*this, 0); }
    // One past the last slot of both tables: 2 computed and 3 fixed entries give 5, even if some
    // fixed ones are hidden.
    TriggerIterator end() const {
        return TriggerIterator(*this, _parametrizedTransitions.size() + _simpleTransitions.size());
    }

protected:
    bool HandleTrigger(IFsa<T>& fsa, const T& trigger, IState<T>*& state) final {
        if (const Transition<T>* transition = Find(_parametrizedTransitions, trigger)) {
            // The result is passed on unchecked: true means that the trigger has a transition, not
            // that state is non-null.
            state = (*transition)(fsa, trigger, *this);
            return true;
        }
        if (IState<T>* const* target = Find(_simpleTransitions, trigger)) {
            state = *target;
            return true;
        }
        state = nullptr;
        return false;
    }

private:
    template <typename V>
    using Table = std::vector<std::pair<T, V>>;

    // The pointer leads into the vector, so it holds only until that table changes. A computed
    // transition must therefore not alter its own state's computed table while it runs.
    template <typename V>
    static const V* Find(const Table<V>& table, const T& trigger) {
        for (const auto& [key, value] : table) {
            if (key == trigger) return &value;
        }
        return nullptr;
    }

    template <typename V>
    static void Put(Table<V>& table, const T& trigger, V value) {
        for (auto& [key, existing] : table) {
            if (key == trigger) {
                // Overwriting in place keeps the trigger's position in the enumeration and holds
                // the table to one entry per trigger.
                existing = std::move(value);
                return;
            }
        }
        table.emplace_back(trigger, std::move(value));
    }

    template <typename V>
    static void Erase(Table<V>& table, const T& trigger) {
        std::erase_if(table, [&](const auto& entry) { return entry.first == trigger; });
    }

    Table<Transition<T>> _parametrizedTransitions;
    Table<IState<T>*> _simpleTransitions;
};

// Walks the computed table, then the fixed one, skipping fixed triggers
// that also have a computed transition.
template <typename T>
class ConfigurableState<T>::TriggerIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    TriggerIterator() = default;

    reference operator*() const {
        // The index runs on from one table into the other: with 2 computed entries, index 3 is
        // entry 1 of the fixed table.
        const std::size_t computed = _state->_parametrizedTransitions.size();
        return _index < computed ? _state->_parametrizedTransitions[_index].first
                                 : _state->_simpleTransitions[_index - computed].first;
    }
    pointer operator->() const { return &**this; }

    TriggerIterator& operator++() {
        ++_index;
        SkipShadowed();
        return *this;
    }
    TriggerIterator operator++(int) {
        TriggerIterator before = *this;
        ++*this;
        return before;
    }
    // Compares positions only, so the result has meaning only for iterators over the same state.
    bool operator==(const TriggerIterator& other) const { return _index == other._index; }

private:
    friend class ConfigurableState<T>;

    TriggerIterator(const ConfigurableState<T>& state, std::size_t index) : _state(&state), _index(index) {
        SkipShadowed();
    }

    void SkipShadowed() {
        const std::size_t computed = _state->_parametrizedTransitions.size();
        const std::size_t total = computed + _state->_simpleTransitions.size();
        // Computed slots are never skipped. With "open" computed and "open", "close" fixed,
        // stepping on from index 0 gives 1, the hidden "open", so the loop moves to 2, "close".
        // The next step gives 3, which equals end().
        while (_index >= computed && _index < total &&
               Find(_state->_parametrizedTransitions, _state->_simpleTransitions[_index - computed].first) !=
                   nullptr) {
            ++_index;
        }
    }

    const ConfigurableState<T>* _state = nullptr;
    std::size_t _index = 0;
};

}  // namespace game
