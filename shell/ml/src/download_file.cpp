/*
 * Fetches one model file over HTTPS into a new partial file. `fetch_model_file` gives the agent
 * two callbacks of a local `Stream`: `start` sees the status and opens the file, `take` counts,
 * hashes and writes each piece. Either one stops the exchange by returning false after keeping its
 * reason in the stream. When the exchange succeeds, `finish` compares size and digest and syncs
 * the file; a stream destroyed before that has succeeded removes the file it made.
 */
#include "download_file.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <span>
#include <system_error>

#include "platform/atomic_file.hpp"
#include "platform/hex.hpp"

namespace shell::ml {

namespace {

using update::UpdateError;

UpdateError::File file_error(int error) { return {std::generic_category().message(error)}; }

template <class Kind>
tl::unexpected<UpdateError> fail(Kind kind) {
    return tl::unexpected(UpdateError{std::move(kind)});
}

// The partial file while its body streams in.
class Stream {
public:
    // Keeps references to all four arguments, so they must outlive the stream.
    Stream(const std::filesystem::path& path, const ModelFile& file, const FetchProgress& progress,
           const std::function<bool()>& cancelled)
        : path_(path), file_(file), progress_(progress), cancelled_(cancelled) {
        crypto_hash_sha256_init(&digest_);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    // A stream that did not finish leaves nothing behind.
    ~Stream() {
        // Negative when the file was never opened or `finish` has closed it. A file that `O_EXCL`
        // found already there is therefore not removed: it is not this stream's.
        if (fd_ < 0) return;
        ::close(fd_);
        ::unlink(path_.c_str());
    }

    // Opens the partial file once the answer is known to carry the file.
    bool start(std::uint16_t status) {
        if (status != 200) return stop(UpdateError::Status{status});
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0) return stop(file_error(errno));
        return true;
    }

    bool take(std::string_view piece) {
        bytes_ += piece.size();
        // Tested before the piece is hashed or written: with a size of 100, pieces of 60 and 41
        // bytes make 101, and the second never reaches the file.
        if (bytes_ > file_.size) return stop(UpdateError::SizeMismatch{});
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
        crypto_hash_sha256_update(&digest_, data.data(), data.size());
        if (auto written = platform::write_all(fd_, data); !written) {
            return stop(UpdateError::File{written.error().display()});
        }
        progress_(bytes_);
        if (cancelled_()) return stop(UpdateError::Cancelled{});
        return true;
    }

    // The failure that stopped the body, when this stream stopped it.
    const std::optional<UpdateError>& failure() const { return failure_; }

    // Checks the complete body against the catalogue and makes it durable.
    tl::expected<void, UpdateError> finish() {
        // `take` stops a body that is too long; this catches one that ended early, such as 60
        // bytes of 100.
        if (bytes_ != file_.size) return fail(UpdateError::SizeMismatch{});
        std::uint8_t digest[crypto_hash_sha256_BYTES];
        crypto_hash_sha256_final(&digest_, digest);
        if (platform::to_hex(digest) != file_.sha256) return fail(UpdateError::ChecksumMismatch{});
        // Synced while still under its partial name, before the caller moves it to its installed
        // place.
        if (::fsync(fd_) != 0) return fail(file_error(errno));
        // Cleared before closing, so the destructor neither closes the descriptor again nor
        // removes the finished file. That is why a failed close has to remove the file itself.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) {
            const int error = errno;
            ::unlink(path_.c_str());
            return fail(file_error(error));
        }
        return {};
    }

private:
    template <class Kind>
    bool stop(Kind kind) {
        failure_ = UpdateError{std::move(kind)};
        return false;
    }

    const std::filesystem::path& path_;
    const ModelFile& file_;
    const FetchProgress& progress_;
    const std::function<bool()>& cancelled_;
    int fd_ = -1;
    std::uint64_t bytes_ = 0;
    crypto_hash_sha256_state digest_;
    std::optional<UpdateError> failure_;
};

}  // namespace

tl::expected<void, UpdateError> fetch_model_file(update::HttpsAgent& agent, const std::string& address,
                                                 const std::filesystem::path& partial, const ModelFile& file,
                                                 const FetchProgress& progress,
                                                 const std::function<bool()>& cancelled) {
    if (address.size() <= 8 || !address.starts_with("https://")) return fail(UpdateError::NotHttps{});
    Stream stream(partial, file, progress, cancelled);
    // The client hands over pieces of at most 16 KiB; the stream stops at the first byte
    // past the file's size.
    const auto answer = agent.fetch(
        address, [&stream](std::uint16_t status) { return stream.start(status); },
        [&stream](std::string_view piece) { return stream.take(piece); }, cancelled);
    if (!answer) {
        // Asked first: when a callback ended the exchange, the stream holds the real reason, such
        // as a size mismatch, which would otherwise be reported as a network failure.
        if (stream.failure()) return tl::unexpected(*stream.failure());
        if (answer.error().cancelled) return fail(UpdateError::Cancelled{});
        return fail(UpdateError::Network{answer.error().detail});
    }
    return stream.finish();
}

}  // namespace shell::ml
