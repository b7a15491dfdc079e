/*
 * Reads a file whole into a string, and replaces one by writing a draft beside it and renaming
 * that over the old. Failures come back as an empty optional or false, and a failed write removes
 * its draft. SetAside reports nothing to its caller.
 */
#include "engine/platform/Files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace solvarin::Files {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream gives the size here, or -1 if it could not be opened. An empty
    // file gives an empty string, not none.
    const std::streamoff size = stream.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > limit) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

bool Write(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    std::string draft = file.string() + ".part-XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        return false;
    }
    bool done = WriteAll(descriptor, bytes);
    // mkstemp makes the draft readable by its owner alone, which Personal keeps. The flush comes
    // before the rename, so that the file's name does not pass to content still unwritten.
    if (durability == Durability::Personal) {
        done = done && fsync(descriptor) == 0;
    } else {
        fchmod(descriptor, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    }
    // close stands first so that the descriptor is released even when writing failed.
    done = close(descriptor) == 0 && done;
    done = done && rename(draft.c_str(), file.c_str()) == 0;
    if (!done) {
        unlink(draft.c_str());
    }
    return done;
}

void SetAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::rename(file, file.string() + ".damaged", error);
}

} // namespace solvarin::Files
