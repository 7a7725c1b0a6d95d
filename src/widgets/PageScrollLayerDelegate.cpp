/*
 * Lights a dot by changing its texture rectangle, as soon as the move to a page sets out, and
 * clears the scrolling flag only when the move has ended.
 */
#include "widgets/PageScrollLayerDelegate.h"

#include "core/Drawing.h"

namespace vemo {

PageScrollLayerDelegate::PageScrollLayerDelegate()
    : selectedDot_(CreateSprite_FrameName("pagedot-selected.png")->textureRect()),
      unselectedDot_(CreateSprite_FrameName("pagedot-unselected.png")->textureRect()) {}

void PageScrollLayerDelegate::scrollLayerScrollingStarted(PageScrollLayer*) {
    scrolling = true;
}

void PageScrollLayerDelegate::scrollLayerScrolledToPageNumber(PageScrollLayer*, int) {
    scrolling = false;
}

void PageScrollLayerDelegate::startScrollLayerScrolledToPageNumber(PageScrollLayer*, int page) {
    setDot(page);
}

void PageScrollLayerDelegate::setDot(int page) {
    // The old dot goes out first, so that choosing the same page again leaves it lit.
    setLook(currentDot, unselectedDot_);
    setLook(page, selectedDot_);
    currentDot = page;
}

void PageScrollLayerDelegate::setLook(int dot, const Rect& look) {
    // Pages without a dot are passed over.
    if (dot >= 0 && dot < std::ssize(pageDots_)) pageDots_[dot]->setTextureRect(look);
}

}  // namespace vemo
