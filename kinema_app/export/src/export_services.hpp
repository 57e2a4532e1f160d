#pragma once
// What an export's frames are drawn with: the defaults and a cut-out of its own. When the
// export ends, frames of cut-out layers it had to leave uncut (no usable model) are told
// as a warning.

#include <memory>

#include "cutout/model_cutter.hpp"
#include "render/render_services.hpp"

namespace exports {

class ExportServices {
public:
    // `cutter` is the cut-out's own over the process's models unless a test gives its own.
    explicit ExportServices(
        std::shared_ptr<const cutout::ModelCutter> cutter = std::make_shared<const cutout::ModelCutter>());
    ~ExportServices();
    ExportServices(const ExportServices&) = delete;
    ExportServices& operator=(const ExportServices&) = delete;

    const render::RenderServices& services() const { return services_; }

private:
    std::shared_ptr<const cutout::ModelCutter> cutter_;
    render::RenderServices services_;
};

}  // namespace exports
