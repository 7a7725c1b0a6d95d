/*
 * Reads a scene file line by line and hands its sections to a SceneBuilder. A "sprite" section is
 * gathered into a node first and built at its "done", while each key of a "general" section takes
 * effect as soon as it is read. An included file is therefore read through on the spot, and its
 * nodes come before those that follow in the including file.
 */
#include "scenefile/SceneLoader.h"

#include <set>

#include "core/LineReader.h"
#include "scenefile/SceneBuilder.h"
#include "scenefile/SpriteKeys.h"
#include "scenefile/StarField.h"

namespace vemo {
namespace {

constexpr std::string_view kFileWithStarField = "scene-inorbit_common.dat";

// Hands over each line up to "done". False when the file ends first.
bool readSection(LineReader& reader, const auto& readKey) {
    while (std::optional<Line> line = reader.next()) {
        if (line->startsWith("done")) return true;
        readKey(*line);
    }
    return false;
}

// Reads a file and those it includes.
class SceneReader {
public:
    SceneReader(Node* parent, SceneNodeList& nodes, const SceneOptions& options)
        : parent_(parent), nodes_(nodes), options_(options) {}

    void readFile(const std::string& file) {
        // The name is taken out again at the end, so only a file that is still being read is
        // refused. Including the same file twice in a row builds it twice.
        if (!openFiles_.insert(file).second) return;

        // Each file has its own builder, so sheet batches aren't shared between a file and those
        // it includes.
        SceneBuilder builder(parent_, nodes_, options_);
        LineReader reader = LineReader::fromAsset(file);
        while (std::optional<Line> line = reader.next()) {
            if (line->startsWith("sprite")) {
                readSprite(reader, builder);
            } else if (line->startsWith("general")) {
                readSection(reader, [&](Line& keyLine) { readGeneralKey(keyLine, builder); });
            }
        }
        if (file == kFileWithStarField) addStarField(parent_, nodes_);
        openFiles_.erase(file);
    }

private:
    void readSprite(LineReader& reader, SceneBuilder& builder) const {
        auto node = std::make_unique<SceneNode>();
        // A section cut off by the end of the file yields no node.
        if (readSection(reader, [&](Line& line) { readSpriteKey(line, *node, options_.positionScaleX); })) {
            builder.addNode(std::move(node));
        }
    }

    void readGeneralKey(Line& line, SceneBuilder& builder) {
        if (line.key() == "scenefile") {
            std::string name;
            // The file names its include without the ending: "common" opens "common.dat".
            if (line.read(name)) readFile(name + ".dat");
        } else if (line.key() == "bgcolor") {
            Color colour = kBlack;
            line.read(colour.r, colour.g, colour.b, colour.a);
            builder.addBackground(colour);
        }
    }

    Node* parent_;
    SceneNodeList& nodes_;
    const SceneOptions& options_;
    std::set<std::string> openFiles_;  // a file that comes round to including itself stops there
};

}  // namespace

void SceneLoader(const std::string& file, Node* parent, SceneNodeList& nodes, const SceneOptions& options) {
    SceneReader(parent, nodes, options).readFile(file);
}

}  // namespace vemo
