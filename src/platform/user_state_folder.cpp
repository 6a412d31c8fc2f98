#include "platform/user_state_folder.h"

#include <cstdlib>

namespace tessmark {

std::filesystem::path user_state_folder() {
    const std::filesystem::path name = "Tessmark";
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/') {
        return state / name;
    }
    if (const char* home = std::getenv("HOME")) {
        return home / (".local/state" / name);
    }
    return {};
}

}  // namespace tessmark
