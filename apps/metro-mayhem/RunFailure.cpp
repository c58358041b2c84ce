/*
 * Turns the exception that ended a run into one line on the error stream and the exit code for its
 * kind. The type alone picks the code; the text is the exception's own, made printable first
 * because it can hold paths and option values as typed.
 */
#include "RunFailure.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Platform/Window.h"
#include "Engine/Util/PrintableText.h"

#include <filesystem>
#include <iostream>

namespace {

int Report(ExitCode code, const std::string& message) {
    std::cerr << "error: " << engine::PrintableText(message) << std::endl;
    return static_cast<int>(code);
}

}  // namespace

int ReportRunFailure(const std::exception_ptr& failure) {
    try {
        // Throwing it again lets the handlers sort it by type. They are tried from the top, so
        // std::exception has to stay below the named types or it would take them all as internal
        // errors.
        std::rethrow_exception(failure);
    } catch (const OptionError& error) {
        return Report(ExitCode::Options, error.what());
    } catch (const engine::InputScriptError& error) {
        return Report(ExitCode::Options, error.what());
    } catch (const engine::ContentError& error) {
        return Report(ExitCode::Content, error.what());
    } catch (const FileProblem& error) {
        return Report(ExitCode::Files, error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        return Report(ExitCode::Files, error.what());
    } catch (const engine::VideoError& error) {
        return Report(ExitCode::Video, error.what());
    } catch (const std::exception& error) {
        return Report(ExitCode::Internal, std::string("internal error: ") + error.what());
    } catch (...) {
        return Report(ExitCode::Internal, "internal error of an unknown kind");
    }
}
