#include "cctalk/bus/command_table.h"
#include "cctalk/bus/packet.h"
#include "support/fuzz_files.h"
#include "support/fuzzing.h"

using namespace tessmark;
using namespace tessmark::ccTalk;
using tessmark::test::require;

/// The input is the command table beside the program. Every command that it yields can be sent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = test::put_file("CCTalk.cfg", {data, size});
    CommandTable table;
    try {
        LoadCommandTable(table, path);
    } catch (const RuntimeError&) {
        return 0;
    }
    const cctDevice device{.Address = kBillValidator, .HostAddress = kHostAddress};
    for (const cctCommand& command : table) {
        require(command.dataLength <= command.DataToSend.size());
        const Bytes packet = SealPacket(device, command.header,
                                        ByteView(command.DataToSend).slice(0, command.dataLength));
        require(std::ssize(packet) == command.TxLength());
    }
    return 0;
}
