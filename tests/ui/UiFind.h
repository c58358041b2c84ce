#pragma once

#include "Engine/UI/UiElement.h"

#include <string_view>

namespace test {

// The first element of that name and kind in the tree under root, root included.
template <typename T = engine::UiElement>
T* FindUiElement(engine::UiElement& root, std::string_view name) {
    if (auto* element = dynamic_cast<T*>(&root); element != nullptr && root.Name() == name) return element;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (T* found = FindUiElement<T>(root.Child(i), name)) return found;
    return nullptr;
}

}  // namespace test
