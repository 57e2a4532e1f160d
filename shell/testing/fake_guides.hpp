#pragma once
// Guides for the learn panel's tests and benchmarks: the usual three blocks each, and a small
// catalogue laid out as the application's is (four to start with, then three sections).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/guide.hpp"

namespace shell::learn::testing {

// A guide of the usual three blocks: an introduction, five steps and a tip.
inline Guide guide(std::string id, std::optional<std::string> section, std::string title, std::string summary,
                   std::string tip = "Press {key:space} to play it, or open the [Project] tab.") {
    Guide g;
    g.id = std::move(id);
    g.section = std::move(section);
    g.title = std::move(title);
    g.summary = std::move(summary);
    g.keywords = "guide";
    g.blocks = {
        Paragraph{"Everything in a composition is a layer, and the [Timeline] shows them in rows."},
        Steps{{"Pick a size under [New].", "Open one of the [Samples].", "Drag the playhead.",
               "Press {key:space} to play.", "Save with {key:secondary-s}."}},
        Aside{std::move(tip)},
    };
    return g;
}

// Four guides to start with, then three sections, as the application's catalogue has them.
inline std::vector<Guide> small_catalogue() {
    const std::string text = "Text", shapes = "Shapes and layers", movement = "Movement and timing";
    return {
        guide("start", std::nullopt, "Start a project", "Begin from a size, a template or a sample."),
        guide("keyframes", std::nullopt, "Animate with keyframes", "Set a value at one moment, change it later."),
        guide("presets", std::nullopt, "Use a ready-made animation", "Fades, slides and letter effects in one click."),
        guide("export", std::nullopt, "Export your animation", "Save it as a video, a GIF or Lottie."),
        guide("text", text, "Add and style text", "Type a title and choose its font, size and spacing."),
        guide("shapes", shapes, "Draw and animate shapes", "Rectangles, ellipses and paths of your own."),
        guide("follow", shapes, "Make layers move together", "Let layers follow each other."),
        guide("effects", shapes, "Add effects", "Glow, blur, shadows and colour looks on any layer."),
        guide("easing", movement, "Smooth the movement", "Choose how keyframes speed up and slow down.",
              "The shape of a keyframe shows how it moves."),
        guide("timing", movement, "Set when layers start and end", "Trim, move and split layers in the timeline."),
    };
}

}  // namespace shell::learn::testing
