/*
 * Applies a line to a SceneNode by looking its key up in a table of reader functions. Plain values
 * go through two templates that take member pointers, while keys with rules of their own have a
 * named function. The position key is handled ahead of the table, because its reader needs a scale
 * that the table's signature doesn't carry.
 */
#include "scenefile/SpriteKeys.h"

#include <algorithm>

#include "core/CommonCalls.h"

namespace vemo {
namespace {

// These bound the memory and the time that one line can ask for.
constexpr int kMostFramesHeld = 2000;
constexpr float kShortestFrame = 0.001f;  // seconds

// Reads the listed members from the line in the order given, so showif takes its index, then the
// minimum, then the maximum.
template <auto... fields>
void readFields(Line& line, SceneNode& node) {
    line.read(node.*fields...);
}

template <Point SceneNode::*bound, bool SceneNode::*isSet>
void readBound(Line& line, SceneNode& node) {
    // The flag is raised only after a successful read, so a bound of 0 can be told from one that
    // was never given.
    if (line.read(node.*bound)) node.*isSet = true;
}

// A frame is held by repeating it.
void readFile(Line& line, SceneNode& node) {
    if (!line.read(node.file)) return;
    float seconds = 0;
    line.read(seconds);
    // A negative time still sets node.file but adds no frame.
    if (seconds < 0) return;

    float held = 0;
    int count = 0;
    // At least one frame is added, even for zero seconds. With animSpeed 0.1, a time of 0.25 gives
    // three copies. The count uses the speed known at this point, so an animspeed line has to come
    // before the file lines it should affect.
    do {
        node.frames.push_back(node.file);
        held += node.animSpeed;
    } while (held < seconds && ++count < kMostFramesHeld);
}

void readAnimSpeed(Line& line, SceneNode& node) {
    float seconds = 0;
    // Zero and negative speeds leave the old one in place, and 0.0001 becomes 0.001.
    if (line.read(seconds) && seconds > 0) node.animSpeed = std::max(seconds, kShortestFrame);
}

void readButtonAction(Line& line, SceneNode& node) {
    const std::string_view word = line.word();
    if (word == "hidetitle") node.buttonAction = ActionHideTitle;
    if (word == "openfacebook") node.buttonCallback = OpenFaceBook;
    if (word == "opentwitter") node.buttonCallback = OpenTwitter;
}

void readPosition(Line& line, SceneNode& node, float scaleX) {
    if (float x = 0; line.read(x)) {
        node.position.x = x * scaleX;
        line.read(node.position.y);
        // LSFix takes the whole point, so it waits until both coordinates are in.
        node.position = LSFix(node.position);
    }
}

struct SpriteKey {
    std::string_view name;
    void (*read)(Line&, SceneNode&);
};

constexpr SpriteKey kSpriteKeys[] = {
    {"file", readFile},
    {"animspeed", readAnimSpeed},
    {"animdelay", readFields<&SceneNode::animDelay>},
    {"hideanimdelay", readFields<&SceneNode::hideAnimDelay>},
    {"sframe", readFields<&SceneNode::isSheetFrame>},
    {"usesheet", readFields<&SceneNode::useSheet>},
    {"zorder", readFields<&SceneNode::zOrder>},
    {"scale", readFields<&SceneNode::scale>},
    {"rotation", readFields<&SceneNode::rotation>},
    {"stretchx", readFields<&SceneNode::stretchX>},
    {"flipx", readFields<&SceneNode::flipX>},
    {"parallaxrate", readFields<&SceneNode::parallaxRate>},
    {"movesec", readFields<&SceneNode::driftVelocity>},
    {"resetupper", readBound<&SceneNode::resetUpper, &SceneNode::resetUpperSet>},
    {"resetlower", readBound<&SceneNode::resetLower, &SceneNode::resetLowerSet>},
    {"changeworldleft", readFields<&SceneNode::changeWorldLeft>},
    {"changeworldright", readFields<&SceneNode::changeWorldRight>},
    {"fademein", readFields<&SceneNode::fadeMeIn>},
    {"fadeinafter", readFields<&SceneNode::fadeInAfter>},
    {"shimmerfade", readFields<&SceneNode::shimmerFade>},
    {"shadow", readFields<&SceneNode::shadow>},
    {"noparent", readFields<&SceneNode::noParent>},
    {"upperparent", readFields<&SceneNode::useUpperParent>},
    {"repeatx", readFields<&SceneNode::repeatX>},
    {"showif", readFields<&SceneNode::showIfIndex, &SceneNode::showIfMin, &SceneNode::showIfMax>},
    {"btnaction", readButtonAction},
    {"ontitle", readFields<&SceneNode::onTitle>},
    {"onworld", readFields<&SceneNode::onWorld>},
    {"mask", readFields<&SceneNode::mask>},
};

}  // namespace

void readSpriteKey(Line& line, SceneNode& node, float positionScaleX) {
    if (line.key() == "position") return readPosition(line, node, positionScaleX);
    // A linear search by name, which gives the end of the table for an unknown key.
    const auto* key = std::ranges::find(kSpriteKeys, line.key(), &SpriteKey::name);
    if (key != std::end(kSpriteKeys)) key->read(line, node);
}

}  // namespace vemo
