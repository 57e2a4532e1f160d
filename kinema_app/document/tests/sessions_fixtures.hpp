#pragma once
// Small documents for the session tests: projects of a few compositions, sessions added
// to a list, and edits committed into them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/history/commit.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/documents.hpp"
#include "document/sessions/session_list.hpp"
#include "document_fixtures.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "document/testing/fake_host.hpp"

namespace document::testing {

// Composition `id` of 100 × 100 pixels at `rate` for `duration` seconds.
inline model::Composition comp_at(std::uint64_t id, model::Rate rate, double duration) {
    model::Composition c = fixtures::comp(id, 100, 100);
    c.rate = rate;
    c.duration = duration;
    return c;
}

inline model::Project project_of(std::vector<model::Composition> comps) {
    model::Project p;
    if (!comps.empty()) p.main = comps.front().id;
    p.comps = std::move(comps);
    return p;
}

inline DocumentSession session_of(model::Project project, std::optional<std::filesystem::path> path = std::nullopt,
                                  std::string name = "a.bkinema") {
    return new_document_session(std::make_shared<const model::Project>(std::move(project)), std::move(path),
                                std::move(name));
}

// Renames the first composition as one edit of the session.
inline void rename_comp(DocumentSession& session, const std::string& name, EditClock::time_point now) {
    model::Project p = model::clone_project(current_project(session));
    model::mut(p.comps, 0).name = name;
    ASSERT_TRUE(commit_edit_with_label(session, "Rename", std::move(p), session.selection, now).has_value());
}

// A list with one document per name, each a project of composition 1, the last current.
struct SessionsFixture : ::testing::Test {
    void add(std::string name, model::Project project = project_of({comp_at(1, {30, 1}, 10)}),
             std::optional<std::filesystem::path> path = std::nullopt) {
        add_document(documents, host, session_of(std::move(project), std::move(path), std::move(name)), 255);
    }

    DocumentSession& session(std::size_t index) { return documents.sessions.at(index); }

    Documents documents;
    FakeHost host;
};

}  // namespace document::testing
