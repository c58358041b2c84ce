/*
 * Binds the logging component to EasyFsa; the included text form supplies the names.
 */
#pragma once

#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Logging/EasyFsaTextForm.h"
#include "Plugins/FSA/Logging/FsaLoggingComponent.h"

namespace game {

class EasyFsaLogger final : public FsaLoggingComponent<EasyTriggerRef, EasyFsa> {};

}  // namespace game
