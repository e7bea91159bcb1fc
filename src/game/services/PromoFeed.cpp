#include "game/services/PromoFeed.h"

#include <algorithm>
#include <fmt/core.h>
#include <pugixml.hpp>

namespace game {
namespace {

// The names in the feed.
constexpr const char* kBundles = "Bundles";
constexpr const char* kId = "id";
constexpr const char* kImage = "Image";
constexpr const char* kValue = "value";
constexpr const char* kLinks = "Links";
constexpr const char* kData = "Data";

/// Feeds are written by hand, so "True" counts.
std::optional<bool> readBoolean(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text == "true") return true;
    if (text == "false") return false;
    return {};
}

/// The elements of that name under `root`, at any depth, in document order. It walks without recursion, so however
/// deep a document is nested, it can't run out of stack.
std::vector<pugi::xml_node> descendantsNamed(const pugi::xml_node& root, std::string_view name) {
    struct Collector : pugi::xml_tree_walker {
        std::string_view wanted;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element && node.name() == wanted) found.push_back(node);
            return true;
        }
    } collector;
    collector.wanted = name;
    const_cast<pugi::xml_node&>(root).traverse(collector);
    return std::move(collector.found);
}

std::vector<PromotedApp> readLinks(const pugi::xml_node& links, std::string_view appId) {
    std::vector<PromotedApp> apps;
    for (const pugi::xml_node data : links.children(kData)) {
        if (data.attribute(kId).as_string() == appId) continue;
        PromotedApp& app = apps.emplace_back(PromotedApp{data.attribute(kId).as_string(), {}});
        for (const pugi::xml_node image : data.children(kImage))
            app.pictures.emplace_back(image.attribute(kValue).as_string());
    }
    return apps;
}

/// Reads one list of bundles of a block: an entry that switches this app on takes the block's links. It returns false
/// at a value that is no boolean, which ends the whole read.
bool readBundles(const pugi::xml_node& block, const pugi::xml_node& bundles, std::string_view appId, PromoFeed& feed) {
    for (const pugi::xml_node entry : bundles.children()) {
        if (entry.type() != pugi::node_element) continue;
        const std::optional<bool> on = readBoolean(entry.attribute(kValue).as_string());
        if (!on) return false;
        if (!*on || entry.attribute(kId).as_string() != appId) continue;
        feed.enabled = true;
        const auto links = descendantsNamed(block, kLinks);
        feed.apps = links.empty() ? std::vector<PromotedApp>{} : readLinks(links.front(), appId);
    }
    return true;
}

} // namespace

PromoFeed readPromoFeed(std::string_view xml, std::string_view appId) {
    PromoFeed feed;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return feed;
    for (const pugi::xml_node block : document.document_element().children()) {
        if (block.type() != pugi::node_element) continue;
        for (const pugi::xml_node& bundles : descendantsNamed(block, kBundles))
            if (!readBundles(block, bundles, appId, feed)) return feed;
    }
    return feed;
}

std::string storePage(std::string_view prefix, std::string_view appId) {
    std::string page(prefix);
    for (const unsigned char letter : appId) {
        if (std::isalnum(letter) || letter == '-' || letter == '.' || letter == '_' || letter == '~')
            page += static_cast<char>(letter);
        else
            page += fmt::format("%{:02X}", letter);
    }
    return page;
}

} // namespace game
