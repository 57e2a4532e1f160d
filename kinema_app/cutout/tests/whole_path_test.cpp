// The models' whole path against a local HTTPS server: a catalogue naming the pinned
// runtime and the tiny mask model, downloads that arrive damaged, are cancelled and then
// succeed, a cutter that finds the installed model and cuts a frame with it, a second
// download that finds everything in place, and a removed model that cuts nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>

#include "catalogue_text.hpp"
#include "cutout/model_cutter.hpp"
#include "https_server.hpp"
#include "installed_models.hpp"
#include "platform/private_folder.hpp"
#include "shell/ml/download_job.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/model_installed.hpp"
#include "tiny_mask.hpp"

namespace cutout {
namespace {

namespace fs = std::filesystem;
using shell::ml::DownloadOutcome;

// The server takes its contents as text, so the bytes are copied one for one, zeros included.
std::string bytes_of(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A file that cannot be opened reads as an empty string, so a missing file shows as a difference
// where the contents are compared.
std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The server is shared by the suite, while each test gets its own folder, catalogue, cache and
// backoff. A test puts files on the server, downloads them into models_dir() and lets a cutter
// read that same folder, so both sides meet in the files on disk and in the one catalogue.
class WholePath : public testing::PinnedRuntimeTest {
protected:
    static void SetUpTestSuite() {
        auto started = shell::update::testing::HttpsServer::start();
        ASSERT_TRUE(started) << started.error();
        // Ownership passes from the started result to the static pointer, and TearDownTestSuite
        // gives the server back.
        server = std::move(*started).release();
    }
    static void TearDownTestSuite() { delete server; }

    void SetUp() override {
        PinnedRuntimeTest::SetUp();
        // The skip in the base class returns from its own SetUp alone; without this check the code
        // below would go on and read a library that is not there.
        if (IsSkipped()) return;
        auto made = platform::PrivateFolder::create("cutout-whole-path");
        ASSERT_TRUE(made);
        folder.emplace(std::move(*made));
        model = testing::tiny_model();
        runtime = file_bytes(testing::kPinnedLibrary);
        // "people" needs "picture-runtime", so a download of the one brings the other too. Sizes
        // and digests are those of the real files, and the base address points at the local
        // server, so whatever the server alters later no longer matches the catalogue.
        auto read = shell::ml::read_model_catalogue(shell::ml::testing::catalogue_toml(
            shell::ml::testing::model_toml({
                .id = "picture-runtime",
                .name = "onnxruntime",
                .version = "1.22.0",
                .kind = "runtime",
                .files = shell::ml::testing::file_toml("libonnxruntime.so.1", std::to_string(runtime.size()),
                                                       testing::kPinnedRuntimeSha256, "platform = \"linux-x86_64\""),
            }) + shell::ml::testing::model_toml({
                     .id = "people",
                     .name = "modnet",
                     .version = "1",
                     .kind = "people",
                     .extra = "needs = \"picture-runtime\"",
                     .files = shell::ml::testing::file_toml("model.onnx", std::to_string(model.size()),
                                                            testing::sha256_hex(model)),
                 }),
            "format = 1\nbase_url = \"" + server->url("model/whole-path") + "\"\n"));
        ASSERT_TRUE(read) << read.error().display();
        catalogue = std::make_shared<const shell::ml::ModelCatalogue>(std::move(*read));
    }

    fs::path models_dir() const { return folder->path() / "models"; }

    void serve(const std::string& name, const std::string& version, const std::string& file, std::string_view bytes,
               int pause = 0) const {
        // The path is built as the download asks for it below the base address: name, version,
        // file.
        const std::string path = "model/whole-path/" + name + "/" + version + "/" + file;
        server->put(path, bytes);
        // The pause is written each time, zero included, because the server keeps what was put
        // before: the pause of the cancelled download would otherwise hold up the next one.
        server->put(path + ".pause", pause > 0 ? std::to_string(pause) : "0");
    }

    // The download of "people" on a thread of its own, as the editor starts it.
    struct Running {
        shell::ml::JobList jobs;
        std::shared_ptr<shell::ml::JobEntry> entry;
        std::promise<std::optional<DownloadOutcome>> ended;
        std::thread thread;
    };
    void start(Running& run) const {
        // The entry has to be registered before the job is made, since the job reports its
        // progress through it and the test cancels by its number.
        run.entry = run.jobs.register_job("download people");
        shell::ml::DownloadJob job{
            .user_agent = "brisa-kinema/1.2.1 models",
            .models_dir = models_dir(),
            .base_url = catalogue->base_url,
            .model = *shell::ml::find_model(catalogue->model, "people"),
            .catalogue = catalogue,
            .trust = shell::update::HttpsTrust{server->ca_file()},
            .entry = run.entry,
            .notifications = run.jobs.notifications(),
            .result = shell::ml::DownloadResultSender(
                [&run](std::optional<DownloadOutcome> outcome) { run.ended.set_value(std::move(outcome)); }),
        };
        // The job is moved into the thread and on into the call, which takes it over; the lambda
        // must be mutable for that second move.
        run.thread = std::thread([job = std::move(job)]() mutable { shell::ml::run_download_job(std::move(job)); });
    }
    static std::optional<DownloadOutcome> finish(Running& run) {
        // Waits for the job's outcome, then for its thread to end. A promise gives out its future
        // once, so this can be called once for each Running.
        auto outcome = run.ended.get_future().get();
        run.thread.join();
        return outcome;
    }
    std::optional<DownloadOutcome> download() const {
        Running run;
        start(run);
        return finish(run);
    }
    bool installed() const { return shell::ml::model_installed("people", catalogue->model, models_dir()); }
    // Counts the lines of the server's request log that contain the text. The log is not emptied
    // between downloads, so callers compare with a count taken earlier.
    std::size_t requests_for(std::string_view file) const {
        std::istringstream log(server->requests());
        std::size_t count = 0;
        for (std::string line; std::getline(log, line);) count += line.find(file) != std::string::npos ? 1 : 0;
        return count;
    }
    std::vector<fs::path> partial_files() const {
        std::vector<fs::path> left;
        std::error_code error;
        // With the error code given, a folder that does not exist yields an empty list instead of
        // an exception, so no leftovers and no folder look the same here.
        for (const auto& item : fs::directory_iterator(models_dir() / ".partial", error)) left.push_back(item.path());
        return left;
    }
    std::unique_ptr<ModelCutter> cutter() {
        // The cutter gets no named runtime, so it has to use the one that was downloaded to the
        // models folder.
        sources = ModelSources{&catalogue->model, models_dir(), std::nullopt};
        return std::make_unique<ModelCutter>(
            CutterState{[this] { return sources; }, &catalogue->model, &cache, &backoff});
    }

    static inline shell::update::testing::HttpsServer* server = nullptr;
    std::optional<platform::PrivateFolder> folder;
    std::vector<std::uint8_t> model;
    std::string runtime;
    std::shared_ptr<const shell::ml::ModelCatalogue> catalogue;
    ModelSources sources;
    MaskCache cache;
    LoadBackoff backoff;
};

TEST_F(WholePath, DownloadsChecksLoadsAndCutsAFrameThenLetsTheModelGo) {
    serve("onnxruntime", "1.22.0", "libonnxruntime.so.1", runtime);

    // Damaged on the way: the runtime that came first stays, the model is not installed.
    std::string damaged = bytes_of(model);
    // One changed byte in the middle keeps the length, so the size still agrees with the catalogue
    // and it is the checksum that must catch it.
    damaged[damaged.size() / 2] ^= 0x5a;
    serve("modnet", "1", "model.onnx", damaged);
    EXPECT_EQ(download(), DownloadOutcome::failed("the model file model.onnx does not match its checksum"));
    EXPECT_FALSE(installed());
    EXPECT_EQ(file_bytes(models_dir() / "onnxruntime/1.22.0/libonnxruntime.so.1"), runtime);
    EXPECT_TRUE(partial_files().empty());

    // Cancelled while the server keeps quiet halfway through the model.
    serve("modnet", "1", "model.onnx", bytes_of(model), 30);
    {
        Running run;
        start(run);
        // The limit makes a download that does not get going fail the checks below instead of
        // hanging the test.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (run.entry->progress() == 0.0f && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A progress strictly between 0 and 1 shows that the cancelling comes in the middle of the
        // transfer, neither before it nor after it.
        EXPECT_GT(run.entry->progress(), 0.0f);
        EXPECT_LT(run.entry->progress(), 1.0f);
        run.jobs.cancel(run.entry->number());
        // finish() joins the thread before the folder is looked at, so the job can no longer write
        // to it while the checks run.
        EXPECT_EQ(finish(run), DownloadOutcome::cancelled());
        EXPECT_FALSE(installed());
        EXPECT_TRUE(partial_files().empty());
    }

    // Whole this time; the runtime, already in place, is not fetched again.
    serve("modnet", "1", "model.onnx", bytes_of(model));
    // Taken before the download, because the runtime was already fetched in the steps above and
    // those requests are still in the log.
    const std::size_t runtime_fetches = requests_for("libonnxruntime.so.1");
    EXPECT_EQ(download(), DownloadOutcome::done());
    EXPECT_TRUE(installed());
    EXPECT_EQ(requests_for("libonnxruntime.so.1"), runtime_fetches);

    // The cutter finds the model and cuts with it: 512 × 32 runs at its own size, so every
    // byte is its own pixel's answer.
    const auto cut = cutter();
    EXPECT_TRUE(cut->cutout_ready(false));
    const auto mask = cut->cut_mask({7, 0, 512, 32, false}, testing::corner_colours(512, 32));
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(mask->size(), 512u * 32u);
    for (std::size_t i = 0; i < mask->size(); ++i) ASSERT_EQ((*mask)[i], testing::expected_byte(i)) << "pixel " << i;

    // A later start finds everything in place and fetches nothing.
    const std::size_t model_fetches = requests_for("modnet/1/model.onnx");
    EXPECT_EQ(download(), DownloadOutcome::done());
    EXPECT_EQ(requests_for("modnet/1/model.onnx"), model_fetches);

    // Removed: the next frame is left uncut.
    ASSERT_TRUE(shell::ml::remove_model_dir(models_dir(), "modnet"));
    EXPECT_FALSE(installed());
    // The time is 40 and not 0, because the mask of the first frame is still in the cache and
    // would answer for it. The cutter that has just run the model must notice that its files are
    // gone.
    EXPECT_EQ(cut->cut_mask({7, 40, 512, 32, false}, testing::corner_colours(512, 32)), nullptr);
    EXPECT_FALSE(cut->cutout_ready(false));
}

}  // namespace
}  // namespace cutout
