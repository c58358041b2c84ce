#pragma once

#include "Engine/UI/Text.h"
#include "Engine/UI/UiElement.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Canvas;
class GameObject;
class UiSystem;
}  // namespace engine

namespace game {

// The few moves every screen of ours is laid out with, in units of a 1280 x 720 canvas.
struct UiLayout {
    // A canvas that goes with `owner` when its scene does.
    static engine::Canvas& SceneOwnedCanvas(engine::UiSystem& ui, engine::GameObject& owner, const char* name,
                                            int sortOrder);
    // A scene object under `parent` for a screen's components.
    static engine::GameObject& ChildObject(engine::GameObject& parent, const char* name);

    // A child hung from one anchor point of its parent, at an offset, of a size.
    template <typename T>
    static T& Place(engine::UiElement& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
        T& element = parent.AddChild<T>(name);
        element.SetAnchors(anchor, anchor);
        element.SetAnchoredPosition(position);
        element.SetSizeDelta(size);
        return element;
    }

    template <typename T>
    static T& Place(engine::UiElement& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, glm::vec4 color) {
        T& element = Place<T>(parent, name, anchor, position, size);
        element.SetColor(color);
        return element;
    }

    // A child covering its parent.
    template <typename T>
    static T& Fill(engine::UiElement& parent, const char* name) {
        T& element = parent.AddChild<T>(name);
        element.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        element.SetSizeDelta({0.0f, 0.0f});
        return element;
    }

    // Text over the whole of its parent that touches go through.
    static engine::Text& Caption(engine::UiElement& parent, const char* name, std::string_view text,
                                 int fontSize, glm::vec4 color,
                                 engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter) {
        auto& label = Fill<engine::Text>(parent, name);
        label.SetRichText(false);
        label.SetText(text);
        label.SetFontSize(fontSize);
        label.SetAlignment(alignment);
        label.SetColor(color);
        label.SetRaycastTarget(false);
        return label;
    }
};

}  // namespace game
