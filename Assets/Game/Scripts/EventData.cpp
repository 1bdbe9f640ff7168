/*
 * Passes the raised arguments on unchanged to the entry's own response.
 */
#include "Assets/Game/Scripts/EventData.h"

void EventData::OnEventRaised(const std::vector<engine::Value>& obj) {
    response.Invoke(obj);
}
