#pragma once

#include "Plugins/App/Dependencies/Source.h"

namespace game {

// Marks a member to be filled by ValidationExtensions::ResolveDependencies.
class DependencyAttribute {
public:
    explicit DependencyAttribute(Source source) : _source(source) {}
    Source GetSource() const { return _source; }

private:
    Source _source;
};

}  // namespace game
