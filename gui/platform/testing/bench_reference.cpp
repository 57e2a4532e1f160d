/*
 * Draws off screen in two ways: a window's rendered scene through the framework's Qt painter, and
 * a flat list of items straight through QPainter. Both paint into a premultiplied image that is
 * filled white first, so nothing shows through from the call before. The reference's image, icon
 * and font are set up once in its constructor and reused by each paint.
 */
#include "bench_reference.hpp"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "gui/window/window.hpp"
#include "qt_painter.hpp"

namespace gui::testing {

void paint_frame(Window& window) {
    static qt::QtPainter painter;
    static QImage image;
    const Size size = window.viewport_size();
    const QSize px(static_cast<int>(size.width), static_cast<int>(size.height));
    // The image is made anew only when the whole-pixel size changes; fractions are cut off, so a
    // viewport 800.6 wide gives 800 pixels.
    if (image.size() != px) image = QImage(px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, window.rendered_scene(), 1.0f);
}

struct ReferencePainter::State {
    QImage image;
    QImage icon;
    QFont font;
};

ReferencePainter::ReferencePainter(Size size, const std::string& icon_svg) : state_(std::make_unique<State>()) {
    state_->image =
        QImage(static_cast<int>(size.width), static_cast<int>(size.height), QImage::Format_ARGB32_Premultiplied);
    state_->icon = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the SVG need not cover all of them.
    state_->icon.fill(Qt::transparent);
    QSvgRenderer svg(QByteArray::fromStdString(icon_svg));
    QPainter ip(&state_->icon);
    svg.render(&ip);
    state_->font = QFont("Noto Sans");
    state_->font.setPixelSize(13);
}

// Defined here because unique_ptr can delete State only where the type is complete.
ReferencePainter::~ReferencePainter() = default;

void ReferencePainter::paint(const std::vector<ReferenceItem>& items) {
    state_->image.fill(Qt::white);
    QPainter p(&state_->image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(state_->font);
    for (const ReferenceItem& i : items) {
        const QRectF r(i.bounds.origin.x, i.bounds.origin.y, i.bounds.size.width, i.bounds.size.height);
        switch (i.kind) {
            case ReferenceItem::Kind::Box: p.fillRect(r, QColor::fromRgba(i.argb)); break;
            case ReferenceItem::Kind::RoundedBox: {
                QPainterPath path;
                path.addRoundedRect(r, 6, 6);
                p.fillPath(path, QColor::fromRgba(i.argb));
                break;
            }
            case ReferenceItem::Kind::Text:
                p.setPen(QColor::fromRgba(i.argb));
                p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(i.text));
                break;
            // Drawn at its own 16 by 16 size from the top left corner; the item's width and height
            // play no part.
            case ReferenceItem::Kind::Icon: p.drawImage(r.topLeft(), state_->icon); break;
        }
    }
}

}  // namespace gui::testing
