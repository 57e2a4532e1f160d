#pragma once
// The editor's open documents: an ordered list of sessions and the current one. A session
// is addressed by its index here and, across asynchronous work, by its session number
// (indices shift when a document closes). Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "document/history/document_session.hpp"

namespace document {

// A one-shot callback that runs when an operation ends the way its caller wanted (the
// document saved, or the user chose not to save it); dropped without running otherwise.
using Continuation = std::function<void()>;

// A save asked for while another save of the same document runs.
struct SaveRequest {
    std::filesystem::path path;
    Continuation then;
};

// The save of a document under way, and the latest request waiting for it. A save whose
// target another document's save is writing is held back, writing nothing, with its request
// waiting until that file is free.
struct SaveInFlight {
    std::filesystem::path target;
    std::optional<SaveRequest> waiting;
    bool held = false;
};

struct Documents {
    std::vector<DocumentSession> sessions;
    std::optional<std::size_t> current;
    std::uint32_t next_session_number = 1;  // only increases
    std::optional<EditClock::time_point> playback_started;  // none when stopped
    std::vector<std::filesystem::path> recent_files;  // newest first
    bool unsaved_work_kept = false;  // the quit has kept it
    // The saves of one document run one at a time, so an older save never lands after a
    // newer one: while one runs, its session number is here with the latest request that
    // waits for it, which takes over the continuation of an earlier waiting one. One file is
    // written by one save at a time: a save of another document to it is held here.
    std::map<std::uint32_t, SaveInFlight> saves;
};

// The session with that number, or null when it was closed.
DocumentSession* find_session(Documents& documents, std::uint32_t session_number);
const DocumentSession* find_session(const Documents& documents, std::uint32_t session_number);
// Its index, or none.
std::optional<std::size_t> session_index(const Documents& documents, std::uint32_t session_number);
DocumentSession* current_session(Documents& documents);
const DocumentSession* current_session(const Documents& documents);

}  // namespace document
