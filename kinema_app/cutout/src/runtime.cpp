/*
 * Loads ONNX Runtime as a shared library while the program runs, and creates environments on its C
 * API. Runtime::load copies the file, compares the copy's digest with the expected one and opens
 * the copy, while load_named hands its path straight to the same open. That step fetches the API
 * table through OrtGetApiBase and wraps it in a shared Runtime. An Environment holds on to its
 * Runtime, because releasing the OrtEnv goes through that table. ONNX Runtime's own messages reach
 * the program's log through forward_log.
 */
#include "cutout/runtime.hpp"

#include <dlfcn.h>

#include "library_image.hpp"
#include "ort_handles.hpp"
#include "platform/hex.hpp"
#include "platform/log.hpp"

namespace cutout {

namespace {

constexpr std::string_view kLogTarget = "kinema_app::cutout";

// The loader's text, without the name it opened, which the caller's text gives.
std::string loader_text(const std::string& load_path) {
    // Reading dlerror also clears it, so it is called once and its text is copied straight away.
    const char* why = dlerror();
    std::string text = why != nullptr ? why : "unknown reason";
    const std::string prefix = load_path + ": ";
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    return text;
}

platform::log::Level log_level(OrtLoggingLevel severity) {
    switch (severity) {
        case ORT_LOGGING_LEVEL_VERBOSE: return platform::log::Level::Trace;
        case ORT_LOGGING_LEVEL_INFO: return platform::log::Level::Debug;
        case ORT_LOGGING_LEVEL_WARNING: return platform::log::Level::Warn;
        case ORT_LOGGING_LEVEL_ERROR:
        case ORT_LOGGING_LEVEL_FATAL: return platform::log::Level::Error;
    }
    // Reached only for a value outside the enumerators, which is logged as an error.
    return platform::log::Level::Error;
}

void forward_log(void*, OrtLoggingLevel severity, const char*, const char*, const char*, const char* message) {
    platform::log::write(log_level(severity), kLogTarget, message != nullptr ? message : "");
}

}  // namespace

tl::expected<std::shared_ptr<const Runtime>, RuntimeError> Runtime::load(const std::filesystem::path& path,
                                                                          const Sha256& expected) {
    auto image = LibraryImage::copy(path, kMaxLibraryBytes);
    if (!image) return tl::unexpected(RuntimeError::library(image.error()));
    // Compared before dlopen, because opening a library already runs its initialisers.
    if (image->digest() != expected) {
        std::string text = path.string() + " does not match its SHA-256 (it has ";
        platform::append_hex(text, image->digest());
        return tl::unexpected(RuntimeError::library(text + ")"));
    }
    // The first path is for messages, the second is the one dlopen gets.
    auto opened = open(path, image->path());
    // The loader may keep what it mapped under the copy's path even after a refusal.
    image->keep_for_good();
    return opened;
}

tl::expected<std::shared_ptr<const Runtime>, RuntimeError> Runtime::load_named(const std::filesystem::path& path) {
    // A name without a slash makes dlopen search the system's library directories.
    return open(path, path.string());
}

tl::expected<std::shared_ptr<const Runtime>, RuntimeError> Runtime::open(const std::filesystem::path& path,
                                                                          const std::string& load_path) {
    // RTLD_NOW makes an unresolved symbol fail here rather than in a later call; RTLD_LOCAL keeps
    // the library's symbols out of the lookups of libraries loaded afterwards.
    void* library = dlopen(load_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return tl::unexpected(RuntimeError::library(path.string() + ": " + loader_text(load_path)));
    }
    using GetApiBase = const OrtApiBase* (*)();
    const auto get_base = reinterpret_cast<GetApiBase>(dlsym(library, "OrtGetApiBase"));
    const OrtApiBase* base = get_base != nullptr ? get_base() : nullptr;
    if (base == nullptr) {
        dlclose(library);
        return tl::unexpected(RuntimeError::library(path.string() + " has no OrtGetApiBase"));
    }
    const char* version_text = base->GetVersionString();
    // Copied, because the text lives in the library and dlclose below may unmap it.
    std::string version = version_text != nullptr ? version_text : "unknown";
    // The answer is null when the library is too old for the API version of the headers used here.
    const OrtApi* api = base->GetApi(ORT_API_VERSION);
    if (api == nullptr) {
        dlclose(library);
        return tl::unexpected(RuntimeError::library(path.string() + " (version " + version +
                                                    ") does not serve API version " +
                                                    std::to_string(ORT_API_VERSION)));
    }
    platform::log::write(platform::log::Level::Info, kLogTarget,
                         "ONNX Runtime " + version + " loaded from " + path.string());
    // The library is not closed on success: the API table lies inside it.
    return std::shared_ptr<const Runtime>(new Runtime(api, std::move(version)));
}

tl::expected<std::shared_ptr<const Environment>, RuntimeError> Environment::create(
    std::shared_ptr<const Runtime> runtime, const std::string& name) {
    const OrtApi& api = runtime->api();
    OrtEnv* env = nullptr;
    // Messages below warning level are not passed to forward_log.
    if (auto made = check(api, api.CreateEnvWithCustomLogger(forward_log, nullptr, ORT_LOGGING_LEVEL_WARNING,
                                                             name.c_str(), &env));
        !made) {
        return tl::unexpected(made.error());
    }
    // Owned before the telemetry call, so that a failure there still releases env.
    std::shared_ptr<const Environment> environment(new Environment(std::move(runtime), env));
    if (auto quiet = check(api, api.DisableTelemetryEvents(env)); !quiet) return tl::unexpected(quiet.error());
    return environment;
}

// Members are destroyed after this body, so runtime_ is still there for the call.
Environment::~Environment() { runtime_->api().ReleaseEnv(env_); }

}  // namespace cutout
