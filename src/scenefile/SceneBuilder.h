#pragma once

#include <map>

#include "scenefile/SceneLoader.h"

namespace vemo {

// Turns the sections of one scene file into sprites, buttons and nodes.
class SceneBuilder {
public:
    SceneBuilder(Node* parent, SceneNodeList& nodes, const SceneOptions& options)
        : parent_(parent), nodes_(nodes), options_(options) {}

    void addBackground(Color colour) const;
    // Drops a node that "showif" rules out or whose picture is missing.
    void addNode(std::unique_ptr<SceneNode> node);

private:
    bool isShown(const SceneNode& node) const;
    Node* enterDepthBand(SceneNode& node) const;
    Node* sheetBatch(const std::string& sheet, Node* bandParent);
    void applyCameraOffset(SceneNode& node) const;
    void addButtons(const SceneNode& node) const;

    Node* parent_;
    SceneNodeList& nodes_;
    const SceneOptions& options_;
    std::map<std::string, SpriteBatch*> batches_;
};

}  // namespace vemo
