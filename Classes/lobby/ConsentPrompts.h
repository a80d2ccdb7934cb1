#pragma once
// The main menu's two questions about ads: the privacy prompt, asked until it is answered, and,
// for a player who declined it, the longer ad-consent prompt once a match was won and a day has
// passed. The answer lives in "PRIVACY_POLICY_ACCEPTED" and only moves forward:
// -1 unanswered, 0 privacy declined, 1 accepted (either prompt), -2 both declined.
// The menu owns the prompts' nodes; this object decides, builds and answers them on its behalf.

#include <string>

#include "engine/base/Types.h"

namespace eng {
class Node;
}
class PopUp;

class ConsentPrompts {
public:
    enum class Prompt { Privacy, Consent };
    static constexpr const char* kPrivacyNode = "privacyPolicyPopup";
    static constexpr const char* kConsentNode = "admostUserConsentPopup";

    explicit ConsentPrompts(eng::Node* menu) : menu_(menu) {}

    /// At the menu's set-up: adds the (empty) node of the prompt that is due, if any.
    void decide();
    /// In a layout pass: builds the prompt again for this visible size when its node is on the
    /// menu; false when it is not.
    bool rebuild(Prompt prompt, eng::Size visibleSize);
    /// The back key: declines the open prompt (privacy first); false when none is open.
    bool declineOpen();

    /// 0 decline, 1 accept, 2 the link (the prompt stays); other indexes do nothing.
    void privacyPolicyButtonClicked(int index);
    void adConsentButtonClicked(int index);

    /// The prompts' nodes most recently added, or null.
    PopUp* privacyPopup = nullptr;
    PopUp* consentPopup = nullptr;

private:
    void add(Prompt prompt, PopUp* node);
    void close(Prompt prompt);
    static void openPage(const std::string& address);

    eng::Node* menu_;
};
