/*
 * Runs whole download jobs against a local HTTPS server and checks what they leave on disk, what
 * they asked for and how they ended. A test serves bytes, builds a catalogue whose sizes and
 * checksums are computed from the same constants, and passes a job from job_for() to
 * run_download_job, on its own thread or on another. The server is shared by the suite, so each
 * test, and each case of a table, works under its own URL prefix, by which requested() picks its
 * requests out of the common log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include "catalogue_text.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "https_server.hpp"
#include "platform/hex.hpp"
#include "platform/private_folder.hpp"
#include "shell/ml/download_job.hpp"
#include "shell/ml/model_files.hpp"

namespace shell::ml {

// GoogleTest finds this through the namespace of DownloadOutcome, so it stands there and not in
// the unnamed one. The kind serves as an index, so the words must keep the order of the
// enumerators.
void PrintTo(const DownloadOutcome& outcome, std::ostream* out) {
    constexpr const char* kKinds[] = {"done", "cancelled", "failed"};
    *out << kKinds[std::size_t(outcome.kind)];
    if (!outcome.text.empty()) *out << " \"" << outcome.text << "\"";
}

namespace {

namespace fs = std::filesystem;
using platform::testing::Succeeded;
using platform::testing::text_of;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string sha256_of(std::string_view bytes) {
    std::uint8_t digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return platform::to_hex(digest);
}

// Bytes that differ from piece to piece, so a piece written twice or out of place shows.
std::string bytes_of(std::size_t size, char seed) {
    // The pattern repeats after 251 bytes, a prime, so pieces whose length is a power of two start
    // at different points of it: 16384 bytes further on, the pattern has moved by 69 places.
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = char(seed + char(i * 7 % 251));
    return bytes;
}

// The files of the tests' catalogue: a runtime that the subject and people models need.
const std::string kRuntime = bytes_of(70000, 'r');  // several pieces of the body
const std::string kSubject = bytes_of(30000, 's');
const std::string kPeople = bytes_of(20000, 'p');

// Size and checksum come from the bytes given here, so a test makes a bad download by serving
// other bytes, not by editing the entry.
std::string file_entry(std::string_view name, std::string_view bytes, std::string_view extra = "") {
    return testing::file_toml(name, std::to_string(bytes.size()), sha256_of(bytes), extra);
}

// Other models need this one by its id, rt, while its URL and its installed path are built from
// name and version: runtime/1/lib.so.
std::string runtime_toml(std::string_view file_extra = "") {
    return testing::model_toml({.id = "rt",
                                .name = "runtime",
                                .version = "1",
                                .kind = "runtime",
                                .files = file_entry("lib.so", kRuntime, file_extra)});
}

std::string subject_toml(std::string_view file_extra = "") {
    return testing::model_toml({.id = "subject",
                                .name = "finder",
                                .version = "2",
                                .kind = "subject",
                                .extra = "needs = \"rt\"",
                                .files = file_entry("model.onnx", kSubject, file_extra)});
}

std::string people_toml() {
    return testing::model_toml({.id = "people",
                                .name = "crowd",
                                .version = "3",
                                .kind = "people",
                                .extra = "needs = \"rt\"",
                                .files = file_entry("people.onnx", kPeople)});
}

// One download job and what it ended with.
struct JobRun {
    // The job's result callback writes into this struct by reference, so it must outlive the job
    // and the thread that runs it.
    JobList jobs;
    std::shared_ptr<JobEntry> entry;
    std::optional<std::optional<DownloadOutcome>> sent;  // outer: whether the channel delivered
};

class DownloadJobTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto started = update::testing::HttpsServer::start();
        ASSERT_TRUE(started) << started.error();
        server = std::move(*started).release();
    }
    // A failed start leaves `server` null, and deleting null does nothing.
    static void TearDownTestSuite() { delete server; }

    void SetUp() override {
        auto made = platform::PrivateFolder::create("ml-download");
        ASSERT_TRUE(made);
        folder.emplace(std::move(*made));
        prefix = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : prefix) c = (c == '/') ? '-' : c;  // a table's case names
    }

    // Not created during setup, so a test can tell whether a job made it.
    fs::path models_dir() const { return folder->path() / "models"; }
    std::string base_url() const { return server->url("model/" + prefix); }

    // Serves `bytes` as the download of model `name`, `version`, `file`; `pause` seconds of
    // silence halfway through.
    void serve(std::string_view name, std::string_view version, std::string_view file, std::string_view bytes,
               int pause = 0) const {
        // Name, version, file: the layout the job asks for below base_url, and the one installed()
        // expects below the models folder.
        const std::string path =
            "model/" + prefix + "/" + std::string(name) + "/" + std::string(version) + "/" + std::string(file);
        server->put(path, bytes);
        if (pause > 0) server->put(path + ".pause", std::to_string(pause));
    }
    void serve_all() const {
        serve("runtime", "1", "lib.so", kRuntime);
        serve("finder", "2", "model.onnx", kSubject);
        serve("crowd", "3", "people.onnx", kPeople);
    }

    // The paths this test asked the server for, in order.
    std::vector<std::string> requested() const {
        std::vector<std::string> paths;
        // The closing slash keeps this prefix from matching a longer one that begins with it.
        // Cutting the whole start off leaves paths such as runtime/1/lib.so, and log lines that
        // are not paths, such as the user agent's, do not match.
        const std::string start = "/model/" + prefix + "/";
        std::istringstream log(server->requests());
        for (std::string line; std::getline(log, line);) {
            if (line.starts_with(start)) paths.push_back(line.substr(start.size()));
        }
        return paths;
    }

    std::shared_ptr<const ModelCatalogue> catalogue(const std::string& models) const {
        auto read =
            read_model_catalogue(testing::catalogue_toml(models, "format = 1\nbase_url = \"" + base_url() + "\"\n"));
        EXPECT_THAT(read, Succeeded());
        return std::make_shared<const ModelCatalogue>(read ? std::move(*read) : ModelCatalogue{});
    }

    // Registers the job in run.jobs and ties its result to run.sent. The callback runs on
    // whichever thread sends the result, so a test with a second thread reads run.sent only after
    // join().
    DownloadJob job_for(const std::shared_ptr<const ModelCatalogue>& models, std::string_view id, JobRun& run) const {
        run.entry = run.jobs.register_job("download " + std::string(id));
        const Model* model = find_model(models->model, id);
        EXPECT_NE(model, nullptr);
        return DownloadJob{
            .user_agent = "tester/1.2.1 models",
            .models_dir = models_dir(),
            .base_url = models->base_url,
            .model = model ? *model : Model{},
            .catalogue = models,
            .trust = update::HttpsTrust{server->ca_file()},
            .entry = run.entry,
            .notifications = run.jobs.notifications(),
            .result = DownloadResultSender([&run](std::optional<DownloadOutcome> outcome) { run.sent = outcome; }),
        };
    }

    // Runs the download to its end; the outcome it stored and sent must agree.
    DownloadOutcome download(const std::shared_ptr<const ModelCatalogue>& models, std::string_view id, JobRun& run) {
        run_download_job(job_for(models, id, run));
        EXPECT_TRUE(run.sent && *run.sent);
        const auto stored = run.entry->outcome();
        EXPECT_TRUE(stored);
        if (!stored) return DownloadOutcome::failed("no outcome");
        if (run.sent && *run.sent) {
            EXPECT_EQ(**run.sent, *stored);
        }
        // Holds the numbers sent while the job ran. The last must be this job's, and an empty list
        // would mean that whoever watches the list is never woken to see the end.
        const auto woken = run.jobs.notifications()->take_all();
        EXPECT_FALSE(woken.empty());
        if (!woken.empty()) {
            EXPECT_EQ(woken.back(), run.entry->number());
        }
        return *stored;
    }

    fs::path installed(std::string_view name, std::string_view version, std::string_view file) const {
        return models_dir() / name / version / file;
    }

    void put_installed(const fs::path& path, std::string_view bytes) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::vector<fs::path> partial_files() const {
        std::vector<fs::path> left;
        std::error_code error;
        // With the error code, a missing .partial folder gives an empty range instead of an
        // exception, so no folder and an empty folder both count as nothing left.
        for (const auto& item : fs::directory_iterator(models_dir() / ".partial", error)) left.push_back(item.path());
        return left;
    }

    // Waits until `ready` holds, at most twenty seconds.
    static bool wait_until(const std::function<bool()>& ready) {
        // The steady clock keeps a change of the system time from shortening or stretching the
        // wait.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ready()) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    static inline update::testing::HttpsServer* server = nullptr;
    std::optional<platform::PrivateFolder> folder;
    std::string prefix;
};

TEST_F(DownloadJobTest, FetchesTheNeededModelFirstAndInstallsEveryFileChecked) {
    serve_all();
    const auto models = catalogue(runtime_toml() + subject_toml());
    JobRun run;
    EXPECT_EQ(download(models, "subject", run), DownloadOutcome::done());

    EXPECT_EQ(requested(), (std::vector<std::string>{"runtime/1/lib.so", "finder/2/model.onnx"}));
    EXPECT_THAT(server->requests(), HasSubstr("User-Agent: tester/1.2.1 models\n"));
    EXPECT_EQ(text_of(installed("runtime", "1", "lib.so")), kRuntime);
    EXPECT_EQ(text_of(installed("finder", "2", "model.onnx")), kSubject);
    EXPECT_EQ(run.entry->progress(), 1.0f);
    EXPECT_THAT(partial_files(), IsEmpty());

    // Both files were recorded as proven: the check that follows reads their lengths only,
    // so bytes changed behind its back at the same length go unnoticed.
    put_installed(installed("finder", "2", "model.onnx"), bytes_of(kSubject.size(), 'x'));
    put_installed(installed("runtime", "1", "lib.so"), bytes_of(kRuntime.size(), 'x'));
    EXPECT_THAT(verified_model_files(models_dir(), *find_model(models->model, "subject")), Succeeded());
}

// Files of the right length are taken as they are; any other length is fetched again.
TEST_F(DownloadJobTest, FetchesOnlyTheFilesThatAreMissingOrOfTheWrongLength) {
    // The files put in place with the right length are filled with 'o', so their checksums are
    // wrong. A job that checked their contents would fetch them again; the missing requests show
    // that the length alone decided.
    const struct {
        const char* name;
        std::map<std::string, std::string> present;  // installed path under the models folder -> bytes
        std::vector<std::string> requests;
    } cases[] = {
        {"all present",
         {{"runtime/1/lib.so", std::string(kRuntime.size(), 'o')},
          {"finder/2/model.onnx", std::string(kSubject.size(), 'o')}},
         {}},
        {"needed model present", {{"runtime/1/lib.so", std::string(kRuntime.size(), 'o')}}, {"finder/2/model.onnx"}},
        {"own file of the wrong length",
         {{"runtime/1/lib.so", std::string(kRuntime.size(), 'o')}, {"finder/2/model.onnx", "old"}},
         {"finder/2/model.onnx"}},
        {"a partial file an earlier download of this process left",
         {{"runtime/1/lib.so", std::string(kRuntime.size(), 'o')},
          {".partial/finder-2-model.onnx." + std::to_string(::getpid()) + ".part", "stale"}},
         {"finder/2/model.onnx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new prefix for each case hides the requests of earlier cases from requested(). `c` has
        // to stay a reference into `cases`, because its address gives the index.
        prefix = ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string("-") +
                 std::to_string(&c - cases);
        serve_all();
        std::error_code ignored;
        fs::remove_all(models_dir(), ignored);
        for (const auto& [path, bytes] : c.present) put_installed(models_dir() / path, bytes);

        JobRun run;
        EXPECT_EQ(download(catalogue(runtime_toml() + subject_toml()), "subject", run), DownloadOutcome::done());
        EXPECT_EQ(requested(), c.requests);
        // Reaches 1.0 even in the case that fetches nothing, so files already in place count as
        // done.
        EXPECT_EQ(run.entry->progress(), 1.0f);
        const std::string subject = text_of(installed("finder", "2", "model.onnx"));
        // Each case that makes a request asks for the model file. No requests therefore means that
        // the 'o' bytes were left alone; otherwise the served bytes must have replaced them, with
        // nothing of the stale partial file among them.
        EXPECT_EQ(subject, c.requests.empty() ? std::string(kSubject.size(), 'o') : kSubject);
    }
}

// A failed file leaves no partial file and does not touch what lies at its installed path.
TEST_F(DownloadJobTest, WritesNothingThroughAPartialFolderThatIsALink) {
    serve_all();
    const fs::path elsewhere = models_dir().parent_path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(models_dir());
    // The link leads out of the models folder to a folder that exists, so a job that followed it
    // would find a place to write. The refusal has to come before the first request.
    fs::create_directory_symlink(elsewhere, models_dir() / ".partial");
    JobRun run;
    const DownloadOutcome outcome = download(catalogue(runtime_toml() + subject_toml()), "subject", run);
    EXPECT_EQ(outcome.kind, DownloadOutcome::Kind::Failed);
    EXPECT_THAT(outcome.text, HasSubstr("file: not a folder"));
    EXPECT_THAT(requested(), IsEmpty());
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(DownloadJobTest, AFileThatFailsLeavesNothingBehind) {
    const std::string too_long = kSubject + "!";
    const std::string too_short = kSubject.substr(0, kSubject.size() - 1);
    std::string changed = kSubject;
    // Flipping one bit keeps the length, so only the checksum can tell this file from the right
    // one.
    changed[kSubject.size() / 2] ^= 1;
    const std::string damaged = "the model file model.onnx does not match its checksum";
    const struct {
        const char* name;
        std::optional<std::string> served;  // none: not there, 404
        std::string failure;
    } cases[] = {
        {"missing", std::nullopt, "download: the server answered 404"},
        {"one byte long", too_long, damaged},
        {"one byte short", too_short, damaged},
        {"other bytes", changed, damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefix = ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string("-") +
                 std::to_string(&c - cases);
        serve("runtime", "1", "lib.so", kRuntime);
        // The case without bytes gets its 404 because nothing was put under its own prefix; a file
        // served for another case cannot answer.
        if (c.served) serve("finder", "2", "model.onnx", *c.served);
        std::error_code ignored;
        fs::remove_all(models_dir(), ignored);
        // Three bytes are the wrong length, so the job has to fetch. Finding them again afterwards
        // shows that the failed download did not reach the installed path.
        put_installed(installed("finder", "2", "model.onnx"), "old");

        JobRun run;
        EXPECT_EQ(download(catalogue(runtime_toml() + subject_toml()), "subject", run),
                  DownloadOutcome::failed(c.failure));
        EXPECT_EQ(text_of(installed("finder", "2", "model.onnx")), "old");
        EXPECT_EQ(text_of(installed("runtime", "1", "lib.so")), kRuntime);  // done before, kept
        EXPECT_THAT(partial_files(), IsEmpty());
    }
}

TEST_F(DownloadJobTest, EndsBeforeAnyRequestWhenCancelledOrNotMadeForThisComputer) {
    serve_all();
    const std::string elsewhere =
        testing::model_toml({.id = "elsewhere",
                             .name = "far",
                             .version = "1",
                             .files = file_entry("m.onnx", kSubject, "platform = \"macos-x86_64\"")});
    const auto models = catalogue(runtime_toml() + subject_toml() + elsewhere);

    JobRun cancelled;
    // The job is built first because its entry must be registered before there is a number to
    // cancel. The cancel is thus already in place when the job starts.
    DownloadJob job = job_for(models, "subject", cancelled);
    cancelled.jobs.cancel(cancelled.entry->number());
    run_download_job(std::move(job));
    EXPECT_EQ(cancelled.entry->outcome(), DownloadOutcome::cancelled());
    EXPECT_EQ(*cancelled.sent, DownloadOutcome::cancelled());

    JobRun not_here;
    EXPECT_EQ(download(models, "elsewhere", not_here),
              DownloadOutcome::failed("the model elsewhere is not made for this computer"));

    EXPECT_THAT(requested(), IsEmpty());
    // Neither job got far enough to create even the models folder.
    EXPECT_FALSE(fs::exists(models_dir()));
}

TEST_F(DownloadJobTest, ACancelDuringAQuietBodyEndsThePartialFileButKeepsFinishedFiles) {
    serve("runtime", "1", "lib.so", kRuntime);
    // The silence is longer than the twenty seconds wait_until allows, so the cancel falls within
    // it and has to end a transfer that is waiting for bytes.
    serve("finder", "2", "model.onnx", kSubject, 60);
    const auto models = catalogue(runtime_toml() + subject_toml());
    JobRun run;
    DownloadJob job = job_for(models, "subject", run);
    std::thread thread(run_download_job, std::move(job));

    // The runtime is in place and half of the model has come when the server falls silent.
    const float runtime_share = float(kRuntime.size()) / float(kRuntime.size() + kSubject.size());
    const bool streaming = wait_until([&] { return run.entry->progress() > runtime_share; });
    // Expected and not asserted: returning from here would destroy a thread that was not joined,
    // which ends the whole process.
    EXPECT_TRUE(streaming);
    EXPECT_THAT(partial_files(), ::testing::SizeIs(1));
    run.jobs.cancel(run.entry->number());
    thread.join();

    EXPECT_EQ(run.entry->outcome(), DownloadOutcome::cancelled());
    EXPECT_EQ(*run.sent, DownloadOutcome::cancelled());
    EXPECT_EQ(text_of(installed("runtime", "1", "lib.so")), kRuntime);
    EXPECT_FALSE(fs::exists(installed("finder", "2", "model.onnx")));
    EXPECT_THAT(partial_files(), IsEmpty());
}

// Two models that need the same runtime, downloading at once: the second waits for the
// first's fetch of the runtime and takes the installed file instead of fetching it again.
TEST_F(DownloadJobTest, TwoDownloadsNeedingOneFileFetchItOnce) {
    // The two seconds of silence hold the first job inside the runtime's transfer. Its progress
    // above zero shows that the transfer has begun, so the second job starts while the file is
    // still incomplete.
    serve("runtime", "1", "lib.so", kRuntime, 2);
    serve("finder", "2", "model.onnx", kSubject);
    serve("crowd", "3", "people.onnx", kPeople);
    const auto models = catalogue(runtime_toml() + subject_toml() + people_toml());
    JobRun first;
    JobRun second;
    DownloadJob first_job = job_for(models, "subject", first);
    DownloadJob second_job = job_for(models, "people", second);
    std::thread first_thread(run_download_job, std::move(first_job));
    EXPECT_TRUE(wait_until([&] { return first.entry->progress() > 0.0f; }));
    std::thread second_thread(run_download_job, std::move(second_job));
    first_thread.join();
    second_thread.join();

    EXPECT_EQ(first.entry->outcome(), DownloadOutcome::done());
    EXPECT_EQ(second.entry->outcome(), DownloadOutcome::done());
    const auto paths = requested();
    // Counted and not compared as a list, because the two threads may ask for their own models in
    // either order.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "runtime/1/lib.so"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "crowd/3/people.onnx"), 1);
    EXPECT_EQ(text_of(installed("runtime", "1", "lib.so")), kRuntime);
    EXPECT_EQ(text_of(installed("crowd", "3", "people.onnx")), kPeople);
    // The runtime counts in full for the second job although the first one fetched it.
    EXPECT_EQ(second.entry->progress(), 1.0f);
}

}  // namespace
}  // namespace shell::ml
