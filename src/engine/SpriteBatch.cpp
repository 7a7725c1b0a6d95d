/*
 * Fetches a batch's texture by file name and passes smoothing on to it, if there is one.
 */
#include "engine/SpriteBatch.h"

#include "engine/Pictures.h"

namespace engine {

SpriteBatch* SpriteBatch::withFile(std::string_view textureFile) {
    auto* batch = make<SpriteBatch>();
    batch->texture_ = pictures().texture(textureFile);
    return batch;
}

void SpriteBatch::setSmooth(bool smooth) {
    if (texture_) texture_->setSmooth(smooth);
}

}  // namespace engine
