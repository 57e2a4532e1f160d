#include "canvas/presenter.hpp"

#include <utility>

namespace canvas::surface {

struct Presenter::Impl {
    State state = State::Unprepared;
    std::string reason;
};

Presenter::Presenter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Presenter::Presenter(Presenter&&) noexcept = default;
Presenter& Presenter::operator=(Presenter&&) noexcept = default;
Presenter::~Presenter() = default;

Presenter Presenter::unprepared() { return Presenter(std::make_unique<Impl>()); }

Presenter Presenter::read_back(std::string reason) {
    return Presenter(std::make_unique<Impl>(Impl{State::ReadBack, std::move(reason)}));
}

Presenter Presenter::unavailable(std::string reason) {
    return Presenter(std::make_unique<Impl>(Impl{State::Unavailable, std::move(reason)}));
}

Presenter::State Presenter::state() const { return impl_->state; }
const std::string& Presenter::reason() const { return impl_->reason; }

PresentedFrame present_frame(Presentation&, FrameSource&, const gpu::GpuDevice&, const ViewState&,
                             const std::function<void()>&, std::chrono::steady_clock::time_point) {
    return {};
}

void lose_device(Presentation& presentation) {
    presentation.presenter = Presenter::unavailable("graphics device lost");
    presentation.previous_ring.reset();
    presentation.resize.reset();
    presentation.redraw = true;
}

}  // namespace canvas::surface
