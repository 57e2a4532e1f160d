#pragma once
// The one queue through which "preferences.json" is written, whichever store saves: saves
// run one at a time, each writing the whole file through
// the same temporary name, and a save that waits is replaced by the next one, so the file
// on disk is always one whole save and the last one asked for is never skipped.
//
// Called on the UI thread. Saves run on a thread of their own; when the app quits, a save being
// written is waited for (a few seconds at most) and one still waiting is written then.

#include <functional>

#include "gui/app/app.hpp"

namespace shell {

// Runs `save` after the save running now, if any, in place of any save still waiting.
void queue_preferences_save(gui::App& app, std::function<void()> save);

// Whether no save runs or waits.
bool preferences_saves_settled(gui::App& app);

}  // namespace shell
