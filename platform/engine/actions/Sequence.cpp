/*
 * Lays actions end to end on one time line and lets update walk it from the first unfinished
 * child. Two indices carry the state between updates: started_ is the last child begun, finished_
 * the first one not yet completed. An endless last step stays outside the duration and takes over
 * the clock once the timed part is done.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"
#include "engine/base/StepTolerance.h"

namespace eng {

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    float total = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        if (s->forever_) {
            Log::error("Sequence: a step after one that repeats forever would never run; left out");
            break;
        }
        if (a->runsForever()) {
            s->forever_ = a;
            continue;
        }
        s->actions_.emplace_back(a);
        // Durations 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
        s->starts_.push_back(total);
        total += a->getDuration();
    }
    s->initWithDuration(total);
    s->autorelease();
    return s;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    if (forever_) copies.push_back(forever_->clone());
    return createWithActions(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    started_ = -1;
    finished_ = 0;
    foreverStarted_ = false;
}

void Sequence::stop() {
    // The last started child is still running only if it has not been counted as finished;
    // otherwise update has already stopped it.
    if (started_ >= 0 && static_cast<std::size_t>(started_) >= finished_) actions_[started_]->stop();
    if (foreverStarted_) forever_->stop();
    ActionInterval::stop();
}

void Sequence::step(float dt) {
    if (foreverStarted_) {
        forever_->step(dt);
        return;
    }
    Node* const target = target_;
    ActionInterval::step(dt);
    // A child may have stopped the sequence during the step, and then the endless step must not
    // begin.
    if (!forever_ || target_ != target || !ActionInterval::isDone()) return;
    // The time past the finite steps already belongs to the repetition.
    foreverStarted_ = true;
    forever_->startWithTarget(target);
    // With a duration of 2 and 2.05 elapsed, the endless step starts 0.05 in.
    const float over = getElapsed() - duration_;
    if (over > 0.f) forever_->step(over);
}

bool Sequence::isDone() const { return !forever_ && ActionInterval::isDone(); }

void Sequence::update(float t) {
    const float time = t * duration_;
    Node* const target = target_;
    for (std::size_t i = finished_; i < actions_.size(); ++i) {
        FiniteTimeAction* child = actions_[i].get();
        const float start = starts_[i];
        const float length = child->getDuration();
        if (t < 1.f && !reached(time, start)) break;
        // A child spans many updates but must be started once, or it would read its start values
        // again.
        if (static_cast<int>(i) > started_) {
            started_ = static_cast<int>(i);
            child->startWithTarget(target);
        }
        if (t >= 1.f || reached(time, start + length)) {
            child->update(1.f);
            if (target_ != target) return;  // stopped from inside the child
            child->stop();
            // Counted only after the child's update, so a stop from inside that update still
            // reaches the child.
            finished_ = i + 1;
        } else {
            child->update((time - start) / length);
            break;
        }
    }
}

}  // namespace eng
