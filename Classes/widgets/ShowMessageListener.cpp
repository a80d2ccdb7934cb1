/*
 * A dying listener withdraws from the record unless another has replaced it.
 */
#include "widgets/ShowMessageListener.h"

#include "widgets/ShowMessage.h"

ShowMessageListener::~ShowMessageListener() {
    ShowMessage* record = ShowMessage::getInstance();
    if (record->listener == this) record->listener = nullptr;
}
