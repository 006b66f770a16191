#include "placeholder.h"

#include "paint/fill.h"

namespace datagen {

// Grey checks crossed in red in every cell: impossible to mistake for finished art.
void paintPlaceholder(paint::Sheet& sheet) {
    using namespace paint;
    sheet.eachCell([](Canvas& c, int) {
        const float w = float(c.width()), h = float(c.height());
        fill(c, box({0, 0, w, h}), [](Vec2 p, float) {
            const bool dark = (int(p.x) / 8 + int(p.y) / 8) % 2 == 0;
            return dark ? Color::hex(0x505050) : Color::hex(0x808080);
        });
        const float pen = std::max(1.0f, std::min(w, h) / 16);
        fill(c, capsule({0, 0}, {w, h}, pen), Color::hex(0xE01010));
        fill(c, capsule({w, 0}, {0, h}, pen), Color::hex(0xE01010));
        outline(c, box({pen, pen, w - pen, h - pen}), pen, Color::hex(0xE01010));
    });
}

}  // namespace datagen
