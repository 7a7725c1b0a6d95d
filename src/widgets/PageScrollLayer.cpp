/*
 * Lays pages side by side and moves the whole layer sideways until the current one shows. A finger
 * taken in touchBegan drags the row in touchMoved; touchEnded then eases to a page, while
 * touchCancelled jumps back to the current one. Positions and page numbers are converted through
 * stride(), which must not be 0. After a page is added or removed, settleAfterChange() lays out
 * the row and corrects the current page.
 */
#include "widgets/PageScrollLayer.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/InputDispatcher.h"

namespace vemo {
namespace {

constexpr float kSecondsPerPage = 0.8f;
// How much of the finger's travel the row follows beyond either end.
constexpr float kOverscroll = 0.4f;

}  // namespace

PageScrollLayer* PageScrollLayer::nodeWithLayers(Pages pages, int widthOffset, float pointFactor) {
    auto* layer = make<PageScrollLayer>();
    return layer->initWithLayers(std::move(pages), widthOffset, pointFactor) ? layer : nullptr;
}

bool PageScrollLayer::initWithLayers(Pages pages, int widthOffset, float pointFactor) {
    setTouchEnabled(true);
    pointFactor_ = pointFactor;
    pagesWidthOffset_ = static_cast<float>(widthOffset);
    pages_ = std::move(pages);
    // Null entries are dropped before numbering, so {a, null, b} becomes page 0 and page 1.
    std::erase(pages_, nullptr);
    updatePages();
    return true;
}

void PageScrollLayer::updatePages() {
    for (int number = 0; number < getTotalScreens(); ++number) {
        Layer* page = pages_[number];
        page->setAnchor({0, 0});
        page->setContentSize(director().winSize());
        page->setPosition({static_cast<float>(number) * stride(), page->position().y});
        if (!page->parent()) addChild(page);
    }
}

void PageScrollLayer::addPage(Layer* page) {
    addPage(page, getTotalScreens());
}

void PageScrollLayer::addPage(Layer* page, int number) {
    // A number out of range goes to the nearer end: with 3 pages, -2 becomes 0, and 7 becomes 3,
    // which appends.
    pages_.emplace(pages_.begin() + std::clamp(number, 0, getTotalScreens()), page);
    settleAfterChange();
}

void PageScrollLayer::removePage(Layer* page) {
    // For an unknown page, find gives the end, whose index equals the page count and is turned
    // down by hasPage.
    removePageWithNumber(static_cast<int>(std::find(pages_.begin(), pages_.end(), page) - pages_.begin()));
}

void PageScrollLayer::removePageWithNumber(int number) {
    if (!hasPage(number)) return;
    pages_[number]->removeFromParent();
    pages_.erase(pages_.begin() + number);
    settleAfterChange();
}

void PageScrollLayer::settleAfterChange() {
    updatePages();
    // Without pages the min gives -1 and the outer max restores 0. std::clamp must not be used
    // here, as its upper bound would then lie below its lower one.
    currentScreen_ = std::max(0, std::min(currentScreen_, getTotalScreens() - 1));
    moveToPage(currentScreen_);
}

Point PageScrollLayer::positionForPageWithNumber(int number) const {
    return {-static_cast<float>(number) * stride(), 0};
}

int PageScrollLayer::pageNumberForPosition(Point position) const {
    // An exact half goes to the lower page.
    const float nearest = std::ceil(-position.x / stride() - 0.5f);
    // At a stride of 400, x = -600 is page 1.5 and gives 1, while x = -640 gives 2. Without pages
    // the result is 0.
    return static_cast<int>(std::max(0.0f, std::min(nearest, static_cast<float>(getTotalScreens() - 1))));
}

void PageScrollLayer::moveToPage(int number) {
    if (!hasPage(number)) return;
    currentScreen_ = number;
    const Point goal{positionForPageWithNumber(number).x, position().y};
    const float distance = std::abs(goal.x - position().x);
    // With nothing to ease, the end is reported at once, ahead of the start call below.
    if (distance == 0) {
        moveToPageEnded();
    } else {
        // The time grows with the distance: half a page takes 0.4 seconds.
        runAction(sequence(easeExponentialOut(moveTo(distance / stride() * kSecondsPerPage, goal)),
                           call(this, &PageScrollLayer::moveToPageEnded)));
    }
    if (delegate_) delegate_->startScrollLayerScrolledToPageNumber(this, number);
}

void PageScrollLayer::moveToPageEnded() {
    if (delegate_) delegate_->scrollLayerScrolledToPageNumber(this, currentScreen_);
}

void PageScrollLayer::selectPage(int number) {
    if (!hasPage(number)) return;
    currentScreen_ = number;
    setPosition({positionForPageWithNumber(number).x, position().y});
}

bool PageScrollLayer::touchBegan(const Touch& touch) {
    // The tracked finger coming down again means that its lift was lost, as during a fade.
    if (pages_.empty() || scrollTouch_.value_or(touch.id) != touch.id) return false;
    scrollTouch_ = touch.id;
    // This also drops the pending moveToPageEnded, so the end is reported by the move that follows
    // the lift, or by a cancel.
    stopAllActions();
    startSwipe_ = touch.location.x * pointFactor_;
    sliding_ = false;
    return true;
}

void PageScrollLayer::touchMoved(const Touch& touch) {
    if (scrollTouch_ != touch.id) return;
    if (!sliding_) {
        if (std::abs(travel(touch)) < minimumTouchLengthToSlide_) return;
        startSliding(touch);
    }
    const float rest = positionForPageWithNumber(currentScreen_).x;
    const float x = rest + travel(touch);
    const bool pastAnEnd = x > 0 || x < positionForPageWithNumber(getTotalScreens() - 1).x;
    // On page 0, a pull of 50 to the right would give x = 50, which is past the end, so the row
    // moves by 20.
    setPosition({pastAnEnd ? rest + kOverscroll * travel(touch) : x, position().y});
}

void PageScrollLayer::startSliding(const Touch& touch) {
    sliding_ = true;
    // Travel is measured anew from here, or the row would jump by the distance already covered.
    // The length that changes the page therefore counts from this point too.
    startSwipe_ = touch.location.x * pointFactor_;
    if (stealTouches_) input().steal(touch, this);
    if (delegate_) delegate_->scrollLayerScrollingStarted(this);
}

void PageScrollLayer::touchEnded(const Touch& touch) {
    if (scrollTouch_ != touch.id) return;
    scrollTouch_.reset();
    int page = currentScreen_;
    if (std::abs(travel(touch)) >= minimumTouchLengthToChangePage_) {
        page = pageNumberForPosition(position());
        const int neighbour = page + (travel(touch) < 0 ? 1 : -1);
        // A long enough swipe turns the page even if the old one is still nearest. At a stride of
        // 400, a lift at x = -120 gives page 0, so its neighbour 1 is taken. Beyond the last page
        // there is no neighbour, and the row eases back.
        if (page == currentScreen_ && hasPage(neighbour)) page = neighbour;
    }
    moveToPage(page);
}

void PageScrollLayer::touchCancelled(const Touch& touch) {
    if (scrollTouch_ != touch.id) return;
    scrollTouch_.reset();
    selectPage(currentScreen_);
    // Or the delegate would take the swipe to be still under way.
    moveToPageEnded();
}

float PageScrollLayer::stride() const {
    return contentSize().width * pointFactor_ - pagesWidthOffset_;
}

float PageScrollLayer::travel(const Touch& touch) const {
    return touch.location.x * pointFactor_ - startSwipe_;
}

}  // namespace vemo
