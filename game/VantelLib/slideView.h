#pragma once
// The image pager: a row of pictures swiped through one at a time; a tap reports the
// picture on show.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VantelLib/WidgetHelper.h"
#include "engine/display/Display.h"
#include "engine/transition/Transition.h"

namespace VantelLib::slideView {

inline constexpr float kGap = 20;
inline constexpr float kSwipe = 40;  // a release further than this moves to a neighbour
inline constexpr double kSlideMs = 400;

class Pager : public eng::Group {
public:
    // Called with the current index (1-based) as the action when the player taps.
    std::function<void(const ButtonEvent&)> ImageSelectedListener;

    void jumpToImage(int index);
    // Stops taking touches; the pictures stay where they are.
    void cleanUp();

    int current() const { return index_; }
    const std::vector<std::shared_ptr<eng::Image>>& pictures() const { return pictures_; }
    const eng::ObjectPtr& background() const { return background_; }
    const eng::GroupPtr& counterBar() const { return bar_; }
    std::string counterText() const;

    static float centreX();
    static float rightPark();
    static float leftPark();

    // The module's two helpers: the counter texts follow the index; the kept slide is
    // cancelled and the last one started is kept in its place.
    void setSlideNumber();
    void cancelTween();

private:
    friend std::shared_ptr<Pager> create(const std::vector<std::string>&, const std::optional<std::string>&, float,
                                         float);
    bool touch(eng::TouchEvent& ev);
    void slide(const std::shared_ptr<eng::Image>& pic, float x);
    void nextImage();
    void prevImage();
    void settle();
    void placeNeighbours();
    std::shared_ptr<eng::Image> at(int index) const;  // 1-based; null outside

    std::vector<std::shared_ptr<eng::Image>> pictures_;
    eng::ObjectPtr background_;
    eng::GroupPtr bar_;
    std::shared_ptr<eng::Text> white_, shadow_;
    int index_ = 1;
    std::optional<int> touchId_;
    float startPos_ = 0, prevPos_ = 0, dragDistance_ = 0;
    eng::TweenHandle tween_, prevTween_;
    eng::Subscription listener_;  // the background's touches
};

// The pictures in order; a background picture or a black surface; the margins keep the
// pictures clear of bars at the top and bottom.
std::shared_ptr<Pager> create(const std::vector<std::string>& paths, const std::optional<std::string>& background = {},
                              float top = 0, float bottom = 0);

}  // namespace VantelLib::slideView
