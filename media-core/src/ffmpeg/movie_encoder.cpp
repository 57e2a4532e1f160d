/*
 * Encodes BGRA pictures and interleaved float sound into a movie file through FFmpeg. open builds
 * the muxer, the encoders and the picture converter and writes the header; add_frame and add_sound
 * convert their input, send it and at once pass the finished packets to the muxer; finish empties
 * the encoders and writes the trailer. The analysis run of a two-pass encode takes the same path
 * but writes into a muxer without output. State holds all that these steps share.
 */
#include "movie_encoder.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "descriptor_io.hpp"
#include "encoder_names.hpp"
#include "format_input.hpp"
#include "handles.hpp"

namespace media_core::ffmpeg {

namespace {

// Samples per channel in one frame when the encoder names no frame size of its own, as with PCM.
constexpr int kPcmChunk = 1024;

MediaError encode_error(std::string_view what, int code) {
    return MediaError::of(MediaError::Kind::Encode, fmt::format("{} ({})", what, error_text(code)));
}

const char* muxer_name(MovieContainer container) {
    switch (container) {
        case MovieContainer::QuickTime: return "mov";
        case MovieContainer::M4a: return "ipod";
        case MovieContainer::Mpeg4: break;
    }
    return "mp4";
}

// The converter and the picture frame both take their format from this choice, so they agree with
// the encoder.
AVPixelFormat encoder_pixels(VideoCodec codec) {
    switch (codec) {
        case VideoCodec::ProRes4444: return AV_PIX_FMT_YUVA444P10LE;
        case VideoCodec::ProRes422:
        case VideoCodec::ProRes422Hq:
        case VideoCodec::ProRes422Lt:
        case VideoCodec::ProRes422Proxy: return AV_PIX_FMT_YUV422P10LE;
        case VideoCodec::Jpeg: return AV_PIX_FMT_YUVJ420P;
        default: return AV_PIX_FMT_YUV420P;
    }
}

// Rate control: a bit rate, or the quality as a constant rate factor or JPEG scale.
void set_quality(AVCodecContext* ctx, const MovieSettings& s) {
    const bool x26x = s.codec == VideoCodec::H264 || s.codec == VideoCodec::Hevc;
    if (s.codec == VideoCodec::Jpeg) {
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        // Maps quality 0 to 1 onto a JPEG scale of 31 down to 1, in FFmpeg's lambda units: quality
        // 0.5 gives 1 + 0.5 * 30 = 16, times FF_QP2LAMBDA.
        ctx->global_quality = int(std::lround((1.0 + (1.0 - s.quality) * 30.0) * FF_QP2LAMBDA));
    } else if (x26x && s.mode == VideoMode::AverageBitRate) {
        ctx->bit_rate = std::int64_t(s.video_kbps) * 1000;
    } else if (x26x) {
        // The rate factor runs the other way from quality, lower being better: quality 0.5 gives
        // 51 * 0.5 = 25.5, rounded to 26.
        av_opt_set_double(ctx->priv_data, "crf", std::round(51.0 * (1.0 - std::clamp(s.quality, 0.0f, 1.0f))), 0);
    }
    if (s.codec == VideoCodec::H264) av_opt_set(ctx->priv_data, "profile", "high", 0);
}

// The run's part in two passes. The statistics path goes to each encoder as one whole value,
// never inside an option string it would split.
void set_pass(AVCodecContext* ctx, const MovieSettings& s, const EncodePass& pass) {
    const bool analysis = pass.role == EncodePass::Role::Analysis;
    if (pass.role != EncodePass::Role::Only) ctx->flags |= analysis ? AV_CODEC_FLAG_PASS1 : AV_CODEC_FLAG_PASS2;
    if (s.codec == VideoCodec::H264 && pass.role != EncodePass::Role::Only) {
        av_opt_set(ctx->priv_data, "stats", pass.stats.c_str(), 0);
    }
    // The rest is for HEVC alone, whose encoder takes pass and statistics path through its own
    // parameter dictionary and not through the option used above for H.264.
    if (s.codec != VideoCodec::Hevc) return;
    AVDictionary* params = nullptr;
    av_dict_set(&params, "log-level", "error", 0);
    // A single run gets only the log level; neither a pass number nor a statistics path is set.
    if (pass.role != EncodePass::Role::Only) {
        av_dict_set(&params, "pass", analysis ? "1" : "2", 0);
        av_dict_set(&params, "stats", pass.stats.c_str(), 0);
    }
    av_opt_set_dict_val(ctx->priv_data, "x265-params", params, 0);
    // The option keeps its own copy, so the dictionary is freed here.
    av_dict_free(&params);
}

// BGRA rows to the encoder's pixels, the rows shared out over every processor.
tl::expected<Scaler, MediaError> picture_converter(const AVCodecContext& v, bool jpeg) {
    // Built by options rather than by the short constructor, because the thread count has to be
    // set before the context is initialised.
    Scaler scale(sws_alloc_context());
    if (!scale) return tl::unexpected(encode_error("memory", AVERROR(ENOMEM)));
    SwsContext* c = scale.get();
    av_opt_set_int(c, "srcw", v.width, 0);
    av_opt_set_int(c, "srch", v.height, 0);
    av_opt_set_int(c, "src_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(c, "dstw", v.width, 0);
    av_opt_set_int(c, "dsth", v.height, 0);
    av_opt_set_int(c, "dst_format", v.pix_fmt, 0);
    av_opt_set_int(c, "sws_flags", SWS_BICUBIC, 0);
    av_opt_set_int(c, "threads", 0, 0);  // as many as the processors we may run on
    if (int rc = sws_init_context(c, nullptr, nullptr); rc < 0)
        return tl::unexpected(encode_error("picture conversion", rc));
    const int* matrix = sws_getCoefficients(jpeg ? SWS_CS_ITU601 : SWS_CS_ITU709);
    // The source is full-range RGB. JPEG output stays full range, while video output is squeezed
    // into the limited range that the encoder context declares.
    sws_setColorspaceDetails(c, matrix, 1, matrix, jpeg ? 1 : 0, 0, 1 << 16, 1 << 16);
    return scale;
}

// The caller keeps its rows; the converter only borrows them for one frame.
void leave_rows(void*, std::uint8_t*) {}

}  // namespace

// Only an average bit rate gains from a first look at the whole movie; a run by constant quality
// or with a rate of zero gets a single pass.
bool encodes_in_two_passes(const MovieSettings& s) {
    return (s.codec == VideoCodec::H264 || s.codec == VideoCodec::Hevc) && s.mode == VideoMode::AverageBitRate &&
           s.video_kbps > 0;
}

struct MovieEncoder::State {
    // route_reopens_to keeps the address of this field. State lives on the heap behind a
    // unique_ptr, so moving a MovieEncoder does not move it.
    int fd;
    FormatOutput output;
    // Declared after `output` and so destroyed before it, which is why the destructor first clears
    // the muxer's pointer to it.
    DescriptorIo io;
    Codec video, sound;
    AVStream* video_stream = nullptr;
    AVStream* sound_stream = nullptr;
    Scaler scale;
    Frame source, picture, samples;  // source: the caller's BGRA rows, borrowed per frame
    Packet packet{av_packet_alloc()};
    // Between calls to add_sound it holds less than one chunk.
    std::vector<float> pending;  // interleaved sound not yet in an encoder frame
    // Counts samples per channel already sent, which is the time in the sound encoder's base of 1
    // / sample rate.
    std::int64_t sound_pts = 0;
    bool header_written = false;

    // Takes every packet the encoder has ready. Wanting more input and having reached the end both
    // count as success.
    tl::expected<void, MediaError> drain(AVCodecContext* ctx, AVStream* stream) {
        for (;;) {
            const int rc = avcodec_receive_packet(ctx, packet.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return {};
            if (rc < 0) return tl::unexpected(encode_error("encoding", rc));
            // Has to come before the rescaling, while 1 still means one frame in the encoder's
            // time base.
            if (ctx == video.get() && packet->duration == 0) packet->duration = 1;  // one frame, so the last counts
            // Writing the header may change a stream's time base, so the stream's current one is
            // read here. At 25 frames a second and a stream base of 1/12800, frame 3 becomes 3 *
            // 12800 / 25 = 1536.
            av_packet_rescale_ts(packet.get(), ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, ready for the
            // next round.
            const int wrote = av_interleaved_write_frame(output.get(), packet.get());
            if (wrote < 0) return tl::unexpected(encode_error("writing the file", wrote));
        }
    }

    // A null frame tells the encoder that no more input follows, and the drain then collects what
    // it still held. Draining after each send also leaves the encoder room for the next frame.
    tl::expected<void, MediaError> send(AVCodecContext* ctx, AVStream* stream, AVFrame* frame) {
        const int rc = avcodec_send_frame(ctx, frame);
        if (rc < 0) return tl::unexpected(encode_error("encoding", rc));
        return drain(ctx, stream);
    }

    // Sends the first `frames` samples of each channel from `pending`, which must hold at least
    // that many.
    tl::expected<void, MediaError> send_sound(std::size_t frames) {
        const int channels = sound->ch_layout.nb_channels;
        samples->nb_samples = int(frames);
        // The buffer size follows from the sample count, format and channel layout, so all three
        // must be set before this call.
        if (int rc = av_frame_get_buffer(samples.get(), 0); rc < 0) {
            return tl::unexpected(encode_error("sound buffer", rc));
        }
        const float* in = pending.data();
        if (sound->sample_fmt == AV_SAMPLE_FMT_FLTP) {
            for (int c = 0; c < channels; ++c) {
                auto* plane = reinterpret_cast<float*>(samples->data[c]);
                // AAC wants one plane per channel: with two channels, sample 3 of the right one is
                // read from in[3 * 2 + 1] = in[7].
                for (std::size_t i = 0; i < frames; ++i) plane[i] = in[i * std::size_t(channels) + std::size_t(c)];
            }
        } else if (sound->sample_fmt == AV_SAMPLE_FMT_S16) {
            auto* out = reinterpret_cast<std::int16_t*>(samples->data[0]);
            for (std::size_t i = 0; i < frames * std::size_t(channels); ++i) {
                // Clamping first keeps loud input from wrapping around: 1.5 becomes 32767, and
                // -1.0 becomes -32767.
                out[i] = std::int16_t(std::lround(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f));
            }
        } else {
            auto* out = reinterpret_cast<std::int32_t*>(samples->data[0]);
            for (std::size_t i = 0; i < frames * std::size_t(channels); ++i) {
                // The 24-bit encoder reads its sample from the upper bits of a 32-bit integer,
                // hence the factor of 256. Full scale gives 8388607 * 256 = 2147483392, which
                // still fits.
                out[i] = std::int32_t(std::lround(double(std::clamp(in[i], -1.0f, 1.0f)) * 8388607.0)) * 256;
            }
        }
        samples->pts = sound_pts;
        sound_pts += std::int64_t(frames);
        pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(frames * std::size_t(channels)));
        auto sent = send(sound.get(), sound_stream, samples.get());
        // Lets go of the buffer, which the encoder may still hold, so the next chunk gets a fresh
        // one. This also resets the frame's fields, so format, rate and layout are set again
        // below.
        av_frame_unref(samples.get());
        samples->format = sound->sample_fmt;
        samples->sample_rate = sound->sample_rate;
        av_channel_layout_copy(&samples->ch_layout, &sound->ch_layout);
        return sent;
    }
};

MovieEncoder::MovieEncoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
MovieEncoder::MovieEncoder(MovieEncoder&&) noexcept = default;
MovieEncoder::~MovieEncoder() {
    // A moved-from encoder has no state, hence the first test.
    if (state_ && state_->output) state_->output->pb = nullptr;
}

// The descriptor stays the caller's and must remain open as long as the encoder. With
// `optimize_for_network` it must be readable too, since the finished file is read back.
tl::expected<MovieEncoder, MediaError> MovieEncoder::open(const MovieSettings& s, int fd, bool with_video,
                                                          std::uint32_t channels, const EncodePass& pass) {
    quiet_library();
    auto st = std::make_unique<State>();
    st->fd = fd;
    const bool analysis = pass.role == EncodePass::Role::Analysis;
    AVFormatContext* raw = nullptr;
    // The analysis run's packets are dropped by the muxer that writes nothing.
    const char* muxer = analysis ? "null" : muxer_name(s.container);
    // No file name is given, as output goes through the descriptor context attached below.
    if (int rc = avformat_alloc_output_context2(&raw, nullptr, muxer, nullptr); rc < 0) {
        return tl::unexpected(encode_error("the container", rc));
    }
    st->output.reset(raw);
    if (!st->packet) return tl::unexpected(encode_error("memory", AVERROR(ENOMEM)));
    // The null muxer needs no output, so the analysis run leaves `io` empty and never touches the
    // descriptor; finish relies on that.
    if (!analysis) {
        st->io = descriptor_io(fd, true);
        if (!st->io) return tl::unexpected(encode_error("memory", AVERROR(ENOMEM)));
        st->output->pb = st->io.get();
        // Tells FFmpeg that the I/O context is ours, so it does not close it.
        st->output->flags |= AVFMT_FLAG_CUSTOM_IO;
        route_reopens_to(st->output.get(), &st->fd);
    }
    // Some containers keep codec headers once for the whole file and not in the packets. The
    // encoders must know this before they are opened.
    const bool global_header = (st->output->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    if (with_video) {
        const auto name = video_encoder(s.codec);
        const AVCodec* codec = name ? avcodec_find_encoder_by_name(std::string(name->name).c_str()) : nullptr;
        if (!codec) {
            return tl::unexpected(
                MediaError::of(MediaError::Kind::CodecUnavailable, "this system cannot encode the chosen format"));
        }
        st->video.reset(avcodec_alloc_context3(codec));
        AVCodecContext* v = st->video.get();
        v->width = int(s.width);
        v->height = int(s.height);
        // One tick is one frame, so a frame's index serves as its timestamp. A rate of 30000/1001
        // gives a base of 1001/30000.
        v->time_base = AVRational{int(s.rate_den), int(s.rate_num)};
        v->framerate = AVRational{int(s.rate_num), int(s.rate_den)};
        v->pix_fmt = encoder_pixels(s.codec);
        // Turns seconds into frames: 2 s at 30000/1001 is 59.94, rounded to 60. The lower bound of
        // 1 covers intervals shorter than a frame.
        v->gop_size = std::max(1, int(std::lround(double(s.keyframe_interval) * s.rate_num / s.rate_den)));
        // BT.709 throughout, but JPEG decoders read every JPEG with the BT.601 matrix.
        const bool jpeg = s.codec == VideoCodec::Jpeg;
        v->color_primaries = AVCOL_PRI_BT709;
        v->color_trc = AVCOL_TRC_BT709;
        v->colorspace = jpeg ? AVCOL_SPC_BT470BG : AVCOL_SPC_BT709;
        v->color_range = jpeg ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
        if (global_header) v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (!name->profile.empty()) av_opt_set(v->priv_data, "profile", std::string(name->profile).c_str(), 0);
        // Quality and pass settings are encoder options and take effect only when set before
        // avcodec_open2.
        set_quality(v, s);
        set_pass(v, s, pass);
        if (int rc = avcodec_open2(v, codec, nullptr); rc < 0) return tl::unexpected(encode_error("video encoder", rc));
        st->video_stream = avformat_new_stream(st->output.get(), nullptr);
        if (!st->video_stream) return tl::unexpected(encode_error("video stream", AVERROR(ENOMEM)));
        // Copied after opening, because the encoder fills in its header data only then.
        avcodec_parameters_from_context(st->video_stream->codecpar, v);
        // Parameter sets in the sample description, the tag players expect of HEVC.
        if (v->codec_id == AV_CODEC_ID_HEVC) st->video_stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
        st->video_stream->time_base = v->time_base;
        st->picture.reset(av_frame_alloc());
        st->picture->format = v->pix_fmt;
        st->picture->width = v->width;
        st->picture->height = v->height;
        // ProRes writes each frame's own colour description into its header.
        st->picture->color_primaries = v->color_primaries;
        st->picture->color_trc = v->color_trc;
        st->picture->colorspace = v->colorspace;
        st->picture->color_range = v->color_range;
        if (int rc = av_frame_get_buffer(st->picture.get(), 0); rc < 0) {
            return tl::unexpected(encode_error("picture buffer", rc));
        }
        auto scale = picture_converter(*v, jpeg);
        if (!scale) return tl::unexpected(std::move(scale.error()));
        st->scale = std::move(*scale);
        st->source.reset(av_frame_alloc());
        if (!st->source) return tl::unexpected(encode_error("memory", AVERROR(ENOMEM)));
        // Only format and size are set; add_frame attaches the pixel rows for each picture.
        st->source->format = AV_PIX_FMT_BGRA;
        st->source->width = v->width;
        st->source->height = v->height;
    }

    // Zero channels means a movie without sound: `sound` then stays empty and add_sound must not
    // be called.
    if (channels > 0) {
        const char* name = s.sound == SoundKind::Aac ? "aac" : s.pcm_bits == 16 ? "pcm_s16le" : "pcm_s24le";
        const AVCodec* codec = avcodec_find_encoder_by_name(name);
        if (!codec) {
            return tl::unexpected(MediaError::of(MediaError::Kind::CodecUnavailable,
                                                 "this system cannot encode the chosen sound format"));
        }
        st->sound.reset(avcodec_alloc_context3(codec));
        AVCodecContext* a = st->sound.get();
        a->sample_rate = int(s.sample_rate);
        // One tick is one sample per channel, which is how `sound_pts` counts.
        a->time_base = AVRational{1, int(s.sample_rate)};
        av_channel_layout_default(&a->ch_layout, int(channels));
        a->sample_fmt = s.sound == SoundKind::Aac ? AV_SAMPLE_FMT_FLTP
                        : s.pcm_bits == 16        ? AV_SAMPLE_FMT_S16
                                                  : AV_SAMPLE_FMT_S32;
        if (s.sound == SoundKind::Aac) a->bit_rate = aac_bits_per_second(s);
        if (global_header) a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (int rc = avcodec_open2(a, codec, nullptr); rc < 0) return tl::unexpected(encode_error("sound encoder", rc));
        st->sound_stream = avformat_new_stream(st->output.get(), nullptr);
        if (!st->sound_stream) return tl::unexpected(encode_error("sound stream", AVERROR(ENOMEM)));
        avcodec_parameters_from_context(st->sound_stream->codecpar, a);
        st->sound_stream->time_base = a->time_base;
        st->samples.reset(av_frame_alloc());
        st->samples->format = a->sample_fmt;
        st->samples->sample_rate = a->sample_rate;
        av_channel_layout_copy(&st->samples->ch_layout, &a->ch_layout);
    }

    AVDictionary* options = nullptr;
    // The index then moves to the front while the trailer is written. For that the muxer opens the
    // file a second time, which route_reopens_to turns into another context over the same
    // descriptor.
    if (s.optimize_for_network && !analysis) av_dict_set(&options, "movflags", "+faststart", 0);
    // Every stream has to exist by now, since the header describes them all.
    const int rc = avformat_write_header(st->output.get(), &options);
    av_dict_free(&options);
    if (rc < 0) return tl::unexpected(encode_error("the file header", rc));
    st->header_written = true;
    return MovieEncoder(std::move(st));
}

// Needs an encoder opened with video. The rows are read only during this call, and `index`, the
// frame's timestamp, should grow from call to call.
tl::expected<void, MediaError> MovieEncoder::add_frame(const std::uint8_t* bgra, std::size_t stride,
                                                       std::uint64_t index) {
    State& st = *state_;
    // The encoder may still hold the previous picture; in that case FFmpeg gives us a new buffer,
    // so the old one is not overwritten.
    if (int rc = av_frame_make_writable(st.picture.get()); rc < 0) {
        return tl::unexpected(encode_error("picture buffer", rc));
    }
    // Conversion by frames, not slices, is what runs on the converter's threads.
    AVFrame* in = st.source.get();
    in->data[0] = const_cast<std::uint8_t*>(bgra);
    in->linesize[0] = int(stride);
    // Wraps the caller's rows in a reference-counted buffer without copying them; leave_rows frees
    // nothing when the reference is dropped.
    in->buf[0] =
        av_buffer_create(in->data[0], stride * std::size_t(in->height), leave_rows, nullptr, AV_BUFFER_FLAG_READONLY);
    if (!in->buf[0]) return tl::unexpected(encode_error("memory", AVERROR(ENOMEM)));
    const int converted = sws_scale_frame(st.scale.get(), st.picture.get(), in);
    // Dropped before the result is tested, so a failed conversion does not keep the reference
    // either.
    av_buffer_unref(&in->buf[0]);
    if (converted < 0) return tl::unexpected(encode_error("picture conversion", converted));
    st.picture->pts = std::int64_t(index);
    return st.send(st.video.get(), st.video_stream, st.picture.get());
}

// Accepts any number of samples and sends them in chunks of the size the encoder wants. With a
// chunk of 1024, a first call with 2500 samples sends two and keeps 452.
tl::expected<void, MediaError> MovieEncoder::add_sound(const float* interleaved, std::size_t frames) {
    State& st = *state_;
    const auto channels = std::size_t(st.sound->ch_layout.nb_channels);
    st.pending.insert(st.pending.end(), interleaved, interleaved + frames * channels);
    const auto chunk = std::size_t(st.sound->frame_size > 0 ? st.sound->frame_size : kPcmChunk);
    while (st.pending.size() >= chunk * channels) {
        if (auto sent = st.send_sound(chunk); !sent) return sent;
    }
    return {};
}

// To be called once, after the last picture and sound, as the encoders take no more input after
// the closing null frame.
tl::expected<void, MediaError> MovieEncoder::finish() {
    State& st = *state_;
    if (st.sound) {
        const auto channels = std::size_t(st.sound->ch_layout.nb_channels);
        if (!st.pending.empty()) {
            // The last frame may be shorter than a chunk; it has to go before the null frame
            // below.
            if (auto sent = st.send_sound(st.pending.size() / channels); !sent) return sent;
        }
        if (auto sent = st.send(st.sound.get(), st.sound_stream, nullptr); !sent) return sent;
    }
    if (st.video) {
        if (auto sent = st.send(st.video.get(), st.video_stream, nullptr); !sent) return sent;
    }
    // Written only after both encoders are empty, as it also sends out the packets the muxer still
    // held for interleaving.
    if (int rc = av_write_trailer(st.output.get()); rc < 0)
        return tl::unexpected(encode_error("finishing the file", rc));
    if (!st.io) return {};
    avio_flush(st.io.get());
    // Writes are buffered, so a late failure, such as a full disk, may show only in the context's
    // error field after the flush.
    if (st.io->error < 0) return tl::unexpected(encode_error("writing the file", st.io->error));
    return {};
}

}  // namespace media_core::ffmpeg
