#include "host/notification.h"

#include "common/text.h"
#include "host/natives.h"

#include <cstring>

namespace vestora {

void showNotification(const char* text) {
    char buffer[80];
    if (text == nullptr) text = "";
    // A name in a message may hold a '~', which the game would read as a formatting code.
    char plain[sizeof buffer];
    if (std::strchr(text, '~') != nullptr) text = withoutCodes(text, plain, sizeof plain);
    std::size_t length = std::strlen(text);
    if (length >= sizeof buffer) length = wholeLetterLength(text, sizeof buffer - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    UI::_SET_NOTIFICATION_TEXT_ENTRY("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING(buffer);
    UI::_DRAW_NOTIFICATION(false, false);
}

} // namespace vestora
