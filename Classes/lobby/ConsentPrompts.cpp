/*
 * Runs the two ad questions as named children of the menu, with the stored answer deciding which
 * one is due. decide() only puts an empty node in place; rebuild(), called from a layout pass,
 * swaps that node for a filled popup, so a layout without a node from decide() shows nothing. The
 * popup's callback lands in one of the two click handlers, which store the answer, log it and
 * close the node.
 */
#include "lobby/ConsentPrompts.h"

#include <climits>

#include "Common/timerOperations.h"
#include "app/Localization.h"
#include "app/ThirdPartyManager.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "widgets/PopUp.h"

namespace {

const char* const kAnswerKey = "PRIVACY_POLICY_ACCEPTED";

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

void privacyEvent(const std::string& action, int a) {
    ThirdPartyManager::getInstance()->logEvent("PRIVACY_POLICY", action, action, a, -1);
}

const char* nodeName(ConsentPrompts::Prompt prompt) {
    return prompt == ConsentPrompts::Prompt::Privacy ? ConsentPrompts::kPrivacyNode : ConsentPrompts::kConsentNode;
}

}  // namespace

void ConsentPrompts::decide() {
    // A missing key reads as -1, so a player without a stored answer gets the privacy question.
    // The values 1 and -2 match neither branch below, which is what ends the asking.
    const int answer = store()->getIntegerForKey(kAnswerKey, -1);
    if (answer == -1) {
        privacyEvent("PRIVACY_POLICY_ASKED", 2);
        add(Prompt::Privacy, PopUp::create());
    } else if (answer == 0 && store()->getIntegerForKey("FIRST_WON", 0) == 1 &&
               timerOperations::CheckWhetherTimeIsUp(-1)) {
        privacyEvent("PRIVACY_POLICY_ASKED2", 3);
        add(Prompt::Consent, PopUp::create());
    }
}

void ConsentPrompts::add(Prompt prompt, PopUp* node) {
    node->setAnchorPoint(eng::Vec2::zero());
    node->setPosition(eng::Vec2::zero());
    (prompt == Prompt::Privacy ? privacyPopup : consentPopup) = node;
    // INT_MAX puts the prompt above the menu's other children. The name is the handle by which
    // rebuild(), declineOpen() and close() find the node again.
    menu_->addChild(node, INT_MAX, nodeName(prompt));
}

bool ConsentPrompts::rebuild(Prompt prompt, eng::Size visibleSize) {
    eng::Node* found = menu_->getChildByName(nodeName(prompt));
    if (!found) return false;
    // The old node goes before its successor is added under the same name, so a lookup by name
    // can't find the outdated one.
    menu_->removeChild(found, true);
    (prompt == Prompt::Privacy ? privacyPopup : consentPopup) = nullptr;

    PopUp* popup = PopUp::create();
    popup->setContentSize(visibleSize);
    const bool privacy = prompt == Prompt::Privacy;
    // The order of the three texts matters: their positions 0, 1 and 2 are the indexes the click
    // handlers switch on.
    popup->initGUI(Localization::localize(privacy ? "popup_privacy_policy_title" : "popup_admost_consent_title"),
                   Localization::localize(privacy ? "popup_privacy_policy_content" : "popup_admost_consent_content"),
                   {Localization::localize("popup_privacy_policy_negative"),
                    Localization::localize("popup_privacy_policy_positive"),
                    "#" + Localization::localize(privacy ? "popup_privacy_policy_link" : "popup_admost_consent_link")},
                   [this, privacy](int index) {
                       if (privacy)
                           privacyPolicyButtonClicked(index);
                       else
                           adConsentButtonClicked(index);
                   });
    add(prompt, popup);
    return true;
}

bool ConsentPrompts::declineOpen() {
    if (menu_->getChildByName(kPrivacyNode) && privacyPopup) {
        // Answers through the popup's own button call instead of writing the store here, so
        // declining is handled in one place.
        privacyPopup->buttonClicked(privacyPopup, 0);
        return true;
    }
    if (menu_->getChildByName(kConsentNode) && consentPopup) {
        consentPopup->buttonClicked(consentPopup, 0);
        return true;
    }
    return false;
}

void ConsentPrompts::close(Prompt prompt) {
    // The pointer is cleared together with the node, because the menu may destroy the popup on
    // removal.
    menu_->removeChildByName(nodeName(prompt), true);
    (prompt == Prompt::Privacy ? privacyPopup : consentPopup) = nullptr;
}

void ConsentPrompts::privacyPolicyButtonClicked(int index) {
    switch (index) {
        case 2: openPage(HEARTS_PRIVACY_POLICY_URL); break;
        case 1:
            store()->setIntegerForKey(kAnswerKey, 1);
            privacyEvent("PRIVACY_POLICY_ACCEPTED", 1);
            close(Prompt::Privacy);
            break;
        case 0:
            // The ad-consent prompt waits a day from this moment.
            timerOperations::setCurrentDate();
            store()->setIntegerForKey(kAnswerKey, 0);
            privacyEvent("PRIVACY_POLICY_DENIED", 0);
            close(Prompt::Privacy);
            break;
        default: break;
    }
}

void ConsentPrompts::adConsentButtonClicked(int index) {
    switch (index) {
        case 2: openPage(HEARTS_AD_PRIVACY_URL); break;
        case 1:
            store()->setIntegerForKey(kAnswerKey, 1);
            privacyEvent("PRIVACY_POLICY_ACCEPTED2", 1);
            close(Prompt::Consent);
            break;
        case 0:
            // Not 0 as after the first refusal: with 0 stored, decide() could bring up this same
            // question again.
            store()->setIntegerForKey(kAnswerKey, -2);
            privacyEvent("PRIVACY_POLICY_DENIED2", 0);
            close(Prompt::Consent);
            break;
        default: break;
    }
}

void ConsentPrompts::openPage(const std::string& address) {
    // Through the application's opener: an argument vector, http and https only.
    eng::Application* app = eng::Application::getInstance();
    // A page that can't be opened is only logged; the prompt stays and can still be answered.
    if (!app || !app->openURL(address)) eng::Log::warn("consent prompt: could not open " + address);
}
