/*
 * Runs the UI on one process-wide Qt application and turns Qt's signals into the callbacks of the
 * Platform interface. Constructing a QtPlatform creates that application and hooks an event filter
 * into it, so palette changes reach the appearance callbacks while run() or process_events()
 * delivers events. Tasks from poster() and post_delayed() go through the same event loop and run
 * on the application's thread. The prompts return at once: each dialog owns itself, answers
 * through its finished signal and is deleted when it closes.
 */
#include "qt_platform.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleHints>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <thread>

#include "qt_window.hpp"

namespace gui {

namespace qt {

namespace {

// The process's one Qt application, made on first use and kept until the process ends
// (Qt allows one, and tests open several apps in one process).
QApplication& application() {
    // QApplication keeps a reference to argc and the argv pointer for its whole life, so these are
    // statics rather than locals.
    static int argc = 1;
    static char name[] = "kinema";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        // Closing the last window leaves exec() running; the loop ends through quit().
        a->setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

}  // namespace

QtPlatform::QtPlatform() { application().installEventFilter(this); }

QtPlatform::~QtPlatform() { application().removeEventFilter(this); }

// The zero timer fires once exec() is delivering events, so `started` runs inside the loop and may
// open windows or call quit(). The call returns when the loop ends.
void QtPlatform::run(std::function<void()> started) {
    QTimer::singleShot(0, &application(), std::move(started));
    QApplication::exec();
}

void QtPlatform::quit() { QApplication::quit(); }

// Pumps the loop by hand for callers that don't sit in run(). `max_wait` bounds the first pass,
// which ends early when no events are left; the short sleep lets other threads post, and the
// second pass picks up what they posted.
void QtPlatform::process_events(std::chrono::milliseconds max_wait) {
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(max_wait.count()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QApplication::processEvents(QEventLoop::AllEvents);
}

// The returned function holds the application and not this object, so it may outlive the platform.
// The queued connection makes it callable from other threads: the task runs later on the
// application's thread, even when posted from that thread.
std::function<void(std::function<void()>)> QtPlatform::poster() const {
    QApplication* app = &application();
    return [app](std::function<void()> task) { QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection); };
}

// The timer's context is the application, so the task runs on its thread and is not cancelled when
// this platform is destroyed. What the task captures must live until then.
void QtPlatform::post_delayed(std::chrono::milliseconds delay, std::function<void()> task) {
    QTimer::singleShot(static_cast<int>(delay.count()), &application(), std::move(task));
}

std::chrono::milliseconds QtPlatform::double_click_interval() const {
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

namespace {

// A parsed SVG that can be drawn many times at different sizes. Callers check valid() after
// construction, as the constructor doesn't report a parse failure.
class QtSvgDocument final : public SvgDocument {
public:
    explicit QtSvgDocument(const QByteArray& text) : renderer_(text) {}
    bool valid() const { return renderer_.isValid(); }
    Size size() const override {
        // A document without a usable view box falls back to the renderer's default size.
        const QSizeF s = renderer_.viewBoxF().isEmpty() ? QSizeF(renderer_.defaultSize()) : renderer_.viewBoxF().size();
        return {static_cast<float>(s.width()), static_cast<float>(s.height())};
    }
    // Scales first and then translates in pixels: a document point (x, y) lands at translate +
    // scale * (x, y). With scale 2 and translate (4, 0), a 24 by 24 document covers x 4 to 52 and
    // y 0 to 48; what falls outside the image is cut off. The bytes are R, G, B, A with
    // premultiplied alpha, rows from top to bottom without gaps. A zero width or height gives an
    // empty vector.
    std::vector<std::uint8_t> render_rgba(std::uint32_t width, std::uint32_t height, float scale,
                                          Point translate) const override {
        QImage img(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGBA8888_Premultiplied);
        // A new QImage holds uninitialized pixels, so it is cleared before anything is blended
        // onto it.
        img.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(translate.x, translate.y);
            p.scale(scale, scale);
            const Size s = size();
            renderer_.render(&p, QRectF(0, 0, s.width, s.height));
        }
        std::vector<std::uint8_t> out(std::size_t(width) * height * 4);
        for (int y = 0; y < img.height(); ++y) {
            std::memcpy(out.data() + std::size_t(y) * width * 4, img.constScanLine(y), std::size_t(width) * 4);
        }
        return out;
    }

private:
    mutable QSvgRenderer renderer_;  // drawing changes nothing of the document
};

}  // namespace

// Returns null for text the renderer can't load. The QByteArray copies the bytes, so `text` need
// not outlive the call.
std::shared_ptr<const SvgDocument> QtPlatform::parse_svg(std::string_view text) {
    auto doc = std::make_shared<QtSvgDocument>(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!doc->valid()) return nullptr;
    return doc;
}

// The window keeps a pointer to `handler` and a reference to this platform, so both must outlive
// its use of them.
std::unique_ptr<PlatformWindow> QtPlatform::open_window(const WindowOptions& options, PlatformWindowHandler& handler) {
    return make_window(*this, options, handler);
}

void QtPlatform::write_clipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// A null string means no text and becomes nullopt, while empty text comes back as an empty string.
std::optional<std::string> QtPlatform::read_clipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isNull()) return std::nullopt;
    return text.toStdString();
}

// An explicit preference wins. Under System the palette decides: a window background of lightness
// 40 under text of 230 is dark, and equal values count as light.
WindowAppearance QtPlatform::appearance() const {
    switch (preference_) {
        case AppAppearance::Light: return WindowAppearance::Light;
        case AppAppearance::Dark: return WindowAppearance::Dark;
        case AppAppearance::System: break;
    }
    const QPalette palette = QGuiApplication::palette();
    const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    return dark ? WindowAppearance::Dark : WindowAppearance::Light;
}

// Installed on the application, the filter sees the events of its objects too, hence the test of
// `watched`. It returns false so that the events still reach their receivers. A callback must not
// register another one, since that would change the vector during the loop.
bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &application() &&
        (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange)) {
        for (const auto& f : appearance_callbacks_) f();
    }
    return false;
}

void QtPlatform::prompt_for_paths(const PathPromptOptions& options,
                                  std::function<void(std::optional<std::vector<std::string>>)> done) {
    auto* dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Directory mode is used when directories alone are wanted; a request for both gets the file
    // mode, where `multiple` decides between one file and several.
    if (options.directories && !options.files) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(options.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (options.prompt) dialog->setLabelText(QFileDialog::Accept, QString::fromStdString(*options.prompt));
    // `done` gets nullopt on cancel and the chosen paths otherwise. The dialog is the connection's
    // context, so the lambda and its captures go away with it.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        if (result != QDialog::Accepted) return done(std::nullopt);
        std::vector<std::string> paths;
        for (const QString& f : dialog->selectedFiles()) paths.push_back(f.toStdString());
        done(std::move(paths));
    });
    dialog->open();
}

// Asks for a save target, starting in `directory` with the suggested name filled in. Cancelling
// and accepting without a file both answer nullopt.
void QtPlatform::prompt_for_new_path(const std::string& directory, const std::string& suggested_name,
                                     std::function<void(std::optional<std::string>)> done) {
    auto* dialog = new QFileDialog(nullptr, QString(), QString::fromStdString(directory));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(QString::fromStdString(suggested_name));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result != QDialog::Accepted || files.isEmpty()) return done(std::nullopt);
        done(files.first().toStdString());
    });
    dialog->open();
}

void QtPlatform::prompt(PlatformWindow* parent, PromptLevel level, const std::string& message,
                        const std::string& detail, const std::vector<std::string>& buttons,
                        std::function<void(std::size_t)> done) {
    auto* box = new QMessageBox();
    // Kept above the window it asks about, which may be raised after it opened.
    if (parent != nullptr) {
        // winId() forces the native window into being; before that windowHandle() may be null and
        // there would be nothing to set a parent on.
        box->winId();
        if (QWindow* handle = box->windowHandle()) handle->setTransientParent(qwindow_of(*parent));
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(level == PromptLevel::Critical  ? QMessageBox::Critical
                 : level == PromptLevel::Warning ? QMessageBox::Warning
                                                 : QMessageBox::Information);
    box->setText(QString::fromStdString(message));
    box->setInformativeText(QString::fromStdString(detail));
    // Kept in the caller's order, because the answer is an index into `buttons` and the box may
    // lay its buttons out differently.
    std::vector<QAbstractButton*> added;
    for (const std::string& b : buttons)
        added.push_back(box->addButton(QString::fromStdString(b), QMessageBox::AcceptRole));
    // The first button is the default; Escape answers the last.
    if (!added.empty()) {
        box->setDefaultButton(static_cast<QPushButton*>(added.front()));
        box->setEscapeButton(added.back());
    }
    // The signal's int is ignored, as it doesn't give the index for custom buttons; the clicked
    // button is looked up instead. With two buttons, a click on the first answers 0 and Escape
    // answers 1. `added` is copied since the box outlives this call.
    QObject::connect(box, &QMessageBox::finished, box, [box, added, done = std::move(done)](int) {
        const auto it = std::find(added.begin(), added.end(), box->clickedButton());
        done(it == added.end() ? added.size() - 1 : static_cast<std::size_t>(it - added.begin()));
    });
    box->open();
}

}  // namespace qt

// Also creates the Qt application on first use, so call it on the thread that is to run the UI.
std::unique_ptr<Platform> make_platform() { return std::make_unique<qt::QtPlatform>(); }

}  // namespace gui
