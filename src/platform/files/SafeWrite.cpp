/*
 * Each step runs only if the one before it worked, so a failure leaves the target as it was, with
 * at most a ".new" file beside it.
 */
#include "platform/files/SafeWrite.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace platform {
namespace {

bool writeAndSync(const std::filesystem::path& file, std::string_view contents) {
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "wb"), &std::fclose);
    // fsync covers only what the system already has, so the C library's buffer is flushed first.
    return stream && std::fwrite(contents.data(), 1, contents.size(), stream.get()) == contents.size() &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

} // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    // The error is not looked at: without the folder, opening the file fails next.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path aside = file.string() + ".new";
    if (!writeAndSync(aside, contents)) return false;
    std::filesystem::rename(aside, file, error);
    return !error;
}

} // namespace platform
