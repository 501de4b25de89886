/*
 * Replaces a file's content by writing a synced temporary file in the same folder and renaming it
 * over the target. Existing targets that are not regular files are opened and written directly.
 * Failures travel up as errno text, which has to be taken before another system call can change
 * it.
 */
#include "engine/data/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string LastError() {
    return std::generic_category().message(errno);
}

// A write may take only part of the bytes: if 4 of 10 are accepted, the next call sends the other
// 6. An interrupted call adds nothing and is retried.
bool WriteAll(int descriptor, std::span<const unsigned char> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        written += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    return true;
}

// Written, synced and closed: a disk that defers its refusal says so at one of the three.
bool WriteAndClose(int descriptor, std::span<const unsigned char> bytes, bool sync, std::string& reason) {
    const bool written = WriteAll(descriptor, bytes) && (!sync || ::fsync(descriptor) == 0);
    if (!written) {
        // Taken before close, which may set errno itself. A later close failure does not replace
        // this first reason.
        reason = LastError();
    }
    const bool closed = ::close(descriptor) == 0;
    if (written && !closed) {
        reason = LastError();
    }
    return written && closed;
}

bool WriteInPlace(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                  std::string& error) {
    // No O_CREAT, as the target already exists. The write below is not synced, since pipes and
    // many devices refuse fsync.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    std::string reason = descriptor < 0 ? LastError() : "";
    if (descriptor < 0 || !WriteAndClose(descriptor, bytes, false, reason)) {
        error = "cannot write " + file.string() + ": " + reason;
        return false;
    }
    return true;
}

// A name beside the file that nothing else uses; -1 when none can be made there.
int CreateBeside(const std::filesystem::path& file, std::filesystem::path& created) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = file.string() + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int descriptor = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes open fail with EEXIST when the name is taken, and only then is the next
        // number tried. Other errors, such as a missing folder, would fail for each name and end
        // the search at once.
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

bool WriteBesideAndReplace(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                           std::string& error) {
    std::filesystem::path partial;
    const int descriptor = CreateBeside(file, partial);
    if (descriptor < 0) {
        error = "cannot write " + file.string() + ": " + LastError();
        return false;
    }
    std::string reason;
    const bool written = WriteAndClose(descriptor, bytes, true, reason);
    // Both names are in one folder, so the rename replaces the target in a single step and readers
    // see either the old file or the new one.
    if (!written || ::rename(partial.c_str(), file.c_str()) != 0) {
        // The message is built before unlink, which could overwrite errno.
        error = "cannot write " + file.string() + ": " + (written ? LastError() : reason);
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

} // namespace

bool WholeFile::Write(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                      std::string& error) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(file, ignored);
    // A missing target takes the replacing path. A folder goes to WriteInPlace, where open refuses
    // it and the error is reported.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return WriteInPlace(file, bytes, error);
    }
    return WriteBesideAndReplace(file, bytes, error);
}

} // namespace engine
