// Decoding whole pictures through the loader: a 6000 × 4000 JPEG and PNG and a 4096 × 4096
// OpenEXR of half floats, each against the bare library decode of the same bytes in the
// same run into a buffer it reuses (the loader adds sniffing, the limit checks, the
// metadata and a fresh zeroed buffer; the OpenEXR peer decodes on the calling thread
// alone, the loader on the library's threads). "Mpx/s" counts the loader's megapixels per
// second.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfInputFile.h>
#include <ImfOutputFile.h>
#include <ImfStdIO.h>
#include <benchmark/benchmark.h>
#include <png.h>
#include <turbojpeg.h>

#include "pictures/load_picture.hpp"
#include "pictures/sniff.hpp"
#include "support/paired.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A smooth picture with some grain, roughly what a photograph compresses like.
std::vector<std::uint8_t> photo(std::size_t w, std::size_t h, std::size_t channels) {
    std::vector<std::uint8_t> px(w * h * channels);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            // The grain is a fixed function of x and y, from 0 to 22, so every run encodes and
            // decodes the same picture.
            const std::size_t grain = (x * 2654435761u ^ y * 40503u) % 23;
            for (std::size_t c = 0; c < channels; ++c) {
                // Each channel has its own slope, and the sum wraps at 256, which leaves hard
                // edges in the gradients. At x = 24, y = 16 channel 0 gets 1 + 1 + grain and
                // channel 1 gets 2 + 0 + grain.
                px[(y * w + x) * channels + c] = std::uint8_t((x * (c + 1) / 24 + y / (16 + c) + grain) % 256);
            }
        }
    }
    return px;
}

Bytes jpeg_file(int w, int h) {
    const auto px = photo(std::size_t(w), std::size_t(h), 3);
    tjhandle t = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // With data null and size 0 the library allocates the output itself, so the bytes are copied
    // out before tjFree releases them. The pitch of 0 means tightly packed rows.
    tjCompress2(t, px.data(), w, 0, h, TJPF_RGB, &data, &size, TJSAMP_420, 90, 0);
    Bytes out(data, data + size);
    tjFree(data);
    tjDestroy(t);
    return out;
}

Bytes png_file(int w, int h) {
    const auto px = photo(std::size_t(w), std::size_t(h), 3);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w), image.height = png_uint_32(h), image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // A null buffer makes this call only report the length needed; the second call writes into a
    // buffer of that length and sets size to the bytes written, to which the vector is then cut.
    png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, nullptr);
    out.resize(size);
    return out;
}

Bytes exr_file(int w, int h) {
    const auto path = std::filesystem::temp_directory_path() / "picture_decode_bench.exr";
    {
        // The inner block makes the OutputFile's destructor finish and close the file before it is
        // read back below.
        std::vector<Imath::half> rgba(std::size_t(w) * std::size_t(h) * 4);
        // Values run from 0 to 4098 / 1024, about 4.0, so the picture also holds samples above 1.
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = Imath::half(float(i % 4099) / 1024.0f);
        Imf::Header header{w, h};
        const char* names[4] = {"R", "G", "B", "A"};
        for (const char* n : names) header.channels().insert(n, Imf::Channel(Imf::HALF));
        Imf::OutputFile file(path.c_str(), header);
        Imf::FrameBuffer frame;
        for (int c = 0; c < 4; ++c) {
            // Samples are interleaved: a half takes 2 bytes, so the same channel recurs every 8
            // bytes, and channel c starts c halves into the buffer.
            frame.insert(names[c],
                         Imf::Slice(Imf::HALF, reinterpret_cast<char*>(rgba.data() + c), 8, 8 * std::size_t(w)));
        }
        file.setFrameBuffer(frame);
        file.writePixels(h);
    }
    std::ifstream in(path, std::ios::binary);
    Bytes out((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    return out;
}

void load_against(benchmark::State& state, const Bytes& file, double pixels, const char* peer_name,
                  const std::function<void()>& peer) {
    bench::run_paired(
        state, peer_name,
        [&] {
            // The format is sniffed inside the lambda, so that work belongs to the loader's side
            // of the pair.
            auto loaded =
                pictures::load_picture(file, pictures::sniff_picture_format(file), pictures::default_picture_limits);
            if (!loaded) state.SkipWithError(loaded.error().display().c_str());
            benchmark::DoNotOptimize(loaded);
        },
        peer);
    // The total over all iterations is divided by the measured time: 6000 × 4000 is 24 Mpx, so 0.1
    // s per decode gives 240.
    state.counters["Mpx/s"] =
        benchmark::Counter(pixels * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void BM_DecodeJpeg(benchmark::State& state) {
    const int w = 6000, h = 4000;
    const Bytes file = jpeg_file(w, h);
    std::vector<std::uint8_t> out(std::size_t(w) * h * 3);
    tjhandle t = tjInitDecompress();
    load_against(state, file, double(w) * h, "turbojpeg", [&] {
        tjDecompress2(t, file.data(), file.size(), out.data(), w, 0, h, TJPF_RGB, TJFLAG_ACCURATEDCT);
        benchmark::DoNotOptimize(out.data());
    });
    // The peer lambda borrows the handle by reference, so it is destroyed only after load_against
    // has returned.
    tjDestroy(t);
}
BENCHMARK(BM_DecodeJpeg)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DecodePng(benchmark::State& state) {
    const int w = 6000, h = 4000;
    const Bytes file = png_file(w, h);
    std::vector<std::uint8_t> out(std::size_t(w) * h * 3);
    load_against(state, file, double(w) * h, "libpng", [&] {
        // Finishing a read releases the state behind the image, so each run begins with a zeroed
        // one.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, file.data(), file.size());
        // Beginning the read sets format from the file's header; the wanted layout must be set
        // after that and before the read is finished, and it has to match the three bytes per
        // pixel of out.
        image.format = PNG_FORMAT_RGB;
        png_image_finish_read(&image, nullptr, out.data(), 0, nullptr);
        benchmark::DoNotOptimize(out.data());
    });
}
BENCHMARK(BM_DecodePng)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DecodeExr(benchmark::State& state) {
    const int w = 4096, h = 4096;
    const Bytes file = exr_file(w, h);
    // Built from the iterator range, the string keeps the zero bytes of the binary file.
    const std::string text(file.begin(), file.end());
    std::vector<float> out(std::size_t(w) * h * 4);
    load_against(state, file, double(w) * h, "openexr_one_thread", [&] {
        // Reading moves the stream's position, so each run fills a new stream with a copy of the
        // file.
        Imf::StdISStream stream;
        stream.str(text);
        Imf::InputFile input(stream, 0);
        Imf::FrameBuffer frame;
        const char* names[4] = {"R", "G", "B", "A"};
        for (int c = 0; c < 4; ++c) {
            // The slices ask for FLOAT, so the library widens the file's halves while reading.
            // Four floats make the pixel stride 16 bytes, and a row of 4096 pixels takes 65536.
            frame.insert(names[c],
                         Imf::Slice(Imf::FLOAT, reinterpret_cast<char*>(out.data() + c), 16, 16 * std::size_t(w)));
        }
        input.setFrameBuffer(frame);
        // Both row bounds are inclusive, hence h - 1.
        input.readPixels(0, h - 1);
        benchmark::DoNotOptimize(out.data());
    });
}
BENCHMARK(BM_DecodeExr)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
