#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from a file or the command line as it may be echoed in a message: every byte outside
// printable ASCII is written \xNN, so garbage cannot drive the terminal (ESC) or break the line.
// Showing shown text again changes nothing.
std::string PrintableText(std::string_view text);

}  // namespace engine
