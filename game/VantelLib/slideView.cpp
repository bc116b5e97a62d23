/*
 * Shows one picture at a time out of a row and moves the row with the finger. create builds the
 * pager: a background that receives the touches, the pictures scaled to fit between the margins,
 * and a counter. Its subscription feeds touch, which drags the current picture and its neighbours,
 * then on release moves to a neighbour or slides them back. index_ counts from 1 and decides which
 * pictures move and what the counter says, so placeNeighbours has to run after each change to it.
 */
#include "VantelLib/slideView.h"

#include <cmath>

#include "engine/app/App.h"
#include "engine/transition/Easing.h"

namespace VantelLib::slideView {
namespace {
constexpr float W = eng::Stage::contentWidth;
constexpr float H = eng::Stage::contentHeight;
}  // namespace

float Pager::centreX() { return W * 0.5f; }
// The resting places lie a full screen width plus kGap from the centre. With W at 640 the centre
// is 320, the right park 980 and the left park -340, so a picture as wide as the screen is 20
// units clear of the edge.
float Pager::rightPark() { return W * 1.5f + kGap; }
float Pager::leftPark() { return -(W * 0.5f + kGap); }

// Null for 0 and for size + 1 lets callers ask for a neighbour at either end of the row without
// checking the index first.
std::shared_ptr<eng::Image> Pager::at(int index) const {
    if (index < 1 || index > static_cast<int>(pictures_.size())) return nullptr;
    return pictures_[static_cast<std::size_t>(index - 1)];
}

std::string Pager::counterText() const { return std::to_string(index_) + " of " + std::to_string(pictures_.size()); }

void Pager::setSlideNumber() {
    white_->setText(counterText());
    shadow_->setText(counterText());
}

void Pager::cancelTween() {
    if (prevTween_) eng::Transitions::cancel(prevTween_);
    prevTween_ = tween_;
}

// The handle goes into tween_ so that touch can cancel the slide when a finger starts to drag.
void Pager::slide(const std::shared_ptr<eng::Image>& pic, float x) {
    tween_ = eng::app().transitions.to(pic, {.x = x}, {.time = kSlideMs, .easing = eng::easing::outExpo});
}

void Pager::placeNeighbours() {
    if (auto n = at(index_ + 1)) n->x = rightPark();
    if (auto p = at(index_ - 1)) p->x = leftPark();
    setSlideNumber();
}

// The caller must have checked that a next picture exists, as touch does. Both slides look their
// pictures up from the old index, so the index may only change after them; placeNeighbours and the
// counter then need the new one.
void Pager::nextImage() {
    slide(at(index_), leftPark());
    slide(at(index_ + 1), centreX());
    ++index_;
    placeNeighbours();
}

void Pager::prevImage() {
    slide(at(index_), rightPark());
    slide(at(index_ - 1), centreX());
    --index_;
    placeNeighbours();
}

// Returns the three pictures to their places with index_ unchanged, after a drag that was too
// short or had no neighbour to go to.
void Pager::settle() {
    slide(at(index_), centreX());
    if (auto p = at(index_ - 1)) slide(p, leftPark());
    if (auto n = at(index_ + 1)) slide(n, rightPark());
}

bool Pager::touch(eng::TouchEvent& ev) {
    auto& input = eng::app().input;
    if (ev.phase == eng::TouchPhase::Began) {
        // Takes the focus for this touch; the release below gives it back under the same id.
        input.setFocus(background_, ev.id);
        touchId_ = ev.id;
        startPos_ = prevPos_ = ev.x;
        return true;
    }
    // Events of another finger, or ones arriving after the release has emptied touchId_, are
    // consumed without moving anything.
    if (touchId_ != ev.id) return true;
    if (ev.phase == eng::TouchPhase::Moved) {
        if (tween_) eng::Transitions::cancel(tween_);
        // Moves by the step since the last event, while startPos_ stays put for the total. A touch
        // from 300 to 280 to 250 shifts the row by -20 and -30.
        const float dx = ev.x - prevPos_;
        for (int i : {index_ - 1, index_, index_ + 1})
            if (auto p = at(i)) p->x += dx;
        prevPos_ = ev.x;
        return true;
    }
    dragDistance_ = ev.x - startPos_;
    // Dragging left brings in the next picture. A total of -50 passes the limit of 40, while
    // exactly -40 does not; at the last picture at() gives null and the row settles.
    if (dragDistance_ < -kSwipe && at(index_ + 1))
        nextImage();
    else if (dragDistance_ > kSwipe && at(index_ - 1))
        prevImage();
    else
        settle();
    // A tap is a release at the very x where the touch began. Such a release went through settle,
    // so index_ still names the picture on show.
    if (dragDistance_ == 0 && ImageSelectedListener) ImageSelectedListener(ButtonEvent{index_});
    if (ev.phase == eng::TouchPhase::Cancelled) settle();
    input.setFocus(nullptr, ev.id);
    touchId_.reset();
    return true;
}

void Pager::jumpToImage(int index) {
    if (!at(index)) return;
    for (int i = 1; i <= static_cast<int>(pictures_.size()); ++i) {
        auto p = at(i);
        if (i < index)
            p->x = -(W * 0.5f);
        else if (i > index)
            p->x = rightPark();
        else
            p->x = centreX() - kGap;
    }
    index_ = index;
    placeNeighbours();
}

void Pager::cleanUp() { listener_.reset(); }

std::shared_ptr<Pager> create(const std::vector<std::string>& paths, const std::optional<std::string>& background,
                              float top, float bottom) {
    auto pager = std::make_shared<Pager>();
    const auto& st = eng::app().stage;
    const float vw = st.viewableContentWidth();
    const float freeH = st.viewableContentHeight() - top - bottom;

    if (background) {
        pager->background_ = std::make_shared<eng::Image>(*background, 0.f, 0.f);
    } else {
        auto r = std::make_shared<eng::RectShape>(W, H - top - bottom);
        r->setFill(0, 0, 0);
        pager->background_ = r;
    }
    pager->background_->x = W * 0.5f;
    pager->background_->y = H * 0.5f;
    pager->insert(pager->background_);

    // A picture larger than the free area shrinks by the tighter of the two ratios, and a smaller
    // one keeps its size. With 640 by 960 free, a 1280 by 960 picture has ratios 2 and 1, so it is
    // scaled by 640 / 1280 = 0.5 to 640 by 480. The size check also avoids dividing by a zero
    // width or height.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto size = eng::imageFileSize(paths[i]);
        auto pic = std::make_shared<eng::Image>(paths[i], static_cast<float>(size.w), static_cast<float>(size.h));
        const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
        if (w > 0 && h > 0 && freeH > 0 && (w > vw || h > freeH)) {
            const float s = (w / vw > h / freeH) ? vw / w : freeH / h;
            pic->xScale = pic->yScale = s;
        }
        pic->x = i == 0 ? Pager::centreX() : Pager::rightPark();
        // Relative to the pager, whose own y already includes the top margin.
        pic->y = freeH * 0.5f;
        pager->insert(pic);
        pager->pictures_.push_back(pic);
    }

    pager->bar_ = std::make_shared<eng::Group>();
    pager->bar_->alpha = 0;
    auto rect = std::make_shared<eng::RectShape>(320.f, 41.f);
    rect->x = vw * 0.5f;
    rect->y = 0;
    pager->bar_->insert(rect);
    const std::string label = "1 of " + std::to_string(paths.size());
    pager->shadow_ = std::make_shared<eng::Text>(label, eng::Paths::systemFontBold, 14.f);
    pager->shadow_->fillColor = {0, 0, 0, 1};
    pager->white_ = std::make_shared<eng::Text>(label, eng::Paths::systemFontBold, 14.f);
    pager->white_->fillColor = {1, 1, 1, 1};
    pager->bar_->insert(pager->shadow_);
    pager->bar_->insert(pager->white_);
    // The width is read after the bar has its children, since it is measured from them.
    pager->white_->x = pager->bar_->width() * 0.5f;
    pager->white_->y = 0;
    pager->shadow_->x = pager->white_->x - 1;
    pager->shadow_->y = pager->white_->y - 1;
    pager->bar_->y = std::floor(pager->bar_->height() * 0.5f);
    pager->insert(pager->bar_);

    pager->index_ = 1;
    pager->x = 0;
    pager->y = top + st.screenOriginY();
    // The callback holds the pager weakly, so the subscription the pager owns does not keep it
    // alive. Once the pager is gone, touches are reported as not handled.
    std::weak_ptr<Pager> weak = pager;
    pager->listener_ = pager->background_->subscribeTouch([weak](eng::TouchEvent& ev) {
        auto p = weak.lock();
        return p ? p->touch(ev) : false;
    });
    return pager;
}

}  // namespace VantelLib::slideView
