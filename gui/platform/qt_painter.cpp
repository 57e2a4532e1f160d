#include "qt_painter.hpp"

#include <QLinearGradient>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "qt_text_system.hpp"

namespace gui::qt {

namespace {

constexpr std::uint64_t kKeepFrames = 60;  // cached pictures unused this long are dropped
constexpr qreal kCachedQuadSide = 96;  // in device pixels
constexpr double kMaxPictureSide = 16384;  // device pixels of a layer or shadow picture

QColor to_qcolor(Hsla c) {
    const Rgba r = c.to_rgba();
    return QColor::fromRgbF(std::clamp(r.r, 0.0f, 1.0f), std::clamp(r.g, 0.0f, 1.0f), std::clamp(r.b, 0.0f, 1.0f),
                            std::clamp(r.a, 0.0f, 1.0f));
}

QRectF to_qrect(const Bounds& b) { return {b.origin.x, b.origin.y, b.size.width, b.size.height}; }

bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// The device pixels of a picture covering `r`; empty when `r` is empty, not finite or
// wider or taller than any picture we make.
QSize picture_size(const QRectF& r, float scale) {
    const double w = std::ceil(r.width() * scale), h = std::ceil(r.height() * scale);
    if (!(w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide)) return {};
    return {static_cast<int>(w), static_cast<int>(h)};
}

// A box with per-corner radii, each at most half the shorter side.
QPainterPath rounded(const QRectF& r, Corners c) {
    QPainterPath path;
    if (!c.any()) {
        path.addRect(r);
        return path;
    }
    const qreal limit = std::min(r.width(), r.height()) / 2;
    const auto cap = [&](float v) { return std::clamp<qreal>(v, 0, limit); };
    const qreal tl = cap(c.top_left), tr = cap(c.top_right), br = cap(c.bottom_right), bl = cap(c.bottom_left);
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0) path.arcTo(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr, 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0) path.arcTo(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0) path.arcTo(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0) path.arcTo(r.left(), r.top(), 2 * tl, 2 * tl, 180, -90);
    path.closeSubpath();
    return path;
}

Corners grown(Corners c, float by) {
    const auto g = [&](float r) { return r > 0 ? std::max(r + by, 0.0f) : 0.0f; };
    return {g(c.top_left), g(c.top_right), g(c.bottom_right), g(c.bottom_left)};
}

QBrush brush(const Fill& f, const QRectF& r) {
    if (f.kind == Fill::Kind::Solid) return QBrush(to_qcolor(f.color));
    // The gradient line through the centre at the CSS angle, long enough that its ends
    // touch the box's corners.
    const double a = f.gradient.angle * M_PI / 180.0;
    const double dx = std::sin(a), dy = -std::cos(a);
    const double half = (std::abs(r.width() * dx) + std::abs(r.height() * dy)) / 2;
    const QPointF c = r.center();
    QLinearGradient g(c - QPointF(dx * half, dy * half), c + QPointF(dx * half, dy * half));
    g.setColorAt(std::clamp(f.gradient.from_position, 0.0f, 1.0f), to_qcolor(f.gradient.from));
    g.setColorAt(std::clamp(f.gradient.to_position, 0.0f, 1.0f), to_qcolor(f.gradient.to));
    return QBrush(g);
}

// Three box blurs of the alpha channel, each axis, approximate a Gaussian of sigma.
void blur_alpha(QImage& img, float sigma) {
    if (!(sigma > 0) || !std::isfinite(sigma)) return;
    const int w = img.width(), h = img.height();
    const auto index = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    };
    std::vector<float> a(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)), tmp(a.size());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) a[index(x, y)] = static_cast<float>(qAlpha(row[x]));
    }
    const int radius = std::max(1, static_cast<int>(std::lround(std::sqrt(12.0 * sigma * sigma / 3 + 1) / 2)));
    const auto pass = [&](std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        const float norm = 1.0f / static_cast<float>(2 * radius + 1);
        for (int l = 0; l < lines; ++l) {
            const auto at = [&](int i) -> float {
                if (i < 0 || i >= n) return 0.0f;
                return src[horizontal ? index(i, l) : index(l, i)];
            };
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += at(i);
            for (int i = 0; i < n; ++i) {
                dst[horizontal ? index(i, l) : index(l, i)] = sum * norm;
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(a, tmp, true);
        pass(tmp, a, false);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int v = std::clamp(static_cast<int>(std::lround(a[index(x, y)])), 0, 255);
            row[x] = qPremultiply(qRgba(255, 255, 255, v));
        }
    }
}

// Cache keys: the bytes of the numbers that make a picture.
template <class... F>
std::string key_of(F... values) {
    const float v[] = {static_cast<float>(values)...};
    return std::string(reinterpret_cast<const char*>(v), sizeof v);
}

std::string shadow_key(const ShadowPrimitive& s, float scale) {
    const Rgba c = s.shadow.color.to_rgba();
    return key_of(s.bounds.size.width, s.bounds.size.height, s.radii.top_left, s.radii.top_right, s.radii.bottom_right,
                  s.radii.bottom_left, s.shadow.blur, s.shadow.spread, s.shadow.offset.x, s.shadow.offset.y, c.r, c.g,
                  c.b, c.a, scale);
}

}  // namespace

QtPainter::QtPainter() = default;
QtPainter::~QtPainter() = default;

void QtPainter::paint(QPainter& out, const Scene& scene, float scale) {
    ++frame_;
    const auto hints = [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    };
    hints(out);
    // A rounded clip paints what it holds into a layer that is laid down through an
    // antialiased mask at its end; a rectangular one clips the painter.
    struct Layer {
        QImage image;
        std::unique_ptr<QPainter> painter;
        QRectF bounds;
        Corners radii;
    };
    // A painter keeps the address of its image: layers stay where they were made.
    std::deque<Layer> layers;
    std::vector<bool> layered;  // per open clip
    const auto current = [&]() -> QPainter& { return layers.empty() ? out : *layers.back().painter; };
    for (const Primitive& prim : scene.primitives()) {
        QPainter& p = current();
        std::visit(
            [&](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, QuadPrimitive>) quad(p, x, scale);
                else if constexpr (std::is_same_v<X, ShadowPrimitive>) shadow(p, x, scale);
                else if constexpr (std::is_same_v<X, TextPrimitive>) text(p, x);
                else if constexpr (std::is_same_v<X, ImagePrimitive>) image(p, x);
                else if constexpr (std::is_same_v<X, IconPrimitive>) icon(p, x, scale);
                else if constexpr (std::is_same_v<X, PathPrimitive>) path(p, x);
                else if constexpr (std::is_same_v<X, PushClip>) {
                    // A clip that is not a number holds nothing; one too large for a
                    // layer clips to its rectangle.
                    const QRectF r = finite(to_qrect(x.bounds)) ? to_qrect(x.bounds) : QRectF();
                    const QSize px = picture_size(r, scale);
                    if (!x.radii.any() || px.isEmpty()) {
                        p.save();
                        p.setClipRect(r, Qt::IntersectClip);
                        layered.push_back(false);
                        return;
                    }
                    Layer& l = layers.emplace_back();
                    l.image = QImage(px, QImage::Format_ARGB32_Premultiplied);
                    l.image.fill(Qt::transparent);
                    l.image.setDevicePixelRatio(scale);
                    l.painter = std::make_unique<QPainter>(&l.image);
                    hints(*l.painter);
                    l.painter->translate(-r.topLeft());
                    l.bounds = r;
                    l.radii = x.radii;
                    layered.push_back(true);
                } else {
                    if (layered.empty()) return;
                    const bool was_layer = layered.back();
                    layered.pop_back();
                    if (!was_layer) {
                        p.restore();
                        return;
                    }
                    Layer& l = layers.back();
                    l.painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
                    QPainterPath mask = rounded(l.bounds, l.radii);
                    QPainterPath all;
                    all.addRect(l.bounds);
                    l.painter->fillPath(all.subtracted(mask), Qt::transparent);
                    l.painter->end();
                    const QImage done = std::move(l.image);
                    const QPointF at = l.bounds.topLeft();
                    layers.pop_back();
                    current().drawImage(at, done);
                }
            },
            prim);
    }
    for (std::size_t i = layered.size(); i-- > 0;) {
        if (!layered[i]) current().restore();
    }
    const auto prune = [&](auto& cache) {
        std::erase_if(cache, [&](const auto& e) { return frame_ - e.second.frame > kKeepFrames; });
    };
    prune(shadows_);
    prune(icons_);
    prune(quads_);
}

void QtPainter::quad(QPainter& p, const QuadPrimitive& q, float scale) {
    const QRectF r = to_qrect(q.bounds);
    const Edges<float>& b = q.border;
    const bool border = (b.top > 0 || b.right > 0 || b.bottom > 0 || b.left > 0) && !q.border_color.transparent();
    const bool solid = q.background.kind == Fill::Kind::Solid;
    if (!q.radii.any() && solid) {
        if (!q.background.color.transparent()) p.fillRect(r, to_qcolor(q.background.color));
        if (border) {
            const QColor c = to_qcolor(q.border_color);
            p.fillRect(QRectF(r.left(), r.top(), r.width(), b.top), c);
            p.fillRect(QRectF(r.left(), r.bottom() - b.bottom, r.width(), b.bottom), c);
            p.fillRect(QRectF(r.left(), r.top() + b.top, b.left, r.height() - b.top - b.bottom), c);
            p.fillRect(QRectF(r.right() - b.right, r.top() + b.top, b.right, r.height() - b.top - b.bottom), c);
        }
        return;
    }
    // Small rounded boxes are drawn once into a picture and copied from then on.
    if (solid && r.width() * scale <= kCachedQuadSide && r.height() * scale <= kCachedQuadSide) {
        const QPointF device(r.left() * scale, r.top() * scale);
        const QPointF whole(std::floor(device.x()), std::floor(device.y()));
        const QPointF frac = (device - whole) / scale;
        const Rgba f = q.background.color.to_rgba(), c = q.border_color.to_rgba();
        const std::string key = key_of(frac.x(), frac.y(), r.width(), r.height(), q.radii.top_left, q.radii.top_right,
                                       q.radii.bottom_right, q.radii.bottom_left, b.top, b.right, b.bottom, b.left, f.r,
                                       f.g, f.b, f.a, c.r, c.g, c.b, c.a, scale);
        Cached& cached = quads_[key];
        if (cached.image.isNull()) {
            const QSize px(static_cast<int>(std::ceil((frac.x() + r.width()) * scale)) + 1,
                           static_cast<int>(std::ceil((frac.y() + r.height()) * scale)) + 1);
            QImage img(px, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            img.setDevicePixelRatio(scale);
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            QuadPrimitive local = q;
            local.bounds.origin = {static_cast<float>(frac.x()), static_cast<float>(frac.y())};
            fill_quad(ip, local);
            ip.end();
            cached.image = std::move(img);
        }
        cached.frame = frame_;
        p.drawImage(whole / scale, cached.image);
        return;
    }
    fill_quad(p, q);
}

void QtPainter::fill_quad(QPainter& p, const QuadPrimitive& q) {
    const QRectF r = to_qrect(q.bounds);
    const Edges<float>& b = q.border;
    const QPainterPath outer = rounded(r, q.radii);
    if (q.background.visible()) p.fillPath(outer, brush(q.background, r));
    if (!(b.top > 0 || b.right > 0 || b.bottom > 0 || b.left > 0) || q.border_color.transparent()) return;
    const QRectF inner_r = r.adjusted(b.left, b.top, -b.right, -b.bottom);
    const float inset = std::max({b.top, b.right, b.bottom, b.left});
    QPainterPath ring = outer;
    if (inner_r.width() > 0 && inner_r.height() > 0) ring.addPath(rounded(inner_r, grown(q.radii, -inset)));
    ring.setFillRule(Qt::OddEvenFill);
    p.fillPath(ring, to_qcolor(q.border_color));
}

void QtPainter::shadow(QPainter& p, const ShadowPrimitive& s, float scale) {
    BoxShadow sh = s.shadow;
    if (sh.color.transparent()) return;
    // A NaN or infinite blur or spread draws as none.
    if (!std::isfinite(sh.blur)) sh.blur = 0;
    if (!std::isfinite(sh.spread)) sh.spread = 0;
    const QRectF box = to_qrect(s.bounds);
    const QRectF cast = box.translated(sh.offset.x, sh.offset.y).adjusted(-sh.spread, -sh.spread, sh.spread, sh.spread);
    const Corners cast_radii = grown(s.radii, sh.spread);
    const QPainterPath hole = rounded(box, s.radii);
    // Gaussian with sigma = blur / 2, reaching out three sigmas.
    const float margin = std::ceil(sh.blur * 1.5f);
    const QRectF area = cast.united(box).adjusted(-margin, -margin, margin, margin);
    const QSize px = picture_size(area, scale);
    // A shadow too large for a picture is drawn sharp.
    if (sh.blur <= 0 || px.isEmpty()) {
        p.fillPath(rounded(cast, cast_radii).subtracted(hole), to_qcolor(sh.color));
        return;
    }
    const std::string key = shadow_key(s, scale);
    Cached& c = shadows_[key];
    if (c.image.isNull()) {
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.scale(scale, scale);
            ip.translate(-area.topLeft());
            ip.fillPath(rounded(cast, cast_radii), Qt::white);
        }
        blur_alpha(img, sh.blur / 2 * scale);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
            ip.fillRect(img.rect(), to_qcolor(sh.color));
            ip.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            ip.scale(scale, scale);
            ip.translate(-area.topLeft());
            ip.fillPath(hole, Qt::black);
        }
        img.setDevicePixelRatio(scale);
        c.image = std::move(img);
    }
    c.frame = frame_;
    p.drawImage(area.topLeft(), c.image);
}

void QtPainter::text(QPainter& p, const TextPrimitive& t) {
    if (!t.line.glyphs) return;
    p.setPen(to_qcolor(t.color));
    const QPointF origin(t.origin.x, t.origin.y);
    for (const QGlyphRun& run : t.line.glyphs->runs) p.drawGlyphRun(origin, run);
}

void QtPainter::image(QPainter& p, const ImagePrimitive& i) {
    const BgraImage& src = *i.image;
    if (src.width == 0 || src.height == 0 || src.bytes.size() < std::size_t(src.width) * src.height * 4) return;
    const QImage img(src.bytes.data(), static_cast<int>(src.width), static_cast<int>(src.height),
                     static_cast<qsizetype>(src.width) * 4, QImage::Format_ARGB32);
    const QRectF r = to_qrect(i.bounds);
    if (i.radii.any()) {
        p.save();
        p.setClipPath(rounded(r, i.radii));
        p.drawImage(r, img);
        p.restore();
    } else {
        p.drawImage(r, img);
    }
}

void QtPainter::icon(QPainter& p, const IconPrimitive& i, float scale) {
    if (i.color.transparent()) return;
    const int w = static_cast<int>(std::ceil(i.bounds.size.width * scale));
    const int h = static_cast<int>(std::ceil(i.bounds.size.height * scale));
    if (w <= 0 || h <= 0) return;
    const QColor color = to_qcolor(i.color);
    const std::string_view svg = i.svg.bytes();
    const std::size_t document = std::hash<std::string_view>{}(svg);
    const std::string key =
        key_of(static_cast<double>(document & 0xffffff), static_cast<double>(document >> 24 & 0xffffff),
               static_cast<double>(document >> 48), w, h, static_cast<double>(color.rgba() & 0xffff),
               static_cast<double>(color.rgba() >> 16));
    Cached& c = icons_[key];
    if (c.image.isNull()) {
        auto& renderer = svgs_[document];
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        if (renderer->isValid()) {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            renderer->render(&ip, QRectF(0, 0, w, h));
            ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
            ip.fillRect(img.rect(), color);
        }
        img.setDevicePixelRatio(scale);
        c.image = std::move(img);
    }
    c.frame = frame_;
    p.drawImage(QPointF(i.bounds.origin.x, i.bounds.origin.y), c.image);
}

void QtPainter::path(QPainter& p, const PathPrimitive& prim) {
    QPainterPath path;
    for (const PathCommand& c : prim.commands) {
        switch (c.kind) {
            case PathCommand::Kind::MoveTo: path.moveTo(c.to.x, c.to.y); break;
            case PathCommand::Kind::LineTo: path.lineTo(c.to.x, c.to.y); break;
            case PathCommand::Kind::CubicTo:
                path.cubicTo(c.control1.x, c.control1.y, c.control2.x, c.control2.y, c.to.x, c.to.y);
                break;
            case PathCommand::Kind::Close: path.closeSubpath(); break;
        }
    }
    if (prim.stroke_width > 0) p.strokePath(path, QPen(to_qcolor(prim.color), prim.stroke_width));
    else p.fillPath(path, to_qcolor(prim.color));
}

}  // namespace gui::qt
