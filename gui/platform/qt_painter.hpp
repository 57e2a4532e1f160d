#pragma once
// Paints a scene with QPainter. Blurred shadows, tinted icons and small rounded boxes are
// rendered once into pictures and kept while frames keep using them.

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "gui/scene/scene.hpp"

class QSvgRenderer;

namespace gui::qt {

class QtPainter {
public:
    QtPainter();
    ~QtPainter();
    // Paints `scene` over what the painter's device holds; `scale` is its pixel ratio.
    void paint(QPainter& p, const Scene& scene, float scale);

private:
    void quad(QPainter& p, const QuadPrimitive& q, float scale);
    void fill_quad(QPainter& p, const QuadPrimitive& q);
    void shadow(QPainter& p, const ShadowPrimitive& s, float scale);
    void text(QPainter& p, const TextPrimitive& t);
    void image(QPainter& p, const ImagePrimitive& i);
    void icon(QPainter& p, const IconPrimitive& i, float scale);
    void path(QPainter& p, const PathPrimitive& path);

    struct Cached {
        QImage image;
        std::uint64_t frame = 0;
    };
    std::unordered_map<std::string, Cached> shadows_, icons_, quads_;
    std::unordered_map<std::size_t, std::unique_ptr<QSvgRenderer>> svgs_;  // by the document's hash
    std::uint64_t frame_ = 0;
};

}  // namespace gui::qt
