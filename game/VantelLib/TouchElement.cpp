/*
 * Builds a tappable picture and runs its looks, sounds and sprite from one active flag. create
 * puts the objects in one display group, registers the element under its sound channel and lets
 * taps call setActive, which does the switching. When a sound ends, the audio callback finds the
 * element by channel and onSoundFinished schedules another one. The registry, the tap handler and
 * the timer hold weak pointers, so the pointer that create returns is what keeps an element alive.
 */
#include "VantelLib/TouchElement.h"

#include "VantelLib/AudioUtils.h"
#include "VantelLib/IoHelper.h"
#include "VantelLib/Random.h"
#include "engine/app/App.h"

namespace VantelLib {
namespace {
// Entries are not removed when an element dies, so a lookup has to lock the pointer and handle
// null.
struct Registry {
    std::map<int, std::weak_ptr<TouchElement>> elements;
};

eng::ObjectPtr square(float x, float y, float r, float g, float b) {
    auto rect = std::make_shared<eng::RectShape>(100.f, 100.f);
    rect->x = x;
    rect->y = y;
    rect->setFill(r, g, b);
    return rect;
}
}  // namespace

std::function<eng::ObjectPtr(const std::string&)> TouchElement::createImage = [](const std::string& path) {
    auto size = eng::imageFileSize(path);
    return std::make_shared<eng::Image>(path, static_cast<float>(size.w), static_cast<float>(size.h));
};

std::map<int, std::weak_ptr<TouchElement>>& TouchElement::elements() { return eng::app().service<Registry>().elements; }

eng::PlayOptions TouchElement::playOptions() const {
    eng::PlayOptions o = soundOptions.play;
    o.channel = soundOptions.channel;
    // The element is looked up when the sound ends, not captured, so the event goes to whichever
    // element holds that channel by then.
    o.onComplete = [](const eng::AudioCompleteEvent& ev) {
        auto& reg = elements();
        auto it = reg.find(ev.channel);
        if (it == reg.end()) return;
        if (auto e = it->second.lock()) e->onSoundFinished();
    };
    return o;
}

int TouchElement::playOne() {
    // The draw counts from 1 and is shifted to an index. The list must not be empty; both callers
    // check its size first.
    const auto& file = sounds[static_cast<std::size_t>(Random::between(1, static_cast<int>(sounds.size()))) - 1];
    return AudioUtils::playSound(file, playOptions());
}

std::shared_ptr<TouchElement> TouchElement::create(eng::Group& parent, const std::optional<std::string>& image,
                                                   const std::optional<std::string>& activeImage,
                                                   std::vector<std::string> sounds, SoundOptions soundOptions,
                                                   const std::optional<AnimationOptions>& animationOptions) {
    auto e = std::make_shared<TouchElement>();
    e->id = Random::between(1, 1000000);
    e->image = image;
    e->activeImage = activeImage;
    e->sounds = std::move(sounds);
    e->soundOptions = std::move(soundOptions);
    e->volume = e->soundOptions.volume.value_or(1);
    e->animationOptions = animationOptions;
    e->displayGroup = std::make_shared<eng::Group>();
    // A later element on the same channel replaces the earlier one here, and the earlier one then
    // gets no more sound-finished calls.
    elements()[e->soundOptions.channel] = e;

    e->imageObject = image ? createImage(*image) : square(0, 0, 1, 0, 0);
    e->activeImageObject = activeImage ? createImage(*activeImage) : square(10, 10, 0, 1, 0);
    e->displayGroup->insert(e->imageObject);
    e->displayGroup->insert(e->activeImageObject);
    // active is still unset, so this call passes the early return in setActive and hides the
    // active picture. The sprite does not exist yet and has to be hidden separately below.
    e->setActive(false);

    if (animationOptions) {
        auto info = IoHelper::readJsonFile(animationOptions->sheefInfo);
        if (info && info->is_object()) {
            eng::ImageSheet sheet{animationOptions->imageSheet, info->value("frameWidth", 0),
                                  info->value("frameHeight", 0), info->value("numFrames", 0)};
            // Without frames there is no sprite, and the element falls back to its active picture.
            if (sheet.numFrames > 0) {
                eng::SpriteSequence seq;
                seq.name = "default";
                seq.start = 1;
                seq.count = sheet.numFrames;
                e->sprite = std::make_shared<eng::Sprite>(sheet, std::vector<eng::SpriteSequence>{seq});
                e->sprite->isVisible = false;
                e->displayGroup->insert(e->sprite);
            }
        }
    }

    // The element owns the group and the group keeps the handler, so a strong capture would be a
    // cycle that never frees either.
    std::weak_ptr<TouchElement> weak = e;
    e->displayGroup->addTap([weak](eng::TapEvent&) {
        if (auto el = weak.lock()) {
            el->setActive(!el->isActive());
            if (el->onStateChanged) el->onStateChanged();
        }
        return true;
    });
    parent.insert(e->displayGroup);
    return e;
}

void TouchElement::setPosition(float x, float y) {
    displayGroup->x = x;
    displayGroup->y = y;
}

std::pair<float, float> TouchElement::getPosition() const { return {displayGroup->x, displayGroup->y}; }

void TouchElement::setActive(bool state) {
    // Repeating the current state does nothing, so a second activation does not restart the sound.
    if (active && *active == state) return;
    // Set before the audio is stopped below: if stopping reports a completion, onSoundFinished
    // already sees an inactive element and schedules nothing.
    active = state;
    if (state) {
        imageObject->isVisible = false;
        activeImageObject->isVisible = true;
        if (!sounds.empty()) {
            int ch = playOne();
            // Channel 0 counts as not playing, which leaves nothing to stop on switching off.
            if (ch) {
                soundChannel = ch;
                eng::audio().setVolume(volume, ch);
            } else {
                soundChannel.reset();
            }
        }
    } else {
        imageObject->isVisible = true;
        activeImageObject->isVisible = false;
        // A replay waiting from the last activation would sound for a switched-off element.
        eng::Timers::cancel(replay_);
        replay_.reset();
        if (soundChannel) {
            eng::audio().stop(*soundChannel);
            AudioUtils::releaseSounds(sounds);
            soundChannel.reset();
        }
    }
    // Has to follow the branches above: a playing sprite replaces both still pictures, including
    // the active one just shown. On switching off, the normal picture stays visible.
    if (sprite) {
        if (state) {
            sprite->play();
            sprite->isVisible = true;
            imageObject->isVisible = false;
            activeImageObject->isVisible = false;
        } else {
            sprite->pause();
            sprite->isVisible = false;
        }
    }
}

void TouchElement::onSoundFinished() {
    // An element with a single sound is not replayed from here.
    if (sounds.size() <= 1 || !isActive()) return;
    // Waits 10 seconds plus 1 to 20 more; a draw of 5 gives 15000 ms.
    const double delay = replayBaseMs + replayStepMs * Random::between(1, 20);
    std::weak_ptr<TouchElement> weak = weak_from_this();
    // Keeps at most one replay waiting for each element.
    eng::Timers::cancel(replay_);
    replay_ = eng::app().timers.performWithDelay(delay, [weak] {
        auto e = weak.lock();
        // The element may have been destroyed or switched off during the wait.
        if (!e || !e->isActive()) return;
        int ch = e->playOne();
        if (ch) e->soundChannel = ch;
    });
}

std::string TouchElement::toString() const {
    return std::to_string(id) + " image:" + image.value_or("nil") + " active image:" + activeImage.value_or("nil") +
           " sounds:" + std::to_string(sounds.size());
}

}  // namespace VantelLib
