#pragma once

#include "core/Prelude.h"

namespace vemo {

class PageScrollLayer;

// Follows a PageScrollLayer: knows whether a swipe is under way, and lights the dot of the current page.
class PageScrollLayerDelegate {
public:
    PageScrollLayerDelegate();
    virtual ~PageScrollLayerDelegate() = default;

    virtual void scrollLayerScrollingStarted(PageScrollLayer* layer);
    virtual void scrollLayerScrolledToPageNumber(PageScrollLayer* layer, int page);
    virtual void startScrollLayerScrolledToPageNumber(PageScrollLayer* layer, int page);

    void setPageDots(std::vector<Ref<Sprite>> dots) { pageDots_ = std::move(dots); }
    void setDot(int page);

    bool scrolling = false;  // from the start of a swipe to the end of the move that follows it
    int currentDot = 0;

private:
    void setLook(int dot, const Rect& look);

    std::vector<Ref<Sprite>> pageDots_;
    Rect selectedDot_;
    Rect unselectedDot_;
};

}  // namespace vemo
