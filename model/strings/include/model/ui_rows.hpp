#pragma once
// Names of the catalogue rows that code addresses by name. A wording that stands in several
// rows has a name per place of use (`LightLayer` and `LightWeight` both read "Light").

#include <cstdint>

namespace model {

enum class UiRow : std::uint16_t {
    SetPropertyAt = 12,  // "Set {prop} of {name} at {at} s"
    SaveBeforeClosing = 125,  // "Save changes to {name} before closing?"
    Composition1 = 132,
    DemoNotMade = 154,  // "The demo project could not be made: {error}"
    DontSave = 162,
    NotSaved = 181,  // "The project could not be saved ({reason})."
    CannotOpenHere = 184,
    FilesNotFound = 202,
    FilesAdded = 604,  // "{n} files added."
    LightLayer = 620,
    EditStep = 664,
    RecoveredName = 793,  // "{name} (recovered)"
    RecoverQuestion = 794,  // "{app} closed before {name} was saved. Open what was kept?"
    Save = 849,
    SavedAs = 853,  // "Saved as {name}."
    AnimationPage = 878,
    PlaybackPage = 879,
    FrameSizeAndRate = 913,  // "{w} x {h}, {fps} fps"
    OpenedStep = 978,
    Untitled = 1110,
    LightWeight = 1117,
};

}  // namespace model
