#pragma once

// Hears how the store-rating prompt went.
class IncentivizedReviewListener {
public:
    virtual void incentivizedReviewOnRate() = 0;
    virtual void incentivizedReviewOnDecline() = 0;
    virtual void incentivizedReviewOnShow() = 0;

protected:
    ~IncentivizedReviewListener() = default;
};
