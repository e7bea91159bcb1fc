#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneError.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A lighter bake of a picture, for screens of up to `scale` pixels to the canvas unit.
struct SparserBake {
    float scale;
    std::string file;
};

struct PictureInfo {
    std::string name;
    /// The sharpest bake.
    std::string file;
    /// In canvas units around the pivot, y up.
    Rect bounds;
    bool opaque = false;
    /// Sparsest first.
    std::vector<SparserBake> sparser;
    /// The part of the bounds that is not clear, where it is known: nothing outside it needs drawing.
    std::optional<Rect> ink;
    /// Parts of the bounds that are wholly opaque, the largest first, those worth knowing: they hide what lies
    /// under them, and need no blending.
    std::vector<Rect> solid;
    /// Parts of the bounds that are wholly clear, between the parts of its ink: nothing there needs drawing.
    std::vector<Rect> clear;
    /// Of one colour throughout, baked as a few texels: however it is stretched, each pixel shows that colour.
    bool flat = false;

    /// The lightest bake that is sharp on a screen of so many pixels to the canvas unit.
    const std::string& fileFor(float screenScale) const;
};

struct ClipInfo {
    std::string name;
    std::string file;
    float seconds = 0;
    bool isTune = false;
};

/// The baked assets of one kind. Whoever holds an entry keeps it in use, and only what is in use is loaded.
template <class Info>
class AssetList {
public:
    using Entry = std::shared_ptr<const Info>;

    explicit AssetList(const char* kind) : kind_(kind) {}

    void add(const Info& info) { entries_[info.name] = std::make_shared<const Info>(info); }

    Entry get(std::string_view name) const {
        const auto entry = entries_.find(name);
        if (entry == entries_.end()) throw SceneError("there is no " + kind_ + " '" + std::string(name) + "'");
        return entry->second;
    }

    std::vector<Entry> startingWith(std::string_view prefix) const {
        std::vector<Entry> found;
        for (auto entry = entries_.lower_bound(prefix); entry != entries_.end() && entry->first.starts_with(prefix);
             ++entry)
            found.push_back(entry->second);
        if (found.empty()) throw SceneError("there is no " + kind_ + " under '" + std::string(prefix) + "'");
        return found;
    }

    /// Those that someone holds, beyond the holds that `setAside` counts for each: a picture held only by what is
    /// put away is not needed.
    std::vector<const Info*> inUse(const std::unordered_map<const Info*, long>& setAside = {}) const {
        std::vector<const Info*> used;
        for (const auto& [name, entry] : entries_) {
            const auto aside = setAside.find(entry.get());
            if (entry.use_count() - 1 > (aside == setAside.end() ? 0 : aside->second)) used.push_back(entry.get());
        }
        return used;
    }

private:
    std::string kind_;
    std::map<std::string, Entry, std::less<>> entries_;
};

struct Catalog {
    AssetList<PictureInfo> pictures{"picture"};
    AssetList<ClipInfo> clips{"sound"};
};

} // namespace engine
