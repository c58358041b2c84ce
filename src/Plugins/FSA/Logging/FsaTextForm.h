#pragma once

namespace game {

// How the logger writes a machine, a state and a trigger of trigger type T.
// Each trigger type brings its own specialisation with three functions:
//   static std::string Of(const IFsa<T>& fsa);
//   static std::string Of(const IState<T>* state);   // null gives ""
//   static std::string Of(const T& trigger);
template <typename T>
struct FsaTextForm;

}  // namespace game
