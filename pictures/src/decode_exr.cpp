// OpenEXR through the OpenEXR 3 library, read from memory into 32-bit float RGB(A) on the
// library's threads. The library's exceptions stay inside this file.

#include <algorithm>
#include <cstring>
#include <thread>

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfInputFile.h>
#include <ImfThreading.h>

#include "image_decoder.hpp"

namespace pictures {

namespace {

class MemoryStream final : public Imf::IStream {
public:
    explicit MemoryStream(std::span<const std::uint8_t> bytes) : Imf::IStream("memory"), bytes_(bytes) {}

    bool isMemoryMapped() const override { return true; }
    char* readMemoryMapped(int n) override {
        char* at = const_cast<char*>(reinterpret_cast<const char*>(bytes_.data() + take(n)));
        return at;
    }
    bool read(char c[], int n) override {
        std::memcpy(c, bytes_.data() + take(n), std::size_t(n));
        return at_ < bytes_.size();
    }
    std::uint64_t tellg() override { return at_; }
    void seekg(std::uint64_t pos) override { at_ = pos; }

private:
    std::uint64_t take(int n) {
        if (n < 0 || at_ > bytes_.size() || bytes_.size() - at_ < std::uint64_t(n)) {
            throw std::runtime_error("unexpected end of file");
        }
        const std::uint64_t start = at_;
        at_ += std::uint64_t(n);
        return start;
    }

    std::span<const std::uint8_t> bytes_;
    std::uint64_t at_ = 0;
};

CodecError failed(const char* what) { return {CodecError::Kind::Decoding, what}; }

// Blocks of lines decode on the library's pool of threads, sized to the machine once
// unless the program has sized it already; each block lands in its own rows, so the
// picture is the same whatever the count.
int decoding_threads() {
    static const int threads = [] {
        if (Imf::globalThreadCount() == 0) {
            Imf::setGlobalThreadCount(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
        }
        return Imf::globalThreadCount();
    }();
    return threads;
}

class ExrDecoder final : public ImageDecoder {
public:
    ExrDecoder(std::unique_ptr<MemoryStream> stream, std::unique_ptr<Imf::InputFile> file)
        : stream_(std::move(stream)), file_(std::move(file)) {
        const Imath::Box2i& dw = file_->header().dataWindow();
        width_ = std::uint64_t(std::int64_t(dw.max.x) - dw.min.x + 1);
        height_ = std::uint64_t(std::int64_t(dw.max.y) - dw.min.y + 1);
        const Imf::ChannelList& channels = file_->header().channels();
        alpha_ = channels.findChannel("A") != nullptr;
        luminance_ = channels.findChannel("R") == nullptr && channels.findChannel("Y") != nullptr;
    }

    std::uint64_t width() const override { return width_; }
    std::uint64_t height() const override { return height_; }
    ColorType color_type() const override { return alpha_ ? ColorType::Rgba32F : ColorType::Rgb32F; }

    tl::expected<void, CodecError> decode(SampleBuffer& samples) override {
        float* out = samples_of<float>(samples);
        const std::size_t channels = alpha_ ? 4 : 3;
        const Imath::Box2i& dw = file_->header().dataWindow();
        const std::size_t x_stride = channels * sizeof(float), y_stride = x_stride * width_;
        Imf::FrameBuffer frame;
        static constexpr const char* kNames[4] = {"R", "G", "B", "A"};
        for (std::size_t c = 0; c < channels; ++c) {
            const char* name = luminance_ && c < 3 ? "Y" : kNames[c];
            if (luminance_ && c > 0 && c < 3) continue;
            frame.insert(name, Imf::Slice::Make(Imf::FLOAT, out + c, dw, x_stride, y_stride, 1, 1, c == 3 ? 1.0 : 0.0));
        }
        try {
            file_->setFrameBuffer(frame);
            file_->readPixels(dw.min.y, dw.max.y);
        } catch (const std::exception& e) {
            return tl::unexpected(failed(e.what()));
        }
        if (luminance_) {
            for (std::size_t i = 0; i < samples.size(); i += channels) out[i + 1] = out[i + 2] = out[i];
        }
        return {};
    }

private:
    std::unique_ptr<MemoryStream> stream_;
    std::unique_ptr<Imf::InputFile> file_;
    std::uint64_t width_ = 0, height_ = 0;
    bool alpha_ = false, luminance_ = false;
};

}  // namespace

DecoderResult make_exr_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    try {
        auto stream = std::make_unique<MemoryStream>(bytes);
        auto file = std::make_unique<Imf::InputFile>(*stream, decoding_threads());
        const Imath::Box2i& dw = file->header().dataWindow();
        if (dw.max.x < dw.min.x || dw.max.y < dw.min.y) return tl::unexpected(failed("the data window is empty"));
        auto decoder = std::make_unique<ExrDecoder>(std::move(stream), std::move(file));
        if (auto fits = check_decoder_size(decoder->width(), decoder->height(), 16, limits); !fits) {
            return tl::unexpected(fits.error());
        }
        return decoder;
    } catch (const std::exception& e) {
        return tl::unexpected(failed(e.what()));
    }
}

}  // namespace pictures
