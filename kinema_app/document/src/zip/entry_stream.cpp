/*
 * Reads one entry's content in order, copying stored bytes straight from the source or passing
 * packed ones through a decoder. Each read carries the CRC on over the unpacked bytes it delivers.
 * The read that reaches the end compares it with the expected value, so content is confirmed only
 * once reading has reached the end. After that reads return 0, while a failure is remembered and
 * makes every later read fail.
 */
#include <algorithm>

#include "zip/crc32.hpp"
#include "zip/zip_reader.hpp"

namespace document::zip {

namespace {

// Packed bytes are read from the file this many at a time.
constexpr std::size_t kInputBuffer = 8192;

}  // namespace

EntryStream::EntryStream(ByteSource source, std::uint64_t data_at, const EntryFacts& facts,
                         std::unique_ptr<Decoder> decoder)
    : source_(source), next_(data_at), left_(facts.packed_size), expected_crc_(facts.crc32),
      decoder_(std::move(decoder)) {
    // Only packed entries need the buffer; stored bytes go directly into the caller's.
    if (decoder_) input_.resize(kInputBuffer);
}

EntryStream::EntryStream(EntryStream&&) noexcept = default;
EntryStream& EntryStream::operator=(EntryStream&&) noexcept = default;
EntryStream::~EntryStream() = default;

ZipResult<std::size_t> EntryStream::read(std::span<std::uint8_t> out) {
    if (failed_) return archive_error("the entry's content could not be read");
    if (ended_) return 0;
    auto got = decoder_ ? read_packed(out) : read_stored(out);
    // Set on any error, since the position, decoder and CRC may then no longer agree.
    failed_ = !got;
    return got;
}

ZipResult<std::size_t> EntryStream::read_stored(std::span<std::uint8_t> out) {
    const std::size_t n = std::size_t(std::min<std::uint64_t>(out.size(), left_));
    if (auto read = source_.read_at(next_, out.first(n)); !read) return tl::make_unexpected(read.error());
    crc_ = crc32_update(crc_, out.first(n));
    next_ += n;
    left_ -= n;
    // Checked in the same call that takes the last bytes, so a mismatch fails that read instead of
    // returning its bytes. An empty entry gets here on its first read.
    if (left_ == 0) {
        if (auto ended = end_content(); !ended) return tl::make_unexpected(ended.error());
    }
    return n;
}

ZipResult<std::size_t> EntryStream::read_packed(std::span<std::uint8_t> out) {
    std::size_t produced = 0;
    while (produced < out.size() && !ended_) {
        // Refills only once the decoder has taken all the buffered input: 10000 packed bytes come
        // as 8192 and then 1808.
        if (input_at_ == input_end_ && left_ > 0) {
            const std::size_t n = std::size_t(std::min<std::uint64_t>(input_.size(), left_));
            if (auto read = source_.read_at(next_, std::span(input_).first(n)); !read) {
                return tl::make_unexpected(read.error());
            }
            next_ += n;
            left_ -= n;
            input_at_ = 0;
            input_end_ = n;
        }
        const auto in = std::span<const std::uint8_t>(input_).subspan(input_at_, input_end_ - input_at_);
        // The input may be empty when no packed bytes are left, as the decoder can still hold
        // output to give.
        auto step = decoder_->decode(in, out.subspan(produced), left_ == 0);
        if (!step) return tl::make_unexpected(step.error());
        // There is room for output here, so a step without any progress would repeat for ever; it
        // is taken as missing data.
        if (step->consumed == 0 && step->produced == 0 && !step->ended) {
            return archive_error("the entry's packed data ends early");
        }
        input_at_ += step->consumed;
        produced += step->produced;
        ended_ = step->ended;
    }
    crc_ = crc32_update(crc_, out.first(produced));
    if (ended_) {
        if (auto ended = end_content(); !ended) return tl::make_unexpected(ended.error());
    }
    return produced;
}

ZipResult<void> EntryStream::end_content() {
    ended_ = true;
    if (crc_ != expected_crc_) return archive_error("the entry's CRC-32 does not match its content");
    return {};
}

}  // namespace document::zip
