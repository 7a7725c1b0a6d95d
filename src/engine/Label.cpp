/*
 * Lays out and draws text line by line, each glyph as one quad from the font's page. setText()
 * measures the lines, and draw() walks them again from the top of that content size downwards.
 * Without a font the text is kept, but neither measured nor drawn.
 */
#include "engine/Label.h"

#include "engine/Pictures.h"
#include "engine/Renderer.h"
#include "engine/Text.h"

namespace engine {

Label::Label(std::string text, std::string_view fontFile) : font_(pictures().font(fontFile)) {
    setAnchor({0.5f, 0.5f});
    setText(std::move(text));
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    if (!font_) return;
    Size size;
    for (std::string_view rest = text_; !rest.empty(); size.height += font_->lineHeight) {
        size.width = std::max(size.width, widthOf(takeUntil(rest, '\n')));
    }
    setContentSize(size);
}

void Label::setSmooth(bool smooth) {
    // Smoothing belongs to the page, so it changes for every label that draws from it.
    if (font_) font_->page->setSmooth(smooth);
}

void Label::draw() {
    if (!font_ || !renderer().isEnabled()) return;
    float top = contentSize().height;
    for (std::string_view rest = text_; !rest.empty(); top -= font_->lineHeight) {
        drawLine(takeUntil(rest, '\n'), top);
    }
}

float Label::widthOf(std::string_view line) const {
    float width = 0;
    for (const char character : line) width += font_->glyph(character).advance;
    return width;
}

void Label::drawLine(std::string_view line, float top) const {
    const float slack = contentSize().width - widthOf(line);
    float pen = alignment_ == Alignment::Left    ? 0
                : alignment_ == Alignment::Right ? slack
                                                 : std::floor(slack / 2);
    for (const char character : line) {
        const auto& [rect, offset, advance] = font_->glyph(character);
        const Rect area{pen + offset.x, top - offset.y - rect.height, rect.width, rect.height};
        renderer().drawQuad(area, font_->page, rect, color().premultiplied(), Blend::Premultiplied);
        pen += advance;
    }
}

}  // namespace engine
