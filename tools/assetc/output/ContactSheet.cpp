/*
 * Lays out labelled cards from left to right in rows and draws them on one page. The cards are
 * made and placed first, because the size of the page is known only when the last one has its
 * place.
 */
#include "assetc/output/ContactSheet.h"

#include <algorithm>

#include "assetc/picture/Transforms.h"

namespace assetc {
namespace {

constexpr int kPageWidth = 1500;
constexpr int kGap = 10;
constexpr int kLabelZoom = 2;
constexpr Colour kPage{38, 40, 52, 255};
constexpr Colour kLabel{200, 204, 220, 255};
constexpr Colour kChequers[] = {{104, 116, 138, 255}, {114, 126, 148, 255}};

Picture enlarged(const Picture& picture, int zoom) {
    return resized(picture, picture.width() * zoom, picture.height() * zoom);
}

Picture card(const Frame& frame, const Font& font, int zoom) {
    const Picture& picture = frame.picture;
    const std::string size = std::to_string(picture.width()) + "x" + std::to_string(picture.height());
    const Picture label = enlarged(font.render(frame.name + " " + size, kLabel), kLabelZoom);
    // The chequers are four picture pixels wide and are laid under the picture before it is
    // enlarged, so they grow with the zoom. The label has its own fixed zoom.
    const Picture backed = Picture::generate(picture.width(), picture.height(), [&](int x, int y) {
        return blend(picture.at(x, y), kChequers[(x / 4 + y / 4) % 2]);
    });
    Picture card(std::max(label.width(), picture.width() * zoom), label.height() + picture.height() * zoom);
    card.draw(label, 0, 0);
    card.draw(enlarged(backed, zoom), 0, label.height());
    return card;
}

}  // namespace

Picture contactSheet(const std::vector<Frame>& frames, const Font& font, int zoom) {
    struct PlacedCard {
        Picture picture;
        int x;
        int y;
    };
    std::vector<PlacedCard> cards;
    int x = kGap;
    int y = kGap;
    int right = kGap;
    int bottom = kGap;
    for (const Frame& frame : frames) {
        Picture picture = card(frame, font, zoom);
        // A new row starts below the tallest card so far. With cards of 700 by 100, two fit at x
        // 10 and 720, and the third goes to 10, 120. A card wider than the page gets a row to
        // itself and widens the page.
        if (x + picture.width() > kPageWidth) std::tie(x, y) = std::pair(kGap, bottom);
        cards.push_back({std::move(picture), x, y});
        // Reads the size from the stored card, as `picture` has been moved from.
        x += cards.back().picture.width() + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + cards.back().picture.height() + kGap);
    }
    Picture page(right, bottom, kPage);
    for (const PlacedCard& placed : cards) page.draw(placed.picture, placed.x, placed.y);
    return page;
}

}  // namespace assetc
