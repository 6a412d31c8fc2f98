#include "gxphost/session.h"

namespace tessmark {

Session::Session(Places places, Prompts& prompts)
    : Environment(std::move(places), prompts),
      commands_(*this, link_),
      encrypted_link_(*this),
      encrypted_validator_(encrypted_link_) {}

PortGuard Session::open_encrypted_port() {
    return encrypted_link_.open_port(ComPort, commands_.get_address());
}

void Session::use_stored_connection() {
    ComPort = settings().number<std::int16_t>(setting::kPort, 0);
    commands_.set_address(0);
}

int GXP_DOWNLOAD::get_link_version(const Session& session) {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    session.link().GetGXPDLLVersion(&major, &minor);
    return major * 100 + minor;
}

}  // namespace tessmark
