/*
 * A file is replaced by writing a new one beside it and renaming that over the old name.
 * replaceFile opens the folder first, creates a temporary file with a random name in it, writes
 * and closes that, and renames it last, so up to the rename the old file is untouched. The order
 * matters: data must be flushed before the rename, and the folder after it. Failures from the
 * write onwards go through one path that removes the temporary file.
 */
#include "system/FileReplace.hpp"

#include "system/UniqueFd.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kNameAttempts = 100;

// Six random letters and digits, as mkstemp would pick.
std::string randomSuffix() {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One generator for each thread, so that simultaneous writers in a process share no generator
    // state.
    thread_local std::mt19937 rng{std::random_device{}()};
    // Both bounds are inclusive and sizeof counts the closing zero: 62 characters make 63 bytes,
    // so the picks run from 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string suffix(6, '\0');
    for (char& c : suffix) {
        c = kChars[pick(rng)];
    }
    return suffix;
}

// Goes on after a partial write or a signal. On false errno is set, which failure turns into the
// message.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO; // nothing written and no reason given
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

WriteResult failure(const std::string& what) {
    return {false, what + ": " + std::strerror(errno)};
}

} // namespace

std::string temporaryPrefix(const std::string& name) {
    return name + ".tmp";
}

WriteResult replaceFile(const std::filesystem::path& folder, const std::string& name,
                        std::string_view bytes, Sync sync) {
    // Creating, renaming and removing all go through this descriptor, so they act on the same
    // folder even if its path comes to mean another one meanwhile.
    const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) {
        return failure("cannot open the folder " + folder.string());
    }
    std::string temp;
    UniqueFd out;
    for (int attempt = 0; attempt < kNameAttempts && !out; ++attempt) {
        temp = temporaryPrefix(name) + "." + randomSuffix();
        out.reset(::openat(dir.get(), temp.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        // Only a name already taken is worth another draw; a full disk or a refused permission
        // would fail again under the next name.
        if (!out && errno != EEXIST) {
            break;
        }
    }
    if (!out) {
        return failure("cannot create a temporary file in " + folder.string());
    }
    const auto fail = [&](const std::string& what) {
        // The message is built before the unlink, which could overwrite errno.
        const WriteResult result = failure(what);
        ::unlinkat(dir.get(), temp.c_str(), 0);
        return result;
    };
    const bool durable = sync == Sync::durable;
    // Without the flush ahead of the rename, a crash could leave the name pointing at a file whose
    // bytes never reached the disk.
    if (!writeAll(out.get(), bytes) || (durable && ::fsync(out.get()) != 0)) {
        return fail("cannot write " + (folder / temp).string());
    }
    // A close can report a failed write-back (NFS, a full disk): it counts.
    if (::close(out.release()) != 0) {
        return fail("cannot write " + (folder / temp).string());
    }
    // Both names lie in one folder, so the rename swaps them in one step and a reader meets no gap
    // between old and new.
    if (::renameat(dir.get(), temp.c_str(), dir.get(), name.c_str()) != 0) {
        return fail("cannot replace " + (folder / name).string());
    }
    // The rename itself reaches the disk with the folder.
    if (durable) {
        ::fsync(dir.get());
    }
    return {true, {}};
}

} // namespace platform
