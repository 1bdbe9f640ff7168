/*
 * Schedules the clean-up check by its method name when the object starts.
 */
#include "Assets/Game/Scripts/ObjectDeleter.h"

void ObjectDeleter::Start() {
    InvokeRepeating("ObjectDeleteControl", kFirstCheck, kCheckInterval);
}
