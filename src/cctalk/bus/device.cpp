#include "cctalk/bus/device.h"

#include "cctalk/bus/command.h"

namespace tessmark::ccTalk {

void cctDevice::set_data(ByteView data) {
    ModDataLen = narrow<std::uint8_t>(data.size());
    std::copy(data.begin(), data.end(), ModData.begin());
}

cctCommand& cctDevice::cctCommand() {
    if (!command_object) {
        command_object = std::make_shared<ccTalk::cctCommand>();
    }
    return *command_object;
}

}  // namespace tessmark::ccTalk
