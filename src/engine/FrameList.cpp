/*
 * Reads a sheet's texture name and frame rectangles out of a property list. The parser goes from
 * the root dictionary to the one of frames, where each key is a frame's name and the value after
 * it a dictionary. Lookups on an absent node give another empty node, so a gap anywhere on the way
 * ends as empty text, which is refused.
 */
#include "engine/FrameList.h"

#include <array>
#include <charconv>
#include <pugixml.hpp>

namespace engine {
namespace {

// A property list's dictionary alternates keys and values.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

// "{{x,y},{w,h}}"
std::optional<Rect> parseRect(std::string_view text) {
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // At the end of the text the search gives npos, which min cuts to what is left; the next
        // read then fails on empty text.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of("{}, ")));
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Only whole numbers pass: in `{{1.5,2}` the 1 is read, and the next number fails at the
        // dot.
        if (error != std::errc()) return std::nullopt;
        number = static_cast<float>(value);
        text.remove_prefix(end - text.data());
    }
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

std::optional<FrameList> FrameList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");

    FrameList list;
    list.textureFile = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    if (!frames || list.textureFile.empty()) return std::nullopt;

    for (const pugi::xml_node name : frames.children("key")) {
        const std::optional<Rect> rect = parseRect(valueOf(name.next_sibling(), "frame").child_value());
        if (!rect) return std::nullopt;
        list.frames.push_back({name.child_value(), *rect});
    }
    return list;
}

}  // namespace engine
