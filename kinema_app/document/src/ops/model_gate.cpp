/*
 * Runs an action that wants the cutout model with true when the model is installed, and otherwise
 * queues it and asks whether to download. Actions for one model share a queue in the gate state
 * and at most one open question. Declining releases the queue with false; accepting starts the
 * download and leaves the queue in `pending`.
 */
#include "document/ops/model_gate.hpp"

#include <utility>

#include "platform/placeholders.hpp"
#include "shell/file_size.hpp"
#include "shell/models_text.hpp"

namespace document {

namespace {

// Must stay the index of the Download button in `people_prompt`, as answers are button indexes.
constexpr std::size_t kDownloadAnswer = 0;

ModelPrompt people_prompt(std::uint64_t download_size) {
    return {
        std::string(shell::models_text(shell::ModelsText::AskPeople)),
        platform::fill_placeholders(shell::models_text(shell::ModelsText::AskDetail),
                                    {{"size", shell::format_file_size(download_size)}}),
        {std::string(shell::models_text(shell::ModelsText::Download)),
         std::string(shell::models_text(shell::ModelsText::Cancel))}};
}

}  // namespace

void cutout_model_gate(WindowId window, ModelContext& context, ModelAction action) {
    if (!action) return;
    const std::string_view id = kCutoutModel;
    if (context.model_installed(id)) {
        action(true, window, context);
        return;
    }
    const std::optional<CatalogueModel> model = context.find_model(id);
    if (!model || !model->available_here) {
        release_model_action(std::move(action), window, context);
        return;
    }
    ModelGateState& state = context.gate_state();
    // While a question or download is under way, a further action only joins the queue, so two
    // quick requests show one prompt.
    const bool busy = state.asking.contains(id) || context.downloading(id);
    auto queue = state.pending.find(id);
    if (queue == state.pending.end())
        queue = state.pending.emplace(std::string(id), std::vector<QueuedModelAction>{}).first;
    queue->second.push_back({window, std::move(action)});
    if (busy) return;
    // Marked before the prompt is shown, because `model_prompt_task` ignores an answer for an id
    // not in `asking`.
    state.asking.emplace(id);
    context.show_prompt(
        window, people_prompt(model->download_size),
        [](std::optional<std::size_t> answer, ModelContext& cx) { model_prompt_task(kCutoutModel, answer, cx); });
}

void model_prompt_task(std::string_view model_id, std::optional<std::size_t> answer, ModelContext& context) {
    ModelGateState& state = context.gate_state();
    const auto asked = state.asking.find(model_id);
    if (asked == state.asking.end()) return;
    state.asking.erase(asked);
    // A prompt closed without an answer is nullopt, which equals no index and so counts as
    // declining.
    if (answer == kDownloadAnswer) {
        context.download_model(model_id);
        return;
    }
    const auto queue = state.pending.find(model_id);
    if (queue == state.pending.end()) return;
    // Taken out first: a released action may queue again.
    std::vector<QueuedModelAction> released = std::move(queue->second);
    state.pending.erase(queue);
    for (QueuedModelAction& queued : released) release_model_action(std::move(queued.action), queued.window, context);
}

void release_model_action(ModelAction action, WindowId window, ModelContext& context) {
    action(false, window, context);
}

}  // namespace document
