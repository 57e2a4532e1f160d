// Work the editor hands off its main thread: background results, imports, saved frames,
// the moved-files search, job threads and the preview render thread.
#include <system_error>
#include <utility>

#include "document/sessions/file_extension.hpp"
#include "document/snapshot.hpp"
#include "editor/commands/background_answers.hpp"
#include "editor/commands/import_results.hpp"
#include "editor/commands/relink_results.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "import/import_file.hpp"
#include "platform/job_thread.hpp"
#include "startup/preferences/editor_preference_store.hpp"

namespace editor::controller {

namespace fs = std::filesystem;

void AppEditorHost::run_in_background(std::function<std::function<void()>()> work) {
    // Two stages: `work` runs in the background and returns a second function, which is called
    // afterwards with the editor at hand.
    in_background<std::function<void()>>(
        std::move(work),
        [](Editor&, EditorHost&, std::function<void()> answer) {
            // `work` may return an empty function when it has nothing to hand back; calling one
            // would throw std::bad_function_call.
            if (answer) answer();
        },
        false);
}

void AppEditorHost::start_imports(std::uint32_t session_number, std::vector<fs::path> paths, bool place_as_layers) {
    using Results = std::vector<commands::ImportedFile>;
    // The work takes only the paths. The session number and the placement choice go with the
    // answer, which names its document by number because another may be current by then.
    in_background<Results>(
        [paths = std::move(paths)] {
            Results results;
            results.reserve(paths.size());
            // Files are imported one after another and handed over together, in the order of
            // `paths`, each with its own result. No file reaches the document before the last one
            // is done.
            for (const fs::path& path : paths) results.push_back({path, importing::import_file(path)});
            return results;
        },
        [session_number, place_as_layers](Editor& e, EditorHost& host, Results results) {
            commands::add_import_results(e, host, session_number, std::move(results), place_as_layers);
        },
        true);
}

void AppEditorHost::save_frame_picture(FrameToSave frame) {
    // Settled before `frame` is moved into the work, which then writes to exactly this path.
    frame.path = document::with_extension(std::move(frame.path), "png");
    using Outcome = tl::expected<void, std::string>;
    // The render services are copied into the closure, so the background work never reaches
    // through the host. A failure to write comes back as the error in `Outcome` and is passed to
    // report_saved_frame just as a success is.
    in_background<Outcome>(
        [frame = std::move(frame), services = parts_.render_services] {
            return document::write_snapshot_png(frame.project, frame.comp, frame.time, frame.folder, frame.path,
                                                services);
        },
        [](Editor& e, EditorHost& host, Outcome outcome) { commands::report_saved_frame(e, host, outcome); }, false);
}

void AppEditorHost::look_for_moved_files(MovedFilesSearch search) {
    // Taken out first because `search` is moved into the work, and the arguments of a single call
    // are evaluated in no fixed order.
    const std::uint32_t session_number = search.session;
    using Found = std::vector<document::FoundFile>;
    in_background<Found>(
        [search = std::move(search)] { return document::find_moved_files(search.missing, search.folders); },
        [session_number](Editor& e, EditorHost& host, Found found) {
            commands::apply_found_files(e, host, session_number, found);
        },
        true);
}

platform::ThreadStarter AppEditorHost::job_thread_starter() { return platform::start_detached_thread; }

FollowRoutine AppEditorHost::follow_routine() {
    // The routine carries its own copy of the services and no pointer to the host, so it doesn't
    // need the host to be there when it runs.
    return [services = parts_.render_services](render::FollowJob job, render::FollowProgress& progress) {
        return render::run_follow_job(std::move(job), progress, services);
    };
}

std::unique_ptr<render::PreviewWorker> AppEditorHost::start_preview_worker() {
    // Read at each start, so a changed preference counts from the next worker on. With it off the
    // renderer is given a null source.
    const compositor::GpuDeviceSource gpu = startup::read_preferences(app_).gpu ? parts_.gpu : nullptr;
    try {
        // Starting a thread reports failure as std::system_error, which becomes a null worker the
        // caller must allow for. Other exceptions pass through.
        return std::make_unique<render::PreviewRenderer>(parts_.render_services, gpu);
    } catch (const std::system_error&) {
        return nullptr;  // the thread could not be started
    }
}

}  // namespace editor::controller
