/*
 * Checks how a graphics device is opened, refused, lost and shared. The first tests need no GPU:
 * they cover error texts, the adapter policy and a library path that does not exist. The
 * `SoftwareDevice` tests open a real device on the software adapter and skip themselves where
 * there is none. The last two let two threads race for one result, first through a `DeviceCell`
 * and then through the process-wide `gpu_device`. The adapter policy, log sink and environment are
 * shared by the whole process, so a test that replaces the policy or the sink puts it back.
 */
#include "gpu/device.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "device_loss.hpp"
#include "expected_matchers.hpp"
#include "gpu/log.hpp"

using platform::testing::FailsWith;
using ::testing::StartsWith;

namespace gpu {
namespace {

// Settings that take the software adapter of this machine (llvmpipe over OpenGL ES).
DeviceSettings software_settings() {
    // The last argument 0 keeps a platform that the environment already names. It has to be set
    // before EGL picks its platform, hence before a device is opened.
    setenv("EGL_PLATFORM", "surfaceless", 0);
    DeviceSettings s;
    s.library_path = webgpu_library_path();
    s.software_adapter = true;
    return s;
}

// Collects log messages from construction to destruction, then puts the earlier sink back. The
// sink holds `this`, so the object must stay where it is while installed. The mutex lets messages
// arrive from other threads while a test reads.
class LogCapture {
public:
    LogCapture() {
        previous_ = set_log_sink([this](LogLevel, std::string_view, std::string_view m) {
            std::lock_guard lock(guard_);
            lines_.emplace_back(m);
        });
    }
    ~LogCapture() { set_log_sink(previous_); }
    // Returns a copy, so that the caller can look at the lines without the lock while more are
    // added.
    std::vector<std::string> lines() {
        std::lock_guard lock(guard_);
        return lines_;
    }

private:
    std::mutex guard_;
    std::vector<std::string> lines_;
    LogSink previous_;
};

TEST(GpuError, DisplayTexts) {
    struct Case {
        GpuError error;
        const char* text;
    };
    const Case cases[] = {
        {{GpuError::Kind::Off, {}}, "the GPU is turned off (CANVAS_GPU=off)"},
        {{GpuError::Kind::NoAdapter, "none"}, "no graphics adapter: none"},
        {{GpuError::Kind::Blocked, "policy"}, "graphics adapter blocked: policy"},
        {{GpuError::Kind::DeviceFailed, "lost"}, "graphics device failed: lost"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error.display(), c.text);
}

TEST(AdapterPolicy, SoftwareAdaptersReadBack) {
    AdapterDescription cpu;
    cpu.name = "llvmpipe";
    cpu.device_type = WGPUAdapterType_CPU;
    const AdapterVerdict soft = adapter_policy(cpu);
    EXPECT_EQ(soft.kind, AdapterVerdict::Kind::ReadBackOnly);
    EXPECT_EQ(soft.text, "llvmpipe is a software renderer");
    // Only the type changes: the copy is still called "llvmpipe" yet is accepted, which shows that
    // the policy goes by the device type and not by the name.
    AdapterDescription discrete = cpu;
    discrete.device_type = WGPUAdapterType_DiscreteGPU;
    EXPECT_EQ(adapter_policy(discrete).kind, AdapterVerdict::Kind::Accept);
}

TEST(OpenGpuDevice, OffOnlyForTheExactValue) {
    DeviceSettings s;
    s.canvas_gpu = "off";
    // The path cannot be loaded, which tells the two outcomes apart: "off" must be answered before
    // the library is tried, while the other values get as far as loading it and fail with
    // NoAdapter.
    s.library_path = "/nonexistent/libwebgpu.so";
    const DeviceResult off = open_gpu_device(s);
    ASSERT_THAT(off, FailsWith("the GPU is turned off (CANVAS_GPU=off)"));
    for (const char* value : {"OFF", "Off", "readback", ""}) {
        s.canvas_gpu = value;
        const DeviceResult other = open_gpu_device(s);
        ASSERT_FALSE(other);
        EXPECT_EQ(other.error().kind, GpuError::Kind::NoAdapter) << value;
    }
}

TEST(OpenGpuDevice, MissingLibraryIsNoAdapter) {
    DeviceSettings s;
    s.library_path = "/nonexistent/libwebgpu.so";
    const DeviceResult result = open_gpu_device(s);
    // The text after the colon comes from the dynamic loader and differs between systems, so only
    // the beginning is compared.
    EXPECT_THAT(result, FailsWith(StartsWith("no graphics adapter: the WebGPU library /nonexistent/libwebgpu.so "
                                             "could not be loaded: ")));
}

// Opens a new device for each test. A library that does not load and an adapter that is not found
// both skip the test, so test bodies may dereference `probe_` without checking it.
class SoftwareDevice : public ::testing::Test {
protected:
    void SetUp() override {
        if (!load_webgpu(webgpu_library_path()))
            GTEST_SKIP() << "no WebGPU library at " << webgpu_library_path() << " (run scripts/install-deps.sh)";
        probe_ = open_gpu_device(software_settings());
        if (!probe_) GTEST_SKIP() << "no software adapter here: " << probe_.error().display();
    }
    DeviceResult probe_;
};

// The library reports llvmpipe over OpenGL ES as an adapter of unknown type, so whether it
// counts as a software renderer depends on what the library says.
TEST_F(SoftwareDevice, ReadBackReasonAndInfoLine) {
    const GpuDevice& d = **probe_;
    const bool software = d.adapter().device_type == WGPUAdapterType_CPU;
    const std::string own = d.adapter().name + " is a software renderer";
    EXPECT_EQ(d.read_back_only(), software ? std::optional(own) : std::nullopt);
    EXPECT_FALSE(d.lost_reason());
    EXPECT_GE(d.limits().maxTextureDimension2D, 4096u);

    // Starts after `probe_` was opened, so the single line expected below belongs to the second
    // opening.
    LogCapture log;
    DeviceSettings s = software_settings();
    s.canvas_gpu = "readback";
    const DeviceResult again = open_gpu_device(s);
    ASSERT_TRUE(again);
    // The software reason takes precedence over the setting: with a CPU adapter the text stays
    // "... is a software renderer" even though `canvas_gpu` asks for reading back.
    const std::string reason = software ? own : "CANVAS_GPU=readback";
    EXPECT_EQ((*again)->read_back_only(), reason);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "gpu: " + d.adapter().name + " (OpenGLES, " + device_type_name(d.adapter().device_type) +
                            ", driver " + d.adapter().vendor + " " + d.adapter().driver_info +
                            "), read back only: " + reason);
}

TEST_F(SoftwareDevice, RefusedAdapterIsBlocked) {
    set_adapter_policy([](const AdapterDescription& a) {
        return AdapterVerdict{AdapterVerdict::Kind::Refuse, a.name + " is not wanted"};
    });
    const DeviceResult result = open_gpu_device(software_settings());
    // Restored before the assertion, because a failing ASSERT leaves the function and the refusing
    // policy would then block the devices of later tests.
    set_adapter_policy({});
    ASSERT_THAT(result, FailsWith("graphics adapter blocked: " + (*probe_)->adapter().name + " is not wanted"));
}

// A cell hands out the same device until that device is lost, and the next `get` opens a new one.
// The counter proves it: two calls before the loss open once, and the call after it makes two.
TEST_F(SoftwareDevice, LostDeviceIsOpenedAgainByTheCell) {
    int opened = 0;
    DeviceCell cell([&] {
        ++opened;
        return open_gpu_device(software_settings());
    });
    const DeviceResult first = cell.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(cell.get()->get(), first->get());
    // Starts after the first opening, so the loss is the first line captured and the info line of
    // the second opening can only follow it.
    LogCapture log;
    gpu::testing::lose_device(**first);
    ASSERT_TRUE((*first)->lost_reason());
    const DeviceResult second = cell.get();
    ASSERT_TRUE(second);
    EXPECT_NE(second->get(), first->get());
    EXPECT_FALSE((*second)->lost_reason());
    EXPECT_EQ(opened, 2);
    const auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 matches only at the start of the string, so this is a prefix test; the
    // rest of the message is left open.
    EXPECT_EQ(lines[0].rfind("gpu: device lost (Destroyed): ", 0), 0u) << lines[0];
}

// A thread with a GL context of its own (a toolkit's) that draws with the device.
TEST_F(SoftwareDevice, AUseGivesTheThreadItsOwnContextBack) {
    // RTLD_NOLOAD gives a handle only if EGL is already in the process. The test therefore works
    // on the same EGL as the device, whose current context it wants to observe.
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(egl, nullptr) << "the library loads EGL for OpenGL ES";
    using GetDisplay = void* (*)(unsigned, void*, const intptr_t*);
    using Initialize = unsigned (*)(void*, int*, int*);
    using BindApi = unsigned (*)(unsigned);
    using CreateContext = void* (*)(void*, void*, void*, const int*);
    using DestroyContext = unsigned (*)(void*, void*);
    using MakeCurrent = unsigned (*)(void*, void*, void*, void*);
    using GetCurrent = void* (*)();
    const auto get_display = reinterpret_cast<GetDisplay>(dlsym(egl, "eglGetPlatformDisplay"));
    const auto initialize = reinterpret_cast<Initialize>(dlsym(egl, "eglInitialize"));
    const auto bind_api = reinterpret_cast<BindApi>(dlsym(egl, "eglBindAPI"));
    const auto create = reinterpret_cast<CreateContext>(dlsym(egl, "eglCreateContext"));
    const auto destroy = reinterpret_cast<DestroyContext>(dlsym(egl, "eglDestroyContext"));
    const auto make_current = reinterpret_cast<MakeCurrent>(dlsym(egl, "eglMakeCurrent"));
    const auto current = reinterpret_cast<GetCurrent>(dlsym(egl, "eglGetCurrentContext"));
    // EGL's own values, written out because no EGL header is included.
    constexpr unsigned kSurfaceless = 0x31DD, kOpenGlEs = 0x30A0;
    constexpr int kMajorVersion = 0x3098, kNone = 0x3038;
    void* display = get_display(kSurfaceless, nullptr, nullptr);
    int major = 0, minor = 0;
    ASSERT_TRUE(display && initialize(display, &major, &minor));
    // The bound API is a setting of the thread and decides what kind of context eglCreateContext
    // makes, so it comes first.
    bind_api(kOpenGlEs);
    const int attributes[] = {kMajorVersion, 3, kNone};
    // Passing no configuration depends on an EGL extension; without it the result is null and the
    // test is skipped.
    void* own = create(display, nullptr, nullptr, attributes);
    if (own == nullptr) GTEST_SKIP() << "no context without a configuration on this EGL";
    ASSERT_TRUE(make_current(display, nullptr, nullptr, own));

    const GpuDevice& d = **probe_;
    // The second round shows that the thread's context is saved and put back at each use, not only
    // at the first.
    for (int round = 0; round < 2; ++round) {
        {
            const DeviceUse use(d);
            EXPECT_NE(current(), own) << "the device's context is bound within the use";
            d.process_events();
        }
        EXPECT_EQ(current(), own) << "round " << round;
    }
    // Released first, because EGL puts off destroying a context while it is current on a thread.
    make_current(display, nullptr, nullptr, nullptr);
    destroy(display, own);
}

#ifndef NDEBUG
// Debug builds only; a use held on another thread is not the calling thread's.
TEST_F(SoftwareDevice, AHandleTakenWithoutAUseEndsTheProgramNamingTheCall) {
    // This style runs the test program afresh for each death check instead of only forking. A fork
    // copies just the calling thread, which is unsafe once a driver may have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const GpuDevice& d = **probe_;
    EXPECT_DEATH((void)d.queue(), "gpu: GpuDevice::queue called without a use of the device");
    {
        // Uses nest on one thread: the end of the inner one leaves the outer in force. The new
        // thread below is refused all the same, since the use belongs to the thread that made it.
        const DeviceUse outer(d);
        { const DeviceUse inner(d); }
        EXPECT_NE(d.device(), nullptr) << "still held after an inner use ends";
        EXPECT_DEATH(std::thread([&] { d.expect_use("a drawing call"); }).join(),
                     "gpu: a drawing call called without a use of the device");
    }
    EXPECT_DEATH((void)d.device(), "gpu: GpuDevice::device called without");
}
#endif

TEST(DeviceCell, RacingCallersShareOneOpening) {
    std::atomic<int> opened{0};
    DeviceCell cell([&] {
        ++opened;
        // Keeps the first opening busy long enough for the other thread to arrive while it is
        // still running.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return DeviceResult(tl::unexpected(GpuError{GpuError::Kind::NoAdapter, "none here"}));
    });
    // Sized before the threads start, so that each writes its own element and the vector never
    // reallocates.
    std::vector<DeviceResult> results(2);
    std::thread a([&] { results[0] = cell.get(); });
    std::thread b([&] { results[1] = cell.get(); });
    a.join();
    b.join();
    EXPECT_EQ(opened.load(), 1);
    for (const DeviceResult& r : results) {
        ASSERT_THAT(r, FailsWith("no graphics adapter: none here"));
    }
    // A failed opening is kept too: another `get` returns the error again and the count stays at
    // 1. Only a lost device leads to a new opening.
    EXPECT_FALSE(cell.get());
    EXPECT_EQ(opened.load(), 1);
}

TEST(GpuDevice, RacingThreadsGetTheSameResult) {
    // The first use reads the environment: take the software adapter, as the test setting says.
    setenv("EGL_PLATFORM", "surfaceless", 0);
    // Set before the threads start, because changing the environment while another thread reads it
    // is a data race. The last argument 1 replaces an existing value.
    setenv("KINEMA_GPU_SOFTWARE", "1", 1);
    std::vector<DeviceResult> results(2);
    std::thread a([&] { results[0] = gpu_device(); });
    std::thread b([&] { results[1] = gpu_device(); });
    a.join();
    b.join();
    // Both threads must agree on success before the pointers are compared, as dereferencing a
    // failed result would be undefined.
    ASSERT_EQ(bool(results[0]), bool(results[1]));
    if (!results[0]) GTEST_SKIP() << "no GPU adapter: " << results[0].error().display();
    EXPECT_EQ(results[0]->get(), results[1]->get());
    EXPECT_EQ(gpu_device()->get(), results[0]->get());
}

}  // namespace
}  // namespace gpu
