// What the fuzz targets share: a scratch folder for the files a target reads and
// writes (made once per process), and a check that stops the run on a broken rule.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vk::fuzz {

inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::string name = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) std::abort();
        return std::filesystem::path(name);
    }();
    return dir;
}

// A folder of its own under the scratch folder, emptied.
inline std::filesystem::path freshFolder(const char* name) {
    const std::filesystem::path dir = scratch() / name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void writeBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The source tree's data folder, for the files a target does not fuzz.
inline std::filesystem::path sourceData() {
    if (const char* root = std::getenv("VELMORA_SOURCE_ROOT")) return std::filesystem::path(root) / "data";
    return VELMORA_SOURCE_DATA;
}

// A broken rule is a crash, so that libFuzzer keeps the input that shows it.
#define VK_FUZZ_CHECK(cond)                                                              \
    do {                                                                                \
        if (!(cond)) {                                                                  \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                               \
        }                                                                               \
    } while (0)

// Reads the input from the front: bytes, small numbers, the rest.
struct Input {
    const uint8_t* data;
    size_t size;
    uint8_t byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    std::string_view take(size_t n) {
        if (n > size) n = size;
        std::string_view out(reinterpret_cast<const char*>(data), n);
        data += n;
        size -= n;
        return out;
    }
    std::string_view rest() { return take(size); }
};

}  // namespace vk::fuzz
