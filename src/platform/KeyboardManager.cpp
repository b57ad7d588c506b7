#include "platform/KeyboardManager.h"

KeyboardManager& KeyboardManager::shared() {
    static KeyboardManager manager;
    return manager;
}
