/*
 * Holds the pages, the settings and the state of one swipe. nodeWithLayers() is the usual way in;
 * a layer made otherwise needs initWithLayers() first, which sets the factor and the offset that
 * page positions are computed from. Lengths and offsets here are in the layer's units, after the
 * factor has been applied.
 */
#pragma once

#include "widgets/PageScrollLayerDelegate.h"

namespace vemo {

// A row of full-screen pages that the player swipes through. Without pages it does nothing.
class PageScrollLayer : public Layer {
public:
    using Pages = std::vector<Ref<Layer>>;

    // `pointFactor` turns window points into the layer's units.
    static PageScrollLayer* nodeWithLayers(Pages pages, int widthOffset, float pointFactor);
    bool initWithLayers(Pages pages, int widthOffset, float pointFactor);

    const Pages& getPages() const { return pages_; }
    int getTotalScreens() const { return static_cast<int>(pages_.size()); }
    int getCurrentScreen() const { return currentScreen_; }

    // Sizes and places the pages, keeping each one's y, and adds those that have no parent yet.
    void updatePages();
    void addPage(Layer* page);
    void addPage(Layer* page, int number);
    void removePage(Layer* page);
    void removePageWithNumber(int number);

    // The layer's own position, not the page's: at a stride of 400, page 2 needs x = -800.
    Point positionForPageWithNumber(int number) const;
    int pageNumberForPosition(Point position) const;

    // Eases there, and tells the delegate.
    void moveToPage(int number);
    // Jumps there, and does not.
    void selectPage(int number);

    std::optional<int> singleTouchPriority() const override { return -129; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    PageScrollLayerDelegate* getDelegate() const { return delegate_; }
    // The layer does not own the delegate, which must outlive it or be reset to null.
    void setDelegate(PageScrollLayerDelegate* delegate) { delegate_ = delegate; }
    float getMinimumTouchLengthToSlide() const { return minimumTouchLengthToSlide_; }
    void setMinimumTouchLengthToSlide(float length) { minimumTouchLengthToSlide_ = length; }
    float getMinimumTouchLengthToChangePage() const { return minimumTouchLengthToChangePage_; }
    void setMinimumTouchLengthToChangePage(float length) { minimumTouchLengthToChangePage_ = length; }
    // By how much the pages overlap.
    float getPagesWidthOffset() const { return pagesWidthOffset_; }
    // Only stores the number; the pages keep their places until updatePages() is called.
    void setPagesWidthOffset(float offset) { pagesWidthOffset_ = offset; }
    // Whether a swipe cancels the touch for everyone else.
    bool getStealTouches() const { return stealTouches_; }
    void setStealTouches(bool steal) { stealTouches_ = steal; }

private:
    bool hasPage(int number) const { return number >= 0 && number < getTotalScreens(); }
    // From the left edge of one page to that of the next: a width of 480, a factor of 1 and an
    // overlap of 30 give 450.
    float stride() const;
    float travel(const Touch& touch) const;
    void startSliding(const Touch& touch);
    void moveToPageEnded();
    void settleAfterChange();

    PageScrollLayerDelegate* delegate_ = nullptr;
    float minimumTouchLengthToSlide_ = 40;
    float minimumTouchLengthToChangePage_ = 100;
    float pagesWidthOffset_ = 0;
    bool stealTouches_ = true;
    Pages pages_;
    // Also 0 when there are no pages, so it is no proof that a page exists.
    int currentScreen_ = 0;
    float pointFactor_ = 1;
    float startSwipe_ = 0;
    // Cleared when the next touch begins, not at the lift.
    bool sliding_ = false;
    // The finger being followed. While it is set, touchBegan refuses other fingers.
    std::optional<int> scrollTouch_;
};

}  // namespace vemo
