#include <cstdio>
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

namespace tessmark::sim {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs a shell command in which `$sim` is the simulator's program and `$out` is `folder`.
std::string output_of(const std::string& command, const fs::path& folder) {
    const std::string script =
        "sim='" TESSMARK_SIM "'; out='" + folder.string() + "'; (" + command + ") 2>&1";
    FILE* pipe = popen(script.c_str(), "r");
    std::string output;
    for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe)) {
        output += static_cast<char>(letter);
    }
    EXPECT_EQ(pclose(pipe), 0) << output;
    return output;
}

TEST(Program, WritesSamplesObeysItsInputAndRemovesItsLink) {
    const fs::path folder =
        fs::temp_directory_path() / ("tessmark-samples-" + std::to_string(getpid()));
    output_of(R"("$sim" --write-samples "$out")", folder);
    EXPECT_EQ(fs::file_size(folder / "ZR3.zr3"), 65536);

    const std::string output = output_of(
        R"(printf 'dance\naddress 80\nstatus\nquit\n' | "$sim" --model zr5 --link "$out/port")",
        folder);
    EXPECT_THAT(output, HasSubstr("unknown command: dance"));
    EXPECT_THAT(output, HasSubstr("ZR5 at address 80"));
    EXPECT_FALSE(fs::is_symlink(folder / "port"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tessmark::sim
