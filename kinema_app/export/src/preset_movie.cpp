/*
 * Writes a composition to a movie file with the settings a preset yields. The request is checked
 * first, then the sound is mixed, then the media-core writer is handed a frame source, the mix and
 * a progress adapter. The mix takes the first tenth of the job's progress and the writer the rest,
 * and both ask the same job whether it is cancelled. A refused check, a failed mix or a failed
 * write ends the export with its own error.
 */
#include "export/preset_movie.hpp"

#include <optional>
#include <utility>

#include "export/movie_export_settings.hpp"
#include "export/movie_frame_source.hpp"
#include "export/sound_mix.hpp"
#include "export_services.hpp"
#include "media-core/movie_writer.hpp"

namespace exports {

namespace {

// The writer's progress fills what the sound mix leaves of the bar.
class WriterProgress final : public media_core::MovieProgress {
public:
    explicit WriterProgress(ExportProgress& job) : job_(job) {}
    // The writer's 0.5 becomes 0.55 of the whole job, and its 1 becomes exactly 1.
    void report(float fraction) override { job_.report(0.1 + 0.9 * double(fraction)); }
    bool is_cancelled() const override { return job_.cancelled(); }

private:
    ExportProgress& job_;
};

tl::unexpected<ExportError> fail(const media_core::MediaError& error) {
    return tl::unexpected(ExportError{error.display()});
}

}  // namespace

ExportResult write_preset_movie(const FormatExport& job, const media_core::ExportPreset& preset) {
    ExportProgress& progress = *job.progress;
    const model::Rate rate = export_frame_rate(job.composition->rate);
    media_core::MovieSettings settings = movie_settings_for_export(
        preset, rate, media_core::seconds_to_rational(job.end - job.start), job.width, job.height);

    // Sound needs both the job's setting and movie settings that carry it.
    const bool wants_sound = job.settings.include_sound && settings.sound != media_core::SoundKind::None;
    if (!wants_sound) settings.sound = media_core::SoundKind::None;
    // Refused before the mix reads any sound file.
    if (auto checked = check_movie_request(settings, true, wants_sound); !checked) return fail(checked.error());

    std::optional<SoundMix> sound;
    if (wants_sound) {
        auto mixed = mix_composition_sound(*job.project, *job.composition, job.document_folder, job.start, job.end,
                                           settings.sample_rate, settings.channels, progress);
        if (!mixed) return tl::unexpected(std::move(mixed.error()));
        // The mix itself may be empty without an error, which leaves sound empty too.
        sound = std::move(*mixed);
    }
    if (wants_sound && !sound) {
        // Nothing to hear: the movie goes without a sound track.
        settings.sound = media_core::SoundKind::None;
        // The settings changed since the first check, so the silent request is checked anew.
        if (auto checked = check_movie_request(settings, true, false); !checked) return fail(checked.error());
    }

    const ExportServices drawing;
    // The source is given the render session, opened with the services of drawing, which is
    // declared earlier and so destroyed later.
    SessionFrameSource frames(MovieFrameState{
        render::open_render_session(job.project, job.composition->id, job.document_folder, job.width, job.height,
                                    drawing.services()),
        [&progress] { return progress.cancelled(); },
        job.width,
        job.height,
        job.start,
        settings.rate_num,
        settings.rate_den,
    });
    WriterProgress writer_progress(progress);
    std::optional<media_core::MovieReport> report;
    // The job is given the addresses of the frame source and the mix, both locals here; a null
    // pointer stands for no sound.
    const media_core::MovieJob movie{settings, writer_progress, report, &frames, sound ? &*sound : nullptr};
    if (auto written = media_core::write_movie(job.settings.path, movie); !written) return fail(written.error());
    return job.settings.path;
}

}  // namespace exports
