#pragma once

#include <string>
#include <string_view>

namespace engine {

// A linked GLSL program. Compile or link failures throw with the driver's log.
class GlProgram {
public:
    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    int Uniform(const char* name) const;  // -1 when the driver optimised it away
    unsigned int Id() const { return _id; }

private:
    std::string _name;
    unsigned int _id = 0;
};

}  // namespace engine
