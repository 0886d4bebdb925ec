#include "host/notification.h"

#include "host/natives.h"

#include <cstdio>

namespace vestora {

void showNotification(const char* text) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%s", text != nullptr ? text : "");
    UI::_SET_NOTIFICATION_TEXT_ENTRY("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING(buffer);
    UI::_DRAW_NOTIFICATION(false, false);
}

} // namespace vestora
