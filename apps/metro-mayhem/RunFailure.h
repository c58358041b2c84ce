#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// How a run that cannot go on ends, as the shell sees it.
enum class ExitCode : int { Options = 2, Content = 3, Files = 4, Video = 5, Internal = 70 };

// A command line that cannot be run: the message names the option and the problem.
class OptionError : public std::runtime_error {
public:
    explicit OptionError(const std::string& message) : std::runtime_error(message) {}
};

// A file the run must read or write that it cannot: the message names the file and the problem.
class FileProblem : public std::runtime_error {
public:
    explicit FileProblem(const std::string& message) : std::runtime_error(message) {}
};

// Prints one line naming what failed (file, field, problem) and gives the code to exit with.
int ReportRunFailure(const std::exception_ptr& failure);
