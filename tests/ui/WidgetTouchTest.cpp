/*
 * Checks how touches travel through widgets: who receives them, when they become clicks, and when
 * a scroll view takes them over from a child. The fixtures build on each other, and their
 * listeners write into one shared list, so the order of events between widgets and views can be
 * compared. Tests clear that list between phases. The slider and scroll view fixtures pick sizes
 * that turn finger positions into round numbers. Scrolling that goes on after a touch is advanced
 * frame by frame with step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace eng;
using namespace eng::ui;
namespace et = eng::testing;

namespace {

using Events = std::vector<std::string>;

std::string name(Widget::TouchEventType type) {
    switch (type) {
        case Widget::TouchEventType::BEGAN: return "began";
        case Widget::TouchEventType::MOVED: return "moved";
        case Widget::TouchEventType::ENDED: return "ended";
        case Widget::TouchEventType::CANCELED: return "canceled";
    }
    // Reached only by a value outside the four named ones.
    return "?";
}

class WidgetTouchTest : public UiTestScene {
protected:
    /// A touchable 100x100 layout with its lower-left corner at `origin`, logging into `events`.
    Layout* pad(Node* parent, Vec2 origin, const std::string& label) {
        Layout* layout = Layout::create();
        layout->setContentSize(Size(100, 100));
        layout->setPosition(origin);
        layout->setTouchEnabled(true);
        // The label is captured by value because the listener outlives this call.
        layout->addTouchEventListener([this, label](Ref*, Widget::TouchEventType t) { events.push_back(label + ":" + name(t)); });
        layout->addClickEventListener([this, label](Ref*) { events.push_back(label + ":click"); });
        parent->addChild(layout);
        return layout;
    }
    // In order of arrival, with entries such as "a:began" or "a:click"; shared by the pads of a
    // test and by the derived fixtures.
    Events events;
};

TEST_F(WidgetTouchTest, ClickNeedsTheReleaseInside) {
    pad(scene, Vec2(100, 100), "a");
    et::tap(Vec2(150, 150));
    EXPECT_EQ(events, (Events{"a:began", "a:ended", "a:click"}));

    events.clear();
    // Starts inside the pad at 100..200 and ends well to its right.
    et::drag(Vec2(150, 150), Vec2(400, 150));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "a:canceled") << "released outside: no click";
    for (const auto& e : events) EXPECT_NE(e, "a:click");

    events.clear();
    // Outside the pad from the start, so not even a "began" is logged.
    et::tap(Vec2(50, 50));
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTouchTest, HiddenOrDisabledWidgetsLetTouchesThrough) {
    pad(scene, Vec2(100, 100), "below");
    // Same place and same order as the first pad; the one added later lies on top.
    Layout* top = pad(scene, Vec2(100, 100), "top");

    et::tap(Vec2(150, 150));
    EXPECT_EQ(events, (Events{"top:began", "top:ended", "top:click"})) << "the top one swallows";

    // The unary plus turns each lambda into a plain function pointer; without it the list would
    // hold three different types and auto could not deduce one.
    for (auto hide : {+[](Layout* l) { l->setVisible(false); }, +[](Layout* l) { l->setEnabled(false); },
                      +[](Layout* l) { l->setTouchEnabled(false); }}) {
        // All three switches are turned back on in each round, so that only the one under test
        // blocks the touch.
        top->setVisible(true);
        top->setEnabled(true);
        top->setTouchEnabled(true);
        hide(top);
        events.clear();
        et::tap(Vec2(150, 150));
        EXPECT_EQ(events, (Events{"below:began", "below:ended", "below:click"}));
    }

    // A hidden parent hides its widgets too.
    Node* holder = Node::create();
    // Order 5 puts the holder above both pads, so its child would take the touch if it counted as
    // visible.
    scene->addChild(holder, 5);
    pad(holder, Vec2(100, 100), "child");
    holder->setVisible(false);
    events.clear();
    et::tap(Vec2(150, 150));
    // The top pad still has touch turned off from the last round of the loop, which leaves the
    // lower one as receiver.
    EXPECT_EQ(events.front(), "below:began");
}

TEST_F(WidgetTouchTest, RemovingAWidgetInItsOwnClickIsSafe) {
    Layout* a = pad(scene, Vec2(100, 100), "a");
    // The widget leaves the scene while its own touch is still being delivered, so dispatching
    // must cope with losing its target.
    a->addClickEventListener([a](Ref*) { a->removeFromParent(); });
    et::tap(Vec2(150, 150));
    step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A second tap at the same place must find nothing left to call.
    et::tap(Vec2(150, 150));
}

// --- Slider -----------------------------------------------------------------------------

class SliderTest : public WidgetTouchTest {
protected:
    void SetUp() override {
        WidgetTouchTest::SetUp();
        addPicture("bar.png", Size(200, 20));
        addPicture("ball.png", Size(30, 30));
        addPicture("progress.png", Size(200, 20));
        slider = Slider::create("bar.png", "ball.png");
        slider->loadProgressBarTexture("progress.png");
        // Five positions from 0 to 4 on a bar of 200 points, so one every 50 points.
        slider->setMaxPercent(4);
        slider->setPosition(480, 270); // the bar spans x 380..580
        slider->addEventListener([this](Ref*, Slider::EventType t) {
            static const char* names[] = {"changed", "down", "up", "cancel"};
            // The percent is read while the event is delivered, so "changed3" also proves that the
            // value is set before the listener runs.
            events.push_back(std::string(names[static_cast<int>(t)]) + std::to_string(slider->getPercent()));
        });
        scene->addChild(slider);
    }
    Slider* slider = nullptr;
};

TEST_F(SliderTest, DragMapsTheBallPlaceToWholePercents) {
    EXPECT_EQ(slider->getContentSize(), Size(200, 20));
    et::touchDown(Vec2(380, 270));
    et::touchMove(Vec2(430, 300)); // off the bar vertically: still follows
    et::touchMove(Vec2(530, 270));
    et::touchMove(Vec2(900, 270)); // past the end
    et::touchUp(Vec2(900, 270));
    // From the left end at 380, x 430 gives 50 / 200 * 4 = 1 and x 530 gives 3; 900 is held at the
    // maximum of 4. The press at the left end changes nothing and logs only "down0".
    EXPECT_EQ(events, (Events{"down0", "changed1", "changed3", "changed4", "up4"}));
    EXPECT_EQ(slider->getPercent(), 4);
    // Measured within the slider: the right end of the bar, although the finger was far beyond it.
    EXPECT_FLOAT_EQ(slider->getSlidBallRenderer()->getPositionX(), 200.f);
}

TEST_F(SliderTest, SettingFromCodeFiresNothingAndIsClamped) {
    slider->setPercent(2);
    slider->setPercent(9);
    EXPECT_EQ(slider->getPercent(), 4);
    // Lowering the maximum pulls the current value of 4 down with it.
    slider->setMaxPercent(3);
    EXPECT_EQ(slider->getPercent(), 3);
    EXPECT_TRUE(events.empty());
    // With a maximum of 0 there is only one position, so neither code nor a tap on the bar can
    // move the value.
    slider->setMaxPercent(0);
    slider->setPercent(1);
    EXPECT_EQ(slider->getPercent(), 0);
    et::tap(Vec2(500, 270));
    EXPECT_EQ(slider->getPercent(), 0) << "no positions, nothing to move";
}

TEST_F(SliderTest, HiddenOrDisabledSliderTakesNoTouches) {
    slider->setVisible(false);
    et::drag(Vec2(380, 270), Vec2(580, 270));
    slider->setVisible(true);
    slider->setEnabled(false);
    // This drag crosses the whole bar, as the one on the hidden slider did, and would end at 4 if
    // the slider took it.
    et::drag(Vec2(380, 270), Vec2(580, 270));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slider->getPercent(), 0);
}

// --- Scroll view ------------------------------------------------------------------------

class ScrollViewTest : public WidgetTouchTest {
protected:
    void SetUp() override {
        WidgetTouchTest::SetUp();
        view = ScrollView::create();
        view->setContentSize(Size(200, 200));
        view->setPosition(100, 100);
        // The container is 400 points taller than the view, so its y runs from -400 at the top to
        // 0 at the bottom.
        view->setInnerContainerSize(Size(200, 600));
        view->addEventListener([this](Ref*, ScrollView::EventType t) {
            // Only the two closing events are logged, which keeps the lists short enough to
            // compare whole.
            if (t == ScrollView::EventType::SCROLLING_ENDED) events.push_back("scrolling-ended");
            if (t == ScrollView::EventType::AUTOSCROLL_ENDED) events.push_back("autoscroll-ended");
        });
        scene->addChild(view);
        // Top row of the container: in view before scrolling, at world x 150..250, y 200..300.
        child = pad(view, Vec2(50, 500), "child");
    }
    ScrollView* view = nullptr;
    Layout* child = nullptr;
};

TEST_F(ScrollViewTest, StartsAtTheTopWithChildrenInTheContainer) {
    // The child was added to the view but hangs in the inner container; lookups and counts on the
    // view still find it.
    EXPECT_EQ(child->getParent(), view->getInnerContainer());
    child->setTag(7);
    EXPECT_EQ(view->getChildByTag(7), child);
    EXPECT_EQ(view->getChildrenCount(), 1u);
    // The top of the container meets the top of the view at 200 - 600 = -400.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0.f);
}

TEST_F(ScrollViewTest, TapClicksTheChildButADragOnlyScrolls) {
    et::tap(Vec2(200, 250));
    EXPECT_EQ(events, (Events{"child:began", "child:ended", "child:click"}));

    events.clear();
    et::drag(Vec2(200, 250), Vec2(200, 290), 4);
    ASSERT_FALSE(events.empty());
    // Once the drag is taken over, the child gets a cancel and so cannot click on release.
    EXPECT_EQ(events.back(), "child:canceled");
    for (const auto& e : events) EXPECT_NE(e, "child:click");
    EXPECT_NE(std::find(events.begin(), events.end(), "scrolling-ended"), events.end());
    // The first 10-point move stays under the drag threshold; the next three move the container.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -370.f);
    // 30 of the 400 points of range.
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 7.5f);

    // A small wobble is still a tap.
    events.clear();
    et::touchDown(Vec2(200, 250));
    // About 8 points from the start, under the threshold. The child now lies 30 points higher,
    // from y 230, so both points are still on it.
    et::touchMove(Vec2(205, 256));
    et::touchUp(Vec2(205, 256));
    EXPECT_EQ(events.back(), "child:click");
}

TEST_F(ScrollViewTest, SidewaysDragOnAVerticalViewStaysWithTheChild) {
    // Long enough to scroll, but across the view's direction; the finger stays within the child's
    // x 150..250, so the release is a click.
    et::drag(Vec2(160, 250), Vec2(240, 250), 4);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "child:click");
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -400.f);
}

TEST_F(ScrollViewTest, AChildRemovedUnderTheFingerLeavesTheViewFreeForTheNextDrag) {
    // Lists rebuild their rows while a finger is down on one of them.
    for (const int movesBefore : {0, 3}) {
        SCOPED_TRACE(movesBefore ? "removed mid-drag" : "removed while pressed");
        // The previous round left the container scrolled, so each one starts again from the top.
        view->jumpToTop();
        events.clear();
        // Lies over the fixture's child at the same place and, being added later, takes the touch.
        Layout* row = pad(view, Vec2(50, 500), "row");
        et::touchDown(Vec2(200, 250));
        for (int i = 1; i <= movesBefore; ++i) et::touchMove(Vec2(200, 250 + 10.f * i));
        row->removeFromParent();
        if (movesBefore) {
            EXPECT_EQ(events.back(), "scrolling-ended") << "the drag ends with its row";
        }
        // Had the view kept the lost touch as its own, the next drag could not start properly.
        EXPECT_FALSE(view->isScrolling());
        et::touchUp(Vec2(200, 290));  // reaches nobody: its claimer is gone

        // Read only now because the round with moves has already shifted the container.
        const float before = view->getInnerContainerPosition().y;
        et::drag(Vec2(120, 150), Vec2(120, 250), 5);  // on the view itself, beside the rows
        // Moves of 20 points pass the threshold at once, so the full 100 points count.
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, before + 100.f);
    }
}

TEST_F(ScrollViewTest, ChildrenScrolledOutOfTheViewCannotBeTouched) {
    // Puts the container at y 0, its lower end.
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100.f);
    // The child now sits at world y 600..700, outside the 100..300 view.
    et::tap(Vec2(200, 650));
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, WithoutBounceTheContainerStopsAtItsEnds) {
    et::drag(Vec2(150, 250), Vec2(150, 100), 5); // drag down: towards beyond the top
    // The view already stands at its top end, so the drag changes nothing.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -400.f);

    view->setBounceEnabled(true);
    et::drag(Vec2(150, 250), Vec2(150, 150), 5);
    EXPECT_LT(view->getInnerContainerPosition().y, -400.f) << "a bouncing view follows past the edge";
    // Half a second of frames gives the container time to return to its edge.
    step(30);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -400.f) << "and comes back";
    EXPECT_EQ(events.back(), "autoscroll-ended");
}

TEST_F(ScrollViewTest, AFlickKeepsScrollingAndSlowsToAStop) {
    // The range is now 1800 points and the top lies at y -1800, which leaves room for the flick to
    // run out before an end.
    view->setInnerContainerSize(Size(200, 2000));
    et::touchDown(Vec2(200, 150));
    for (int i = 1; i <= 5; ++i) {
        // Time has to pass between the moves, since the speed comes from it: 20 points in 1/60 s
        // are 1200 points a second.
        step(1, 1.f / 60.f);
        et::touchMove(Vec2(200, 150 + 20.f * i));
    }
    et::touchUp(Vec2(200, 250));
    // The five moves of 20 points alone, from -1800; the inertia starts after the release.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -1700.f);
    // 1200 points a second carry the container on by 360 points over 0.6 s.
    step(18, 1.f / 60.f);
    const float early = view->getInnerContainerPosition().y;
    // 18 frames are half of the 0.6 s. Steady motion would cover 180 of the 360 points by then, so
    // slowing motion must be past that.
    EXPECT_GT(early, -1700.f + 180.f) << "attenuated: most of the way in the first half";
    step(30, 1.f / 60.f);
    // 48 frames exceed the 0.6 s, so the container has stopped at -1700 + 360.
    EXPECT_NEAR(view->getInnerContainerPosition().y, -1340.f, 0.01f);
    EXPECT_EQ(events.back(), "autoscroll-ended");

    // Touches that all arrive within one frame have no speed: no inertia.
    events.clear();
    et::drag(Vec2(200, 150), Vec2(200, 250), 5);
    step(60, 1.f / 60.f);
    // Exactly the 100 points of the drag; the second of frames before it adds nothing.
    EXPECT_NEAR(view->getInnerContainerPosition().y, -1240.f, 0.01f);
    EXPECT_EQ(events, (Events{"scrolling-ended"}));
}

TEST_F(ScrollViewTest, ScrollOverTimeReachesThePercentAndReports) {
    view->scrollToPercentVertical(50.f, 0.5f, true);
    step(15); // a quarter second: attenuated scrolls are past half way
    const float halfway = view->getScrolledPercentVertical();
    EXPECT_GT(halfway, 25.f);
    EXPECT_LT(halfway, 50.f);
    // Nothing is reported while the scroll is under way.
    EXPECT_TRUE(events.empty());
    // 35 frames together pass the half second, so the scroll has ended.
    step(20);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 50.f);
    EXPECT_EQ(events, (Events{"autoscroll-ended"}));

    // Without attenuation this time; 20 frames cover the 0.2 s.
    view->scrollToTop(0.2f, false);
    step(20);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0.f);

    // Percentages beyond 100 stop at the end of the range.
    view->jumpToPercentVertical(250.f);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100.f);
}

TEST_F(ScrollViewTest, HorizontalViewAndAContainerNoLargerThanTheView) {
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize(Size(50, 50));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 200)) << "never smaller than the view";
    EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), 0.f);
    view->jumpToRight();
    // A container as large as the view leaves no range, so the percentage stays 0 even after a
    // jump to the far end.
    EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), 0.f);

    view->setInnerContainerSize(Size(600, 200));
    view->jumpToPercentHorizontal(25.f);
    // A quarter of the 600 - 200 = 400 points of range, counted to the left.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -100.f);
    et::drag(Vec2(250, 150), Vec2(170, 150), 4); // steps of 20 pass the threshold at once
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -180.f);
}

// --- List view --------------------------------------------------------------------------

TEST_F(WidgetTouchTest, ListLaysItemsTopDownAndJumpsToAnItem) {
    ListView* list = ListView::create();
    list->setContentSize(Size(300, 250));
    list->setPosition(0, 0);
    scene->addChild(list);

    Layout* model = Layout::create();
    model->setName("default_item");
    model->setContentSize(Size(300, 160));
    model->setTouchEnabled(true);
    list->setItemModel(model);
    list->pushBackDefaultItem();
    // The model itself becomes an item next to its copy and ends up before it, because this
    // inserts at the front.
    list->insertCustomItem(model, 0);
    for (int i = 0; i < 3; ++i) {
        Layout* row = Layout::create();
        row->setName("row" + std::to_string(i));
        row->setContentSize(Size(100, 100));
        // Inserting at index i keeps the rows in their own order ahead of the two default items.
        list->insertCustomItem(row, i);
    }
    // An index past the end appends, which is why removing the last item takes this one away
    // again.
    list->insertCustomItem(Layout::create(), 99);
    list->removeLastItem();
    list->setItemsMargin(2);
    list->setGravity(ListView::Gravity::CENTER_HORIZONTAL);
    // Lays the items out at once, so that sizes and positions can be read without running a frame.
    list->forceDoLayout();

    std::vector<std::string> order;
    for (Widget* item : list->getItems()) order.push_back(item->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"row0", "row1", "row2", "default_item", "default_item"}));
    EXPECT_NE(list->getItem(4), model) << "the pushed item is a copy of the model";
    EXPECT_TRUE(list->getItem(4)->isTouchEnabled());

    // 3 rows of 100, 2 spacers of 160, 4 margins of 2.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 628));
    // Counted down from the container's top: 628 - 100 = 528. Centring a row of 100 in 300 gives x
    // 100.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(100, 528));
    // A margin and a row lower: 528 - 2 - 100. The same steps give 324 for row 2 and 324 - 2 - 160
    // = 162 for the first spacer.
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(100, 426));
    EXPECT_EQ(list->getItem(3)->getPosition(), Vec2(0, 162));

    list->jumpToItem(2, Vec2(1, 0), Vec2(1, 0));
    // Row 2's bottom-right corner (200, 324) meets the view's (300, 0), as far as the range allows.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -324));

    // Removed through the widget itself, not through a method of the list.
    list->getItem(1)->removeFromParent();
    EXPECT_EQ(list->getItems().size(), 4u) << "an item removed behind the list's back leaves it";
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
}

} // namespace
