/*
 * Decodes one video track with FFmpeg and hands out its frames one at a time. open_frame_reader
 * picks the track, opens the decoder and passes both to the reader; next_frame then takes frames
 * from the decoder and feeds it packets whenever it runs dry. A seek lands at or before the wanted
 * time, and the frames that end too early are dropped on the way. Sizes are checked at opening and
 * again on each frame kept.
 */
#include "ffmpeg/ffmpeg_frame_reader.hpp"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "ffmpeg/frame_planes.hpp"
#include "ffmpeg/handles.hpp"
#include "ffmpeg/stream_tracks.hpp"
#include "media-core/probe.hpp"

namespace media_core::ffmpeg {

namespace {

// Unknown colours get the usual ones of the frame height: BT.601 and SMPTE C below 720
// lines, BT.709 from 720 on.
VideoInfo video_info(const VideoTrackInfo& track) {
    VideoInfo info;
    info.width = track.width;
    info.height = track.height;
    info.frame_rate = track.frame_rate;
    // Matrix, primaries and transfer are filled in one by one, so a value the track does state is
    // kept. A 576-line track with only its matrix known keeps that matrix and gets SMPTE C
    // primaries.
    const bool small = track.height < 720;
    ColorMatrix matrix = track.color.matrix;
    if (matrix == ColorMatrix::Unknown) matrix = small ? ColorMatrix::Bt601 : ColorMatrix::Bt709;
    ColorPrimaries primaries = track.color.primaries;
    if (primaries == ColorPrimaries::Unknown) primaries = small ? ColorPrimaries::SmpteC : ColorPrimaries::Bt709;
    TransferFunction transfer = track.color.transfer;
    if (transfer == TransferFunction::Unknown) transfer = TransferFunction::Bt709;
    info.matrix = std::uint8_t(matrix);
    info.primaries = std::uint8_t(primaries);
    info.transfer = std::uint8_t(transfer);
    return info;
}

class FfmpegFrameReader final : public FrameReader {
public:
    // `stream` belongs to the context inside `input`. Moving the handle leaves that context where
    // it is, so the reference stays good while the index and time base are copied.
    FfmpegFrameReader(MediaFile file, FormatInput input, const AVStream& stream, AVCodecContext* codec, VideoInfo info,
                      const MediaLimits& limits)
        : file_(std::move(file)), input_(std::move(input)), stream_index_(stream.index), time_base_(stream.time_base),
          codec_(codec), packet_(av_packet_alloc()), frame_(av_frame_alloc()), info_(info), limits_(limits),
          frame_duration_(frame_duration_of(info.frame_rate)) {}

    // Must be asked before the first read, as the constructor cannot report a failed allocation
    // itself.
    bool allocated() const { return packet_ && frame_; }

    tl::expected<void, MediaError> seek(const Rational& target) override {
        const Rational start = seek_start(target, info_.frame_rate, frame_duration_);
        // The start in stream ticks, rounded down.
        const Wide ticks = Wide(start.num) * time_base_.den / (Wide(start.den) * time_base_.num);
        // With a time base of 1/90000, a start of 3/2 gives 3 * 90000 / 2 = 135000 ticks; a result
        // too large for FFmpeg's 64-bit timestamp is held at the maximum.
        const std::int64_t ts = ticks > INT64_MAX ? INT64_MAX : std::int64_t(ticks);
        if (const int r = av_seek_frame(input_.get(), stream_index_, ts, AVSEEK_FLAG_BACKWARD); r < 0)
            return tl::unexpected(decode_failed(error_text(r)));
        // Drops the frames held from the old position and ends a drain begun at the end of the
        // file, so reading can go on after a seek back.
        avcodec_flush_buffers(codec_.get());
        skip_before_ = start;
        started_ = true;
        return {};
    }

    tl::expected<std::optional<DecodedFrame>, MediaError> next_frame() override {
        // The first read without a seek starts from a default target, which also sets the skip
        // limit.
        if (!started_)
            if (auto s = seek({}); !s) return tl::unexpected(std::move(s.error()));
        // Ends with a frame, an error or the end of the stream. A frame that take_frame passes
        // over only starts another round, so an empty result always means the end.
        for (;;) {
            const int received = avcodec_receive_frame(codec_.get(), frame_.get());
            if (received == 0) {
                auto frame = take_frame();
                av_frame_unref(frame_.get());
                if (!frame) return tl::unexpected(std::move(frame.error()));
                if (*frame) return frame;
                continue;
            }
            if (received == AVERROR_EOF) return std::optional<DecodedFrame>();
            if (received != AVERROR(EAGAIN)) return tl::unexpected(decode_failed(error_text(received)));
            // Reached only when the decoder has asked for more input, which is why feed can send a
            // packet without first taking frames out.
            if (auto fed = feed(); !fed) return tl::unexpected(std::move(fed.error()));
        }
    }

    Rational frame_duration() const override { return frame_duration_; }

private:
    // One packet of the track into the decoder, or the end of the input.
    tl::expected<void, MediaError> feed() {
        for (;;) {
            const int r = av_read_frame(input_.get(), packet_.get());
            if (r < 0) {
                if (r != AVERROR_EOF) return tl::unexpected(decode_failed(error_text(r)));
                avcodec_send_packet(codec_.get(), nullptr);  // drain what the decoder holds
                // Success here means the drain has begun, not that frames are finished: next_frame
                // goes on receiving until the decoder itself reports the end.
                return {};
            }
            const bool ours = packet_->stream_index == stream_index_;
            const int sent = ours ? avcodec_send_packet(codec_.get(), packet_.get()) : 0;
            // The packet is reused for each read, so its data is let go whether or not it belonged
            // to this track.
            av_packet_unref(packet_.get());
            // A damaged packet is passed over; the decoder picks up at the next good one.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA)
                return tl::unexpected(decode_failed(error_text(sent)));
            if (ours) return {};
        }
    }

    // The received frame, or none when it has no time or ends before the seek start.
    tl::expected<std::optional<DecodedFrame>, MediaError> take_frame() {
        const AVFrame& f = *frame_;
        if (f.best_effort_timestamp == AV_NOPTS_VALUE) return std::optional<DecodedFrame>();
        DecodedFrame out;
        out.start = stream_time(f.best_effort_timestamp, time_base_);
        out.duration = frame_duration_;
        // The stream's own duration wins over the one from the frame rate, unless it is missing or
        // comes out below one unit of the fraction.
        if (f.pkt_duration > 0) {
            const Rational d = stream_time(f.pkt_duration, time_base_);
            if (d.num >= 1) out.duration = d;
        }
        // A frame is kept when any part of it lies after the start. At 25 frames a second and a
        // start of 1 s, the frame at 0.96 s ends exactly at 1 s and is dropped, while the one at 1
        // s is kept.
        if (out.start + out.duration <= skip_before_) return std::optional<DecodedFrame>();
        // A stream may change its size after the first frames.
        if (auto ok = check_frame_size(limits_, std::uint32_t(f.width), std::uint32_t(f.height)); !ok)
            return tl::unexpected(std::move(ok.error()));
        out.full_range = frame_full_range(f);
        auto planes = planes_.copy(f, out.full_range, info_.matrix);
        if (!planes) return tl::unexpected(std::move(planes.error()));
        out.planes = std::move(*planes);
        out.matrix = info_.matrix;
        out.primaries = info_.primaries;
        out.transfer = info_.transfer;
        out.width = std::uint32_t(f.width);
        out.height = std::uint32_t(f.height);
        return std::optional<DecodedFrame>(std::move(out));
    }

    // Members are destroyed from the last to the first, so the decoder goes before the demuxer and
    // the demuxer before the file it reads.
    MediaFile file_;
    FormatInput input_;
    int stream_index_;
    AVRational time_base_;
    Codec codec_;
    Packet packet_;
    Frame frame_;
    FramePlanes planes_;
    VideoInfo info_;
    MediaLimits limits_;
    Rational frame_duration_;
    Rational skip_before_;
    bool started_ = false;
};

// The list must not be empty; open_frame_reader turns that case away before calling.
const AVStream* chosen_track(const std::vector<const AVStream*>& video) {
    for (const AVStream* s : video)
        if (s->disposition & AV_DISPOSITION_DEFAULT) return s;
    return video.front();
}

}  // namespace

tl::expected<std::unique_ptr<FrameReader>, MediaError> open_frame_reader(MediaFile file, const MediaLimits& limits) {
    auto input = open_format_input(file);
    if (!input) return tl::unexpected(std::move(input.error()));
    const auto video = streams_of_type(**input, AVMEDIA_TYPE_VIDEO);
    if (video.empty()) return tl::unexpected(unsupported("the file has no picture the system can read"));
    const AVStream& stream = *chosen_track(video);
    const VideoTrackInfo track = read_video_track(stream);
    if (auto ok = check_frame_size(limits, track.width, track.height); !ok)
        return tl::unexpected(std::move(ok.error()));

    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!decoder)
        return tl::unexpected(
            MediaError::of(MediaError::Kind::CodecUnavailable, avcodec_get_name(stream.codecpar->codec_id)));
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    if (!codec) return tl::unexpected(decode_failed("out of memory"));
    // Takes ownership at once, so every early return below frees the decoder context.
    Codec owned(codec);
    if (avcodec_parameters_to_context(codec, stream.codecpar) < 0)
        return tl::unexpected(decode_failed("the system decoder refused the requested picture format"));
    // Zero lets FFmpeg choose the number of threads.
    codec->thread_count = 0;
    codec->pkt_timebase = stream.time_base;
    // The decoder applies the pixel limit itself, before it allocates a picture. The clamp keeps a
    // huge limit from turning negative in the signed field.
    codec->max_pixels = std::int64_t(std::min<std::uint64_t>(limits.max_pixels, INT64_MAX));
    if (const int r = avcodec_open2(codec, decoder, nullptr); r < 0)
        return tl::unexpected(decode_failed(error_text(r)));

    auto reader = std::make_unique<FfmpegFrameReader>(std::move(file), std::move(*input), stream, owned.release(),
                                                      video_info(track), limits);
    if (!reader->allocated()) return tl::unexpected(decode_failed("out of memory"));
    return std::unique_ptr<FrameReader>(std::move(reader));
}

}  // namespace media_core::ffmpeg
