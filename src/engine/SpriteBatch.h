#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

// A parent for sprites of one sheet. The renderer does the merging, so any child is allowed.
class SpriteBatch : public Node {
public:
    static SpriteBatch* withFile(std::string_view textureFile);

    // Null when the file is missing.
    Texture* texture() const { return texture_; }
    void setSmooth(bool smooth);

private:
    Ref<Texture> texture_;
};

}  // namespace engine
