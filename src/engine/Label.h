#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

struct Font;

// Text in a bitmap font; '\n' starts a new line. The content size follows the text.
class Label : public Node {
public:
    enum class Alignment { Left, Center, Right };

    Label(std::string text, std::string_view fontFile);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // How lines of different lengths line up.
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    void setSmooth(bool smooth);

    void draw() override;

private:
    float widthOf(std::string_view line) const;
    void drawLine(std::string_view line, float top) const;

    const Font* font_;
    std::string text_;
    Alignment alignment_ = Alignment::Left;
};

}  // namespace engine
