/*
 * Maps a layer's content kind to the catalogue row of its name; the caller looks up the text.
 */
#include "layer_kind_name.hpp"

namespace editor::views {

model::UiRow layer_kind_name(model::ContentKind kind) {
    using model::UiRow;
    switch (kind) {
        case model::ContentKind::Solid: return UiRow::SolidColourLayer;
        case model::ContentKind::Image: return UiRow::PictureLayer;
        case model::ContentKind::Video: return UiRow::VideoLayer;
        case model::ContentKind::Audio: return UiRow::SoundLayer;
        case model::ContentKind::Precomp: return UiRow::CompositionLayer;
        case model::ContentKind::Shape: return UiRow::ShapeLayer;
        case model::ContentKind::Text: return UiRow::TextLayer;
        case model::ContentKind::Null: return UiRow::HelperLayer;
        case model::ContentKind::Adjustment: return UiRow::AdjustmentLayer;
        case model::ContentKind::Camera: return UiRow::CameraLayer;
        // Light leaves the switch and takes the return below, which also gives every path a value.
        // With no default label, compilers that check enum switches can report a kind added later.
        case model::ContentKind::Light: break;
    }
    return UiRow::LightLayer;
}

}  // namespace editor::views
