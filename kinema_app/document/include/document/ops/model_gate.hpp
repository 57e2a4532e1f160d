#pragma once
// Work that needs an on-device model: done at once when the model is on the machine,
// otherwise held while the user is asked, once, whether to download it, and then until
// the model arrives; let go when the user declines. Everything here runs on the main
// thread, so the held state needs no lock.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace document {

// A window, by the handle the window system gives it.
struct WindowId {
    std::uint64_t id = 0;
    bool operator==(const WindowId&) const = default;
};

class ModelContext;

// A one-shot action that owns everything its work needs (for the cut-out: the layers and
// the effect to add). With `ready` it does its work in `window`; without, it only lets go
// of what it holds. The first call takes the body out and runs it, so a later call, or a
// call of an empty action, does nothing. Move-only, so that no copy runs it again.
class ModelAction {
public:
    using Body = std::function<void(bool ready, WindowId window, ModelContext& context)>;

    ModelAction() = default;
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, ModelAction> &&
             std::is_invocable_v<F&, bool, WindowId, ModelContext&>) ModelAction(F body)
        : body_(std::move(body)) {}
    ModelAction(ModelAction&&) noexcept = default;
    ModelAction& operator=(ModelAction&&) noexcept = default;

    void operator()(bool ready, WindowId window, ModelContext& context) {
        Body body = std::exchange(body_, nullptr);
        if (body) body(ready, window, context);
    }
    explicit operator bool() const { return static_cast<bool>(body_); }

private:
    Body body_;
};

struct QueuedModelAction {
    WindowId window;  // where the action came from
    ModelAction action;
};

// What the models service holds for the gate, by model id.
struct ModelGateState {
    std::map<std::string, std::vector<QueuedModelAction>, std::less<>> pending;  // in arrival order
    std::set<std::string, std::less<>> asking;  // a download prompt is open
};

// A model's entry in the model catalogue.
struct CatalogueModel {
    bool available_here = false;  // it, and the model it needs, have files for this platform
    std::uint64_t download_size = 0;  // bytes of those files
};

struct ModelPrompt {
    std::string message;
    std::string detail;
    std::vector<std::string> answers;  // in button order
};

// The index of the chosen answer, or nothing when the prompt ended without one.
using PromptAnswered = std::function<void(std::optional<std::size_t> answer, ModelContext& context)>;

// The application as the gate sees it: the models service, its state and the prompts.
class ModelContext {
public:
    virtual ~ModelContext() = default;

    // The model and every file of it (and of the model it needs) is on the machine.
    virtual bool model_installed(std::string_view model_id) = 0;
    virtual std::optional<CatalogueModel> find_model(std::string_view model_id) = 0;
    // A download of the model is running.
    virtual bool downloading(std::string_view model_id) = 0;
    // Starts the download and returns at once. Once the model is installed, the service
    // takes the model's pending actions and calls each with ready in its window.
    virtual void download_model(std::string_view model_id) = 0;
    virtual ModelGateState& gate_state() = 0;
    // Shows a prompt over the window; `answered` runs later, on the main thread, once.
    virtual void show_prompt(WindowId window, ModelPrompt prompt, PromptAnswered answered) = 0;
};

// The model the cut-out effect needs.
inline constexpr std::string_view kCutoutModel = "people";
// The model the cut-out's "subject" option needs.
inline constexpr std::string_view kSubjectModel = "subject";

// Runs the action at once when the cut-out model is installed; drops it (released)
// when the catalogue does not offer the model here; else queues it and, unless a prompt
// for the model is open or its download runs, asks whether to download it. An empty
// action is dropped: it has nothing to run or let go of.
void cutout_model_gate(WindowId window, ModelContext& context, ModelAction action);

// The answer to the download prompt of `model_id`: "Download" (answer 0) starts the
// download and leaves the queued actions waiting; any other end releases them all. An
// answer while no prompt for the model is open (a second answer, a stale prompt) is
// dropped.
void model_prompt_task(std::string_view model_id, std::optional<std::size_t> answer, ModelContext& context);

// The body of a gated action: with ready, `work` updates the editor `find_editor` gives
// for the window; when that editor is gone, or without ready, the work is dropped.
template <class Work, class FindEditor>
void run_model_action(Work& work, bool ready, WindowId window, FindEditor&& find_editor) {
    if (!ready) return;
    if (auto* editor = find_editor(window)) work(*editor);
}

// Calls the action without ready: it lets go of what it holds.
void release_model_action(ModelAction action, WindowId window, ModelContext& context);

}  // namespace document
