#include "platform/user_rights.h"

#include <unistd.h>

namespace tessmark {

bool runs_as_administrator() {
    return ::geteuid() == 0;
}

}  // namespace tessmark
