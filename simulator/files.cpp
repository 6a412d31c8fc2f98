#include "simulator/files.h"

#include <fstream>
#include <stdexcept>

namespace tessmark::sim {

void write_files(const std::filesystem::path& folder, const Files& files) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        const std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream stream(path, std::ios::binary);
        stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        if (!stream.flush()) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
}

}  // namespace tessmark::sim
