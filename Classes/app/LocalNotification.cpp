/*
 * Passes each reminder call straight to a static method of the host's activity and keeps no state.
 */
#include "app/LocalNotification.h"

#include "host/HostBridge.h"

void LocalNotification::show(const std::string& message, int interval, int tag) {
    // The signature must match the argument list: a String, two ints, no result.
    host::HostBridge::callStaticVoid(host::HostBridge::classPath("AppActivity"), "showLocalNotification",
                                     "(Ljava/lang/String;II)V", {message, interval, tag});
}

void LocalNotification::cancel(int tag) {
    host::HostBridge::callStaticVoid(host::HostBridge::classPath("AppActivity"), "cancelLocalNotification", "(I)V",
                                     {tag});
}
