/*
 * Builds the exceptions thrown when a component lookup finds nothing, one class per search scope,
 * so a catcher can tell them apart or take them together through the common base. Each constructor
 * composes its whole sentence first, because std::runtime_error takes its text at construction.
 * Three classes extend a shared unfinished sentence; the fourth has its own wording for a lookup
 * that may have no asking object.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Type.h"

#include <stdexcept>
#include <string>

namespace game {

// A collaborator a component needs when it is created is missing: content or programming error.
class ComponentValidationErrorBase : public std::runtime_error {
public:
    explicit ComponentValidationErrorBase(const std::string& message) : std::runtime_error(message) {}

    // Leaves off the final stop so that each caller can close the sentence: "Component of type
    // Rotor was not found in Crane" is followed by "." or " nor in its parent."
    static std::string FormatMessage(const engine::Object& context, const engine::Type& componentType) {
        return "Component of type " + componentType.Name() + " was not found in " + context.Name();
    }
};

class ComponentValidationError : public ComponentValidationErrorBase {
public:
    ComponentValidationError(const engine::Object& context, const engine::Type& componentType)
        : ComponentValidationErrorBase(FormatMessage(context, componentType) + ".") {}
};

class ParentComponentValidationError : public ComponentValidationErrorBase {
public:
    ParentComponentValidationError(const engine::Object& context, const engine::Type& componentType)
        : ComponentValidationErrorBase(FormatMessage(context, componentType) + " nor in its parent.") {}
};

class ChildrenComponentValidationError : public ComponentValidationErrorBase {
public:
    ChildrenComponentValidationError(const engine::Object& context, const engine::Type& componentType)
        : ComponentValidationErrorBase(FormatMessage(context, componentType) + " nor in its children.") {}
};

class AnywhereComponentValidationError : public ComponentValidationErrorBase {
public:
    // context may be null: the lookup had no asking object.
    AnywhereComponentValidationError(const engine::Type& componentType, const engine::Object* context)
        : ComponentValidationErrorBase(FormatMessage(componentType, context)) {}

    // Hides the base's function of the same name; the parameters are swapped and the full stop is
    // included.
    static std::string FormatMessage(const engine::Type& componentType, const engine::Object* context) {
        std::string message = "Component of type " + componentType.Name() + " was not found";
        if (context) message += " (called from " + context->Name() + ")";
        return message + ".";
    }
};

}  // namespace game
