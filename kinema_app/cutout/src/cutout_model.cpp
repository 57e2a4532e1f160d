/*
 * Finds a model's files, opens them as an ONNX Runtime session and keeps each opened model for the
 * rest of the process. A load first checks that the files are present, then verifies them, and
 * only then takes the process-wide lock, under which it returns the model already open for that
 * file or opens one. The first open also loads the runtime library and makes the environment that
 * later sessions share. Files that are not in place answer NotInstalled without a log line, while
 * a failed check or opening is logged and answers Failed.
 */
#include "cutout/cutout_model.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "cutout/sha256.hpp"
#include "cutout/thread_count.hpp"
#include "platform/log.hpp"
#include "platform/regular_file.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/model_installed.hpp"
#include "shell/ml/models_folder.hpp"

namespace cutout {

namespace {

using shell::ml::Model;
using shell::ml::ModelError;
using Kind = ModelError::Kind;

// The process's ONNX Runtime environment and the models opened so far, in loading order.
struct LoadedCutoutModels {
    // Guards both fields below. It stays held while a model opens, so two threads that ask for the
    // same file do not open it twice.
    std::mutex mutex;
    // Empty until a library has loaded and its environment was made; a failed attempt leaves it
    // empty, so the next load tries again.
    std::shared_ptr<const Environment> environment;
    // Looked up by the model file's path, not by its id, so the same id at another path opens a
    // second session. Entries are not removed.
    std::vector<std::pair<std::filesystem::path, std::shared_ptr<CutoutModel>>> models;
};

// Never destroyed: sessions must not be released while ONNX Runtime's own state goes away
// at exit.
LoadedCutoutModels& loaded_models() {
    // The static is a reference to a heap object, so no destructor is registered for exit, and the
    // language lets only one thread run the initialisation.
    static LoadedCutoutModels& loaded = *new LoadedCutoutModels;
    return loaded;
}

// The runtime library to load: the needed model's first file with its digest, or a library
// that the user named.
struct RuntimeLibrary {
    std::filesystem::path path;
    std::optional<Sha256> sha256;  // none: the user's own library, loaded as it is
};

// Where a model file lies and which library runs it.
struct ModelPlace {
    std::filesystem::path file;
    std::optional<RuntimeLibrary> runtime;
};

using Place = tl::expected<std::optional<ModelPlace>, ModelError>;

// The needed model that brings the runtime library, when it has a file for this computer;
// without one the library the user named stands in.
const Model* runtime_model(const Model& model, const std::vector<Model>& catalogue) {
    // No `needs`, an id the catalogue lacks and a model without files for this platform all come
    // out as null, so callers handle a single case.
    const Model* needed = model.needs ? shell::ml::find_model(catalogue, *model.needs) : nullptr;
    return needed != nullptr && !shell::ml::platform_files(needed->file).empty() ? needed : nullptr;
}

// Whether the model's files, and those of the runtime model it needs, lie in place.
bool cutout_installed(std::string_view id, const std::vector<Model>& catalogue, const std::filesystem::path& folder) {
    const Model* model = shell::ml::find_model(catalogue, id);
    if (model == nullptr || shell::ml::platform_files(model->file).empty()) return false;
    if (!shell::ml::model_files_present(folder, *model)) return false;
    // Without a runtime model the answer is still true: the library may come from the user, or the
    // environment may already exist.
    const Model* runtime = runtime_model(*model, catalogue);
    return runtime == nullptr || shell::ml::model_files_present(folder, *runtime);
}

Place find_model_place(std::string_view id, const ModelSources& sources, const std::filesystem::path& folder) {
    const Model* model = shell::ml::find_model(*sources.catalogue, id);
    if (model == nullptr) return tl::unexpected(ModelError(Kind::NotInstalled, std::string(id)));
    auto own = shell::ml::remove_damaged_model(shell::ml::verified_model_files(folder, *model), *model, folder);
    if (!own) return tl::unexpected(std::move(own.error()));

    std::optional<RuntimeLibrary> runtime;
    const Model* needed = runtime_model(*model, *sources.catalogue);
    if (needed != nullptr) {
        auto paths = shell::ml::remove_damaged_model(shell::ml::verified_model_files(folder, *needed), *needed, folder);
        if (!paths) return tl::unexpected(std::move(paths.error()));
        const auto files = shell::ml::platform_files(needed->file);
        // The path comes from the verified files and the digest from the catalogue entry. Both are
        // taken from the front, so the two lists must keep the same order.
        if (!paths->empty() && !files.empty()) {
            // A digest that does not read matches no file.
            runtime = RuntimeLibrary{paths->front(), sha256_from_hex(files.front().get().sha256).value_or(Sha256{})};
        }
    }
    // The user's library is used only when the catalogue gave none.
    if (!runtime && sources.named_runtime) runtime = RuntimeLibrary{*sources.named_runtime, std::nullopt};
    // An empty list without an error means that the files are not in place, which the caller
    // reports as NotInstalled. Errors from the runtime model's files have already returned above,
    // so they win over this case.
    if (own->empty()) return std::nullopt;
    return ModelPlace{own->front(), std::move(runtime)};
}

ModelError unavailable(const RuntimeError& error) { return ModelError(Kind::Unavailable, error.display()); }

// Loads the library and makes the environment unless the process already has one.
tl::expected<std::shared_ptr<const Environment>, ModelError> ready_environment(
    LoadedCutoutModels& loaded, const std::optional<RuntimeLibrary>& library) {
    // The caller holds the lock of `loaded`. Once an environment exists `library` is ignored, so
    // later models run on the library that was loaded first, even when they bring another.
    if (loaded.environment) return loaded.environment;
    if (!library) return tl::unexpected(ModelError(Kind::Unavailable, "the ONNX Runtime library is not loaded"));
    auto runtime =
        library->sha256 ? Runtime::load(library->path, *library->sha256) : Runtime::load_named(library->path);
    if (!runtime) return tl::unexpected(unavailable(runtime.error()));
    auto environment = Environment::create(std::move(*runtime), "vantra");
    if (!environment) return tl::unexpected(unavailable(environment.error()));
    loaded.environment = std::move(*environment);
    return loaded.environment;
}

std::string read_failure(const platform::RegularFileError& error) {
    using FileKind = platform::RegularFileError::Kind;
    switch (error.kind) {
        case FileKind::TooLarge: return fmt::format("the model file is larger than {} bytes", kMaxModelBytes);
        case FileKind::NotRegular:
        case FileKind::IsDirectory: return "the model file is not a regular file";
        case FileKind::Changed: return "the model file changed while it was read";
        case FileKind::System: return "the model file could not be read: " + error.message;
    }
    // Reached only when `kind` holds a value that no case lists.
    return "the model file could not be read";
}

tl::expected<std::shared_ptr<CutoutModel>, ModelError> open_model(std::string_view id, const ModelPlace& place,
                                                                  LoadedCutoutModels& loaded) {
    // The environment comes first, so a missing library is reported before a possibly large model
    // file is read into memory.
    auto environment = ready_environment(loaded, place.runtime);
    if (!environment) return tl::unexpected(std::move(environment.error()));
    auto bytes = platform::read_regular_file(place.file, kMaxModelBytes);
    if (!bytes) return tl::unexpected(ModelError(Kind::Model, read_failure(bytes.error())));
    const SessionSettings settings{intra_op_threads(online_processors())};
    auto session = Session::open(std::move(*environment), *bytes, settings);
    if (!session) return tl::unexpected(ModelError(Kind::Model, session.error().detail()));
    // Checked because `front()` on an empty vector is undefined.
    if (session->input_names().empty()) return tl::unexpected(ModelError(Kind::Model, "the model has no input"));
    // Copied out now, because the session that owns the names is moved away in the next statement.
    std::string input = session->input_names().front();
    return std::make_shared<CutoutModel>(std::move(input), cutout_parameters(id), std::move(*session));
}

void log_failure(platform::log::Level level, std::string_view text, std::string_view id, const ModelError& error) {
    // The format text arrives as a parameter, so fmt checks it only at run time. It may hold at
    // most two placeholders, the id and then the error; a third would throw.
    platform::log::write(level, kCutoutLogTarget, fmt::format(fmt::runtime(text), id, error.display()));
}

}  // namespace

// Any id other than "subject", unknown ones included, gets the second set. The values are
// positional and must follow the field order of CutoutParameters.
CutoutParameters cutout_parameters(std::string_view id) {
    if (id == "subject") {
        return {true, 1024, 1024, 1024, 32, {0.485f, 0.456f, 0.406f}, {0.229f, 0.224f, 0.225f}, true};
    }
    return {false, 0, 0, 512, 32, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, false};
}

ModelSources process_model_sources() {
    ModelSources sources{&shell::ml::ensure_model_catalogue().model, shell::models_dir(), std::nullopt};
    // An empty variable counts as unset. It is read at each call, but matters only until the
    // environment exists.
    if (const char* named = std::getenv("ORT_DYLIB_PATH"); named != nullptr && *named != '\0') {
        sources.named_runtime = std::filesystem::path(named);
    }
    return sources;
}

LoadResult try_load_cutout_model(std::string_view id, const ModelSources& sources) {
    if (!sources.models_dir || !cutout_installed(id, *sources.catalogue, *sources.models_dir)) {
        return tl::unexpected(LoadFailure::NotInstalled);
    }
    const auto place = find_model_place(id, sources, *sources.models_dir);
    if (!place) {
        log_failure(platform::log::Level::Info, "the {} model is not usable: {}", id, place.error());
        return tl::unexpected(LoadFailure::Failed);
    }
    if (!*place) return tl::unexpected(LoadFailure::NotInstalled);

    LoadedCutoutModels& loaded = loaded_models();
    // Taken only after the files were verified, so that slow work does not hold up other threads.
    // Verification therefore runs on each call, even for a model that is already open.
    std::unique_lock lock(loaded.mutex);
    for (const auto& [path, model] : loaded.models) {
        if (path == (*place)->file) return model;
    }
    auto opened = open_model(id, **place, loaded);
    if (!opened) {
        // Released early so that writing the log does not keep other loads waiting.
        lock.unlock();
        log_failure(platform::log::Level::Warn, "the {} model could not open: {}", id, opened.error());
        return tl::unexpected(LoadFailure::Failed);
    }
    loaded.models.emplace_back((*place)->file, *opened);
    return std::move(*opened);
}

// Folds both failures into null, for callers that need not tell a missing model from a broken one.
std::shared_ptr<CutoutModel> load_cutout_model(std::string_view id, const ModelSources& sources) {
    auto loaded = try_load_cutout_model(id, sources);
    return loaded ? std::move(*loaded) : nullptr;
}

std::shared_ptr<CutoutModel> load_cutout_model(std::string_view id) {
    return load_cutout_model(id, process_model_sources());
}

}  // namespace cutout
