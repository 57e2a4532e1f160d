/*
 * Offers the cut-out model to exports through a services record and, when destroyed, logs how many
 * frames were left uncut.
 */
#include "export_services.hpp"

#include <fmt/format.h>

#include <utility>

#include "platform/log.hpp"

namespace exports {

ExportServices::ExportServices(std::shared_ptr<const cutout::ModelCutter> cutter) : cutter_(std::move(cutter)) {
    services_.cutter = cutter_;
}

// Warns once with the total instead of at each frame, and stays silent when it is zero.
ExportServices::~ExportServices() {
    const std::uint64_t uncut = cutter_->frames_left_uncut();
    if (uncut == 0) return;
    platform::log::write(platform::log::Level::Warn, "kinema_app::export",
                         fmt::format("the cut-out model is not available here: {} frames of cut-out layers were "
                                     "exported uncut",
                                     uncut));
}

}  // namespace exports
