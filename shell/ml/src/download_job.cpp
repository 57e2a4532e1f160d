/*
 * Runs one model's download from start to outcome. `download` lists the missing files, the needed
 * model's first, then takes them one at a time: claim the partial path, fetch and check it, and
 * move it into place under the install lock. Progress goes to the job's entry as a share of all
 * listed bytes. The first failure or a cancel request ends the job, while files already installed
 * stay and are left out of the next list. `run_download_job` turns the result into an outcome,
 * stores it, and then tells the listeners.
 */
#include "shell/ml/download_job.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <system_error>
#include <variant>
#include <vector>

#include "download_claims.hpp"
#include "download_file.hpp"
#include "install_lock.hpp"
#include "platform/overloaded.hpp"
#include "shell/ml/model_files.hpp"

namespace shell::ml {

namespace {

using update::UpdateError;

// A model file may take hours on a slow line: no limit on the whole exchange, but one
// that has all but stopped is given up.
constexpr update::HttpsLimits kDownloadLimits{
    .connect_seconds = 15, .exchange_seconds = 0, .low_speed_bytes = 1024, .low_speed_seconds = 30};

// Points into the job's model or its catalogue, so the job must outlive the list.
struct Work {
    const Model* model;
    const ModelFile* file;
};

ModelError io_error(const std::error_code& error) { return ModelError(ModelError::Kind::Io, error.message()); }

// A wrong size and a wrong digest both become Damaged with the file's name. The generic last case
// takes every other kind and passes its own text on.
ModelError fetch_failure(const UpdateError& error, const ModelFile& file) {
    return std::visit(
        platform::Overloaded{
            [&](const UpdateError::SizeMismatch&) { return ModelError(ModelError::Kind::Damaged, file.name); },
            [&](const UpdateError::ChecksumMismatch&) { return ModelError(ModelError::Kind::Damaged, file.name); },
            [](const UpdateError::Cancelled&) { return ModelError::cancelled(); },
            [&](const auto&) { return ModelError(ModelError::Kind::Download, error.display()); },
        },
        error.kind);
}

// The files still missing, those of the needed model first, each list in catalogue order.
tl::expected<std::vector<Work>, ModelError> work_list(const DownloadJob& job) {
    static const std::vector<Model> kNoModels;
    const std::vector<Model>& catalogue = job.catalogue ? job.catalogue->model : kNoModels;
    std::vector<Work> work;
    if (job.model.needs) {
        // An id not found adds nothing here; `model_available_here` below has the say on whether
        // the model can be used.
        if (const Model* needed = find_model(catalogue, *job.model.needs)) {
            for (const ModelFile& file : platform_files(needed->file)) work.push_back({needed, &file});
        }
    }
    if (!model_available_here(job.model, catalogue)) {
        return tl::unexpected(ModelError(ModelError::Kind::NotForThisComputer, job.model.id));
    }
    for (const ModelFile& file : platform_files(job.model.file)) work.push_back({&job.model, &file});
    // Filtering comes last, so files of both models that are already present count neither as work
    // nor towards the total.
    std::erase_if(work, [&job](const Work& w) { return model_file_present(job.models_dir, *w.model, *w.file); });
    return work;
}

// Moves a checked partial file to its installed place, unless the download was cancelled (a
// deletion of the model may be removing its folder).
tl::expected<void, ModelError> put_in_place(const DownloadJob& job, const Model& model, const ModelFile& file,
                                            const std::filesystem::path& partial) {
    std::error_code error;
    const std::lock_guard installing(install_lock());
    // Asked with the lock held, so nothing else that takes `install_lock` can come between this
    // answer and the rename.
    if (job.entry->cancel_requested()) {
        std::filesystem::remove(partial, error);
        return tl::unexpected(ModelError::cancelled());
    }
    const std::filesystem::path installed = model_file_path(job.models_dir, model, file);
    std::filesystem::create_directories(installed.parent_path(), error);
    if (error) return tl::unexpected(io_error(error));
    // Clears away a file that `model_file_present` did not accept. The result of the removal is
    // not looked at: the rename overwrites `error`, and its result decides.
    std::filesystem::remove(installed, error);
    std::filesystem::rename(partial, installed, error);
    if (error) return tl::unexpected(io_error(error));
    // Only after the rename, since the mark belongs to the installed path; the digest was compared
    // while the body was fetched.
    mark_verified(installed, file.sha256);
    return {};
}

tl::expected<void, ModelError> download(DownloadJob& job) {
    JobEntry& entry = *job.entry;
    const std::function<bool()> cancelled = [&entry] { return entry.cancel_requested(); };
    if (cancelled()) return tl::unexpected(ModelError::cancelled());
    update::HttpsAgent agent = update::https_agent(job.user_agent, job.trust, kDownloadLimits);

    auto work = work_list(job);
    if (!work) return tl::unexpected(std::move(work.error()));
    std::uint64_t total = 0;
    for (const Work& w : *work) total += w.file->size;
    // Nothing is missing then; 1 keeps the divisor in `report` from being zero.
    if (total == 0) total = 1;
    std::uint64_t done = 0;
    // `bytes` counts within the current file and `done` holds the files before it: with 400 bytes
    // in all, 100 done and 150 of the next file, the progress is 250 / 400 = 0.625.
    const auto report = [&](std::uint64_t bytes) {
        JobList::set_progress(entry, *job.notifications, float(done + bytes) / float(total));
    };

    const std::filesystem::path partial_dir = job.models_dir / ".partial";
    std::error_code error;
    std::filesystem::create_directories(partial_dir, error);
    if (error) return tl::unexpected(io_error(error));
    // Bytes go nowhere a link leads, outside the models folder.
    if (std::filesystem::symlink_status(partial_dir, error).type() != std::filesystem::file_type::directory) {
        return tl::unexpected(ModelError(ModelError::Kind::Io, "not a folder: " + partial_dir.string()));
    }

    for (const Work& w : *work) {
        const Model& model = *w.model;
        const ModelFile& file = *w.file;
        if (cancelled()) return tl::unexpected(ModelError::cancelled());
        // The process id keeps two processes from writing the same partial file; within one
        // process the name is the same for each job, which is what makes the claim below work.
        const std::filesystem::path partial =
            partial_dir / fmt::format("{}-{}-{}.{}.part", model.name, model.version, file.name, ::getpid());
        // Another download of this process may be fetching the same file: wait for it, and
        // take what it brought.
        const auto claim = PartialClaim::take(partial, cancelled);
        // The claim lasts until the end of this loop pass, past the move into place, so a waiting
        // job finds the installed file. If this job fails instead, the waiting one fetches the
        // file itself.
        if (!claim) return tl::unexpected(ModelError::cancelled());
        if (model_file_present(job.models_dir, model, file)) {
            // The file was in the total, so its size is counted as done although this job fetched
            // none of it.
            done += file.size;
            continue;
        }
        // `fetch_model_file` refuses an existing file, so a leftover of the same name must go
        // first. The claim ensures that no other job of this process is writing it.
        std::filesystem::remove(partial, error);

        const std::string address = fmt::format("{}/{}/{}/{}", job.base_url, model.name, model.version, file.name);
        if (auto fetched = fetch_model_file(agent, address, partial, file, report, cancelled); !fetched) {
            return tl::unexpected(fetch_failure(fetched.error(), file));
        }

        if (auto placed = put_in_place(job, model, file, partial); !placed) return placed;
        done += file.size;
    }
    // Also brings a job with an empty work list to full progress, as `report` was never called for
    // it.
    JobList::set_progress(entry, *job.notifications, 1.0f);
    return {};
}

DownloadOutcome outcome_of(const tl::expected<void, ModelError>& result) {
    if (result) return DownloadOutcome::done();
    // A cancelled download gets an outcome of its own, so it is not recorded as a failure with a
    // text.
    if (result.error().kind() == ModelError::Kind::Cancelled) return DownloadOutcome::cancelled();
    return DownloadOutcome::failed(result.error().display());
}

}  // namespace

void run_download_job(DownloadJob job) {
    DownloadOutcome outcome = outcome_of(download(job));
    // Stored before the notification and the result go out, so whoever they wake finds the outcome
    // in the entry. The result is sent last because it moves the outcome away.
    job.entry->set_outcome(outcome);
    (void)job.notifications->try_send(job.entry->number());
    job.result.send(std::move(outcome));
}

}  // namespace shell::ml
