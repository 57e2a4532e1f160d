#pragma once
// The text engine's state for one renderer: every font face installed on the machine
// (found through fontconfig and the XDG font folders), the font data loaded on demand,
// and the caches that font resolution and fallback fill.
//
// Building one reads the header of every font file, so each owner builds it once and keeps
// it while it renders. A context is used by one thread at a time and shares nothing with
// other contexts; it never rescans. Moved, never copied.

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace text_engine {

class FontContext {
public:
    struct State;
    explicit FontContext(std::unique_ptr<State> state);
    FontContext(FontContext&&) noexcept;
    FontContext& operator=(FontContext&&) noexcept;
    ~FontContext();

    State& state() { return *state_; }
    const State& state() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};

// A context over the system's fonts. Whatever cannot be read is left out.
FontContext load_system_fonts();

// The family names offered to the user, sorted by their lower-case forms, each spelling
// once. Builds (and drops) a context: this parses every font file, so it blocks for as long
// as that takes and never belongs on the UI thread; `FamilyNameList` runs it in the
// background.
std::vector<std::string> system_family_names();

// The family list as the text inspector keeps it: the first `names()` starts the listing on
// a background thread and returns at once; the list appears when the listing is done.
// Asked again while the kept list is empty, it lists again.
class FamilyNameList {
public:
    FamilyNameList() = default;
    FamilyNameList(const FamilyNameList&) = delete;
    FamilyNameList& operator=(const FamilyNameList&) = delete;
    ~FamilyNameList();  // waits for a listing still running

    // The kept list; empty while the listing runs. Never blocks.
    std::vector<std::string> names();
    // Blocks until a listing that is running has finished (for callers off the UI thread).
    void wait();

private:
    std::mutex mutex_;
    std::vector<std::string> kept_;
    std::future<std::vector<std::string>> pending_;
};

}  // namespace text_engine
