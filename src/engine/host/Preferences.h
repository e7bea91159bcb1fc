#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Settings and progress: integers and strings by key. A value of the other type reads as missing.
class Preferences {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    Preferences() = default;
    explicit Preferences(Values values) : values_(std::move(values)) {}

    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key) const;
    void setInt(std::string_view key, int value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    const Values& values() const { return values_; }
    /// Goes up with every real change, so that whoever saves them knows when to.
    std::uint64_t revision() const { return revision_; }

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    Values values_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
