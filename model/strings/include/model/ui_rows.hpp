#pragma once
// Names of the catalogue rows that code addresses by name. A wording that stands in several
// rows has a name per place of use (`LightLayer` and `LightWeight` both read "Light").

#include <cstdint>

namespace model {

enum class UiRow : std::uint16_t {
    MenuAddKeyframe = 3,
    MenuAddMarker = 7,
    SetPropertyAt = 12,  // "Set {prop} of {name} at {at} s"
    MenuBringForward = 110,
    MenuBringToFront = 111,
    MenuPivotToTheMiddle = 120,
    MenuTransparencyGrid = 122,
    MenuClearPreviewMemory = 124,
    SaveBeforeClosing = 125,  // "Save changes to {name} before closing?"
    Composition1 = 132,
    MenuCompositionSettings = 133,
    MenuCopy = 136,
    MenuCurves = 145,
    MenuDelete = 149,
    MenuDeleteKeyframes = 151,
    DemoNotMade = 154,  // "The demo project could not be made: {error}"
    MenuSelectNone = 161,
    DontSave = 162,
    MenuDuplicate = 163,
    MenuEven = 165,
    MenuSmoothArrival = 166,
    MenuJump = 167,
    MenuSmoothStart = 168,
    MenuSmoothStartAndStop = 170,
    NotSaved = 181,  // "The project could not be saved ({reason})."
    CannotOpenHere = 184,
    MenuExport = 185,
    FilesNotFound = 202,
    MenuFillTheComposition = 204,
    MenuHoldThisFrame = 257,
    MenuFullScreen = 259,
    MenuGrid = 581,
    MenuImport = 602,
    FilesAdded = 604,  // "{n} files added."
    LightLayer = 620,
    MenuLoop = 640,
    MenuAnimation = 662,
    MenuComposition = 663,
    EditStep = 664,
    MenuEdit = 664,
    MenuLayer = 665,
    MenuNewAdjustmentLayer = 680,
    MenuNewCamera = 681,
    MenuNewComposition = 682,
    MenuNewLight = 685,
    MenuNewMask = 686,
    MenuNewHelper = 688,
    MenuNewProject = 689,
    MenuNewShape = 690,
    MenuNewSolidColour = 691,
    MenuNewText = 692,
    MenuNextKeyframe = 694,
    MenuOpen = 699,
    MenuOpenTheDemoProject = 700,
    MenuPaste = 706,
    MenuPlay = 713,
    MenuMakeACompositionOfTheLayers = 718,
    MenuPreviousKeyframe = 720,
    RecoveredName = 793,  // "{name} (recovered)"
    RecoverQuestion = 794,  // "{app} closed before {name} was saved. Open what was kept?"
    MenuRedo = 799,
    MenuDrawOnlyPart = 801,
    MenuFindMovedFiles = 803,
    MenuExports = 817,
    MenuResetPositionAndSize = 826,
    MenuReverseKeyframes = 827,
    MenuSafeAreas = 828,
    Save = 849,
    MenuSave = 849,
    MenuSaveAs = 850,
    MenuSaveThisFrame = 851,
    SavedAs = 853,  // "Saved as {name}."
    MenuSelectAll = 862,
    MenuSendToBack = 863,
    MenuSendBackward = 864,
    AnimationPage = 878,
    PlaybackPage = 879,
    MenuOnlyAnimated = 907,
    MenuStartScreen = 910,
    FrameSizeAndRate = 913,  // "{w} x {h}, {fps} fps"
    MenuSplitAtThePlayhead = 924,
    OpenedStep = 978,
    MenuChangeSpeed = 1012,
    MenuChangeTimeFreely = 1052,
    MenuPlayBackwards = 1053,
    MenuStartHere = 1104,
    MenuEndHere = 1105,
    MenuTrimToTheWorkArea = 1106,
    MenuUndo = 1107,
    Untitled = 1110,
    LightWeight = 1117,
    MenuWiggleKeyframes = 1123,
    MenuActualSize = 1126,
    MenuFit = 1127,
    MenuZoomIn = 1128,
    MenuZoomOut = 1129,
};

}  // namespace model
