/*
 * Checks a full set of composition settings and writes them to one composition. Rate, duration and
 * sides out of range refuse the edit before anything is changed, while the name, shutter angle and
 * blur samples are brought into range instead.
 */
#include "document/ops/comp_settings.hpp"

#include <algorithm>

#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

constexpr std::size_t kMaxNameChars = 200;

bool rate_ok(model::Rate rate) {
    // Rules out zero before the division; 30000/1001 then gives about 29.97.
    if (rate.num == 0 || rate.den == 0) return false;
    const double fps = double(rate.num) / double(rate.den);
    return fps >= model::kMinFrameRate && fps <= model::kMaxFrameRate;
}

bool side_ok(std::int32_t side) { return side >= 1 && static_cast<std::uint32_t>(side) <= model::kMaxCompSide; }

bool settings_ok(const CompSettings& s) {
    return rate_ok(s.rate) && s.duration >= model::kMinCompDuration && s.duration <= model::kMaxCompDuration &&
           side_ok(s.width) && side_ok(s.height);
}

}  // namespace

animation::Refusal apply_comp_settings(model::Comps& comps, std::uint64_t comp_id, const CompSettings& settings) {
    if (!settings_ok(settings)) return animation::Refusal::Invalid;
    model::Composition* comp = model::find_comp_mut(comps, comp_id);
    if (comp == nullptr) return animation::Refusal::NoComp;
    comp->name = std::string(platform::utf8_prefix(settings.name, kMaxNameChars));
    comp->width = static_cast<std::uint32_t>(settings.width);
    comp->height = static_cast<std::uint32_t>(settings.height);
    comp->rate = settings.rate;
    comp->duration = settings.duration;
    comp->background = settings.background;
    // The comparison also turns NaN into 0, which std::min would not do reliably.
    const double angle = settings.shutter_angle > 0 ? settings.shutter_angle : 0.0;
    comp->dizore_blur.shutter_angle = std::min(angle, 720.0);
    comp->dizore_blur.samples = std::clamp(static_cast<std::uint32_t>(settings.samples), 2u, model::kMaxBlurSamples);
    // The work area must end within the new duration. At 5 seconds, an area of 2 to 8 becomes 2 to
    // 5, while 6 to 8 becomes 6 to 5 and is dropped.
    if (auto& area = comp->work_area) {
        area->second = std::min(area->second, settings.duration);
        if (!(area->first < area->second)) area.reset();
    }
    return animation::Refusal::Done;
}

}  // namespace document
