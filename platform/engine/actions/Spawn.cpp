/*
 * Starts a group of actions on the same target and drives them side by side. Timed children share
 * one interval as long as the longest, and each gets the overall time rescaled to its own length.
 * Endless children are kept apart and receive the raw time step instead, after the timed ones.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/StepTolerance.h"

namespace eng {

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    float longest = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        // Left out of the longest duration, since an endless action has no end to wait for.
        if (a->runsForever()) {
            s->forever_.emplace_back(a);
            continue;
        }
        s->actions_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    for (const auto& a : forever_) copies.push_back(a->clone());
    return createWithActions(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Reset at each start, so that a repeated run plays the children again.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
    for (auto& a : forever_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    for (auto& a : forever_) a->stop();
    ActionInterval::stop();
}

void Spawn::step(float dt) {
    Node* const target = target_;
    ActionInterval::step(dt);
    for (auto& a : forever_) {
        // Checked before each child, because the timed part or the previous endless child may have
        // stopped the group.
        if (target_ != target) return;
        a->step(dt);
    }
}

bool Spawn::isDone() const { return forever_.empty() && ActionInterval::isDone(); }

void Spawn::update(float t) {
    const float time = t * duration_;
    Node* const target = target_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* child = actions_[i].get();
        const float length = child->getDuration();
        // With children of 1 s and 4 s and t = 0.5, time is 2: the first gets its final update and
        // stop, the second is at 2 / 4 = 0.5.
        if (t >= 1.f || reached(time, length)) {
            finished_[i] = true;
            child->update(1.f);
            if (target_ != target) return;
            child->stop();
        } else {
            child->update(time / length);
            if (target_ != target) return;
        }
    }
}

}  // namespace eng
