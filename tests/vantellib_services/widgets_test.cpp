/*
 * Builds buttons, text fields, dim layers, emitters and draggable objects, then checks their
 * geometry and how they respond to touches. The button helpers return objects without a parent, so
 * place() puts them on the stage before touch() or tap() can reach them at content coordinates.
 * Button listeners get the action the button holds at that moment, which lets a test change it
 * between presses. The picture tests compare against sizes read from the same image files rather
 * than fixed numbers.
 */
#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "VantelLib/EditorHelper.h"
#include "VantelLib/GraphicsHelper.h"
#include "VantelLib/PngHelper.h"
#include "VantelLib/WidgetHelper.h"
#include "engine/display/Display.h"

using nlohmann::json;
namespace Widget = VantelLib::WidgetHelper;
namespace Graphics = VantelLib::GraphicsHelper;

namespace {

const std::string kHome = "graphics/home.png";
const std::string kHomePressed = "graphics/homef.png";
const std::string kCrate = "graphics/crate.png";

class Widgets : public vantelservices::LibTest {
protected:
    // Inserting into the overlay is what makes the object reachable for touches; x and y are the
    // point the tests then touch.
    void place(const eng::ObjectPtr& obj, float x, float y) {
        obj->x = x;
        obj->y = y;
        app().stage.overlay()->insert(obj);
    }
};

TEST_F(Widgets, RoundedButtonCallsItsListenerOnThePressWithItsAction) {
    std::vector<json> actions;
    auto b = Widget::newRoundedRectButton(200, 80, 12, {{1, 0, 0, 1}, {0, 1, 0, 1}}, std::nullopt, 30,
                                          {{0, 0, 0, 1}, {1, 1, 1, 1}}, "MENU",
                                          [&](const VantelLib::ButtonEvent& ev) { actions.push_back(ev.action); });
    EXPECT_EQ(b->parent(), nullptr);  // the caller places it
    EXPECT_FLOAT_EQ(b->shape()->strokeWidth, 4);
    EXPECT_EQ(b->getLabel(), "MENU");
    place(b, 320, 480);

    touch(eng::TouchPhase::Began, 320, 480);
    // The listener has run on the press already, before any release.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(actions[0].is_null());  // never set
    touch(eng::TouchPhase::Moved, 600, 900);
    touch(eng::TouchPhase::Ended, 600, 900);
    EXPECT_EQ(actions.size(), 1u);  // ending elsewhere changes nothing

    // The action is looked up at each press, so setting it after the button was built is enough.
    b->action = "menu";
    tap(320, 480);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1], json("menu"));

    // Without a listener a press is harmless.
    auto quiet = Widget::newRoundedRectButton(100, 50, 5, {}, VantelLib::StateColor{}, 20, {}, "x");
    place(quiet, 100, 100);
    tap(100, 100);
}

TEST_F(Widgets, TwoImageButtonIsThePictureSizeAndActsOnRelease) {
    std::vector<json> actions;
    auto b = Widget::newButton2Images(kHome, kHomePressed,
                                      [&](const VantelLib::ButtonEvent& ev) { actions.push_back(ev.action); });
    auto size = eng::imageFileSize(kHome);
    // Guards the comparisons below: with an unreadable picture both sides could be 0 and the test
    // would prove nothing.
    ASSERT_GT(size.w, 0);
    EXPECT_FLOAT_EQ(b->width(), static_cast<float>(size.w));
    EXPECT_FLOAT_EQ(b->height(), static_cast<float>(size.h));
    b->action = 3;
    place(b, 300, 300);
    touch(eng::TouchPhase::Began, 300, 300);
    // Unlike the rounded button, this one waits for the release, so the press alone must not reach
    // the listener.
    EXPECT_TRUE(actions.empty());
    touch(eng::TouchPhase::Ended, 300, 300);
    EXPECT_EQ(actions, std::vector<json>{json(3)});
}

TEST_F(Widgets, PictureSizeIsOneRecordOverwrittenByEachCall) {
    auto& first = VantelLib::PngHelper::getPngInfo(kHome);
    auto& second = VantelLib::PngHelper::getPngInfo(kCrate);
    // Both references name one shared record, so after the second call first holds the crate's
    // size as well. Code that needs two sizes must copy the numbers before it asks again.
    EXPECT_EQ(&first, &second);
    auto crate = eng::imageFileSize(kCrate);
    EXPECT_EQ(first.width, crate.w);
    EXPECT_EQ(first.height, crate.h);
    auto img = Graphics::newImage(kCrate);
    EXPECT_FLOAT_EQ(img->width(), static_cast<float>(crate.w));
    auto& missing = VantelLib::PngHelper::getPngInfo("graphics/none.png");
    // A file that cannot be found gives a width of 0, not what the previous call left behind.
    EXPECT_EQ(missing.width, 0);
}

TEST_F(Widgets, Byte2FloatDividesColourChannelsInPlace) {
    std::vector<double> c{255, 128, 0, 0.5};
    auto& same = Graphics::byte2Float(c);
    EXPECT_EQ(&same, &c);
    // Only the first three values are divided by 255. The fourth, the alpha, is already a fraction
    // and stays 0.5.
    EXPECT_EQ(c, (std::vector<double>{1, 128.0 / 255, 0, 0.5}));
    // The function cannot tell that a colour is converted already: 1 becomes 1/255, so each vector
    // should go through it once.
    Graphics::byte2Float(c);  // twice divides twice
    EXPECT_DOUBLE_EQ(c[0], 1.0 / 255);
    std::vector<double> rgb{51, 102, 255};
    // A colour without alpha works too: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    EXPECT_EQ(Graphics::byte2Float(rgb), (std::vector<double>{0.2, 0.4, 1}));
}

TEST_F(Widgets, TextFieldIsTallerWithASmallerFontOnAndroidOnly) {
    // On Android a height of 60 becomes 70 and a font size of 30 becomes 26; the other platform
    // names leave both as they are.
    struct Row {
        const char* platform;
        float height, font;
    } rows[] = {{"Android", 70, 26}, {"linux", 60, 30}, {"iPhone OS", 60, 30}};
    for (const auto& r : rows) {
        auto m = Widget::fieldMetrics(60, 30, r.platform);
        EXPECT_FLOAT_EQ(m.height, r.height) << r.platform;
        EXPECT_FLOAT_EQ(m.fontSize, r.font) << r.platform;
    }
    auto f = Widget::newTextField(200, 300, 240, 60, "ignored", 30);
    app().stage.overlay()->insert(f);
    auto box = f->contentBounds();
    // The position passed in is the centre of the field, not its corner.
    EXPECT_FLOAT_EQ((box.xMin + box.xMax) / 2, 200);
    EXPECT_FLOAT_EQ((box.yMin + box.yMax) / 2, 300);
    EXPECT_FLOAT_EQ(f->height(), 60);
    EXPECT_FLOAT_EQ(f->fontSize(), 30);
    EXPECT_EQ(f->font(), eng::Paths::systemFontBold);
}

TEST_F(Widgets, DimLayerCoversTheWholeScreen) {
    // The screen is 176 units taller than the 960 of the content. Split evenly, the origin lies at
    // -88 and the layer needs 960 + 176 = 1136.
    app().stage.setScreenSize(640, 1136);
    const float oy = app().stage.screenOriginY();
    vantelservices::FakeRecord record;
    VantelLib::Helper::load(record);
    auto dim = Graphics::newDimLayer(0.6f);
    EXPECT_FLOAT_EQ(dim->height(), 960 - 2 * oy);
    EXPECT_FLOAT_EQ(dim->width(), 640);
    EXPECT_FLOAT_EQ(dim->y, 480);
    EXPECT_FLOAT_EQ(dim->alpha, 0.6f);
    // The fill itself is opaque black; the dimming comes from the object's alpha alone.
    EXPECT_EQ(dim->fillColor, (eng::Color{0, 0, 0, 1}));
}

TEST_F(Widgets, EmitterReadsItsParametersFromTheResourceFolder) {
    // write() puts its files into the same folder, which is how the emitter finds them by plain
    // name.
    VantelLib::Paths::setResource(dir_);
    write("fire.json", R"({"maxParticles": 50})");
    write("broken.json", "{");
    auto e = Graphics::newEmitter("fire.json", 10, 20);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->params()["maxParticles"], json(50));
    EXPECT_FLOAT_EQ(e->x, 10);
    auto origin = Graphics::newEmitter("fire.json");
    EXPECT_FLOAT_EQ(origin->x, 0);
    EXPECT_FLOAT_EQ(origin->y, 0);
    // Broken, missing and refused files all end in null instead of an exception, so the caller has
    // to check the result.
    EXPECT_EQ(Graphics::newEmitter("broken.json"), nullptr);
    EXPECT_EQ(Graphics::newEmitter("missing.json"), nullptr);
    EXPECT_EQ(Graphics::newEmitter("../fire.json"), nullptr);
}

TEST_F(Widgets, EditorDragPutsTheReferencePointUnderTheLastTouchAndLeavesTouchesUnhandled) {
    int beneath = 0;
    auto under = eng::newRect(nullptr, 100, 100, 300, 300);
    under->addTouch([&](eng::TouchEvent&) {
        ++beneath;
        return true;
    });
    // Created after the larger rect and therefore above it, so the box hears the touch first.
    auto box = eng::newRect(nullptr, 100, 100, 40, 40);
    box->addTouch(VantelLib::EditorHelper::onTouchEditor);
    touch(eng::TouchPhase::Began, 110, 105);
    EXPECT_EQ(beneath, 1);  // not handled: the object beneath hears it too
    touch(eng::TouchPhase::Moved, 200, 250);
    touch(eng::TouchPhase::Moved, 600, 900);  // outside everything: the focus keeps it coming
    // The box jumps to the touch point itself; the press 10 units right of its centre is not kept
    // as an offset.
    EXPECT_FLOAT_EQ(box->x, 600);
    touch(eng::TouchPhase::Moved, 400, 500);
    touch(eng::TouchPhase::Ended, 400, 500);
    EXPECT_FLOAT_EQ(box->x, 400);
    EXPECT_FLOAT_EQ(box->y, 500);
    // The move to (200, 250) lay within the lower rect, but the focus sent it to the box alone.
    EXPECT_EQ(beneath, 1);

    // The focus was released: a new touch on the rect beneath reaches it directly.
    tap(0, 0);
    // The box now sits at (400, 500), so the tap meets only the lower rect, whose listener counts
    // the press and the release: 1 + 2 = 3.
    EXPECT_EQ(beneath, 3);

    // The widget form follows on moved only and never answers handled.
    auto button = eng::newRect(nullptr, 50, 50, 40, 40);
    for (auto phase : {eng::TouchPhase::Began, eng::TouchPhase::Moved, eng::TouchPhase::Ended}) {
        eng::TouchEvent ev;
        ev.phase = phase;
        // The moved phase carries 70 and the others 90, so an ended phase that also moved the
        // button would leave it at 90.
        ev.x = phase == eng::TouchPhase::Moved ? 70.f : 90.f;
        ev.y = 80;
        ev.target = button.get();
        EXPECT_FALSE(VantelLib::EditorHelper::onTouchEditorWidget(ev));
    }
    EXPECT_FLOAT_EQ(button->x, 70);
    EXPECT_FLOAT_EQ(button->y, 80);
}

}  // namespace
