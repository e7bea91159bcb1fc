/*
 * Looks values up by key and type for both getters, and counts changes in the one setter.
 */
#include "engine/host/Preferences.h"

namespace engine {

template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string();
}

void Preferences::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // The variant compares type as well as content, so setting the integer 1 over the string "1"
    // still counts as a change.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    ++revision_;
}

} // namespace engine
